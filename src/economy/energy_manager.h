// Energy: the remote-switchable stand-in for lives. While it is on, every level start costs energy points by what
// is started; the clock refills a fixed amount every few minutes up to the maximum, and a few top-ups a day for
// coins or videos (and the shop's packs) may push it past the maximum.
//
// The manager is made by the first main menu and kept for the run; the nav bar starts it again on each arrival in
// the main menu. Its state is the save record's `_EnergyData`. The counters and spend buttons read what it writes
// (the count text and the countdown) once a second, and its own canvas carries the fly-in's element and default
// landing point, so a fly-in started as a scene goes still has somewhere to be.
//
//   EnergyManager::Instance->SpendEnergy(5);                        // a spend button
//   EnergyManager::Instance->AddEnergy(40, true, true, coinsBtn);   // the popup's coin top-up
#pragma once

#include <string>
#include <vector>

#include "economy/energy_rules.h"
#include "engine/assets/sprite.h"
#include "engine/clock/date_time.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_manager.h"
#include "services/save/game_data.h"

namespace popcomb {

class EnergyInventoryButton;

class EnergyManager final : public Component, public Ombrelix::Injectable {
 public:
  // The one manager of the run.
  static inline Ref<EnergyManager> Instance;

  // Set by its template.
  Sprite energyImage;
  // The fly-in's element and where a fly-in lands when no counter is on screen.
  Ref<Node> energyEffectElement;
  Ref<Node> defaultEnergyEffectGoToTarget;

  bool energySystemReady = false;
  std::string currentEnergyTimerText;
  std::string currentEnergyText;
  int currentEnergyPlayingCost = 0;
  // The counters that are set up and alive, in the order they joined.
  std::vector<Ref<EnergyInventoryButton>> listOfActiveEnergyInventoryButtons;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;

  // Stops whatever runs and starts the set-up again; the nav bar's call on each arrival in the main menu.
  void InitEnergyManager();
  bool IsEnergySystemReady() const { return energySystemReady; }

  int GetCurrentEnergy() const;
  int GetMaxEnergy() const;
  bool IsEnergyFull() const;
  std::string GetCurrentEnergyText() const;
  const std::string& GetCurrentEnergyTimerText() const { return currentEnergyTimerText; }

  void SpendEnergy(int count);
  // `startTransform` is where the fly-in starts (the manager itself when none); it is shown only when animated.
  void AddEnergy(int count, bool isOverflow, bool isAnimate, Ref<Node> startTransform = {});
  // Catches up with the clock and runs the countdown while below the maximum.
  void CheckEnergyTimer();

  DateTime GetDateOfNextEnergyRefill() const;
  void SetDateOfNextEnergyRefill(DateTime date);
  DateTime GetDateOfNextDailyAttemptsEnergyRefill() const;
  void SetDateOfNextDailyAttemptsEnergyRefill(DateTime date);
  // Starts the day's top-ups again once the device date has reached the saved reset date.
  void UpdateEnrgyRefillDailyAttempts();
  void UseRefillAttemptByCoins();
  void UseRefillAttemptByRV();
  int GetRemainingAttemptsToRefillByCoins() const;
  int GetRemainingAttemptsToRefillByRV() const;

  void SetCurrentEnergyPlayingCost(int val) { currentEnergyPlayingCost = val; }
  int GetCurrentEnergyPlayingCost() const { return currentEnergyPlayingCost; }

  // The shown counter a fly-in lands on, or none.
  Ref<EnergyInventoryButton> GetMostImportantInventoryButton() const;
  void OpenMoreEnergyPopup();

  // Nothing grants infinite energy.
  bool IsInfiniteEnergyActive() const { return false; }
  DateTime GetDateToTurnOffInfiniteEnergy() const;

  // Debug: -1 makes the next refill due in 5 s, anything else moves it that many seconds earlier (never before
  // the earliest date).
  void SkipDateOfNextEnergyRefill(int secondsToSkip);
  // Debug: the day's top-ups start again at once.
  void SkipEnergyDailyAttemptsDay();

 private:
  Routine InitEnergyManagerCR();
  Routine EnergyTimerCR();
  Ref<Ombrelix::UIFrame> Frame();
  EnergyData Data() const;
  void Save(const EnergyData& data);

  Ref<GameData> _gameData;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _LevelManager;
  RoutineHandle initCR;
  RoutineHandle energytimerCR;
};

}  // namespace popcomb
