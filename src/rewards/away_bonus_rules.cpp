/*
 * Turns two dates into whole days away, and those days into a number of moves, without keeping any
 * state.
 */
#include "rewards/away_bonus_rules.h"

#include <algorithm>

namespace popcomb::AwayBonusRules {

bool IsOpenDateSet(DateTime lastGameOpenDate) { return lastGameOpenDate.Year() > kUnsetYear; }

int AwayDays(DateTime lastGameOpenDate, DateTime now) { return (now - lastGameOpenDate).Days(); }

bool EarnsBonus(int awayDays) { return awayDays >= kDaysForBonus; }

// 4 days give 8 moves; 7 days would give 14 and stop at 10.
int FreeMovesToAdd(int awayDays) { return std::clamp(kMovesPerDay * awayDays, kMinMoves, kMaxMoves); }

}  // namespace popcomb::AwayBonusRules
