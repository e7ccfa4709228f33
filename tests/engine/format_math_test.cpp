/*
 * Checks number formatting and the maths helpers against fixed expected values. The formatting
 * tests go from plain float text through single patterns to whole composite strings; the maths
 * tests cover angles in degrees, rotations and the smoothing functions, which are stepped frame by
 * frame with a velocity that the caller keeps.
 */
#include <gtest/gtest.h>

#include "platform/engine/format.h"
#include "platform/engine/math.h"

namespace rl {
namespace {

// At most seven significant digits are written, so 12345678 turns into 1.234568E+07, and very
// small values also take the exponent form.
TEST(Format, DefaultFloatText) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {{0, "0"},         {5000, "5000"},     {1.5f, "1.5"},   {123.4f, "123.4"},
                        {-2.25f, "-2.25"}, {0.1f, "0.1"},      {1e-05f, "1E-05"}, {12345678.f, "1.234568E+07"},
                        {100, "100"},     {3.333333f, "3.333333"}};
  for (const Case& c : cases) EXPECT_EQ(fmt::text(c.v), c.text) << c.v;
}

// As a double, 1.005 lies slightly below its written value, yet it must give 1.01. Rounding the
// raw binary value would give 1.00.
TEST(Format, CustomPatternsRoundHalvesAwayFromZero) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {{2.5, "0", "3"},        {-2.5, "0", "-3"},      {59.6, "00", "60"},   {7, "00", "07"},
                        {3.14159, "0.00", "3.14"}, {0.125, "0.00", "0.13"}, {1.005, "0.00", "1.01"},
                        {12, "0.00", "12.00"},    {0.4, "0", "0"},         {123, "0", "123"}};
  for (const Case& c : cases) EXPECT_EQ(fmt::number(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(Format, CompositeMinutesAndSeconds) {
  EXPECT_EQ(fmt::composite("{0:0}:{1:00}", {2, 5}), "2:05");
  // Each part is rounded on its own and nothing carries over into the minutes, so 59.6 seconds
  // read as 60.
  EXPECT_EQ(fmt::composite("{0:0}:{1:00}", {0, 59.6}), "0:60");
  EXPECT_EQ(fmt::composite("Time {0}", {1.5}), "Time 1.5");
  // Doubled braces become single ones, and an index without an argument stays in the text.
  EXPECT_EQ(fmt::composite("{{x}} {1}", {1}), "{x} {1}");
}

TEST(Math, HelpersGiveExactResults) {
  // The remainder takes the sign of the first argument. Below, lerp stops at its end value for
  // 1.5, the turn from 350 to 10 goes the short way, and a zero vector gives an angle of 0.
  EXPECT_FLOAT_EQ(math::fmod(-7.5f, 2.0f), -1.5f);
  EXPECT_FLOAT_EQ(math::lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::angle(Vec3(1, 0, 0), Vec3(0, 0, 1)), 90);
  EXPECT_FLOAT_EQ(math::angle(Vec3(0, 0, 0), Vec3(0, 0, 1)), 0);

  const Vec3 e = math::eulerAngles(math::euler(10, 200, 30));
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 200, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);

  const Quat look = math::lookRotation(Vec3(1, 0, 0));
  const Vec3 f = look * Vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(math::eulerAngles(look).y, 90, 1e-3) << "heading is the rotation about y";

  const Quat half = math::slerp(math::identity(), math::euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(math::eulerAngles(half).y, 45, 1e-3);
}

TEST(Math, SmoothDampAngleSettlesWithoutOvershootAcrossTheWrap) {
  // The velocity must persist from call to call. The 200 steps make 4 s, ample for a smoothing
  // time of 0.3 s, and the way from 350 to 10 is 20 degrees across the wrap.
  float v = 0, a = 350;
  for (int i = 0; i < 200; ++i) a = math::smoothDampAngle(a, 10, v, 0.3f, 0.02f);
  EXPECT_NEAR(math::deltaAngle(a, 10), 0, 0.01);
  float v2 = 0, b = 0;
  float maxSeen = 0;
  for (int i = 0; i < 400; ++i) {
    b = math::smoothDamp(b, 1, v2, 0.5f, 0.02f);
    maxSeen = std::max(maxSeen, b);
  }
  EXPECT_LE(maxSeen, 1.0f + 1e-4f);
  EXPECT_NEAR(b, 1, 1e-3);
}

}  // namespace
}  // namespace rl
