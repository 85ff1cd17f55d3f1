// The wheel of luck's day: four spins, refilled when the day after the last refill begins, and the countdown to
// that refill; and the home indicator that shows the spins left or the countdown and keeps the events tab's
// wheel tile in step. The feature is off until its remote switch, and opens the day after a save first meets it.
//
//   if (SpinningWheelManager::Instance) SpinningWheelManager::Instance->SpinUsed();
#pragma once

#include <string>
#include <vector>

#include "engine/clock/date_time.h"
#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "ports/daily_features.h"
#include "services/localization/localization.h"
#include "services/save/game_data.h"

namespace popcomb {

class LevelManager;

class SpinningWheelManager final : public Component, public Ombrelix::Injectable, public ISpinningWheelManager {
 public:
  static inline Ref<SpinningWheelManager> Instance;
  static constexpr int MAXIMUM_SPINS_COUNT = 4;

  std::string currentRemainingTimeString;
  TimeSpan TimeLeftForNextSpin;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void RefreshSpinningWheelManager();
  void ResetSpins();
  void SpinUsed();
  bool CheckIfSpinningWheelIsUnlocked() const override;
  void SkipSpinningWheelDay();
  static std::string AdjustTimerField(int value);

  int GetCurrentRemainingSpins() const;
  int GetMaxSpins() const { return MAXIMUM_SPINS_COUNT; }
  DateTime GetLastSpinDate() const;
  void SetLastSpinDate(DateTime val);
  DateTime GetSpinFeatureStartDate() const;
  void SetSpinFeatureStartDate(DateTime val);
  const std::string& GetCurrentTimerString() const { return currentRemainingTimeString; }
  TimeSpan GetTimeLeftForNextSpin() const { return TimeLeftForNextSpin; }
  bool CheckIfShouldForceShowSpinningWheel() const { return false; }

 private:
  // Runs at once and then every second: refills when the next day begins, and writes the countdown.
  Routine UpdateTimer();
  void RefreshIndicator() const;

  Ref<GameData> _gameData;
  RoutineHandle _timer;
};

class SpinningWheelIndicatorManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<SpinningWheelIndicatorManager> Instance;
  static constexpr const char* INDICATOR_SPIN_TEXT = TranslationKey("Spin!");

  // Set by the view.
  Ref<Node> NotificationBud;
  std::vector<Ref<Image>> imagesToGrayScale;
  Ref<Label> spinsCount;
  Ref<Label> spinbuttonText;
  Ref<Node> timeIcon;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void RefreshIndicatorData();
  void OnClickIndicator();
  void ShowSpinningWheelPopup();
  void UpdateMyTextTimer(const std::string& text);

 private:
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _LevelManager;
};

}  // namespace popcomb
