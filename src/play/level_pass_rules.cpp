/*
 * Plain arithmetic for the level-complete screen: it spaces the star animations, limits their
 * number and spreads the surplus coins over them.
 */
#include "play/level_pass_rules.h"

#include <cmath>

namespace popcomb {
namespace {

constexpr double kSagaInterstitialDelay = 2;
constexpr double kDailyInterstitialDelay = 0.5;

}  // namespace

std::vector<StarAnimation> StarAnimations(int stars, int cap, double firstDelay) {
  std::vector<StarAnimation> animations;
  for (int i = 0; i < stars; ++i) {
    const double delay = firstDelay + kStarStep * i;
    // The index starts at 0, so 50 stars with a cap of 40 give 41 ordinary animations and then the
    // correcting one.
    if (i > cap) {
      animations.push_back({.delay = delay, .isCorrecting = true});
      break;
    }
    animations.push_back({.delay = delay, .isCorrecting = false});
  }
  return animations;
}

int ExtraPiggyCoinVisualDelta(int stars, int cap, int coinsForOneStar) {
  if (stars <= cap || cap <= 0) return 0;
  // For example 50 stars, a cap of 40 and 5 coins a star: 10 * 5 / 40 = 1.25, rounded up to 2.
  return static_cast<int>(std::ceil(static_cast<double>(stars - cap) * coinsForOneStar / cap));
}

double InterstitialDelay(bool isGameRunning, bool isSpecificLevel) {
  return isGameRunning && !isSpecificLevel ? kSagaInterstitialDelay : kDailyInterstitialDelay;
}

Vec2 CubicBezier(Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to, float t) {
  const float u = 1 - t;
  return u * u * u * from + 3 * u * u * t * fromHandle + 3 * u * t * t * toHandle + t * t * t * to;
}

}  // namespace popcomb
