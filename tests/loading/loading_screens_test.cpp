/*
 * Drives the LoadingScene and LoadGame components through small JSON scenes, stepped frame by
 * frame with chosen frame times. Each test puts a target name in StaticVariables::sv_LoadScene and
 * then loads a scene holding one of the components, which covers the screen, waits or counts, and
 * then either switches the world to the target or logs an error and stays. The target is static
 * and so outlives a scene change, which is how one scene tells the next where to go; it has to be
 * set before the load. Results are read from the active scene's name, the screen objects and the
 * log.
 */
#include <string>
#include <vector>

#include "loading/load_game.h"
#include "loading/loading_scene.h"
#include "platform/gui.h"
#include "support/game_fixture.h"

namespace rl::test {
namespace {

// Holds one target scene, "Traffic", and one scene for each loading component. Inside the JSON,
// {"ref":1} points at the object with "id":1 in the same scene, so ids and refs must be changed
// together.
class Loading : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.addScene("Traffic", R"({"objects":[{"name":"OpenWorld"}]})");
    world.addScene("LoadingScene", R"({"objects":[
      {"id":1,"name":"Screen","components":[{"type":"ScreenTexture","fields":{"texture":"loading"}}]},
      {"name":"Loader","components":[{"type":"LoadingScene","fields":{"_loadingScreen":{"ref":1}}}]}]})");
    // The picture starts off the origin at 0.5, 0.5 so that a test can see the counter move it to
    // 0, 0, 0.
    world.addScene("CountingScene", R"({"objects":[
      {"id":1,"name":"Screen","position":[0.5,0.5,0],"components":[{"type":"ScreenTexture","fields":{"texture":"loading"}}]},
      {"id":2,"name":"Message","components":[{"type":"ScreenText"}]},
      {"name":"Loader","components":[{"type":"LoadGame","fields":{"LoadingScreen":{"ref":1},"Text_Per":{"ref":2},"mf_load":0.25}}]}]})");
  }
  // Looks the component up anew on each call and dereferences it unchecked, so call it only while
  // a scene with a LoadGame on "Loader" is active. Once "Traffic" has replaced that scene there is
  // no "Loader" to find.
  LoadGame& counter() { return *world.find("Loader")->getComponent<LoadGame>(); }
  std::string message() { return world.find("Message")->getComponent<ScreenText>()->text(); }
  // Steps frames of `dt` until the active scene changes; returns the game time it took.
  float untilSceneChanges(float dt, float limit) {
    // Taken as a copy, since the name has to be compared after the active scene has changed.
    const std::string from = world.activeSceneName();
    float t = 0;
    // The limit ends the loop when the scene never changes; the result is then about the limit, so
    // callers check the scene name as well. The time found is a whole number of frames.
    while (world.activeSceneName() == from && t < limit) {
      frames(1, dt);
      t += dt;
    }
    return t;
  }
};

TEST_F(Loading, TheLoadingSceneHandsOverHalfASecondAfterItsFirstFrameEvenFromAPause) {
  StaticVariables::sv_LoadScene = "Traffic";
  world.setTimeScale(0);  // left paused by the level that sent us here
  ASSERT_EQ(world.loadSceneNow("LoadingScene").error(), "");
  frames(1, 0.1f);
  EXPECT_EQ(world.find("Screen")->getComponent<ScreenTexture>()->pixelInset(), (Rect{0, 0, 1280, 800}));
  EXPECT_EQ(world.time().timeScale, 1);
  // Five frames have run by the next check, 0.4 s after the first one, and seven by the check
  // after it, 0.6 s after. The half second falls between the two.
  frames(4, 0.1f);
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  frames(2, 0.1f);
  EXPECT_EQ(world.activeSceneName(), "Traffic");
  EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic") << "the loading scene does not change the target";
}

// Both loading screens stretch their picture over the live screen, also
// when an anchor holds it: the inset is the screen's size in pixels.
TEST_F(Loading, BothLoadingScreensCoverTheLiveScreenAlsoUnderAnAnchor) {
  world.addScene("HeldLoading", R"({"objects":[
      {"id":1,"name":"Screen","components":[{"type":"ScreenAnchor","fields":{"anchor":"UpperCenter","cover":true}},
                                            {"type":"ScreenTexture","fields":{"texture":"loading"}}]},
      {"name":"Loader","components":[{"type":"LoadingScene","fields":{"_loadingScreen":{"ref":1}}}]}]})");
  world.addScene("HeldCounting", R"({"objects":[
      {"id":1,"name":"Screen","components":[{"type":"ScreenAnchor","fields":{"anchor":"UpperCenter","cover":true}},
                                            {"type":"ScreenTexture","fields":{"texture":"loading"}}]},
      {"id":2,"name":"Message","components":[{"type":"ScreenText"}]},
      {"name":"Loader","components":[{"type":"LoadGame","fields":{"LoadingScreen":{"ref":1},"Text_Per":{"ref":2}}}]}]})");
  StaticVariables::sv_LoadScene = "Traffic";
  // The scene is loaded again for each size because the picture is fitted when the component
  // starts. The frame of 0.01 s is far shorter than either component's wait, so "Screen" still
  // exists when its inset is read.
  for (const char* scene : {"LoadingScene", "CountingScene", "HeldLoading", "HeldCounting"})
    for (auto [w, h] : {std::pair{2400, 1080}, std::pair{800, 480}}) {
      SCOPED_TRACE(testing::Message() << scene << " at " << w << "x" << h);
      world.setScreenSize(w, h);
      ASSERT_EQ(world.loadSceneNow(scene).error(), "");
      frames(1, 0.01f);
      EXPECT_EQ(world.find("Screen")->getComponent<ScreenTexture>()->pixelInset(),
                (Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}));
    }
}

// With no texture set, the inset from the scene data must survive instead of becoming the size of
// the screen.
TEST_F(Loading, AScreenTextureWithoutAPictureKeepsItsInset) {
  world.addScene("BareLoading", R"({"objects":[
      {"id":1,"name":"Screen","components":[{"type":"ScreenTexture","fields":{"pixelInset":[10,20,30,40]}}]},
      {"name":"Loader","components":[{"type":"LoadingScene","fields":{"_loadingScreen":{"ref":1}}}]}]})");
  StaticVariables::sv_LoadScene = "Traffic";
  ASSERT_EQ(world.loadSceneNow("BareLoading").error(), "");
  frames(1, 0.1f);
  EXPECT_EQ(world.find("Screen")->getComponent<ScreenTexture>()->pixelInset(), (Rect{10, 20, 30, 40}));
}

TEST_F(Loading, AMissingTargetLeavesTheLoadingScreenUpAndSaysWhy) {
  struct Case {
    std::optional<std::string> target;
    const char* error;
  };
  // An unset target and an unknown name are separate cases with separate messages, so the count of
  // one message is not disturbed by the other case.
  const Case cases[] = {
      {std::nullopt, "[error] LoadingScene on 'Loader': no scene to load is set; the loading screen stays"},
      {"Nowhere", "[error] LoadingScene on 'Loader': scene 'Nowhere' is not in the build; the loading screen stays"},
  };
  for (const Case& c : cases) {
    StaticVariables::sv_LoadScene = c.target;
    ASSERT_EQ(world.loadSceneNow("LoadingScene").error(), "");
    // Six seconds is well past the half-second wait. Finding the message once after 60 frames
    // shows that the failure is not reported again every frame.
    frames(60, 0.1f);
    EXPECT_EQ(world.activeSceneName(), "LoadingScene");
    EXPECT_EQ(timesLogged(c.error), 1u) << c.error;
  }
}

TEST_F(Loading, TheCounterWaitsASecondThenCountsToAHundredAndLoads) {
  StaticVariables::sv_LoadScene = "Traffic";
  ASSERT_EQ(world.loadSceneNow("CountingScene").error(), "");
  frames(1, 0.01f);
  EXPECT_EQ(counter().levelName, "Traffic");
  EXPECT_EQ(world.find("Screen")->getComponent<ScreenTexture>()->pixelInset(), (Rect{0, 0, 1280, 800}));
  EXPECT_EQ(world.find("Screen")->transform().localPosition(), Vec3(0, 0, 0));
  // Makes 99 frames, or 0.99 s, just short of the one-second hold. The next 51 bring the time to
  // 1.5 s, and at one count per 0.01 s that is about 50.
  frames(98, 0.01f);
  EXPECT_EQ(counter().PercentageVale, 0) << "held for a second while the scene is already there";
  frames(51, 0.01f);
  EXPECT_NEAR(counter().PercentageVale, 50, 1);
  // Read before the scene changes, because the counter goes away with its scene. From a count of
  // 50, the remaining 50 steps should take 0.5 s, give or take two and a half frames.
  int last = counter().PercentageVale;
  const float took = untilSceneChanges(0.01f, 5);
  EXPECT_EQ(world.activeSceneName(), "Traffic");
  EXPECT_NEAR(took, (100 - last) * 0.01f, 0.025f) << "loaded as soon as the count reached 100";
}

TEST_F(Loading, TheCounterAlsoRunsWhenAPausedLevelSentUsHere) {
  StaticVariables::sv_LoadScene = "Traffic";
  world.setTimeScale(0);
  ASSERT_EQ(world.loadSceneNow("CountingScene").error(), "");
  // If the pause also froze the count, this would stop at the five-second limit with the old scene
  // still active.
  untilSceneChanges(0.02f, 5);
  EXPECT_EQ(world.activeSceneName(), "Traffic") << "a frozen count would keep the loading screen up for good";
}

TEST_F(Loading, TheCountStopsAtAHundredWhenTheSceneNeverComes) {
  StaticVariables::sv_LoadScene = "Nowhere";
  ASSERT_EQ(world.loadSceneNow("CountingScene").error(), "");
  // Three seconds: one of holding, about one of counting, and the rest spent at 100 with nowhere
  // to go.
  frames(300, 0.01f);
  EXPECT_EQ(counter().PercentageVale, 100);
  EXPECT_EQ(world.activeSceneName(), "CountingScene");
  // Direct calls show that PercentageInc itself keeps the limit of 100, whatever schedules it.
  for (int i = 0; i < 20; ++i) counter().PercentageInc();
  EXPECT_EQ(counter().PercentageVale, 100);
  EXPECT_EQ(timesLogged("[error] LoadGame on 'Loader': scene 'Nowhere' is not in the build; the loading screen stays"), 1u);
}

// A delay of 0 in mf_load makes the dots advance on every frame, so four frames show one full
// cycle and its wrap back to one dot. The count stays at 0% because five frames of 0.01 s lie
// inside the one-second hold.
TEST_F(Loading, TheDotsCycleOneStepPerDelay) {
  StaticVariables::sv_LoadScene = "Traffic";
  world.addScene("Dots", R"({"objects":[{"id":2,"name":"Message","components":[{"type":"ScreenText"}]},
      {"name":"Loader","components":[{"type":"LoadGame","fields":{"Text_Per":{"ref":2},"mf_load":0}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Dots").error(), "");
  frames(1, 0.01f);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    frames(1, 0.01f);
    seen.push_back(message());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.0%", "Loading..0%", "Loading...0%", "Loading.0%"}));
}

TEST_F(Loading, TheTickerShowsThreeDotsAndTheNewCount) {
  StaticVariables::sv_LoadScene = "Traffic";
  ASSERT_EQ(world.loadSceneNow("CountingScene").error(), "");
  frames(1, 0.01f);
  // The increment writes the message at once, without a frame in between, and with three dots
  // wherever the dot cycle stands.
  counter().PercentageInc();
  EXPECT_EQ(message(), "Loading...1%");
}

TEST_F(Loading, AnAsynchronousLoadReportsItsProgress) {
  StaticVariables::sv_LoadScene = "Nowhere";  // keeps the counter from loading on its own
  ASSERT_EQ(world.loadSceneNow("CountingScene").error(), "");
  frames(1, 0.01f);
  counter().loadLevel("Traffic");
  EXPECT_TRUE(logged("PercentageVale : 0"));
  EXPECT_EQ(message(), "Loading0");
  frames(1, 0.01f);
  EXPECT_FLOAT_EQ(counter().loadProgress, 0);
  // This frame finishes the load and replaces the scene, so the last progress value is checked
  // through the log and no longer through counter().
  frames(1, 0.01f);
  EXPECT_TRUE(logged("PercentageVale : 0.9"));
  EXPECT_EQ(world.activeSceneName(), "Traffic") << "done, the new scene replaces the loading scene";
}

}  // namespace
}  // namespace rl::test
