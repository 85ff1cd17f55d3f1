// The race as its scene and screens read it: one snapshot of the race manager's record and active settings, so
// that views and rules take plain numbers. The race manager stays the one that changes the race.
#pragma once

#include <string>
#include <vector>

namespace popcomb {

struct RaceView {
  int levelInRace = 1;
  int raceDistance = 25;
  int totalPlayers = 100;
  int remaining = 100;
  int lastRemoved = 0;
  int grandPrizeCoins = 0;
  std::string eventTitle;
  std::vector<int> escapeLevels;
  std::vector<int> escapeBooster1Values;
  std::vector<int> escapeBooster2Values;
  std::vector<int> escapeBooster3Values;
  // The index of the active race record, which picks the art style.
  int styleIndex = 0;
  bool isStepDue = false;
  bool isWonEvent = false;
  bool isFinishedTutorial = false;
  bool isStreakBroken = false;

  // Empty values (the defaults) when there is no race manager.
  static RaceView Now();
};

std::string UpperCase(std::string text);

}  // namespace popcomb
