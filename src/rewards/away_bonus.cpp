/*
 * Measures the absence at start-up and pays it out as extra moves. TimeManager compares the saved
 * date with the clock on its first frame and leaves the result in AwayDays and in a saved flag.
 * RestingBonusPopup turns AwayDays into a number of moves on opening and clears both marks, so
 * from then on only freeMovesToAdd holds the bonus. Closing the popup starts the routine that
 * feeds those moves to the cannon.
 */
#include "rewards/away_bonus.h"

#include <string>

#include "engine/clock/clock.h"
#include "engine/motion/tween.h"
#include "play/in_game_boosters_ui_manager.h"
#include "rewards/away_bonus_rules.h"
#include "rewards/quests_notifications.h"
#include "services/haptics/haptic_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {

void TimeManager::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void TimeManager::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<TimeManager>(this);
  // One for the whole run: the absence is measured once per start of the game.
  node->MakePersistent();
}

void TimeManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void TimeManager::OnFirstFrame() {
  appOpenTime = Clock::Now();
  UpdateAwayDays(true);
}

void TimeManager::UpdateAwayDays(bool isUpdateCurrentTime) {
  if (!_gameData) return;
  if (AwayBonusRules::IsOpenDateSet(_gameData->lastGameOpenDate)) {
    // The old date has to be read before SaveCurrentTime replaces it, or the absence would come
    // out as 0. On a first run there is no date to compare, so only the save happens.
    AwayDays = AwayBonusRules::AwayDays(_gameData->lastGameOpenDate, Clock::Now());
    UpdateRestingBonus();
    if (!isUpdateCurrentTime) return;
  }
  SaveCurrentTime();
}

void TimeManager::UpdateRestingBonus() {
  if (_gameData && AwayBonusRules::EarnsBonus(AwayDays)) _gameData->SetIsThereAnyRestingBonus(true);
}

void TimeManager::SaveCurrentTime() {
  if (_gameData) _gameData->SetLastGameOpenDate(Clock::Now());
}

void TimeManager::SkipDayInTime() {
  if (!_gameData) return;
  // The date goes back a day and isn't replaced by the current time, so repeated calls add up:
  // three of them after a fresh start reach the 3 days that earn the bonus.
  _gameData->SetLastGameOpenDate(_gameData->lastGameOpenDate.AddDays(-1));
  UpdateAwayDays(false);
}

void RestingBonusPopup::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void RestingBonusPopup::OnOpening() {
  if (const Ref<QuestsNotificationsManager> quests = QuestsNotificationsManager::Instance) {
    quests->ShowHideReminder(false);
  }
  const Ref<TimeManager> time = TimeManager::Instance;
  // Read before ResetAwayDays below; without a time manager, 0 days still give the minimum of 2
  // moves.
  freeMovesToAdd = AwayBonusRules::FreeMovesToAdd(time ? time->AwayDays : 0);
  if (_gameData) _gameData->SetIsThereAnyRestingBonus(false);
  if (time) time->ResetAwayDays();
  const std::string moves = std::to_string(freeMovesToAdd);
  if (extraMoves1) extraMoves1->text = moves;
  if (extraMoves2) extraMoves2->text = moves;
  if (extraMoves3) extraMoves3->text = "+" + moves;
  if (closeBtn) closeBtn->SetActive(true);
}

void RestingBonusPopup::OnClickClose() {
  // A hidden button means the reward is already running, so a second touch can't start another
  // one.
  if (closeBtn && !closeBtn->IsActiveSelf()) return;
  if (closeBtn) closeBtn->SetActive(false);
  _reward = StartRoutine(GiveReward());
}

Routine RestingBonusPopup::GiveReward() {
  const int moves = freeMovesToAdd;
  if (movesTextToAddParent) {
    const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
    if (bar && bar->movesText) {
      // The tween's callback holds this node and not the popup, so it needs nothing from the
      // screen when it ends.
      const Ref<Node> target = movesTextToAddParent;
      Tween(target).Move(bar->movesText->node->Position(), kFlySeconds).Ease(Ease::InBack).OnComplete([target] {
        target->SetActive(false);
      });
    }
  }
  if (bgImage) Tween(bgImage).Fade(0, kFadeSeconds);
  if (itemsParentCanvasGroup) Tween(itemsParentCanvasGroup).Fade(0, kFadeSeconds);
  co_await Seconds(kFirstMoveDelay);
  // The first move arrives at 0.7 + 0.1 = 0.8 s, just as the flying label reaches the counter
  // after kFlySeconds.
  for (int k = 1; k <= moves; ++k) {
    co_await Seconds(kMoveStep);
    if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayMeduimHaptic();
    if (CannonManager::Instance) CannonManager::Instance->AddMoreMovesRevive(1);
  }
  // The popup closes n x 0.1 + 1 s after the touch; the last move lands at 0.7 + 0.1 n.
  co_await Seconds(1 - kFirstMoveDelay);
  UI_Close();
}

}  // namespace popcomb
