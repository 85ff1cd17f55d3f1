/*
 * Reads the quest lists from JSON and keeps quest progress as integers in the store, under keys
 * made from the quest's index. A progress step runs through AddQuestValue, which needs a living
 * notices manager: the targets are refilled, the current set is checked, the new sum is stored, a
 * crossed target earns league experience, and the manager is told last. QuestsInitializer writes
 * the starting keys on waking, once the feature is unlocked.
 */
#include "rewards/quests_utils.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/clock/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "ports/leagues.h"
#include "rewards/quests_notifications.h"
#include "rewards/quests_rules.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

// A field missing from an entry takes the default given here. An exception thrown while reading
// reaches the catch in LoadQuestLists, which then gives up both lists, not just this one.
std::vector<Quest> ReadList(const Json::Value& file, const char* key, const std::string& path) {
  std::vector<Quest> list;
  const auto found = file.find(key);
  if (found == file.end() || !found->is_array()) {
    Log::Warning("{}: \"{}\" is not a list of quests", path, key);
    return list;
  }
  for (const Json::Value& entry : *found) {
    Quest quest;
    quest.Id = entry.value("Id", 0);
    quest.QuestString = entry.value("QuestString", std::string());
    quest.MaxProgress = entry.value("MaxProgress", 1);
    list.push_back(std::move(quest));
  }
  return list;
}

}  // namespace

std::string Quest::GetQuestString(Ref<BoostersManager> boosters) const {
  if (!boosters) return Localized(QuestString);
  // The text is localized before the token is replaced, so a translation has to keep the token
  // unchanged for the booster's name to appear.
  return QuestTextWithBooster(Localized(QuestString), [&boosters](int slot) {
    return Localized(boosters->GetBoosterName(static_cast<InGameBooster>(slot)));
  });
}

// The switch is read on each call, and the reference points into this object: ask again rather
// than keep it.
const std::vector<Quest>& QuestLists::InUse() const {
  return ABManager::RemoteSettingsConfig().Zoning ? WeeklyQuestsZoning : WeeklyQuests;
}

QuestLists LoadQuestLists(const std::string& path) {
  try {
    const Json::Value file = Json::ReadFile(path);
    if (!file.is_object()) {
      Log::Warning("{}: the quest lists are not an object", path);
      return {};
    }
    return {.WeeklyQuests = ReadList(file, "WeeklyQuests", path),
            .WeeklyQuestsZoning = ReadList(file, "WeeklyQuestsZoning", path)};
  } catch (const std::exception& error) {
    Log::Warning("The quest lists are left empty: {}", error.what());
    return {};
  }
}

const QuestLists& ShippedQuestLists() {
  // A failed first read stays for the whole run too, as empty lists.
  static const QuestLists lists = LoadQuestLists(Paths::Content() + "/quests/quests.json");
  return lists;
}

std::vector<int>& QuestsUtils::WeeklyQuestsMaxProgress() {
  static std::vector<int> maxProgress;
  return maxProgress;
}

std::string QuestsUtils::ProgressKey(int questIndex) { return fmt::format("QUEST_PROGRESS_{}", questIndex); }

std::string QuestsUtils::NotificationKey(int questIndex) { return fmt::format("QUEST_NOTIFICATION_{}", questIndex); }

void QuestsUtils::AddQuestValue(int questIndex, int value) {
  const Ref<QuestsNotificationsManager> notices = QuestsNotificationsManager::Instance;
  if (!notices) return;
  notices->FillWeeklyQuestsMaxProgress();
  const std::vector<int> set = GetCurrentWeeklyQuests();
  if (std::ranges::find(set, questIndex) == set.end()) return;
  // Read before the write, because the crossing test below compares the old value with the new
  // one.
  const int before = GetQuestValue(questIndex);
  Store::SetInt(ProgressKey(questIndex), before + value);
  // Experience comes once, as the quest crosses its target.
  const std::vector<int>& maxProgress = WeeklyQuestsMaxProgress();
  // The set comes from stored text and may name an index past the targets; such a quest still
  // gains progress but earns no experience.
  if (questIndex >= 0 && questIndex < static_cast<int>(maxProgress.size())) {
    const int target = maxProgress[static_cast<size_t>(questIndex)];
    const LeagueSystemConfig& leagues = ABManager::LeagueSystemConfig();
    const Ref<ILeagues> league = Ports::Leagues();
    // With a target of 10, going from 9 to 11 pays; the next step starts at 11, fails before <
    // target and pays nothing. After ResetQuest the quest can cross again.
    if (before < target && before + value >= target && leagues.leagueSystemEnabled && league) {
      league->AddExperiencePoints(leagues.xpAmountGain_Quest);
    }
  }
  // The instance is read again, so a manager cleared since the check at the top is not called.
  if (QuestsNotificationsManager::Instance)
    QuestsNotificationsManager::Instance->CheckAndDisplayNotifications(questIndex);
}

int QuestsUtils::GetQuestValue(int questIndex) { return Store::GetInt(ProgressKey(questIndex)); }

void QuestsUtils::ResetQuest(int questIndex) { Store::SetInt(ProgressKey(questIndex), 0); }

std::vector<int> QuestsUtils::GetCurrentWeeklyQuests() {
  return ParseQuestSet(Store::GetString(kCurrentQuestsKey, kFirstWeekSet));
}

void QuestsUtils::PrepareQuestKeys(int count) {
  for (int i = 0; i < count; ++i) {
    // Stored values are kept, so running this on a later wake does not wipe progress.
    if (!Store::HasKey(ProgressKey(i))) Store::SetInt(ProgressKey(i), 0);
    if (!Store::HasKey(NotificationKey(i))) Store::SetInt(NotificationKey(i), 0);
  }
}

bool QuestsUtils::IsUnlocked(int currentLevel) {
  const QuestsConfig& config = ABManager::QuestsConfig();
  return config.WeeklyQuests && currentLevel >= config.FeatureStartsAtLevel;
}

void QuestsInitializer::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void QuestsInitializer::OnWake() {
  // Nothing is written while the quests are locked, so the start time is that of the first wake
  // after unlocking.
  if (!_gameData || !QuestsUtils::IsUnlocked(_gameData->currentlevel)) return;
  QuestsUtils::PrepareQuestKeys(TOTAL_QUESTS_COUNT);
  // Written once and then left alone: a later launch does not move the start of the weeks.
  if (!Store::HasKey(QuestsUtils::kQuestsStartTimeKey)) {
    Store::SetString(QuestsUtils::kQuestsStartTimeKey, Clock::Now().PackedText());
  }
  if (!Store::HasKey(QuestsUtils::kCurrentWeekIndexKey)) Store::SetInt(QuestsUtils::kCurrentWeekIndexKey, 0);
  if (!Store::HasKey(QuestsUtils::kRewardsClaimedKey)) Store::SetInt(QuestsUtils::kRewardsClaimedKey, 0);
  if (!Store::HasKey(QuestsUtils::kRewardsGoldClaimedKey)) Store::SetInt(QuestsUtils::kRewardsGoldClaimedKey, 0);
  if (!Store::HasKey(QuestsUtils::kCurrentQuestsKey)) {
    Store::SetString(QuestsUtils::kCurrentQuestsKey, QuestsUtils::kFirstWeekSet);
  }
}

}  // namespace popcomb
