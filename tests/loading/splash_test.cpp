/*
 * Checks the PromiseLoading component on a splash scene: its dotted message, the fades of two
 * pictures and its own rotation. SetUp loads the scene for every test, so each one starts at time
 * zero, before the first frame.
 */
#include <cmath>
#include <string>

#include "loading/promise_loading.h"
#include "platform/gui.h"
#include "platform/render.h"
#include "support/game_fixture.h"

namespace rl::test {
namespace {

class Splash : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.addScene("Splash", R"({"objects":[
      {"id":1,"name":"Logo","components":[{"type":"ScreenTexture","fields":{"texture":"play","color":[0.5,0.5,0.5,0.8]}}]},
      {"id":2,"name":"Store","components":[{"type":"ScreenTexture","fields":{"texture":"panel"}}]},
      {"id":3,"name":"Message","components":[{"type":"TextMesh"}]},
      {"id":4,"name":"Camera","tag":"MainCamera","components":[{"type":"Camera"}]},
      {"name":"Spinner","components":[{"type":"PromiseLoading","fields":{
        "velorlogo":{"ref":1},"plystore":{"ref":2},"loadingTxt":{"ref":3},"thisCam":{"ref":4}}}]}]})");
    ASSERT_EQ(world.loadSceneNow("Splash").error(), "");
  }
  std::string message() { return world.find("Message")->getComponent<TextMesh>()->text(); }
  float alpha(const char* name) { return world.find(name)->getComponent<ScreenTexture>()->alpha(); }
};

TEST_F(Splash, TheMessageGainsADotEveryHalfSecondAfterTheFirstSecond) {
  EXPECT_EQ(message(), "Loading.");
  // Stops at 0.95 s, just before the first change. Each later group of ten frames adds 0.5 s, so
  // the samples at 1.45, 1.95, 2.45 and 2.95 s each lie shortly before the next change.
  frames(19, 0.05f);
  EXPECT_EQ(message(), "Loading.");
  const char* steps[] = {"Loading..", "Loading...", "Loading.", "Loading.."};
  for (const char* step : steps) {
    frames(10, 0.05f);
    EXPECT_EQ(message(), step);
  }
}

TEST_F(Splash, TheStoreFadesOutThenTheCameraTurnsWhiteAndTheLogoFadesIn) {
  EXPECT_EQ(alpha("Logo"), 0) << "the logo starts invisible";
  frames(12, 0.05f);
  EXPECT_EQ(alpha("Store"), 0);
  EXPECT_EQ(world.find("Camera")->getComponent<Camera>()->backgroundColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(world.find("Message")->getComponent<TextMesh>()->color(), (Color{0, 0, 0, 1}));
  EXPECT_EQ(alpha("Logo"), 0) << "still in its delay";
  frames(30, 0.05f);
  // The fade ends at the alpha given in the scene data, 0.8, and not at full opacity.
  EXPECT_FLOAT_EQ(alpha("Logo"), 0.8f);
}

TEST_F(Splash, TheSpinnerTurnsThreeDegreesAFrameWhateverTheFrameTime) {
  frames(10, 0.01f);
  frames(10, 0.3f);
  // Twenty frames of three degrees make 60, turned in the negative direction about z, which reads
  // as 360 - 60 = 300.
  EXPECT_NEAR(world.find("Spinner")->transform().localEulerAngles().z, 300, 1e-3);
}

}  // namespace
}  // namespace rl::test
