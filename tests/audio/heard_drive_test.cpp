// What a player hears on a drive, from the audio service's mix rendered to
// memory as the game runs the shipped scenes: the engine climbing with the
// speed and dropping at a gear change, the tyres squealing in a hand-brake
// slide, a landing's thump, a one-shot over the engine, and a mix that never
// reaches full scale.
#include <gtest/gtest.h>

#include "engine/haptics/haptics_service.h"
#include "platform/physics.h"
#include "platform/virtual_input.h"
#include "sound/engine_sound.h"
#include "sound/impact_sound.h"
#include "sound/passing_engine.h"
#include "sound/tyre_sound.h"
#include "state/sounds_manager.h"
#include "support/heard_game.h"
#include "support/listening.h"

namespace rl::test {
namespace {

// With the music and the traffic turned down, the engine is what is heard: its note repeats
// faster as the vehicle gathers speed in first gear, drops when it changes
// up, and standing it idles.
TEST_F(HeardGame, TheEngineClimbsWithTheSpeedAndDropsAtAChangeUp) {
  ASSERT_TRUE(drive());
  quiet("Music");
  world.forEachObject([](const GameObject& g) {
    if (auto* traffic = g.getComponent<PassingEngine>()) traffic->mf_volume = 0;
  });
  frames(30);
  const double idleFrom = now();
  frames(30);
  const float idle = pitchOf(mix().between(idleFrom, now()), mix().rate(), 20, 600);
  auto* engine = onCar<EngineSound>();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->mi_gear, 0);

  VirtualInput::setAxis("Vertical", 1);
  struct Mark {
    double at;
    float speed, rpm;
    int gear;
  };
  std::vector<Mark> marks;
  until([&] { return engine->mi_gear >= 2; }, 12, [&] {
    marks.push_back({now(), car()->currentSpeed(), engine->mf_rpm, engine->mi_gear});
  });
  ASSERT_GE(engine->mi_gear, 2) << "the vehicle got into third";
  // The last half second of first gear against the idle: higher by the ratio of the engine's rates.
  const auto lastFirst = std::find_if(marks.begin(), marks.end(), [](const Mark& m) { return m.gear == 1; });
  ASSERT_NE(lastFirst, marks.end());
  const Mark top = *(lastFirst - 1);
  const float revved = pitchOf(mix().between(top.at - 0.25, top.at), mix().rate(), 20, 600);
  EXPECT_GT(top.speed, 3.0f);
  EXPECT_GT(revved, idle * 2.5f) << "idle " << idle << " Hz, first gear at " << top.speed << " m/s " << revved << " Hz";
  EXPECT_NEAR(revved / idle, top.rpm / engine->mf_idleRpm, 0.2f * top.rpm / engine->mf_idleRpm);
  // The change up: a lower note at a higher speed.
  const Mark second = *(lastFirst + 15);
  const float lower = pitchOf(mix().between(second.at - 0.2, second.at), mix().rate(), 20, 600);
  EXPECT_GT(second.speed, top.speed);
  EXPECT_LT(lower, revved * 0.9f) << "second gear " << lower << " Hz after " << revved << " Hz";
  // Within each gear, once the drop of the change has settled, the note only climbs while the throttle is down.
  double changed = 0;
  for (size_t i = 1; i < marks.size(); ++i) {
    if (marks[i].gear != marks[i - 1].gear) changed = marks[i].at;
    if (marks[i].at - changed < 0.5) continue;
    EXPECT_GE(marks[i].rpm, marks[i - 1].rpm - 1.0f) << "at " << marks[i].at;
  }
}

// A paused game is not left screaming at the red line: the engine settles
// to its idle and the tyres fall quiet until the drive goes on.
TEST_F(HeardGame, PausingSettlesTheEngineToIdle) {
  ASSERT_TRUE(drive());
  VirtualInput::setAxis("Vertical", 1);
  VirtualInput::setAxis("Horizontal", 1);
  until([&] { return car()->currentSpeed() > 12; }, 10);
  car()->setHandBrake(true);
  frames(20);
  auto* engine = onCar<EngineSound>();
  auto* skid = object("SkidSound")->getComponent<AudioSource>();
  ASSERT_GT(engine->mf_rpm, 3000);
  ASSERT_GT(skid->volume(), 0.1f);
  Time::setTimeScale(0);
  frames(60);
  EXPECT_NEAR(engine->mf_rpm, engine->mf_idleRpm, 10);
  EXPECT_LT(skid->volume(), 0.01f);
  Time::setTimeScale(1);
  frames(30);
  EXPECT_GT(engine->mf_rpm, engine->mf_idleRpm * 1.5f) << "the drive goes on";
}

// The same run twice, once pulling the hand brake with the wheel turned at
// speed: in the slide the tyres' squeal fills the band above the engine's
// note, many times louder than in the run that only steers.
TEST_F(HeardGame, AHandBrakeSlideSqueals) {
  float squeal[2] = {0, 0}, slide[2] = {0, 0};
  for (int pulled = 0; pulled < 2; ++pulled) {
    SCOPED_TRACE(pulled ? "hand brake" : "steering only");
    StaticVariables::restoreStartValues();
    ASSERT_TRUE(drive());
    quiet("Music");
    VirtualInput::setAxis("Vertical", 1);
    until([&] { return car()->currentSpeed() > 14; }, 10);
    ASSERT_GT(car()->currentSpeed(), 14);
    VirtualInput::setAxis("Horizontal", 1);
    car()->setHandBrake(pulled == 1);
    const double from = now();
    until([] { return false; }, 0.8, [&] { slide[pulled] = std::max(slide[pulled], onCar<TyreSound>()->mf_slide); });
    squeal[pulled] = bandRms(mix().between(from + 0.2, now()), mix().rate(), 2500, 6000);
    car()->setHandBrake(false);
    VirtualInput::setAxis("Horizontal", 0);
  }
  EXPECT_GT(slide[1], 0.4f) << slide[0];
  EXPECT_GT(squeal[1], squeal[0] * 3) << "squeal band " << squeal[1] << " against " << squeal[0];
}

// Dropped from a height, the vehicle lands with a thump as loud as the fall
// was hard; the thump is heard over the idling engine.
TEST_F(HeardGame, ALandingThumps) {
  ASSERT_TRUE(drive());
  quiet("Music");
  frames(30);
  const float engine = rmsOf(mix().between(now() - 0.3, now()));
  Transform& t = car()->transform();
  t.setPosition(t.position() + Vec3(0, 7, 0));
  car()->getComponent<Rigidbody>()->setVelocity(Vec3(0, 0, 0));
  const size_t before = audio().records().size();
  double landed = 0;
  until([&] { return landed > 0; }, 4, [&] {
    for (size_t i = before; i < audio().records().size(); ++i)
      if (audio().records()[i].clip == "vehicle_impact") landed = now();
  });
  ASSERT_GT(landed, 0) << "a thump on landing";
  frames(12);
  EXPECT_GT(rmsOf(mix().between(landed, landed + 0.2)), engine * 2);
}

// Driven into a roadside barrier, the vehicle hits it with a thump as loud
// as the blow, a deep one that stands out of the engine, and a hit that
// hard is felt.
TEST_F(HeardGame, ACrashThumpsAndIsFelt) {
  ASSERT_TRUE(drive());
  quiet("Music");
  GameObject* barrier = object("Barrier1");
  ASSERT_NE(barrier, nullptr);
  RaycastHit ground;
  ASSERT_TRUE(Physics::raycast(barrier->transform().position() + Vec3(0, 50, -30), Vec3(0, -1, 0), 100, &ground));
  Transform& t = car()->transform();
  t.setPosition(ground.point + Vec3(0, 0.5f, 0));
  t.setRotation(math::identity());
  car()->getComponent<Rigidbody>()->setVelocity(Vec3(0, 0, 0));
  frames(60);
  VirtualInput::setAxis("Vertical", 1);
  const size_t before = audio().records().size();
  float thump = 0, speed = 0;
  double hit = 0;
  until([&] { return hit > 0; }, 8, [&] {
    for (size_t i = before; i < audio().records().size(); ++i)
      if (audio().records()[i].clip == "vehicle_impact" && hit == 0) {
        hit = now();
        thump = audio().records()[i].volume;
      }
    if (hit == 0) speed = car()->currentSpeed();
  });
  ASSERT_GT(hit, 0) << "a thump at the barrier";
  const float engine = bandRms(mix().between(hit - 0.25, hit), mix().rate(), 30, 200);
  frames(12);
  EXPECT_GT(speed, 9.0f);
  EXPECT_GT(thump, 0.8f) << "a hit at " << speed << " m/s is near the loudest";
  EXPECT_GT(bandRms(mix().between(hit, hit + 0.2), mix().rate(), 30, 200), engine * 2) << "against " << engine;
  const auto& pulses = world.service<HapticsService>()->pulses();
  ASSERT_FALSE(pulses.empty());
  EXPECT_FLOAT_EQ(pulses.back().strength, 0.9f);
}

// The tyres crackle on the open world's dirt, and are quiet on a stunt course's slabs.
TEST_F(HeardGame, GravelCracklesOnTheDirtOnly) {
  for (const char* scene : {"Traffic", "StuntScene01"}) {
    SCOPED_TRACE(scene);
    StaticVariables::restoreStartValues();
    ASSERT_TRUE(drive(scene));
    VirtualInput::setAxis("Vertical", 1);
    frames(90);
    const bool dirt = scene == std::string("Traffic");
    EXPECT_EQ(onCar<TyreSound>()->mb_onDirt, dirt);
    EXPECT_EQ(object("GravelSound")->getComponent<AudioSource>()->volume() > 0.05f, dirt);
    VirtualInput::setAxis("Vertical", 0);
  }
}

// Traffic is heard as it comes near: silent far off, louder the nearer, its
// note from its own speed.
TEST_F(HeardGame, TrafficIsHeardNearby) {
  ASSERT_TRUE(drive("Traffic"));
  std::vector<GameObject*> cars;
  world.forEachObject([&](const GameObject& g) {
    if (g.getComponent<PassingEngine>()) cars.push_back(const_cast<GameObject*>(&g));
  });
  ASSERT_FALSE(cars.empty());
  auto engineOf = [](GameObject* g) { return g->getComponent<PassingEngine>(); };
  auto sourceOf = [](GameObject* g) { return g->transform().find("EngineSound")->gameObject().getComponent<AudioSource>(); };
  struct Case {
    float metres, volume;
  };
  for (const Case& c : {Case{0, 0.3f}, Case{6, 0.3f}, Case{38, 0.075f}, Case{70, 0}, Case{500, 0}}) {
    EXPECT_NEAR(engineOf(cars[0])->volumeAt(c.metres), c.volume, 1e-4f) << c.metres;
  }
  frames(60);
  // The one driving fastest, far from the player at the start.
  GameObject* traffic = *std::max_element(cars.begin(), cars.end(), [&](GameObject* a, GameObject* b) {
    return engineOf(a)->mf_speed < engineOf(b)->mf_speed;
  });
  const float moving = sourceOf(traffic)->pitch();
  EXPECT_GT(engineOf(traffic)->mf_speed, 5) << "it drives its path";
  EXPECT_GT(moving, engineOf(traffic)->mf_idlePitch + 0.5f);
  size_t silent = 0;
  for (GameObject* g : cars) silent += sourceOf(g)->volume() == 0 ? 1 : 0;
  EXPECT_GT(silent, cars.size() / 2) << "most traffic is out of earshot";
  car()->transform().setPosition(traffic->transform().position() + traffic->transform().forward() * 12.0f +
                                 Vec3(0, 0.5f, 0));
  frames(60);
  EXPECT_GT(sourceOf(traffic)->volume(), 0.1f) << "near the player's camera";
  EXPECT_LT(engineOf(traffic)->mf_speed, 1) << "it waits for the player in its way";
  EXPECT_LT(sourceOf(traffic)->pitch(), moving);
}

// A clip the player must notice (a diamond's chime) stands out of the
// engine at full throttle: its band is several times louder while it rings.
TEST_F(HeardGame, AOneShotIsHeardOverTheEngine) {
  ASSERT_TRUE(drive());
  VirtualInput::setAxis("Vertical", 1);
  until([&] { return car()->currentSpeed() > 8; }, 6);
  const float engineOnly = bandRms(mix().between(now() - 0.3, now()), mix().rate(), 1500, 2800);
  const double from = now();
  ASSERT_TRUE(SoundsManager::PlayAtOrigin(&SoundsManager::_diamond));
  frames(18);
  EXPECT_GT(bandRms(mix().between(from, now()), mix().rate(), 1500, 2800), engineOnly * 3);
}

// Everything at once: the drive flat out in a hand-brake slide with music,
// rain, wind and birds, every one-shot of the level and a crash: the mix
// stays under full scale. An ordinary drive never needs the limiter.
TEST_F(HeardGame, TheMixNeverReachesFullScale) {
  Prefs::setInt("AmbientSound", 3);
  ASSERT_TRUE(drive());
  VirtualInput::setAxis("Vertical", 1);
  until([&] { return car()->currentSpeed() > 15; }, 10);
  EXPECT_EQ(mix().mixer().limitedSamples(), 0u) << "an ordinary drive: peak " << mix().mixer().peakBeforeLimiter();
  std::printf("the loudest moment of a drive flat out with its music: %.3f\n", mix().mixer().peakBeforeLimiter());
  if (GameObject* rain = object("RainCycle")) rain->sendMessage("RainControll");
  car()->setHandBrake(true);
  VirtualInput::setAxis("Horizontal", 1);
  for (auto clip : {&SoundsManager::_levelWin, &SoundsManager::_levelFail, &SoundsManager::_diamond,
                    &SoundsManager::_checkPoint, &SoundsManager::_hitSound, &SoundsManager::_afterStart})
    SoundsManager::PlayAtOrigin(clip);
  onCar<ImpactSound>()->Knock(20);
  frames(150);
  EXPECT_LT(peakOf(mix().samples()), 1.0f);
  std::printf("the loudest moment of the mix: %.3f before the limiter, %.3f heard\n", mix().mixer().peakBeforeLimiter(),
              peakOf(mix().samples()));
}

}  // namespace
}  // namespace rl::test
