// The driving controls as scene data gives them: field names and values
// read by the loader, references between buttons and icons, and a drive
// through the loaded HUD.
#include "controls/axis_touch_button.h"
#include "controls/control_enabled.h"
#include "controls/finger_posi.h"
#include "engine/gui/picture_catalogue.h"
#include "platform/virtual_input.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

// Loads a small driving HUD from JSON and checks it at two levels: the state of the components
// right after the load, then the axes and pedal picture as fingers press and lift. The fixture
// loads kHud anew for each test, so the ids, names and rectangles here are what the expectations
// below rest on. Objects point at one another by id, and an id may belong to an object further
// down the list. The turn buttons are paired with each other; the pedal has no partner.
constexpr const char* kHud = R"({"objects":[
  {"id":1,"name":"Wheel","components":[{"type":"SteeringGUI","fields":{
    "maximumAngle":60,"deltaPivot":[2,-3],"wheelFreeSpeed":120,"wheelTexture":"wheel"}}]},
  {"id":2,"name":"BtnLeft","scale":[0,0,0],"components":[
    {"type":"ScreenTexture","fields":{"pixelInset":[900,0,100,100]}},
    {"type":"AxisTouchButton","fields":{"axisName":"Horizontal","axisValue":-1,"pairedWith":{"ref":3}}}]},
  {"id":3,"name":"BtnRight","scale":[0,0,0],"components":[
    {"type":"ScreenTexture","fields":{"pixelInset":[1000,0,100,100]}},
    {"type":"AxisTouchButton","fields":{"axisName":"Horizontal","axisValue":1,"pairedWith":{"ref":2}}}]},
  {"id":4,"name":"CarAccelerator","scale":[0,0,0],"components":[
    {"type":"ScreenTexture","fields":{"texture":"accUp","pixelInset":[1150,0,100,200]}},
    {"type":"AxisTouchButton","fields":{"axisName":"Vertical","responseSpeed":6,
      "mgui_accUp":"accUp","mgui_accDown":"accDown"}}]},
  {"id":5,"name":"Icons","components":[{"type":"ControlEnabled","fields":{
    "mgui_steer":{"ref":6},"mgui_btnTurn":{"ref":7},"mgui_tilt":{"ref":8}}}]},
  {"id":6,"name":"SteerIcon","components":[{"type":"ScreenTexture"}]},
  {"id":7,"name":"ButtonIcon","components":[{"type":"ScreenTexture"}]},
  {"id":8,"name":"TiltIcon","components":[{"type":"ScreenTexture"}]},
  {"id":9,"name":"Finger","tag":"Tuts","position":[0.5,0.5,20],"components":[
    {"type":"ScreenTexture"},{"type":"FingerPosi"}]}
]})";

class ControlsScene : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    for (const char* p : {"wheel", "accUp", "accDown"}) world.service<PictureCatalogue>()->add(p, 64, 64);
    // Must come before the load: the icons take their alphas when ControlEnabled is enabled, and a
    // later flag change alone does not relight them.
    StaticVariables::sv_btnController = true;
    world.addScene("Hud", kHud);
    // A fatal failure here keeps the test body from running, so no test looks up objects that were
    // not loaded.
    ASSERT_EQ(world.loadSceneNow("Hud").error(), "");
  }
  // The name must be one from kHud, since the found object is dereferenced directly.
  template <class T>
  T* on(const char* name) {
    return world.find(name)->getComponent<T>();
  }
};

TEST_F(ControlsScene, FieldsAndReferencesComeFromTheSceneData) {
  auto* wheel = on<SteeringGUI>("Wheel");
  EXPECT_EQ(wheel->maximumAngle, 60);
  EXPECT_EQ(wheel->deltaPivot, Vec2(2, -3));
  EXPECT_EQ(wheel->wheelFreeSpeed, 120);
  EXPECT_EQ(wheel->wheelTexture.name(), "wheel");
  // BtnLeft refers forward to id 3, so the link has to be resolved after both objects exist. The
  // data names an object; the field ends up holding that object's AxisTouchButton.
  EXPECT_EQ(on<AxisTouchButton>("BtnLeft")->pairedWith.get(), on<AxisTouchButton>("BtnRight"));
  EXPECT_EQ(on<AxisTouchButton>("BtnLeft")->rect, (Rect{900, 0, 100, 100}));
  EXPECT_EQ(on<AxisTouchButton>("CarAccelerator")->mi_accel, 1);
  EXPECT_FLOAT_EQ(on<ScreenTexture>("ButtonIcon")->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(on<ScreenTexture>("SteerIcon")->alpha(), 0.3f);
  EXPECT_FLOAT_EQ(on<ScreenTexture>("TiltIcon")->alpha(), 0.3f);
  EXPECT_EQ(ControlEnabled::mstatic_controls.get(), on<ControlEnabled>("Icons"));
  // rfind from position 0 can match only at the start of the line, so this is a prefix test. It is
  // also the only check that covers the Finger object.
  for (const std::string& line : logLines()) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
}

TEST_F(ControlsScene, TheLoadedButtonsDriveTheAxes) {
  // Inside BtnRight, which spans x 1000 to 1100 and y 0 to 100.
  touchDown(1, {1050, 50});
  touchDown(2, {1200, 100});
  frames(5);
  // Five frames of 1/60 s at a rate of 3 give 5 * 3 / 60 = 0.25; the pedal's responseSpeed of 6
  // gives 0.5.
  EXPECT_NEAR(VirtualInput::getAxis("Horizontal"), 0.25f, 1e-5);
  EXPECT_NEAR(VirtualInput::getAxis("Vertical"), 0.5f, 1e-5);
  EXPECT_EQ(on<ScreenTexture>("CarAccelerator")->texture().name(), "accDown");
  touchUp(1, {1050, 50});
  touchUp(2, {1200, 100});
  frames(10);
  EXPECT_NEAR(VirtualInput::getAxis("Horizontal"), 0, 1e-5);
  EXPECT_NEAR(VirtualInput::getAxis("Vertical"), 0.5f, 1e-5) << "a lone pedal does not return";
  // The picture follows the touch, not the axis, which still stands at 0.5.
  EXPECT_EQ(on<ScreenTexture>("CarAccelerator")->texture().name(), "accUp");
}

}  // namespace
}  // namespace rl::test
