// The weekly quests inside a scene: while this manager lives, quest progress is counted and each quest that
// reaches its target drops a notice from the top of the screen, stacked under any still showing. In the home
// scene it also shows a reminder line naming the unfinished quest nearest to its target.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "ports/weekly_quests.h"
#include "rewards/quests_utils.h"
#include "services/save/game_data.h"

namespace popcomb {

// One notice; it slides in, waits and slides out, then ends itself.
class QuestNotificationController final : public Component {
 public:
  static constexpr float kSlide = 420;
  static constexpr float kInSeconds = 0.45F;
  static constexpr float kStaySeconds = 2.2F;
  static constexpr float kOutSeconds = 0.35F;

  // Set by the view.
  Ref<Label> NotificationText;
  Ref<Label> QuestProgressText;

  // Plays the notice's slide in and out, then ends it.
  void Play();
  void DestroyNotification();
};

class QuestsNotificationsManager final : public Component, public Ombrelix::Injectable, public IWeeklyQuests {
 public:
  static inline Ref<QuestsNotificationsManager> Instance;
  // Stacked notices stand this far apart.
  static constexpr float kNoticeSpacing = 128;

  // Set by the view.
  QuestLists lists = ShippedQuestLists();
  // The notice, made under its parent at its place for each completed quest. Without a parent the manager makes
  // one from `noticesLayer` for the first notice.
  Template QuestNotification;
  Ref<Node> QuestNotificationParent;
  Template noticesLayer;
  Vec2 QuestNotificationAt;
  bool HasQuestReminder = false;
  Ref<Node> QuestReminder;
  Ref<Label> QuestReminderText;

  int NotificationCount = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  void FillWeeklyQuestsMaxProgress();
  void CheckAndDisplayNotifications(int questIndex);
  void ShowHideReminder(bool isShow);
  void UpdateNotificationCount(int delta);

  void AddQuestValue(int questIndex, int value) override;
  int GetQuestValue(int questIndex) const override;
  void ResetQuest(int questIndex) override;

 private:
  const std::vector<Quest>& ListInUse() const { return lists.InUse(); }
  void ShowReminder();

  Ref<GameData> _gameData;
  Ref<BoostersManager> _boostersManager;
};

}  // namespace popcomb
