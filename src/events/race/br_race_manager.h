// The elimination race: on the weekdays its remote record allows, the player may start a timed race in which every
// main saga level won on the first try moves them one island along the path while simulated players drop out, and
// the players still in at the end share the grand prize. The manager owns the event's calendar and state (the save
// record's `_BRRaceData` and the remote `BRRaceConfig` list) and the results of race levels, which wait in the
// save record until the race scene opens and applies them.
//
// Made by the first main menu and kept for the run; the nav bar starts it again on each arrival in the main menu.
//
//   BRRaceManager::Instance->OnClickBattleRoyaleRaceIndicator(false);   // the home button
//   BRRaceManager::Instance->ActivateWinOrLose();                       // the race scene, as it opens
#pragma once

#include <string>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/clock/date_time.h"
#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "events/race/br_race_rules.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_manager.h"
#include "ports/race_level.h"
#include "services/remote/meta_configs.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class BRRaceManager final : public Component, public Ombrelix::Injectable, public IRaceLevel {
 public:
  // The one manager of the run.
  static inline Ref<BRRaceManager> Instance;

  static constexpr const char* kRaceSceneName = "BRRace";

  std::string questSceneName = kRaceSceneName;
  // Set by its template: the cards' colours in the race scene and the home screen's race button.
  std::vector<Color> cardsBgColors;
  Color playerBgColor;
  Template raceIndicatorTemplate;

  BRRaceState currentBRRaceState = BRRaceState::EventOff;
  bool _BRRaceSystemReady = false;
  // The race scene opens with the popup that gathers the players.
  bool isGeneratePlayersAnimation = false;
  // The race scene animates the last step; the home button animates its bar.
  bool isMakeJumpingAnimation = false;
  bool isMakeIndicatorProgressionAnimation = false;
  // The level being played counts for the race.
  bool isCurrentLevelInBRRace = false;
  // The current race level was failed once: winning it on a retry no longer counts.
  bool isStreakBroken = false;
  // The start popup was seen while a race was available.
  bool isNotifiedEventAvailable = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  // --- Schedule and state ---

  // Stops whatever runs and starts the set-up again; the nav bar's call on each arrival in the main menu.
  void InitBRRaceManager();
  void UpdateCurrentState();
  // Computes the state now and then every second of game time.
  void RefreshTimer();
  void StopTimer();
  void StopUpdatingStates();
  void StartRace();
  void ResetEvent(DateTime nextRaceStartDate, bool isResetStartedEventState);
  std::string GetCurrentTimer() const;
  // The home button (false) and the start popup's start (true): the start popup while no race runs, else the race
  // scene.
  void OnClickBattleRoyaleRaceIndicator(bool isGeneratePlayersAnimation);
  bool CheckIfShouldForceClickOnIndicator() const;
  bool GetIsThereNotificationAvailable() const;
  bool IsInRace() const;
  bool IsRaceCurrentlyRunning() const;
  bool IsEventEnabled() const;
  bool IsTodayHasEvent() const;
  bool IsTodayHasAnyEvent() const;
  bool IsWeekDayHasEvent(int dayIndex, int specificConfigIndex) const;
  int GetCurrentDayIndex() const;
  DateTime GetEventEndTime() const;
  DateTime GetNextEventStartDate() const;
  int GetFirstDayInNextEventCycleIndex(int currentDayIndex) const;
  bool IsRaceTimePassEventEnding() const;
  int GetConfigBRRaceActiveIndex() const;
  int GetStoredBRRaceActiveIndex() const;
  void SetBRRaceActiveIndex(int index);
  bool IsConfigIndexChanged() const;
  int GetTotalRaceLevels() const;
  void SetIsNotifiedEventAvailable(bool value) { isNotifiedEventAvailable = value; }
  // The record at the stored index.
  const BRRaceConfig& ActiveConfig() const;

  // --- The saved record ---

  int GetCurrentLevelInRace() const;
  void SetLevelInRace(int value);
  int GetRemainingPlayersInRace() const;
  void SetRemainingPlayersInRace(int value, int removedPlayers);
  int GetLastRemovedPlayers() const;
  void SetRaceEndTime(DateTime date);
  void SetNextRaceTime(DateTime date);
  void SetDateToResetEvent(DateTime date);
  DateTime GetDateToResetEvent() const;
  void SetIsStartedEvent(bool value);
  bool GetIsStartedEvent() const;
  void SetIsWinEvent(bool value);
  bool GetIsWinEvent() const;
  bool GetQueuedLose() const;
  bool GetQueuedWin() const;
  bool IsFinishedTutorial() const;
  void FinishTutorial();

  // --- Unsaved flags ---

  void SetIsGeneratePlayersAnimation(bool value) { isGeneratePlayersAnimation = value; }
  bool GetIsGeneratePlayersAnimation() const { return isGeneratePlayersAnimation; }
  void SetIsMakeJumpingAnimation(bool value) { isMakeJumpingAnimation = value; }
  bool IsMakeJumpingAnimation() const { return isMakeJumpingAnimation; }
  void SetIsMakeIndicatorProgressionAnimation(bool value) { isMakeIndicatorProgressionAnimation = value; }
  bool CheckIfMakeIndicatorProgressionAnimation() const { return isMakeIndicatorProgressionAnimation; }
  void SetIsStreakBroken(bool value) { isStreakBroken = value; }
  bool GetIsStreakBrokern() const { return isStreakBroken; }
  bool IsCurrentLevelInBRRace() const { return isCurrentLevelInBRRace; }

  // --- Race levels and their results ---

  // Marks the level about to be played; true sends the level's start event.
  void SetIsCurrentLevelInBRRace(bool value);
  // (false, false) queues a loss, (true, false) a win, (any, true) clears both.
  void SetQueuedWinLose(bool isWin, bool isReset);
  void LevelWon() override;
  // Applies what the last race level left queued; the race scene's call as it opens.
  void ActivateWinOrLose();
  // One race level won: the step, the eliminations, the event won after the last level and its prize paid.
  void ActualWin();
  void LoseEvent(bool isByEscape);
  void EscapeRace(int booster1Count, int booster2Count, int booster3Count, bool hasPlayer);
  void RemoveFewPlayers();
  // Marks the event won; pays nothing (the cheat panel's direct call).
  void WinEvent();
  int GetShareOfCoins() const;
  bool IsLevelHasEscape(int levelNumber) const;
  bool IsCanShowRV() const override;
  bool IsActivateNewDDAvgMovesToWin() const override;
  std::string GetPlayerName() const;
  // Debug: the pending deadline of the current state falls due in 5 seconds.
  void CheatSkipTime();

  // --- What the level's screens ask ---

  bool IsCurrentLevelInRace() const override;
  std::string QuestSceneName() const override { return questSceneName; }
  void BreakStreak() override;
  int DDMaxDeltaUnderAvgMovesToWin() const override;

 private:
  Routine InitBRRaceManagerCR();
  Routine StateTimerCR();
  Ref<Ombrelix::UIFrame> Frame();
  Ref<InventoryManager> Wallet();
  BRRaceData Data() const;
  void Save(const BRRaceData& data);
  // The race records as remote settings give them.
  static const std::vector<BRRaceConfig>& Records();
  void PlaceIndicator();
  void OpenStartPopup();

  Ref<GameData> _gameData;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _LevelManager;
  Ref<BlackoutFader> _BlackoutFader;
  Ref<BoostersManager> _BoosterManager;
  Ref<InventoryManager> _inventoryManager;
};

}  // namespace popcomb
