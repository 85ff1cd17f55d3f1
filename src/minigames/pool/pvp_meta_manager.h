// The pool duel's meta layer: it unlocks the duel at its saga level, counts the day's attempts down to their
// reset, books every match start, win and loss (with analytics), and keeps who the current simulated opponent
// is. The first manager of the run stays for the whole run; the nav bar starts it again on every arrival in the
// main menu, which also reopens the lobby after a match.
//
//   PvPMetaManager::Instance->MatchToStart(false);   // the lobby, when a search ends
//   PvPMetaManager::Instance->MatchWon();            // the match scene, once per match
#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_manager.h"
#include "ports/pool_duel.h"
#include "services/save/game_data.h"

namespace popcomb {

class PvPMetaManager final : public Component, public Ombrelix::Injectable, public IPoolDuel {
 public:
  static inline Ref<PvPMetaManager> Instance;

  std::string mainMenuSceneName = "MainMenu";
  std::string pvpMatchSceneName = "Vozoz Azur Game Scene";
  std::string pvpTutorialSceneName = "Vozoz Azur Tutorial Scene";

  // "hh:mm:ss" to the attempts' reset, refreshed every second while the countdown runs.
  std::string timeOfAttemptsResetStr;
  bool isCurrentMatchWin = false;
  // The opponent the last search found; the match scene and the match-end screen show it.
  int currentOpponentAvatarIndex = 0;
  int currentOpponentFrameIndex = 0;
  std::string currentOpponentName = "BubbleMaster";
  int currentOpponentTrophies = 0;
  // Set at every match start: the next arrival in the main menu reopens the lobby.
  bool isLastMatchInPvPMode = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  // Stops the routines (the countdown too) and starts the set-up again.
  void InitPvPMetaManager();

  void MatchToStart(bool isByRV);
  void MatchWon();
  void MatchLose();
  void DoubleTicketsWon();

  bool GetIsPvPModeUnlocked() const;
  bool GetIsThereAnyAttetmpsAvailable() const;
  float GetAILevel();
  int GetCurrentMinimumAILevel() const;
  void ModifyAILevel(int val, bool isForceSet);
  void ModifyGameLevel(int val);
  int GetGameLevel() const;
  int GetPlayerTickets() const;
  void ModifyPlayerTickets(int val);
  int GetPlayerTrophies() const;
  bool GetIsTutorialDone() const;
  void SetTutorialDone();

  void SetCurrentOpponentData(int avatarIndex, int frameIndex, std::string opponentName, int trophiesCount);
  int GetOpponentAvatarIndex() const { return currentOpponentAvatarIndex; }
  int GetOpponentAvatarFrame() const { return currentOpponentFrameIndex; }
  const std::string& GetOpponentName() const { return currentOpponentName; }
  int GetOpponentTrophies() const { return currentOpponentTrophies; }
  bool GetIsCurrentMatchWin() const { return isCurrentMatchWin; }
  int GetTotalVozozAzurMatchesStarted() const;
  std::string GetTimeOfAttemptsResetStr() const override { return timeOfAttemptsResetStr; }

  void ResetDailyAttempts();
  bool IsInMainMenuScene() const;
  // Debug: the attempts' reset falls due 2 seconds from now.
  void OnClickSkipPvPDayByCheat();

  // The events tab's tile.
  void OpenLobby() override;

 private:
  Routine InitPvPMetaManagerCR();
  Routine StartCountingDown();
  Ref<Ombrelix::UIFrame> Frame();
  PvPMetaData Data() const;
  void Save(const PvPMetaData& data);
  // The events tab's entry, when the nav bar shows that tab.
  void ShowEventsEntry(bool isShow, bool isAttemptsAvailable);

  Ref<GameData> _gameData;
  Ref<LevelManager> _levelManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  RoutineHandle _initRoutine;
  RoutineHandle _countdownRoutine;
};

}  // namespace popcomb
