// The rules of dynamic difficulty over plain numbers: a skill level from the win streak, and the moves it cuts
// from a level's budget at the start.
#pragma once

#include "services/remote/level_play_configs.h"

namespace popcomb {

// A streak of wins per skill level below 1 counts as 1, so the skill level is always a number.
int WinsPerSkillLevel(const DynamicDifficultyConfig& config);

// The streak divided by the wins per skill level, rounded down, capped at maxSkillLevel.
int SkillLevel(int winStreak, const DynamicDifficultyConfig& config);

struct MoveCutInput {
  int shotsCount = 0;
  int avgMovesUsed = 0;
  int skillLevel = 0;
  // Owned boosters of the first three slots.
  int ownedBoosters = 0;
  // The race's own delta under the average, when the race has reached its level for it; else the config's.
  int maxDeltaUnderAvg = 1;
  // The booster bar's first-use tutorial is running.
  bool isBoosterTutorial = false;
};

// The change to the move budget: 0 or negative. A cut that would take every move is no cut.
int MovesToDeduct(const MoveCutInput& input, const DynamicDifficultyConfig& config);

}  // namespace popcomb
