// Lives: the play currency while energy is off. A level costs one, a win gives it back, and they come back by
// themselves one per refill period of device time, up to the cap; shop packs grant hours of infinite lives.
//
// The manager lives for the whole run and holds no count of its own: the save record does. It keeps the labels of
// the last screen that asked (the top bar, the lives popup or a level's fail popup) and counts them down once a
// second of real time; a label whose screen has gone simply counts as none.
//
//   livesManager->AddLives(-1);                                   // the play button
//   livesManager->UpdateLivesUI(livesTimerText, livesCountText);  // the top bar's refresh
#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/injection/interfaces.h"
#include "services/localization/localization.h"
#include "services/save/game_data.h"

namespace popcomb {

class LivesManager final : public Component, public Ombrelix::Injectable, public Ombrelix::IInitializable {
 public:
  // Written into the timer label while the lives are full.
  std::string wordToShowOnFullLives = TranslationKey("FULL");

  void InjectFields(Ombrelix::Injector& in) override;
  // The full-lives word follows a change of language.
  void Init() override;

  int GetCurrentLives() const;
  int GetMaxLives() const;
  DateTime GetDateWhenNeededAlife() const;
  DateTime GetDateToTurnOffInfiniteLives() const;
  Ref<Label> GetCurrentTimeText() const { return currentTimeText; }
  bool IsInfiniteLivesActive() const;
  // Full, or infinite lives running.
  bool IsLivesFull() const;

  // A loss while infinite lives run is dropped; a loss from full starts the refill period now.
  void AddLives(int val);
  // Successive grants add up.
  void SetTemporaryInfiniteLives(int hours);
  // Debug: -1 ends infinite lives in 5 s, anything else moves their end that many seconds earlier.
  void SkipInfiniteLivesTime(int secondsToSkip);
  void AddLifeManually() { AddLives(1); }
  void UseLifeManually() { AddLives(-1); }
  void RefillLivesManually() { AddLives(1000); }
  void EmptyLivesManually() { AddLives(-1000); }

  // Catches up with the clock, keeps the labels (either may be none) and restarts the countdown when one runs.
  void UpdateLivesUI(Ref<Label> timeText, Ref<Label> livesText);
  // Before leaving for a level, and by the fail popup: the labels keep their last text.
  void ForceStopUpdatingTimerText();

 private:
  Routine UpdateTimerAndLivesCR();
  void CatchUpWithClock();
  void Refresh();

  Ref<GameData> _gameData;
  RoutineHandle navBartimerCR;
  Ref<Label> currentTimeText;
  Ref<Label> currentLivesText;
};

}  // namespace popcomb
