// The menu's showcase camera: the flight at scene start, the glide home and
// its stop, the instant marker return, the turn toward the look point, and
// the menu camera that leaves garage scenes.
#include "controls/in_camera.h"
#include "engine/tween/tween_state.h"
#include "frontend/menu_camera.h"
#include "support/menu_fixture.h"

namespace rl::test {
namespace {

class ShowcaseCameraTest : public MenuTest {
 protected:
  // Frames of 10 ms; the time tolerances below allow for waits that end on a frame boundary, a
  // frame or so late.
  static constexpr float kStep = 0.01f;
  GameObject& cam() { return *object("Camera"); }
  bool followOn() { return cam().getComponent<InCamera>()->enabled(); }
  float toIntro() { return math::distance(cam().transform().position(), MenuScene::kIntroPoint); }
  // Runs frames of kStep until the condition holds; the game time then, or -1.
  template <class F>
  float timeWhen(F&& condition, float limit = 5) {
    // The condition is tested before each frame, so one that already holds returns the current
    // time without running any. The -1 on a timeout fails the callers' checks, both the "greater
    // than 0" ones and those that subtract a start time.
    for (float waited = 0; waited < limit; waited += kStep) {
      if (condition()) return Time::time();
      frames(1, kStep);
    }
    return -1;
  }
  // Flies in as the scene does and waits until the flight has ended.
  void arriveAtSelection() {
    loadMenu();
    // The selection holds no value until the flight has ended, which makes it the arrival signal.
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    ASSERT_GT(timeWhen([&] { return StaticVariables::sv_carSelected.has_value(); }), 0);
  }
};

TEST_F(ShowcaseCameraTest, SceneStartFliesToTheSelectionAfterTwoShortWaits) {
  loadMenu();
  // The three times below are all counted from here: follow script at 0.05 s, flight at 0.10 s,
  // arrival at 2.10 s. The tolerance widens from one to the next because each wait can add its own
  // frame of delay.
  const float start = Time::time();
  EXPECT_TRUE(StaticVariables::sv_cameraInPosi);
  EXPECT_FALSE(followOn());
  EXPECT_NEAR(timeWhen([&] { return followOn(); }) - start, 0.05f, 0.015f);
  EXPECT_NEAR(timeWhen([&] { return Tween::count(cam()) > 0; }) - start, 0.10f, 0.025f);
  EXPECT_TRUE(camera().mb_lookCS);
  // The flight ends at the path's last point 2 s later, and the panels come in.
  EXPECT_NEAR(timeWhen([&] { return StaticVariables::sv_carSelected.has_value(); }) - start, 2.10f, 0.04f);
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01");
  EXPECT_NEAR(math::distance(cam().transform().position(), MenuScene::kFlightEnd), 0, 1e-3f);
}

TEST_F(ShowcaseCameraTest, IntroCamGlidesHomeDuringTheMarkerMoveAndStopsJustAfter) {
  arriveAtSelection();
  // Any vehicle but "Car01" will do: its change back to "Car01" then marks the moment the panel
  // sequence runs again.
  StaticVariables::sv_carSelected = "RedJeep";
  camera().IntroCam();
  EXPECT_FALSE(camera().mb_lookCS);
  const float called = Time::time();

  // Each frame covers frame time x 1.25 of the remaining way.
  float before = toIntro();
  frames(1, kStep);
  // With a 0.01 s frame the step is 0.0125 of the way, so 98.75 % of the distance must be left.
  EXPECT_NEAR(toIntro(), before * (1 - kStep * 1.25f), 1e-3f);

  const float revolved = timeWhen([&] { return StaticVariables::sv_carSelected == "Car01"; });
  EXPECT_NEAR(revolved - called, 2, 0.03f) << "the marker's 2 s move ends in the same panels";
  EXPECT_FALSE(followOn());
  EXPECT_NEAR(math::distance(object("Marker")->transform().position(), MenuScene::kIntroPoint), 0, 1e-4f);
  // The glide runs on for a short wait after the panels come in, and the flag going off ends it.
  const float stopped = timeWhen([&] { return !camera().mb_iniCamPosi; });
  EXPECT_NEAR(stopped - revolved, 0.05f, 0.015f);
  // Some 205 frames at 0.9875 each leave about 7.6 % of the way, so the camera is close to the
  // intro point but not on it. The distance is taken anew here because the exact comparison below
  // must show no further drift at all.
  before = toIntro();
  EXPECT_GT(before, 0.1f) << "it stops wherever it has got to";
  frames(20, kStep);
  EXPECT_EQ(toIntro(), before);
}

TEST_F(ShowcaseCameraTest, MoveCameraFrontReturnsAtOnceAndRunsTheSameSequence) {
  arriveAtSelection();
  StaticVariables::sv_carSelected = "RedJeep";
  // The turn has to be on beforehand, or the later check that the move leaves it on would prove
  // nothing.
  ASSERT_TRUE(camera().mb_lookCS);
  camera().MoveCameraFront();
  // Checked before any frame runs: the marker is set in place directly, where IntroCam takes 2 s
  // to move it.
  EXPECT_NEAR(math::distance(object("Marker")->transform().position(), MenuScene::kIntroPoint), 0, 1e-4f);
  frames(1, kStep);
  EXPECT_EQ(StaticVariables::sv_carSelected, "Car01");
  EXPECT_FALSE(followOn());
  EXPECT_TRUE(camera().mb_iniCamPosi);
  EXPECT_TRUE(camera().mb_lookCS) << "the flags are its own: gliding and turning together";
  // Together with the frame above this makes 0.07 s, past the 0.05 s after which the glide stops.
  frames(6, kStep);
  EXPECT_FALSE(camera().mb_iniCamPosi);
  EXPECT_TRUE(camera().mb_lookCS);
}

TEST_F(ShowcaseCameraTest, TheTurnApproachesTheLookWithoutOvershoot) {
  arriveAtSelection();
  cam().transform().setRotation(math::euler(0, 120, 0));
  camera().mb_lookCS = true;
  // The goal is worked out once, from where the camera stands now, and each angle below is
  // measured against it.
  const Quat look = math::lookRotation(MenuScene::kLookPoint - cam().transform().position());
  float angle = math::angle(cam().transform().rotation(), look);
  ASSERT_GT(angle, 30);
  for (int i = 0; i < 300; ++i) {
    frames(1, 0.02f);
    const float now = math::angle(cam().transform().rotation(), look);
    // The angle may only shrink; the small slack is for rounding.
    ASSERT_LE(now, angle + 1e-3f) << "frame " << i;
    angle = now;
  }
  // Each 0.02 s frame leaves 96 % of the angle, so after 300 frames even 180 degrees would be down
  // to less than 0.001.
  EXPECT_LT(angle, 0.5f);

  // LookAtCar swaps the two flags: it ends the turn and starts the glide.
  camera().LookAtCar();
  EXPECT_FALSE(camera().mb_lookCS);
  EXPECT_TRUE(camera().mb_iniCamPosi);
}

// The flight, the marker's return and the turn as the camera's constants give them.
TEST_F(ShowcaseCameraTest, TheFlightTheMarkerAndTheTurnUseTheirOwnEasesAndFactors) {
  loadMenu();
  ASSERT_GT(timeWhen([&] { return Tween::count(cam()) > 0; }), 0);
  TweenAnimation* flight = cam().getComponent<TweenAnimation>();
  ASSERT_NE(flight, nullptr);
  // Exactly one tween, so that front() below is certain to be the flight.
  ASSERT_EQ(flight->tweens().size(), 1u);
  // Everything is read from t before more frames run, since the flight ends in them.
  const detail::TweenState& t = flight->tweens().front();
  EXPECT_EQ(t.type, TweenType::MoveToPath);
  EXPECT_EQ(t.args.name, "CameraCarSelection");
  EXPECT_EQ(t.args.ease, EaseType::EaseOutSine);
  EXPECT_EQ(t.args.time, 2);
  // The 0.10 s before the flight pass before the tween exists, so the tween itself has no delay.
  EXPECT_EQ(t.args.delay, 0);
  ASSERT_GT(timeWhen([&] { return StaticVariables::sv_carSelected.has_value(); }), 0);

  camera().IntroCam();
  TweenAnimation* marker = object("Marker")->getComponent<TweenAnimation>();
  ASSERT_NE(marker, nullptr);
  ASSERT_FALSE(marker->tweens().empty());
  EXPECT_EQ(marker->tweens().back().args.ease, EaseType::EaseOutCirc);
  EXPECT_EQ(marker->tweens().back().args.time, 2);

  // Each frame turns the camera by frame time x 2 of the angle left.
  camera().mb_iniCamPosi = false;
  camera().mb_lookCS = true;
  cam().getComponent<InCamera>()->setEnabled(false);
  const Vec3 at = cam().transform().position();
  const Quat look = math::lookRotation(MenuScene::kLookPoint - at);
  // Turning away from the goal itself makes the starting angle exactly 60 degrees, wherever the
  // camera stands. One 0.05 s frame then takes off a tenth and leaves 54.
  cam().transform().setRotation(look * math::euler(0, 60, 0));
  frames(1, 0.05f);
  EXPECT_NEAR(math::angle(cam().transform().rotation(), look), 60 * (1 - 0.05f * 2), 0.3f);
}

TEST_F(ShowcaseCameraTest, WithoutTheMenuControllerTheCameraStaysPut) {
  world.addScene("Bare", R"({"objects":[{"id":1,"name":"Camera","components":[
    {"type":"InCamera","enabled":false},{"type":"ShowCarIntro","fields":{"mscript_cam":{"ref":1,"component":"InCamera"}}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Bare").error(), "");
  // 0.6 s is well past the 0.10 s at which the flight would have begun.
  frames(30, 0.02f);
  EXPECT_TRUE(StaticVariables::sv_cameraInPosi);
  EXPECT_FALSE(followOn());
  EXPECT_EQ(Tween::count(cam()), 0);
}

TEST_F(ShowcaseCameraTest, MenuCameraLeavesAnySceneNamedWithGarage) {
  struct Row {
    const char* scene;
    bool stays;
  };
  // The name is matched anywhere in the scene's name but with exact letter case: "OldGarageBay"
  // counts, "garage" and "Gar age" do not.
  for (const Row& r : {Row{"Garage", false}, Row{"Garage2", false}, Row{"MyGarage", false}, Row{"OldGarageBay", false},
                       Row{"garage", true}, Row{"GARAGE", true}, Row{"Menu", true}, Row{"Gar age", true}}) {
    world.addScene(r.scene, R"({"objects":[{"name":"MenuCam","components":[{"type":"MenuCamera"}]}]})");
    ASSERT_EQ(world.loadSceneNow(r.scene).error(), "");
    frames(1);
    bool active = false;
    // Walks all objects because world.find does not return inactive ones, and an inactive camera
    // is what half of the rows expect.
    world.forEachObject([&](const GameObject& g) {
      if (g.name() == "MenuCam") active = g.activeSelf();
    });
    EXPECT_EQ(active, r.stays) << r.scene;
  }
}

}  // namespace
}  // namespace rl::test
