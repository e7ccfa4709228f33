// Recorded runs: the bytes a run is kept and shared as, the keys the sampler picks from the
// poses of every step, and the page address that carries a run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ghost/build_version.h"
#include "ghost/run_link.h"
#include "ghost/run_record.h"
#include "ghost/run_sampler.h"

namespace {

using RunRecordOf = ghost::Run;

// A drive of `steps` fixed steps: along a straight, round a bend of 20 m radius, up over a jump
// (a parabola), and then put back 30 m by a retry in one step.
struct Drive {
  std::vector<rl::Vec3> positions;
  std::vector<rl::Quat> rotations;
};

Drive testDrive(int steps) {
  Drive d;
  const float dt = ghost::kRunStepSeconds, speed = 18.0f;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) * dt;
    rl::Vec3 p;
    float heading = 0, pitch = 0;
    if (t < 3) {
      p = {0, 40, speed * t};
    } else if (t < 6) {
      const float a = speed * (t - 3) / 20.0f;  // radians round the bend
      p = {20 - 20 * std::cos(a), 40, 54 + 20 * std::sin(a)};
      heading = a * rl::math::kRad2Deg;
    } else {
      const float u = t - 6;
      const float lift = u < 1.2f ? 6.0f * u - 4.9f * u * u : 0.0f;
      p = {20 - 20 * std::cos(2.7f) + speed * u, 40 + std::max(0.0f, lift), 54 + 20 * std::sin(2.7f)};
      heading = 2.7f * rl::math::kRad2Deg;
      pitch = u < 1.2f ? -std::atan2(6.0f - 9.8f * u, speed) * rl::math::kRad2Deg : 0.0f;
    }
    if (i > steps * 9 / 10) p.z -= 30;  // a retry puts the vehicle back
    d.positions.push_back(p);
    d.rotations.push_back(rl::math::euler(pitch, heading, 0));
  }
  return d;
}

RunRecordOf recorded(const Drive& d) {
  ghost::RunSampler sampler;
  sampler.begin(d.positions[0], d.rotations[0]);
  for (size_t i = 1; i < d.positions.size(); ++i) sampler.add(d.positions[i], d.rotations[i]);
  return RunRecordOf{ghost::buildVersion(), "Level4", 3, sampler.steps(), sampler.finish()};
}

TEST(RunRecord, AReplayedRunKeepsToThePathAtEveryStepAndEndsOnTheSameStep) {
  const Drive d = testDrive(3000);  // 60 s
  const RunRecordOf run = recorded(d);
  ASSERT_EQ(run.steps, 3000);
  ASSERT_EQ(run.keys.front().step, 0);
  ASSERT_EQ(run.keys.back().step, 3000);
  float worst = 0, worstAngle = 0;
  for (int i = 0; i <= 3000; ++i) {
    const ghost::RunPose p = ghost::poseAt(run, i);
    worst = std::max(worst, rl::math::distance(p.position, d.positions[i]));
    worstAngle = std::max(worstAngle, rl::math::angle(p.rotation, d.rotations[i]));
  }
  EXPECT_LE(worst, ghost::RunSampler::kPositionTolerance + 0.001f);
  EXPECT_LE(worstAngle, ghost::RunSampler::kAngleTolerance + 0.05f);
  // A minute of driving in a few kilobytes: keys where the drive turns, few on the straights.
  const std::string bytes = ghost::encodeRun(run);
  EXPECT_LT(bytes.size(), 8000u);
  EXPECT_LT(run.keys.size(), 600u);
  RecordProperty("bytes", static_cast<int>(bytes.size()));
}

TEST(RunRecord, TheBytesGiveBackTheSameRun) {
  const RunRecordOf run = recorded(testDrive(800));
  const ghost::RunDecode back = ghost::decodeRun(ghost::encodeRun(run));
  ASSERT_TRUE(back.run) << back.error;
  EXPECT_EQ(*back.run, run);
  EXPECT_EQ(ghost::encodeRun(*back.run), ghost::encodeRun(run));
}

// Every fault a damaged or hostile run can carry is refused with its reason, never read.
TEST(RunRecord, DamagedAndHostileBytesAreRefusedWithAReason) {
  const RunRecordOf run = recorded(testDrive(500));
  const std::string good = ghost::encodeRun(run);
  auto withRun = [&](auto change) {
    RunRecordOf r = run;
    change(r);
    return ghost::encodeRun(r);
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "not a recorded run"},
      {"another file", "PNG\r\n\x1a\n and so on", "not a recorded run"},
      {"cut short", good.substr(0, good.size() / 2), "damaged or cut short"},
      {"one byte changed", [&] { std::string b = good; b[good.size() / 3] ^= 0x10; return b; }(), "damaged"},
      {"too big", good + std::string(ghost::kMaxRunBytes, 'x'), "more than any run"},
      {"no such level", withRun([](RunRecordOf& r) { r.level = "Level11"; }), "names no level"},
      {"no such vehicle", withRun([](RunRecordOf& r) { r.vehicle = 12; }), "names no vehicle"},
      {"no length", withRun([](RunRecordOf& r) { r.steps = 0; r.keys.back().step = 0; }), "not that of a run"},
      {"longer than kept", withRun([](RunRecordOf& r) { r.steps = ghost::kMaxRunSteps + 1; r.keys.back().step = r.steps; }),
       "not that of a run"},
      {"keys past its end", withRun([](RunRecordOf& r) { r.steps -= 10; }), "within its length"},
      {"last key short of its end", withRun([](RunRecordOf& r) { r.steps += 10; }), "last pose is not at its end"},
      {"one key", withRun([](RunRecordOf& r) { r.keys.resize(1); }), "does not fit its length"},
      {"a version of control bytes", withRun([](RunRecordOf& r) { r.version = "1.0\n"; }), "not plain text"},
      {"far off any course", withRun([](RunRecordOf& r) { r.keys[2].cm[0] = 2'000'000'000; }), "beyond any course"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ghost::RunDecode d = ghost::decodeRun(c.bytes);
    EXPECT_FALSE(d.run);
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << d.error;
  }
  // Every cut of a run is refused.
  for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ghost::decodeRun(good.substr(0, n)).run) << n;
}

TEST(RunRecord, TheTimeOfARunIsItsStepsInHundredths) {
  EXPECT_EQ(ghost::runTimeText(2114), "42.28 s");
  EXPECT_EQ(ghost::runTimeText(50), "1.00 s");
  EXPECT_EQ(ghost::runTimeText(3001), "60.02 s");
}

TEST(RunLink, AnAddressCarriesTheRunBytesForBytes) {
  const std::string bytes = ghost::encodeRun(recorded(testDrive(3000)));
  const std::string address = ghost::runAddress("https://example.org/play/index.html", bytes);
  EXPECT_EQ(address.rfind("https://example.org/play/index.html?run=", 0), 0u);
  EXPECT_LT(address.size(), 4000u) << "a minute's run fits a link";
  const ghost::LinkDecode back = ghost::runFromAddress(address);
  ASSERT_TRUE(back.bytes) << back.error;
  EXPECT_EQ(*back.bytes, bytes);
  // Other words of the address are left alone; the query alone will do too.
  EXPECT_EQ(ghost::runFromAddress("x?arg=--quiet&" + address.substr(address.find("run="))).bytes, bytes);
  for (size_t n = 0; n < 5; ++n) {
    const std::string some = bytes.substr(0, n);
    EXPECT_EQ(ghost::fromBase64url(ghost::base64url(some)), some) << n;
  }
}

TEST(RunLink, AnAddressWithoutARunOrWithABrokenOneIsRefused) {
  const struct {
    std::string address;
    const char* reason;
  } cases[] = {
      {"https://example.org/index.html", "carries no run"},
      {"https://example.org/index.html?arg=--scene", "carries no run"},
      {"https://example.org/index.html?run=AAAA&run=AAAA", "more than one run"},
      {"https://example.org/index.html?run=a%20b", "not base64url"},
      {"https://example.org/index.html?run=AAAAA", "not base64url"},
      {"https://example.org/index.html?run=AB", "not base64url"},  // stray bits in its last digit
      {"https://example.org/index.html?run=" + std::string(200000, 'A'), "longer than any shared run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.substr(0, 80));
    const ghost::LinkDecode d = ghost::runFromAddress(c.address);
    EXPECT_FALSE(d.bytes);
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << d.error;
  }
}

}  // namespace
