// The win-streak reward's rules: how the meter shows a streak and which free boosters it hands out.
#pragma once

#include <vector>

#include "levels/grid_vocabulary.h"

namespace popcomb::WinStreakRules {

inline constexpr int kMeterSteps = 5;
inline constexpr float kSegmentAngle = 36;
inline constexpr float kSwingAngle = 11.7F;
inline constexpr float kMaxSwingAngle = 180;

// The meter's fill for a streak; 0 beyond the meter's five steps.
float MeterFill(int streak);
// The needle's resting angle about the forward axis: -(36 s - 18), 0 for no streak.
float NeedleAngle(int streak);
// The far end of the needle's swing.
float NeedleSwingAngle(int streak);
// The free booster uses a streak gives the level now starting; none above the meter's steps.
std::vector<InGameBooster> StreakReward(int streak);

}  // namespace popcomb::WinStreakRules
