/*
 * Turns progress in time into progress in value, in two separate ways. Eased clamps its time and
 * picks a formula by a switch, with small helpers for the power, bounce and flash shapes, where
 * one form gives the others by mirroring and halving. Curve::At uses none of these and
 * interpolates between keyframes instead. Neither changes any state, so the result depends on the
 * arguments and the keys alone.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace popcomb {
namespace {

constexpr float kBackInOutScale = 1.525F;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5F;
constexpr float kBounceFactor = 7.5625F;
constexpr float kBounceStep = 2.75F;

// Four parabolas that meet at 1. The factor is the step squared, so the first reaches 1 at t = 1 /
// 2.75. The second is centred on 1.5 / 2.75 and half a step wide on each side: 0.25 + 0.75 = 1 at
// both joins. Changing one constant alone breaks the joins.
float OutBounce(float t) {
  if (t < 1 / kBounceStep) return kBounceFactor * t * t;
  if (t < 2 / kBounceStep) {
    t -= 1.5F / kBounceStep;
    return kBounceFactor * t * t + 0.75F;
  }
  if (t < 2.5F / kBounceStep) {
    t -= 2.25F / kBounceStep;
    return kBounceFactor * t * t + 0.9375F;
  }
  t -= 2.625F / kBounceStep;
  return kBounceFactor * t * t + 0.984375F;
}

float InPower(float t, int power) {
  float result = 1;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}
float OutPower(float t, int power) { return 1 - InPower(1 - t, power); }
float InOutPower(float t, int power) {
  // Each half is squeezed into half the time and half the height, so they meet at 0.5. With power
  // 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5F ? InPower(2 * t, power) / 2 : 1 - InPower(2 - 2 * t, power) / 2;
}

// A run from 0 to 1 and back, `halves` runs in all; it ends at 0 after an even number of them.
float Flash(float t, float strength) {
  // The default strength of 1.70158 floors to 1, and anything below 1 is raised to 1.
  const int halves = std::max(1, static_cast<int>(std::floor(strength)));
  const float along = t * static_cast<float>(halves);
  // The cap keeps t = 1 inside the last run. With two runs, along is 2 but whole stays 1, so part
  // is 1 and the result 0.
  const float whole = std::min(std::floor(along), static_cast<float>(halves - 1));
  const float part = along - whole;
  return static_cast<int>(whole) % 2 == 0 ? part : 1 - part;
}

}  // namespace

// The input is clamped but the result is not: Back and Elastic leave the range from 0 to 1 on the
// way.
float Eased(Ease ease, float t, float strength) {
  t = Clamp01(t);
  const float back = strength;
  const float backInOut = strength * kBackInOutScale;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // The power alone would give 1/1024 at t = 0, so the end is returned exactly. The other Expo
    // and Elastic cases test their ends for the same reason.
    case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5F ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5F ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack: return 1 + (back + 1) * InPower(t - 1, 3) + back * InPower(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5F ? (4 * t * t * ((backInOut + 1) * 2 * t - backInOut)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((backInOut + 1) * (2 * t - 2) + backInOut) + 2) / 2;
    case Ease::InElastic:
      if (t == 0 || t == 1) return t;
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75F) * kElasticPeriod);
    case Ease::OutElastic:
      if (t == 0 || t == 1) return t;
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75F) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      if (t == 0 || t == 1) return t;
      return t < 0.5F ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125F) * kElasticInOutPeriod)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125F) * kElasticInOutPeriod)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5F ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash: return Flash(t, strength);
  }
  // Reached only by a value that is none of the enumerators, which then runs linearly.
  return t;
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly between the first and last key, so with sorted keys
  // there is one on each side. Of keys that share a time, the last becomes a, which makes a jump
  // possible.
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Key& key) { return at < key.time; });
  const Key& a = *(after - 1);
  const Key& b = *after;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // The cubic Hermite: values and slopes at both ends, slopes per unit of time.
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are multiplied by span because s runs from 0 to 1 whatever the time between the keys.
  // Level keys of 0 at time 0 and 10 at time 2 give 5 at time 1.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.slope + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.slope;
}

}  // namespace popcomb
