/*
 * Works out what the race scene and its screens show, from plain numbers passed in; nothing is
 * kept between calls. Throughout, levelInRace is the level the player stands before, so levels
 * won, and the index of the player's island, are levelInRace - 1. While a step is due, the
 * functions that take that flag describe the moment before it: one island back, with the removed
 * players still counted. Texts go through localization before their number is put in.
 */
#include "events/race/race_scene_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/localization/localization.h"

namespace popcomb {
namespace {

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

std::vector<RaceIslandSpot> LayOutRaceIslands(const std::vector<Vec3>& pathPoints, int raceDistance,
                                              const std::vector<int>& escapeLevels, float cycleGap) {
  std::vector<RaceIslandSpot> spots;
  // Also guards the front, back and modulo below, which need at least one point.
  if (pathPoints.empty()) return spots;
  const int count = static_cast<int>(pathPoints.size());
  const float span = pathPoints.back().z - pathPoints.front().z;
  int escapes = 0;
  // Stops before raceDistance, because the last level belongs to the final island.
  for (int level = 1; level < raceDistance; ++level) {
    const int point = (level - 1) % count;
    const int cycle = (level - 1) / count;
    RaceIslandSpot spot;
    spot.level = level;
    // With three points spanning 10 in depth and a gap of 2, level 5 takes the second point on
    // cycle 1, moved 12 further away.
    spot.position = pathPoints[point] + Vec3(0, 0, (span + cycleGap) * static_cast<float>(cycle));
    if (Contains(escapeLevels, level)) {
      spot.isEscape = true;
      // Numbered in level order, whatever the order of escapeLevels.
      spot.escapeIndex = escapes++;
    }
    spots.push_back(spot);
  }
  return spots;
}

// Start 0, final 100 and pushes 5 and 2 give a box from 5 to 102: size 97, center 53.5.
DepthSpan CameraBoxDepth(float startDepth, float finalDepth, float bottomPush, float topPush) {
  const float low = startDepth + bottomPush;
  const float high = finalDepth + topPush;
  return {.size = high - low, .center = (low + high) * 0.5F};
}

bool IsIslandShown(int index, int levelInRace, bool isStepDue) {
  // Before level 4 the player is on island 3, so 3 and beyond show; island 2 joins them only while
  // the step is due.
  if (index >= levelInRace - 1) return true;
  return index == levelInRace - 2 && isStepDue;
}

// Doesn't check that the island is an escape one; the caller asks only about those. Before level
// 8, the boat at island 7 shows only while the step is due.
bool IsBoatShown(int islandLevel, int levelInRace, bool isStepDue) {
  return islandLevel >= levelInRace || (levelInRace == islandLevel + 1 && isStepDue);
}

// Before level 4 with 6 left, 3 removed and 8 markers, a due step puts the cards on island 2 and
// cuts 9 players to 8 cards.
RaceCardLayout CardLayout(int levelInRace, int remaining, int lastRemoved, bool isStepDue, int markerCount) {
  RaceCardLayout layout;
  layout.islandIndex = std::max(0, levelInRace - 1);
  // From the start island there is no island to step back to, so the index stays at 0.
  if (isStepDue && levelInRace - 1 > 0) layout.islandIndex = levelInRace - 2;
  const int players = remaining + (isStepDue ? lastRemoved : 0);
  layout.count = std::clamp(players, 0, std::max(0, markerCount));
  return layout;
}

// With 5 removed and 10 candidates, 5 cards board if the player stays; if the player escapes,
// shown is 4 and 3 opponents board.
int EscapingCards(int lastRemoved, bool isPlayerEscaping, int candidates) {
  if (candidates <= 0) return 0;
  const int escaping = isPlayerEscaping ? 1 : 0;
  const int shown = std::min(lastRemoved - escaping, candidates);
  // Without the player and with nobody removed the boat takes no one; past this point the clamp
  // gives at least one card.
  if (!isPlayerEscaping && shown <= 0) return 0;
  // The boat stops taking cards once the count, the player's card included, is reached; one always boards.
  return std::clamp(shown - escaping, 1, candidates);
}

std::string StartIslandText(int totalPlayers) {
  return WithValue(Localized("There are {0} players in\nthe challenge!"), std::to_string(totalPlayers));
}

std::string IslandHintText(int islandLevel, bool isStart, bool isFinal, int levelInRace, int totalPlayers,
                           int remaining) {
  if (isStart) return StartIslandText(totalPlayers);
  if (isFinal) return {};
  // True only for the island the player stands on; the others explain the rule instead.
  if (levelInRace == islandLevel + 1) {
    return WithValue(Localized("There are {0} remaining players\n in the challenge!"), std::to_string(remaining));
  }
  return Localized("Beat levels on your first try\nto advance to the next steps!");
}

std::string FractionText(int count, int total) { return fmt::format("{}/{}", count, total); }

RaceCounters OverlayCounters(int levelInRace, int raceDistance, int remaining, int lastRemoved, int totalPlayers,
                             bool isStepDue) {
  // A due step implies levelInRace of at least 2, as one level has just been won.
  if (isStepDue) {
    return {FractionText(levelInRace - 2, raceDistance), FractionText(remaining + lastRemoved, totalPlayers)};
  }
  return {FractionText(levelInRace - 1, raceDistance), FractionText(remaining, totalPlayers)};
}

std::vector<RaceDot> RaceDots(int raceDistance, const std::vector<int>& escapeLevels, int levelInRace) {
  std::vector<RaceDot> dots;
  // The start borrows the escape shape and counts as reached, so the path has raceDistance + 1
  // dots.
  dots.push_back({.kind = RaceDotKind::Escape, .isReached = true});
  for (int level = 1; level <= raceDistance; ++level) {
    RaceDot dot;
    // Tested before the finish, so a last level that is also an escape level keeps the escape
    // shape.
    if (Contains(escapeLevels, level)) {
      dot.kind = RaceDotKind::Escape;
    } else if (level == raceDistance) {
      dot.kind = RaceDotKind::Finish;
    }
    dot.isReached = level < levelInRace;
    dots.push_back(dot);
  }
  return dots;
}

// The player is among the remaining, so 5 left means 4 other winners, and 2 left takes the
// singular text.
std::string SharedPrizeText(int remaining) {
  if (remaining == 1) return Localized("You are the only winner!");
  return WithValue(remaining == 2 ? Localized("You are sharing the reward\nwith {0} other winner!")
                                  : Localized("You are sharing the reward\nwith {0} other winners!"),
                   std::to_string(remaining - 1));
}

std::string LoseProgressText(const std::string& eventTitle) {
  return WithValue(Localized("You will lose your progress in {0}!"), eventTitle);
}

std::string LevelsLeftText(int raceDistance, int levelInRace) {
  // Includes the level about to be played: before level 17 of 25 there are 9 left and the line
  // shows; before level 16 there are 10 and it is empty.
  const int left = raceDistance - levelInRace + 1;
  if (left > 9) return {};
  return WithValue(levelInRace == raceDistance ? Localized("Only {0} level left to win!")
                                               : Localized("Only {0} levels left to win!"),
                   std::to_string(left));
}

int EscapeBoosterCount(const std::vector<int>& values, int escapeIndex) {
  if (escapeIndex < 0 || escapeIndex >= static_cast<int>(values.size())) return 0;
  return values[static_cast<size_t>(escapeIndex)];
}

int TourRuleIsland(int islandCount) {
  constexpr int kRuleIsland = 3;
  // An index from 0: three islands give 2. The inner max keeps the upper bound from falling below
  // 0, so no islands also gives 0 and the caller must still check that the island exists.
  return std::clamp(kRuleIsland, 0, std::max(0, islandCount - 1));
}

}  // namespace popcomb
