// The league system's fixed tables and the sums over them: the experience each level needs, the simulated number of
// players at each level, the six leagues with their names and the share of players above each. A league spans ten
// experience levels; level 50 is the last and the only level of the Diamond league.
#pragma once

#include <array>
#include <string>

namespace popcomb::Leagues {

inline constexpr int LEAGUES_COUNT = 6;
inline constexpr int MAXIMUM_LEVEL = 50;
inline constexpr int kLevelsPerLeague = 10;

inline constexpr std::array<const char*, LEAGUES_COUNT> LeaguesNames = {"Bronze",  "Silver", "Gold",
                                                                        "Emerald", "Ruby",   "Diamond"};
inline constexpr std::array<int, LEAGUES_COUNT> TopPlayersPercentages = {90, 80, 75, 50, 25, 10};

// Levels past the table read its last entry; levels below 1 read the first.
int GetExperienceByLevel(int level);
int GetTotalExperienceByLevel(int level);
int GetLevelByTotalExperience(int totalExperience);
int GetPlayersPerLevel(int level);
// The simulated players from `level` to the end of its league: 0 at level 50.
int GetTotalPlayersPerLevel(int level);
int LeagueOfLevel(int experienceLevel);
// The league's name with " League", whatever the suffix flag says; callers wanting the bare name cut at the blank.
std::string GetLeagueName(int league, bool WithSuffix);
std::string BareLeagueName(int league);
// The total experience at the end of the league that `experienceLevel` belongs to.
int LeagueCeilingExperience(int experienceLevel);

// What one grant of experience does to the record: one level at most.
struct ExperienceGain {
  int ExperienceLevel = 1;
  int ExperiencePoints = 0;
  bool isLevelUp = false;
  // A level-up that lands on a multiple of ten opens the rank-up panel instead of the level-up one.
  bool isRankUp = false;
};

ExperienceGain ApplyExperience(int experienceLevel, int experiencePoints, int gain);

}  // namespace popcomb::Leagues
