/*
 * Tells the player during play that a weekly quest is complete, and can show a reminder of one
 * that is close to its target. CheckAndDisplayNotifications makes a notice from the template,
 * places it below those still showing and starts its slide; the notice later removes itself and
 * lowers the shared count. A mark in Store for each quest keeps the same completion from being
 * announced twice. The remaining methods pass quest values through to QuestsUtils.
 */
#include "rewards/quests_notifications.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "rewards/quests_rules.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"

namespace popcomb {

void QuestNotificationController::Play() {
  const Ref<RectTransform> rect = node->Get<RectTransform>();
  if (!rect) return;
  // The current position is taken as the place to rest, so the caller must position the notice
  // before calling Play.
  const Vec2 rest = rect->AnchoredPosition();
  rect->SetAnchoredPosition(rest + Vec2(0, kSlide));
  // The callback runs after the slide and the wait, so it holds a reference it can test in case
  // the notice has gone by then.
  const Ref<QuestNotificationController> self(this);
  Tween(node)
      .Sequence()
      .Then(Tween(node).AnchoredMoveY(rest.y, kInSeconds).Ease(Ease::OutBack))
      .Wait(kStaySeconds)
      .Then(Tween(node).AnchoredMoveY(rest.y + kSlide, kOutSeconds).Ease(Ease::InQuad))
      .Call([self] {
        if (self) self->DestroyNotification();
      });
}

void QuestNotificationController::DestroyNotification() {
  if (const Ref<QuestsNotificationsManager> manager = QuestsNotificationsManager::Instance) {
    // Takes back the 1 added when the notice was shown; the count sets where the next notice goes
    // and whether it makes a sound.
    manager->UpdateNotificationCount(-1);
  }
  Destroy(node);
}

void QuestsNotificationsManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_boostersManager);
}

void QuestsNotificationsManager::OnWake() {
  // Below the unlock level neither Instance nor the port is set here, and no reminder appears.
  if (!_gameData || !QuestsUtils::IsUnlocked(_gameData->currentlevel)) return;
  Instance = Ref<QuestsNotificationsManager>(this);
  Ports::WeeklyQuests() = Ref<IWeeklyQuests>(this);
  if (HasQuestReminder) ShowReminder();
}

void QuestsNotificationsManager::OnDestroy() {
  // Clears Instance only if it still points to this object, so a newer manager keeps its place.
  if (Instance.Get() == this) Instance = {};
}

void QuestsNotificationsManager::ShowReminder() {
  const std::vector<Quest>& list = ListInUse();
  const auto targetOf = [&list](int quest) {
    return quest >= 0 && quest < static_cast<int>(list.size()) ? list[quest].MaxProgress : 0;
  };
  // Several quests can be equally close, so this gives a list and one is picked at random; an
  // empty list means no reminder.
  const std::vector<int> closest =
      ClosestUnfinishedQuests(QuestsUtils::GetCurrentWeeklyQuests(), QuestsUtils::GetQuestValue, targetOf);
  if (closest.empty() || !QuestReminder) return;
  const int quest = Random::Pick(closest);
  if (QuestReminderText) QuestReminderText->text = list[quest].GetQuestString(_boostersManager);
  QuestReminder->SetActive(true);
}

void QuestsNotificationsManager::FillWeeklyQuestsMaxProgress() {
  // Built in list order, so a quest's index finds its own target. The finished vector replaces the
  // old one whole, so repeated calls do not add to it.
  std::vector<int> maxProgress;
  for (const Quest& quest : ListInUse()) maxProgress.push_back(quest.MaxProgress);
  QuestsUtils::WeeklyQuestsMaxProgress() = std::move(maxProgress);
}

void QuestsNotificationsManager::CheckAndDisplayNotifications(int questIndex) {
  const std::vector<Quest>& list = ListInUse();
  if (questIndex < 0 || questIndex >= static_cast<int>(list.size())) return;
  const Quest& quest = list[questIndex];
  if (QuestsUtils::GetQuestValue(questIndex) < quest.MaxProgress) return;
  // The mark stays set until ClearAllQuestsProgress clears it for a new week, so further progress
  // on a finished quest stays quiet.
  if (Store::GetInt(QuestsUtils::NotificationKey(questIndex)) != 0) return;
  // The layer is made in the scene that shows the notice, the first time one is due.
  if (!QuestNotificationParent && noticesLayer) QuestNotificationParent = Instantiate(noticesLayer);
  // Leaving here does not set the mark, so the quest can still be announced on a later call.
  if (!QuestNotification || !QuestNotificationParent) return;
  const Ref<Node> notice = Instantiate(QuestNotification, QuestNotificationParent);
  if (const Ref<QuestNotificationController> controller = notice->Get<QuestNotificationController>()) {
    if (controller->NotificationText) controller->NotificationText->text = quest.GetQuestString(_boostersManager);
    if (controller->QuestProgressText) {
      // The target is shown on both sides, so progress of 12 with a target of 10 reads 10/10.
      controller->QuestProgressText->text = fmt::format("{}/{}", quest.MaxProgress, quest.MaxProgress);
    }
  }
  if (const Ref<RectTransform> rect = notice->Get<RectTransform>()) {
    // The count does not yet include this notice: the first sits at QuestNotificationAt, and a
    // third with two still showing sits two spacings lower.
    rect->SetAnchoredPosition(QuestNotificationAt - Vec2(0, kNoticeSpacing * static_cast<float>(NotificationCount)));
  }
  notice->SetActive(true);
  // Raised before Play, as the notice lowers it again when it ends.
  UpdateNotificationCount(1);
  if (const Ref<QuestNotificationController> controller = notice->Get<QuestNotificationController>())
    controller->Play();
  Store::SetInt(QuestsUtils::NotificationKey(questIndex), 1);
  // Sound and haptics come only with a notice that is alone on screen, so several quests finished
  // together give one signal.
  if (NotificationCount == 1) {
    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayQuestNotificationEvent();
    if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlaySpecificHaptic(HapticTypes::Success);
  }
}

void QuestsNotificationsManager::ShowHideReminder(bool isShow) {
  if (QuestReminder) QuestReminder->SetActive(isShow);
}

void QuestsNotificationsManager::UpdateNotificationCount(int delta) { NotificationCount += delta; }

void QuestsNotificationsManager::AddQuestValue(int questIndex, int value) {
  QuestsUtils::AddQuestValue(questIndex, value);
}

int QuestsNotificationsManager::GetQuestValue(int questIndex) const { return QuestsUtils::GetQuestValue(questIndex); }

void QuestsNotificationsManager::ResetQuest(int questIndex) { QuestsUtils::ResetQuest(questIndex); }

}  // namespace popcomb
