/*
 * Checks the easing curves and the parsing of their names through the public tween functions. One
 * test compares single points with a table of expected values, and another walks the whole enum
 * for the rules the curves share: end values, clamping and names that parse back to the same type.
 * The last covers letter case and refused names, for loop types as well as ease types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween.h"

namespace rl {
namespace {

// One expected value of a named curve at time t. For easeInOutQuad at 0.25 the first half applies,
// 2 * 0.25 * 0.25, which gives 0.125.
struct CurvePoint {
  const char* name;
  float t;
  float expected;
};

// Values worked out by hand from the standard definitions of each curve.
const CurvePoint kPoints[] = {
    {"linear", 0.3f, 0.3f},
    {"easeInQuad", 0.5f, 0.25f},
    {"easeOutQuad", 0.5f, 0.75f},
    {"easeInOutQuad", 0.25f, 0.125f},
    {"easeInOutQuad", 0.75f, 0.875f},
    {"easeInCubic", 0.5f, 0.125f},
    {"easeOutCubic", 0.5f, 0.875f},
    {"easeInOutCubic", 0.25f, 0.0625f},
    {"easeInQuart", 0.5f, 0.0625f},
    {"easeOutQuart", 0.5f, 0.9375f},
    {"easeInOutQuart", 0.25f, 0.03125f},
    {"easeInQuint", 0.5f, 0.03125f},
    {"easeOutQuint", 0.5f, 0.96875f},
    {"easeInOutQuint", 0.75f, 0.984375f},
    {"easeInSine", 0.5f, 0.2928932f},
    {"easeOutSine", 0.5f, 0.7071068f},
    {"easeInOutSine", 0.25f, 0.1464466f},
    {"easeInExpo", 0.5f, 0.03125f},
    {"easeOutExpo", 0.5f, 0.96875f},
    {"easeInOutExpo", 0.25f, 0.015625f},
    {"easeInCirc", 0.5f, 0.1339746f},
    {"easeOutCirc", 0.5f, 0.8660254f},
    {"easeInOutCirc", 0.25f, 0.0669873f},
    {"easeInBack", 0.5f, -0.0876975f},
    {"easeOutBack", 0.5f, 1.0876975f},
    {"easeInOutBack", 0.25f, -0.0996818f},
    {"easeOutBounce", 0.5f, 0.765625f},
    {"easeInBounce", 0.5f, 0.234375f},
    {"easeInOutBounce", 0.25f, 0.1171875f},
    {"easeOutBounce", 0.2f, 0.3025f},
    {"easeOutElastic", 0.5f, 1.015625f},
    {"easeInElastic", 0.5f, -0.015625f},
    {"easeInOutElastic", 0.25f, 0.0119694f},
    {"punch", 0.075f, 0.5946036f},
    {"spring", 0.5f, 1.0510158f},
};

TEST(Easing, CurvesAtKnownPoints) {
  for (const CurvePoint& p : kPoints) {
    EaseType type;
    // Has to be an ASSERT: type is uninitialised until the name parses, so going on after a
    // failure would read an indeterminate value.
    ASSERT_TRUE(parseEaseType(p.name, type)) << p.name;
    // The tolerance leaves room for float arithmetic and for table values rounded to seven
    // decimals.
    EXPECT_NEAR(easeCurve(type, p.t), p.expected, 2e-5f) << p.name << " at " << p.t;
  }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExceptPunch) {
  // The loop takes the enum to be contiguous from 0 with Punch last; a curve added after Punch
  // would not be visited.
  for (int i = 0; i <= static_cast<int>(EaseType::Punch); ++i) {
    const auto type = static_cast<EaseType>(i);
    const std::string name(easeTypeName(type));
    EaseType back;
    ASSERT_TRUE(parseEaseType(name, back)) << name;
    EXPECT_EQ(back, type) << name;
    EXPECT_FLOAT_EQ(easeCurve(type, 0), 0) << name;
    // Punch swings out and comes back, so it ends at 0 where the other curves reach 1.
    EXPECT_FLOAT_EQ(easeCurve(type, 1), type == EaseType::Punch ? 0.0f : 1.0f) << name;
    // Outside 0..1 the curve holds its end values.
    EXPECT_FLOAT_EQ(easeCurve(type, 1.5f), easeCurve(type, 1)) << name;
    EXPECT_FLOAT_EQ(easeCurve(type, -0.5f), easeCurve(type, 0)) << name;
  }
}

TEST(Easing, NamesMatchWithoutCaseAndUnknownNamesAreRefused) {
  EaseType e = EaseType::Linear;
  EXPECT_TRUE(parseEaseType("EaseOutBack", e));
  EXPECT_EQ(e, EaseType::EaseOutBack);
  // e still holds EaseOutBack from the call above, so the next check can tell an untouched value
  // from one reset to a default.
  EXPECT_FALSE(parseEaseType("easeOutWobble", e));
  EXPECT_EQ(e, EaseType::EaseOutBack) << "a refused name leaves the value alone";
  LoopType l = LoopType::None;
  EXPECT_TRUE(parseLoopType("pingpong", l));
  EXPECT_EQ(l, LoopType::PingPong);
  EXPECT_FALSE(parseLoopType("bounce", l));
}

}  // namespace
}  // namespace rl
