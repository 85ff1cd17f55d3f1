// What race levels do to the race: marking a level, the result queued in the save record until the race scene
// opens, and the win, loss, escape and prize that it then applies.
#include <algorithm>
#include <limits>

#include "engine/clock/clock.h"
#include "engine/core/random.h"
#include "events/race/br_race_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr double kCheatDueSeconds = 5;

// From `min` to `max`, both included; a remote bound at the very top of int draws up to one below it.
int DrawBetween(int min, int max) {
  // A remote max below min is lifted to min, so bounds 5 and 3 draw 5 and not from an empty range;
  // the + 1 is there because the draw leaves out its upper end.
  const int top = std::max(min, max);
  return Random::Range(min, top < std::numeric_limits<int>::max() ? top + 1 : top);
}

}  // namespace

void BRRaceManager::SetIsCurrentLevelInBRRace(bool value) {
  isCurrentLevelInBRRace = value;
  if (!value) return;
  Orvane::TrackDesignEvent(ActiveConfig().eventTitle + " Start:Level " + std::to_string(GetCurrentLevelInRace()), 1);
}

// Reads the whole record, rewrites both flags together and saves, so at most one of them is set: a
// win queued over an earlier loss replaces it.
void BRRaceManager::SetQueuedWinLose(bool isWin, bool isReset) {
  BRRaceData data = Data();
  data.queuedWin = !isReset && isWin;
  data.queuedLose = !isReset && !isWin;
  Save(data);
}

void BRRaceManager::LevelWon() {
  // A win on a retry queues nothing and leaves whatever the record already has queued as it was.
  if (isStreakBroken) return;
  SetQueuedWinLose(true, false);
}

void BRRaceManager::ActivateWinOrLose() {
  const BRRaceData data = Data();
  if (data.queuedWin) {
    ActualWin();
  } else if (data.queuedLose) {
    LoseEvent(false);
  }
  // Clears through a fresh read of the record, so the level, field and dates that the win or loss
  // has just saved are kept. Saving the copy read at the top instead would undo them.
  SetQueuedWinLose(true, true);
}

void BRRaceManager::ActualWin() {
  const BRRaceConfig& config = ActiveConfig();
  // With a raceDistance of 7 the levels played are 1 to 7 and a stored 8 means finished, so a
  // further win neither steps nor pays again.
  if (GetCurrentLevelInRace() >= config.raceDistance + 1) return;
  Orvane::TrackDesignEvent(config.eventTitle + " Win:Level " + std::to_string(GetCurrentLevelInRace()), 1);
  isMakeJumpingAnimation = true;
  isMakeIndicatorProgressionAnimation = true;
  // The step comes after the tracking event, which must name the level just won, and before the
  // check below: winning level 7 of 7 stores 8, and 8 > 7 ends the race.
  SetLevelInRace(GetCurrentLevelInRace() + 1);
  RemoveFewPlayers();
  if (GetCurrentLevelInRace() <= config.raceDistance) return;
  WinEvent();
  // Paid here, with the win saved, so that nothing between this and the win screen's claim can lose it.
  if (const Ref<InventoryManager> wallet = Wallet()) {
    // The share divides by the field as saved, so it has to be taken after the last eliminations
    // above.
    wallet->AddCoins(GetShareOfCoins(), CurrencyUsed::Non, "", PlacementType::BRRaceFinish, "", false, "", 0, 0, false);
  }
}

void BRRaceManager::RemoveFewPlayers() {
  const BRRaceConfig& config = ActiveConfig();
  const int drawn = DrawBetween(config.minPlayersToRemovePerLevel, config.maxPlayersToRemovePerLevel);
  const RaceRules::FieldAfter after =
      RaceRules::RemoveFewPlayers(GetRemainingPlayersInRace(), drawn, config.minPlayersToSharePrize);
  // Stores the removed count that the rules return, not the draw, since the floor may have cut it:
  // 20 players, 6 drawn and a floor of 16 save 16 left and 4 removed.
  SetRemainingPlayersInRace(after.remaining, after.removed);
}

void BRRaceManager::WinEvent() {
  BRRaceData data = Data();
  data.dateOfCurrentRaceEnd = Clock::Now();
  data.isWonEvent = true;
  // A win closes the race until the next event cycle, unlike a loss, which waits only for the
  // cool-down hours.
  data.dateOfNextRaceStart = GetNextEventStartDate();
  data.isStartedEvent = false;
  Save(data);
}

void BRRaceManager::LoseEvent(bool isByEscape) {
  // Only a running race can be lost. In another state this changes nothing, and ActivateWinOrLose
  // still clears the queued loss afterwards.
  if (currentBRRaceState != BRRaceState::EventOnRaceRunning) return;
  const BRRaceConfig& config = ActiveConfig();
  // Taken before the step below, so that the events name the level that was lost and not the one
  // after it.
  const std::string level = std::to_string(GetCurrentLevelInRace());
  Orvane::TrackDesignEvent(config.eventTitle + " Lose:Level " + level, 1);
  if (isByEscape) {
    Orvane::TrackDesignEvent(config.eventTitle + " Escape:Level " + level, 1);
  } else {
    // The others move on to the next island while the player's card sinks.
    SetLevelInRace(GetCurrentLevelInRace() + 1);
    // Skipped on an escape, because EscapeRace has already saved its own smaller field and a
    // second removal would count twice; the level stays where it was too.
    RemoveFewPlayers();
  }
  isMakeJumpingAnimation = true;
  const DateTime now = Clock::Now();
  const DateTime coolDownEnd = now.AddHours(config.raceTimeCoolDownHours);
  // Must be read after the step above: a copy taken earlier would write the old level and field
  // back when it is saved. The next start and the reset share one moment, so a 3 hour cool-down
  // from 14:00 sets both to 17:00.
  BRRaceData data = Data();
  data.isWonEvent = false;
  data.dateOfNextRaceStart = coolDownEnd;
  data.dateToResetEvent = coolDownEnd;
  data.dateOfCurrentRaceEnd = now;
  data.isStartedEvent = false;
  Save(data);
}

void BRRaceManager::EscapeRace(int booster1Count, int booster2Count, int booster3Count, bool hasPlayer) {
  const BRRaceConfig& config = ActiveConfig();
  const int drawn = DrawBetween(config.minPlayersToEscapePerPoint, config.maxPlayersToEscapePerPoint);
  // With 10 players left and 3 drawn, staying leaves 7, while going along removes 4 and leaves 6.
  const RaceRules::FieldAfter after = RaceRules::EscapePlayers(GetRemainingPlayersInRace(), drawn, hasPlayer);
  SetRemainingPlayersInRace(after.remaining, after.removed);
  // For a player who stays, the smaller field is the whole effect: the booster counts are ignored
  // and the race goes on.
  if (!hasPlayer) return;
  if (_BoosterManager) {
    const auto grant = [this](InGameBooster booster, int count) {
      _BoosterManager->EditBoosterCount(booster, count, 0, CurrencyUsed::Non, "", PlacementType::BRRaceEscape, "",
                                        false, "");
    };
    grant(InGameBooster::booster1, booster1Count);
    grant(InGameBooster::booster2, booster2Count);
    grant(InGameBooster::booster3, booster3Count);
  }
  LoseEvent(true);
}

int BRRaceManager::GetShareOfCoins() const {
  return RaceRules::ShareOfCoins(ActiveConfig().grandPrizeCoins, GetRemainingPlayersInRace());
}

bool BRRaceManager::IsLevelHasEscape(int levelNumber) const {
  const std::vector<int>& escapes = ActiveConfig().escapeLevels;
  return std::find(escapes.begin(), escapes.end(), levelNumber) != escapes.end();
}

bool BRRaceManager::IsCanShowRV() const {
  const BRRaceConfig& config = ActiveConfig();
  // Says no only when all three conditions hold. With a raceLevelToDisableRV of 5, race level 4
  // still says yes and level 5 says no, as does each level after it.
  return !(config.BRRaceEnabled && isCurrentLevelInBRRace && GetCurrentLevelInRace() >= config.raceLevelToDisableRV);
}

bool BRRaceManager::IsActivateNewDDAvgMovesToWin() const {
  return GetCurrentLevelInRace() >= ActiveConfig().DDmaxDeltaUnderAvgMovesToWinActivationLevel;
}

int BRRaceManager::DDMaxDeltaUnderAvgMovesToWin() const { return ActiveConfig().DDmaxDeltaUnderAvgMovesToWin; }

std::string BRRaceManager::GetPlayerName() const { return RaceRules::PlayerLetter(_gameData->playerData.PlayerName); }

bool BRRaceManager::IsCurrentLevelInRace() const { return ActiveConfig().BRRaceEnabled && isCurrentLevelInBRRace; }

// From here on LevelWon queues nothing, until SetIsStreakBroken(false) is called.
void BRRaceManager::BreakStreak() { isStreakBroken = true; }

void BRRaceManager::CheatSkipTime() {
  const DateTime due = Clock::Now().AddSeconds(kCheatDueSeconds);
  switch (currentBRRaceState) {
    case BRRaceState::EventOnRaceRunning: SetRaceEndTime(due); break;
    case BRRaceState::EventOnRaceEndedCoolDown:
      SetNextRaceTime(due);
      // The cool-down has two dates, which LoseEvent sets to the same moment, so both are moved
      // together.
      SetDateToResetEvent(due);
      break;
    case BRRaceState::EventOff: SetDateToResetEvent(due); break;
    case BRRaceState::EventOnNoRace: break;
  }
}

}  // namespace popcomb
