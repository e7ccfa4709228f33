// The rain cycle: the effect, the sound and the light follow the period set
// in the scene, on for one period and off for the next.
#include "world/rain_in_scene.h"
#include "world_props_fixture.h"

namespace rl::test {
namespace {

// The effect is a child of the object with the rain component, while light and sound are found by
// tag. The pointer to the effect is kept from loading on, as the object is inactive for much of
// the test.
class RainTest : public WorldPropsTest {
 protected:
  // Frames of a quarter second add up exactly.
  static constexpr float kDt = 0.25f;

  // May be called again in one test: each call loads a new scene and replaces both pointers.
  void loadRain(float period) {
    audio().addClip("rain", 2);
    load(R"({"objects":[
      {"id":1,"name":"Sun","tag":"Light","components":[{"type":"Light","fields":{"intensity":0.5}}]},
      {"id":2,"name":"RainSound","tag":"RainSound","components":[{"type":"AudioSource",
        "fields":{"clip":"rain","loop":true,"playOnAwake":false}}]},
      {"id":3,"name":"Weather","components":[{"type":"RainInScene","fields":{"mf_rainTime":)" +
         std::to_string(period) + R"(}}]},
      {"id":4,"name":"RainFx","parent":3}]})");
    rain = world.find("Weather")->getComponent<RainInScene>();
    effect = world.find("RainFx");
  }
  void step() { frames(1, kDt); }
  float light() { return world.find("Sun")->getComponent<Light>()->intensity(); }
  bool soundPlaying() { return world.find("RainSound")->getComponent<AudioSource>()->isPlaying(); }
  bool raining() { return effect->activeSelf(); }

  RainInScene* rain = nullptr;
  GameObject* effect = nullptr;
};

TEST_F(RainTest, RainComesAndGoesEachPeriodWithSoundAndLight) {
  loadRain(20);
  step();
  EXPECT_FALSE(raining()) << "the effect is hidden on the first frame";
  EXPECT_FLOAT_EQ(rain->mf_saveTime, 20);
  // Counts the steps already taken, so frame 80 means 80 * 0.25 = 20 s.
  int frame = 1;
  float lastLight = light();
  // Frame 80 is 20 s: on; 160 off; 240 on again.
  for (; frame < 260; ++frame) {
    const bool wet = (frame >= 80 && frame < 160) || frame >= 240;
    EXPECT_EQ(raining(), wet) << "frame " << frame;
    EXPECT_EQ(rain->mb_dark, wet) << "frame " << frame;
    EXPECT_EQ(soundPlaying(), wet) << "frame " << frame;
    // Starts after the first switch; from then on the light may only fall while it rains and only
    // rise while it is dry.
    if (frame > 80) {
      const float now = light();
      if (wet) {
        EXPECT_LE(now, lastLight) << "frame " << frame;
      } else {
        EXPECT_GE(now, lastLight) << "frame " << frame;
      }
      lastLight = now;
    }
    if (frame == 80) {
      // The light moves from 0.5 towards 0.1 by a quarter of the remaining gap: 0.5 - 0.4 * 0.25 =
      // 0.4, then 0.325, and so on. After the 80 steps of a period the gap is far below the
      // tolerance used at frame 159.
      EXPECT_NEAR(light(), 0.4f, 1e-6f) << "a quarter of the way per quarter second";
    }
    if (frame == 159) {
      EXPECT_NEAR(light(), 0.1f, 1e-4f) << "dark after a rainy period";
    }
    if (frame == 239) {
      EXPECT_NEAR(light(), 0.5f, 1e-4f) << "bright after a dry one";
    }
    step();
  }
  // One start per rainy period, at frames 80 and 240; the looping clip is not started again in
  // between.
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"rain", "rain"}));
  // It is raining at this point and mb_dark is true, so mb_rain does not tell whether rain is
  // falling.
  EXPECT_FALSE(rain->mb_rain);
}

// The period is over at each step, the first included, so rain is on in odd frames and off in even
// ones.
TEST_F(RainTest, PeriodOfZeroOrLessSwitchesEveryFrame) {
  for (float period : {0.0f, -3.0f}) {
    loadRain(period);
    for (int frame = 1; frame <= 6; ++frame) {
      step();
      EXPECT_EQ(raining(), frame % 2 == 1) << period << " frame " << frame;
      EXPECT_EQ(soundPlaying(), frame % 2 == 1) << period << " frame " << frame;
    }
  }
}

TEST_F(RainTest, MissingSceneObjectsAreReportedAndTheCycleGoesOn) {
  load(R"({"objects":[{"id":3,"name":"Weather","components":[{"type":"RainInScene","fields":{"mf_rainTime":1}}]}]})");
  rain = world.find("Weather")->getComponent<RainInScene>();
  // Four quarter seconds make up the period of 1, so the first switch falls on the last of these
  // frames.
  frames(4, kDt);
  for (const char* line : {"[error] RainInScene on 'Weather': no child object for the rain effect",
                           "[error] RainInScene on 'Weather': no object tagged \"Light\"",
                           "[error] RainInScene on 'Weather': no object tagged \"RainSound\""})
    EXPECT_TRUE(logged(line)) << line;
  // With no effect, light or sound to act on, mb_dark is the only sign that the cycle switches,
  // and it must switch back after the next four frames.
  EXPECT_TRUE(rain->mb_dark);
  frames(4, kDt);
  EXPECT_FALSE(rain->mb_dark);
}

}  // namespace
}  // namespace rl::test
