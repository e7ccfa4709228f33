// The standard easing curves of the tween service.
#include <cmath>

#include "platform/tween.h"

namespace rl {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same steepness, joined where each reaches 1: at t = 0.364, 0.727 and
// 0.909. The dips between them bottom out at 0.75, 0.9375 and 0.984375. At t = 1 the last gives
// 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// t^p by multiplication: these curves run for every tween every frame.
float ipow(float t, int p) {
  // Starts at t itself, so p must be at least 1; p = 3 multiplies twice.
  float r = t;
  for (int i = 1; i < p; ++i) r *= t;
  return r;
}

// In, out and in-out of the power curves t^p.
float powIn(float t, int p) { return ipow(t, p); }
// The "in" curve turned half round: for p = 2, t = 0.25 gives 1 - 0.75^2 = 0.4375.
float powOut(float t, int p) { return 1 - ipow(1 - t, p); }
float powInOut(float t, int p) {
  // The factor 2^(p-1) makes the halves meet at 0.5: for p = 3, 4 * 0.125 = 0.5 on the left and 1
  // - 1 / 2 on the right.
  return t < 0.5f ? float(1 << (p - 1)) * ipow(t, p) : 1 - ipow(-2 * t + 2, p) / 2;
}

}  // namespace

float easeCurve(EaseType type, float t) {
  // Out-of-range input would make the square roots and the fractional power below return NaN. Only
  // the input is clamped: Back and Elastic results leave 0..1 on purpose of their shape.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  constexpr float back = 1.70158f, backInOut = back * 1.525f;
  // Multiplied by 10 * t and 20 * t below, these give waves with periods of 0.3 and 0.225 in t.
  constexpr float elastic = 2 * kPi / 3, elasticInOut = 2 * kPi / 4.5f;
  switch (type) {
    case EaseType::Linear: return t;
    case EaseType::Spring:
      // The powers of 1 - t vanish at the end, so the wobble dies out and the result is exactly 1.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    case EaseType::EaseInQuad: return powIn(t, 2);
    case EaseType::EaseOutQuad: return powOut(t, 2);
    case EaseType::EaseInOutQuad: return powInOut(t, 2);
    case EaseType::EaseInCubic: return powIn(t, 3);
    case EaseType::EaseOutCubic: return powOut(t, 3);
    case EaseType::EaseInOutCubic: return powInOut(t, 3);
    case EaseType::EaseInQuart: return powIn(t, 4);
    case EaseType::EaseOutQuart: return powOut(t, 4);
    case EaseType::EaseInOutQuart: return powInOut(t, 4);
    case EaseType::EaseInQuint: return powIn(t, 5);
    case EaseType::EaseOutQuint: return powOut(t, 5);
    case EaseType::EaseInOutQuint: return powInOut(t, 5);
    case EaseType::EaseInSine: return 1 - std::cos(t * kPi / 2);
    case EaseType::EaseOutSine: return std::sin(t * kPi / 2);
    case EaseType::EaseInOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The formula gives 2^-10, about 0.001, at t = 0, so the end point is returned exactly; the
    // other Expo and Elastic cases do the same.
    case EaseType::EaseInExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case EaseType::EaseOutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case EaseType::EaseInOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case EaseType::EaseInCirc: return 1 - std::sqrt(1 - t * t);
    case EaseType::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseType::EaseInOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below 0 first: t = 0.5 gives 0.338 - 0.425 = -0.088.
    case EaseType::EaseInBack: return (back + 1) * t * t * t - back * t * t;
    case EaseType::EaseOutBack: {
      const float u = t - 1;
      return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case EaseType::EaseInOutBack: {
      const float u = 2 * t;
      return t < 0.5f ? (u * u * ((backInOut + 1) * u - backInOut)) / 2
                      : ((u - 2) * (u - 2) * ((backInOut + 1) * (u - 2) + backInOut) + 2) / 2;
    }
    case EaseType::EaseInBounce: return 1 - outBounce(1 - t);
    case EaseType::EaseOutBounce: return outBounce(t);
    // Each half rescales t to the full 0..1 range of outBounce, and both give 0.5 in the middle.
    case EaseType::EaseInOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case EaseType::EaseInElastic:
      if (t == 0 || t == 1) return t;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * elastic);
    case EaseType::EaseOutElastic:
      if (t == 0 || t == 1) return t;
      // The shift of 0.75 is a quarter period, so the sine starts at -1 and the sum at 0.
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * elastic) + 1;
    case EaseType::EaseInOutElastic:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * elasticInOut)) / 2
                      : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * elasticInOut) / 2 + 1;
    case EaseType::Punch:
      // A decaying shake with a period of 0.3 that starts and ends at rest.
      if (t == 0 || t == 1) return 0;
      // The strength halves every 0.1 of t. The result swings around 0, so it is an offset from
      // rest and not progress towards a target.
      return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / 0.3f);
  }
  // Reached only by a value that has no case above, which then runs linearly.
  return t;
}

}  // namespace rl
