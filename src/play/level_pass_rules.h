// The level-complete screen's timing rules: when each star flies, which one corrects the piggy counter, and how
// many coins each flying coin stands for once there are more stars than animations.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace popcomb {

inline constexpr int kCoinPiggyUICap = 40;
inline constexpr double kStarStep = 0.12;

struct StarAnimation {
  double delay = 0;
  // The last animation sets the piggy counter to the real total instead of counting on.
  bool isCorrecting = false;
};

// One animation per star from `firstDelay` on, 0.12 s apart: ordinary ones while the index is within the cap,
// then a single correcting one.
std::vector<StarAnimation> StarAnimations(int stars, int cap, double firstDelay);

// The extra coins each coin animation stands for when there are more stars than the cap; 0 otherwise.
int ExtraPiggyCoinVisualDelta(int stars, int cap, int coinsForOneStar);

// The point at `t` (0 to 1) of the cubic curve from `from` to `to` with the two handles between.
Vec2 CubicBezier(Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to, float t);

// The screen's interstitial comes later on a saga or tower level than on a daily or special one.
double InterstitialDelay(bool isGameRunning, bool isSpecificLevel);

}  // namespace popcomb
