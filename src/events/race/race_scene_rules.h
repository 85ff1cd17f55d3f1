// The elimination race scene's rules over plain numbers: where the islands go, which of them carry boats, how
// many cards board an escape boat, and the texts and dots the scene and its screens show. The scene and the popups
// do the moving; these say what to move. How many cards a step sinks is the race's own rule (br_race_rules.h).
//
//   const std::vector<RaceIslandSpot> spots = LayOutRaceIslands(points, 25, {7, 14}, 5);
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {

// One island of the path between the start and the final island: race level n (1 to raceDistance - 1).
struct RaceIslandSpot {
  int level = 0;
  Vec3 position{0};
  bool isEscape = false;
  // The escape islands counted in order from 0; 0 for every other island.
  int escapeIndex = 0;
};

// The islands of race levels 1 to raceDistance - 1 along the template path, which repeats further away in depth
// by its own span plus `cycleGap` on each pass. An empty path or a race shorter than two levels gives none.
std::vector<RaceIslandSpot> LayOutRaceIslands(const std::vector<Vec3>& pathPoints, int raceDistance,
                                              const std::vector<int>& escapeLevels, float cycleGap);

// The camera box's depth span and middle: from the start island's depth plus the bottom push to the final
// island's depth plus the top push.
struct DepthSpan {
  float size = 0;
  float center = 0;
};
DepthSpan CameraBoxDepth(float startDepth, float finalDepth, float bottomPush, float topPush);

// Whether the island at `index` of the path (0 the start) shows when the scene opens, the player standing before
// race level `levelInRace`: everything from the player's island on, and the one behind while the step is due.
bool IsIslandShown(int index, int levelInRace, bool isStepDue);

// A boat waits on an escape island not yet passed, or on the island just reached while the step is due.
bool IsBoatShown(int islandLevel, int levelInRace, bool isStepDue);

// Where the cards stand when the scene opens and how many there are.
struct RaceCardLayout {
  int islandIndex = 0;
  int count = 0;
};
RaceCardLayout CardLayout(int levelInRace, int remaining, int lastRemoved, bool isStepDue, int markerCount);

// How many opponents' cards board the boat at an escape island.
int EscapingCards(int lastRemoved, bool isPlayerEscaping, int candidates);

// The hint over an island. `islandLevel` 0 is the start; the final island keeps its own text (empty here).
std::string IslandHintText(int islandLevel, bool isStart, bool isFinal, int levelInRace, int totalPlayers,
                           int remaining);
std::string StartIslandText(int totalPlayers);

// The overlay's counters, "won/raceDistance" and "left/totalPlayers", before the step is animated when it is due.
struct RaceCounters {
  std::string levels;
  std::string players;
};
RaceCounters OverlayCounters(int levelInRace, int raceDistance, int remaining, int lastRemoved, int totalPlayers,
                             bool isStepDue);
std::string FractionText(int count, int total);

// The path of dots along the overlay's top: the start, then one per race level.
enum class RaceDotKind { Normal, Escape, Finish };
struct RaceDot {
  RaceDotKind kind = RaceDotKind::Normal;
  bool isReached = false;
};
std::vector<RaceDot> RaceDots(int raceDistance, const std::vector<int>& escapeLevels, int levelInRace);

// The win screen's line about the co-winners.
std::string SharedPrizeText(int remaining);
// The race progress panel of the level's offers: its warning and, with fewer than ten levels left, how many.
std::string LoseProgressText(const std::string& eventTitle);
// Empty when the line is hidden.
std::string LevelsLeftText(int raceDistance, int levelInRace);

// The booster count an escape point offers: the entry at the escape index, 0 when there is none.
int EscapeBoosterCount(const std::vector<int>& values, int escapeIndex);

// The island the tour shows the rule on: the fourth, or the last before the final island in a shorter race.
int TourRuleIsland(int islandCount);

}  // namespace popcomb
