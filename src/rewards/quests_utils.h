// The weekly quests' records and stored progress. Two lists of twelve quests ship in content/quests/quests.json;
// the zoning list is the one in use while the remote zoning switch is on. A quest is known by its index in the
// list in use, whose meaning the game fixes (ports/weekly_quests.h); the list supplies its text and target.
//
//   QuestsUtils::AddQuestValue(kQuestRedBubbles, 1);
//   const std::vector<int> set = QuestsUtils::GetCurrentWeeklyQuests();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/boosters_manager.h"
#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "ports/weekly_quests.h"
#include "services/save/game_data.h"

namespace popcomb {

struct Quest {
  int Id = 0;
  std::string QuestString;
  int MaxProgress = 1;

  // The text to show: the first booster token it holds becomes that booster's name when there is a booster
  // catalogue.
  std::string GetQuestString(Ref<BoostersManager> boosters) const;
};

struct QuestLists {
  std::vector<Quest> WeeklyQuests;
  std::vector<Quest> WeeklyQuestsZoning;

  // The zoning list while the remote zoning switch is on.
  const std::vector<Quest>& InUse() const;
};

// Reads the two lists; a file that cannot be read is logged and gives empty lists.
QuestLists LoadQuestLists(const std::string& path);
// The lists the game ships, read once per run.
const QuestLists& ShippedQuestLists();

class QuestsUtils {
 public:
  static constexpr std::string_view QUEST_PROGRESS = "QUEST_PROGRESS_{0}";
  static constexpr std::string_view QUEST_NOTIFICATION = "QUEST_NOTIFICATION_{0}";
  static constexpr int FIRST_REWARDS_GROUP_QUESTS_COUNT = 3;
  static constexpr int WEEKLY_QUESTS_COUNT = 6;

  static constexpr std::string_view kQuestsStartTimeKey = "QuestsStartTime";
  static constexpr std::string_view kCurrentWeekIndexKey = "CurrentWeekIndex";
  static constexpr std::string_view kCurrentQuestsKey = "CurrentQuests";
  static constexpr std::string_view kRewardsClaimedKey = "RewardsClaimed";
  static constexpr std::string_view kRewardsGoldClaimedKey = "RewardsGoldClaimed";
  static constexpr std::string_view kFirstWeekSet = "0-1-2-3-4-5";

  // The target of each quest of the list in use, by index; rebuilt before every progress step.
  static std::vector<int>& WeeklyQuestsMaxProgress();

  static std::string ProgressKey(int questIndex);
  static std::string NotificationKey(int questIndex);

  // Nothing while no notices manager lives in the scene, or for a quest outside this week's set. Progress is not
  // capped; a quest that crosses its target earns the league's experience once.
  static void AddQuestValue(int questIndex, int value);
  static int GetQuestValue(int questIndex);
  static void ResetQuest(int questIndex);
  static std::vector<int> GetCurrentWeeklyQuests();
  // Writes 0 under both keys of each of the first `count` quests where the key is missing.
  static void PrepareQuestKeys(int count);
  // The feature is switched on and the player's saved level has reached it.
  static bool IsUnlocked(int currentLevel);
};

// Prepares the stored keys in the home scene once the quests are unlocked: week 0 with its set, where missing.
class QuestsInitializer final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr int TOTAL_QUESTS_COUNT = 12;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;

 private:
  Ref<GameData> _gameData;
};

}  // namespace popcomb
