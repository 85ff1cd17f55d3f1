// The away bonus's rules: how long the player was away and how many moves that is worth.
#pragma once

#include "engine/clock/date_time.h"

namespace popcomb::AwayBonusRules {

inline constexpr int kDaysForBonus = 3;
inline constexpr int kMovesPerDay = 2;
inline constexpr int kMinMoves = 2;
inline constexpr int kMaxMoves = 10;
// A stored start date of this year or earlier was never set.
inline constexpr int kUnsetYear = 999;

bool IsOpenDateSet(DateTime lastGameOpenDate);
// The whole days between the previous start and now, truncated towards zero.
int AwayDays(DateTime lastGameOpenDate, DateTime now);
bool EarnsBonus(int awayDays);
// Two moves per day away, at least 2 and at most 10.
int FreeMovesToAdd(int awayDays);

}  // namespace popcomb::AwayBonusRules
