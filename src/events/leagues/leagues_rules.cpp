/*
 * Answers questions about levels, experience and players from two fixed tables, deriving the rest
 * by summing, walking or dividing by ten. Both tables are read through EntryOf, which clamps the
 * level, so one out of range still lands on an entry. Nothing here keeps state: callers hold the
 * level and the points and pass them in.
 */
#include "events/leagues/leagues_rules.h"

#include <algorithm>

namespace popcomb::Leagues {
namespace {

// The experience each level needs, by blocks of ten levels; level 50 has an entry of its own.
constexpr std::array<int, MAXIMUM_LEVEL> kLevelsCompletionXP = [] {
  std::array<int, MAXIMUM_LEVEL> needs{};
  constexpr std::array<int, 5> kBlockNeeds = {100, 200, 300, 500, 700};
  // Integer division picks the block: levels 1 to 9 read index 0 and need 100 each, 10 to 19 read
  // index 1 and need 200, and 40 to 49 read index 4 and need 700.
  for (int level = 1; level < MAXIMUM_LEVEL; ++level) needs[level - 1] = kBlockNeeds[level / kLevelsPerLeague];
  needs[MAXIMUM_LEVEL - 1] = 1000;
  return needs;
}();

constexpr std::array<int, MAXIMUM_LEVEL> kPlayersPerLevel = {
    200000, 100000, 50000,  10000, 5000,  1000, 500,  100, 10,             // 1-9
    400000, 200000, 100000, 50000, 10000, 5000, 1000, 500, 100, 10,        // 10-19
    200000, 100000, 50000,  10000, 5000,  2500, 1000, 500, 100, 10,        // 20-29
    150000, 100000, 50000,  10000, 5000,  2500, 1000, 500, 100, 10,        // 30-39
    50000,  25000,  10000,  5000,  2500,  1250, 600,  300, 100, 10, 100};  // 40-50

size_t EntryOf(int level) { return static_cast<size_t>(std::clamp(level, 1, MAXIMUM_LEVEL) - 1); }

// The next multiple of ten above `level`, at most the last level.
int LeagueEndOf(int level) {
  const int capped = std::min(level, MAXIMUM_LEVEL);
  return std::min((capped / kLevelsPerLeague + 1) * kLevelsPerLeague, MAXIMUM_LEVEL);
}

}  // namespace

int GetExperienceByLevel(int level) { return kLevelsCompletionXP[EntryOf(level)]; }

int GetTotalExperienceByLevel(int level) {
  int total = 0;
  for (int l = 1; l <= std::min(level, MAXIMUM_LEVEL); ++l) total += GetExperienceByLevel(l);
  return total;
}

// Pays for one level after another: of 950, levels 1 to 9 take 900, and the 50 left falls short of
// level 10's 200, so the result is 10.
int GetLevelByTotalExperience(int totalExperience) {
  int left = totalExperience;
  int level = 1;
  while (level < MAXIMUM_LEVEL && left >= GetExperienceByLevel(level)) {
    left -= GetExperienceByLevel(level);
    ++level;
  }
  return level;
}

int GetPlayersPerLevel(int level) { return kPlayersPerLevel[EntryOf(level)]; }

int GetTotalPlayersPerLevel(int level) {
  int total = 0;
  // The end level is left out because it opens the next league: level 8 gives 100 + 10 = 110.
  for (int l = std::clamp(level, 1, MAXIMUM_LEVEL); l < LeagueEndOf(level); ++l) total += GetPlayersPerLevel(l);
  return total;
}

int LeagueOfLevel(int experienceLevel) { return std::clamp(experienceLevel / kLevelsPerLeague, 0, LEAGUES_COUNT - 1); }

std::string GetLeagueName(int league, bool /*WithSuffix*/) {
  return std::string(LeaguesNames[static_cast<size_t>(std::clamp(league, 0, LEAGUES_COUNT - 1))]) + " League";
}

std::string BareLeagueName(int league) {
  const std::string name = GetLeagueName(league, false);
  return name.substr(0, name.find(' '));
}

int LeagueCeilingExperience(int experienceLevel) { return GetTotalExperienceByLevel(LeagueEndOf(experienceLevel)); }

ExperienceGain ApplyExperience(int experienceLevel, int experiencePoints, int gain) {
  ExperienceGain result{experienceLevel, experiencePoints + gain};
  // At the last level the points go on adding up without a level-up.
  if (experiencePoints + gain < GetExperienceByLevel(experienceLevel) || experienceLevel >= MAXIMUM_LEVEL) {
    return result;
  }
  // One level is paid for and the rest is kept, even if it would cover another: level 1 with 0
  // points and a gain of 250 becomes level 2 with 150.
  result.ExperiencePoints = experiencePoints + gain - GetExperienceByLevel(experienceLevel);
  result.ExperienceLevel = std::min(experienceLevel + 1, MAXIMUM_LEVEL);
  result.isLevelUp = true;
  result.isRankUp = result.ExperienceLevel % kLevelsPerLeague == 0;
  return result;
}

}  // namespace popcomb::Leagues
