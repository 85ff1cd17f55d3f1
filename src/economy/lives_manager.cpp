/*
 * Keeps the lives in the save record in step with the clock and shows them in whichever labels
 * were handed in last. UpdateLivesUI is the centre: it stores the labels, grants the refills that
 * are owed and starts the countdown routine if one is needed. When the countdown runs out, the
 * routine ends in Refresh, which leads back to UpdateLivesUI and so starts the next period.
 */
#include "economy/lives_manager.h"

#include <string>

#include "economy/lives_rules.h"
#include "economy/more_lives_popup.h"
#include "ports/top_bar.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr double kTickSeconds = 1;

}  // namespace

void LivesManager::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void LivesManager::Init() {
  if (const Ref<Localization> localization = Localization::instance) {
    // Runs the whole refresh again with the labels already kept, since the full-lives word is
    // translated only when it is written. The refresh reads the save record, hence the test.
    localization->OnLanguageChange.Add(this, [this] {
      if (_gameData) UpdateLivesUI(currentTimeText, currentLivesText);
    });
  }
}

int LivesManager::GetCurrentLives() const { return _gameData->currentLives; }

int LivesManager::GetMaxLives() const { return ABManager::_LivesConfig().maxLives; }

DateTime LivesManager::GetDateWhenNeededAlife() const { return _gameData->dateWhenNeededAlife; }

DateTime LivesManager::GetDateToTurnOffInfiniteLives() const { return _gameData->dateToTurnOffInfiniteLives; }

bool LivesManager::IsInfiniteLivesActive() const { return _gameData->dateToTurnOffInfiniteLives > Clock::Now(); }

bool LivesManager::IsLivesFull() const { return GetCurrentLives() >= GetMaxLives() || IsInfiniteLivesActive(); }

void LivesManager::AddLives(int val) {
  if (val < 0 && IsInfiniteLivesActive()) return;
  // The refill period starts with the first life lost; later losses keep the date already running.
  if (val < 0 && GetCurrentLives() >= GetMaxLives()) {
    _gameData->SetDateWhenNeededAlife(Clock::Now().AddMinutes(ABManager::_LivesConfig().singleLifeRefillTime));
  }
  // Changed after the tests above, which need the count from before the loss.
  _gameData->AddLives(val);
}

void LivesManager::SetTemporaryInfiniteLives(int hours) { _gameData->SetTemporaryInfiniteLives(hours); }

void LivesManager::SkipInfiniteLivesTime(int secondsToSkip) { _gameData->SkipInfiniteLivesTime(secondsToSkip); }

void LivesManager::CatchUpWithClock() {
  const int lives = GetCurrentLives();
  const DateTime due = GetDateWhenNeededAlife();
  const LivesRules::CatchUp caughtUp =
      LivesRules::CatchUpLives(lives, GetMaxLives(), due, Clock::Now(), ABManager::_LivesConfig().singleLifeRefillTime);
  // The difference is never a loss here, so AddLives leaves the due date alone, and the caught-up
  // date is stored separately below.
  if (caughtUp.lives != lives) AddLives(caughtUp.lives - lives);
  if (caughtUp.due != due) _gameData->SetDateWhenNeededAlife(caughtUp.due);
}

void LivesManager::UpdateLivesUI(Ref<Label> timeText, Ref<Label> livesText) {
  currentTimeText = timeText;
  currentLivesText = livesText;
  const bool isCounting = GetCurrentLives() < GetMaxLives() || IsInfiniteLivesActive();
  if (isCounting) CatchUpWithClock();
  // Asked again because catching up may just have filled the lives; then the full-lives word is
  // written and no routine is started.
  if (GetCurrentLives() < GetMaxLives() || IsInfiniteLivesActive()) {
    // Only one countdown may run, or two routines would write to the same labels.
    navBartimerCR.Stop();
    navBartimerCR = StartRoutine(UpdateTimerAndLivesCR());
  } else if (currentTimeText) {
    currentTimeText->text = Localized(wordToShowOnFullLives);
  }
  if (currentLivesText) currentLivesText->text = std::to_string(GetCurrentLives());
}

void LivesManager::ForceStopUpdatingTimerText() { navBartimerCR.Stop(); }

Routine LivesManager::UpdateTimerAndLivesCR() {
  // Remembered so that the end of infinite lives leaves the loop at once: the refill date may have
  // passed long ago, and Refresh must settle it first.
  const bool startedInfinite = IsInfiniteLivesActive();
  while (true) {
    if (currentLivesText) currentLivesText->text = std::to_string(GetCurrentLives());
    const bool isInfinite = IsInfiniteLivesActive();
    if (!isInfinite && startedInfinite) break;
    if (isInfinite) {
      if (currentTimeText) {
        currentTimeText->text = LivesRules::InfiniteCountdownText(GetDateToTurnOffInfiniteLives() - Clock::Now());
      }
      co_await RealSeconds(kTickSeconds);
      continue;
    }
    const TimeSpan span = GetDateWhenNeededAlife() - Clock::Now();
    if (currentTimeText) currentTimeText->text = LivesRules::CountdownText(span);
    // Tested after the text is written, so the label reads 00:00 when the period ends.
    if (span.TotalSeconds() <= 0 || GetCurrentLives() >= GetMaxLives()) break;
    co_await RealSeconds(kTickSeconds);
  }
  // The refresh catches up with the clock: a routine that woke late (the game was suspended) grants every refill
  // it owes and keeps the old rhythm, where a single refill from now would lose the rest.
  Refresh();
}

// With a top bar, it is the bar that refreshes the lives; without one, as in a level, the last
// labels kept are used again. An existing lives popup then works out its amount and price anew.
void LivesManager::Refresh() {
  if (const Ref<ITopBar> topBar = Ports::TopBar()) {
    topBar->UpdateLivesUI();
  } else {
    UpdateLivesUI(currentTimeText, currentLivesText);
  }
  if (const Ref<MoreLivesNavBarScreen> popup = MoreLivesNavBarScreen::Instance) popup->UpdateData();
}

}  // namespace popcomb
