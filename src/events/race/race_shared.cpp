/*
 * Copies the race manager's values into a RaceView, so a snapshot held across a routine's waits
 * keeps its old numbers and must be taken again once the race has changed.
 */
#include "events/race/race_shared.h"

#include <cctype>

#include "events/race/br_race_manager.h"

namespace popcomb {

RaceView RaceView::Now() {
  RaceView view;
  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (!race) return view;
  const BRRaceConfig& config = race->ActiveConfig();
  view.levelInRace = race->GetCurrentLevelInRace();
  view.raceDistance = config.raceDistance;
  view.totalPlayers = config.totalPlayers;
  view.remaining = race->GetRemainingPlayersInRace();
  view.lastRemoved = race->GetLastRemovedPlayers();
  view.grandPrizeCoins = config.grandPrizeCoins;
  view.eventTitle = config.eventTitle;
  view.escapeLevels = config.escapeLevels;
  view.escapeBooster1Values = config.escapeBooster1Values;
  view.escapeBooster2Values = config.escapeBooster2Values;
  view.escapeBooster3Values = config.escapeBooster3Values;
  view.styleIndex = race->GetStoredBRRaceActiveIndex();
  view.isStepDue = race->IsMakeJumpingAnimation();
  view.isWonEvent = race->GetIsWinEvent();
  view.isFinishedTutorial = race->IsFinishedTutorial();
  view.isStreakBroken = race->GetIsStreakBrokern();
  return view;
}

std::string UpperCase(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, which a signed char can hold. Conversion goes byte by byte, so it cannot
  // change a letter's length.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace popcomb
