/*
 * Turns a streak count into the meter's fill, the needle's angles and the free boosters by table
 * and arithmetic, with no state kept.
 */
#include "rewards/win_streak_rules.h"

#include <algorithm>
#include <array>

namespace popcomb::WinStreakRules {

namespace {
constexpr std::array<float, kMeterSteps + 1> kFills{0, 0.175F, 0.39F, 0.6F, 0.82F, 1.0F};
}  // namespace

float MeterFill(int streak) {
  if (streak < 0 || streak > kMeterSteps) return 0;
  return kFills[static_cast<size_t>(streak)];
}

float NeedleAngle(int streak) {
  // A streak of 3 gives -(108 - 18) = -90, the middle of its segment; the max lifts the -18 of
  // streak 0 to 0.
  return -std::max((kSegmentAngle * static_cast<float>(streak)) - (kSegmentAngle / 2), 0.0F);
}

float NeedleSwingAngle(int streak) {
  return -std::min((kSegmentAngle * static_cast<float>(streak)) - (kSegmentAngle / 2) + kSwingAngle, kMaxSwingAngle);
}

std::vector<InGameBooster> StreakReward(int streak) {
  switch (streak) {
    case 3: return {InGameBooster::booster1};
    case 4: return {InGameBooster::booster3};
    case 5: return {InGameBooster::booster1, InGameBooster::booster2};
    default: return {};
  }
}

}  // namespace popcomb::WinStreakRules
