/*
 * Turns dates, quest indexes and claim flags into the answers the weekly quests need, keeping no
 * state of its own. The week number comes from the time since a start date, and the week's end and
 * its set follow from that number. A set travels as dash-joined text, written by QuestSetText and
 * read back by ParseQuestSet. Progress and targets arrive through callbacks, and the completed
 * count decides which reward panel is offered.
 */
#include "rewards/quests_rules.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "home/events_tab_rules.h"
#include "services/localization/localization.h"

namespace popcomb {

// 13 days and 23 hours after the start is 13 / 7 = week 1; 3 days before it is -3 / 7 = week 0.
int QuestWeekIndex(DateTime start, DateTime now) { return (now - start).Days() / kDaysPerQuestWeek; }

DateTime QuestWeekEnd(DateTime start, DateTime now) { return QuestWeekEndOf(start, QuestWeekIndex(start, now)); }

int HeldQuestWeek(int storedWeek, DateTime start, DateTime now) {
  return std::max(storedWeek, QuestWeekIndex(start, now));
}

DateTime QuestWeekEndOf(DateTime start, int week) {
  return start.AddDays(static_cast<double>(week * kDaysPerQuestWeek + kDaysPerQuestWeek));
}

std::string QuestSetText(int week, int count, RandomStream& random) {
  if (week == 0) return "0-1-2-3-4-5";
  if (week == 1) return "6-7-8-9-10-11";
  std::vector<int> pool(static_cast<size_t>(std::max(count, 0)));
  std::iota(pool.begin(), pool.end(), 0);
  // Each place swaps with itself or a later one, so values only change places and no quest is
  // drawn twice.
  for (int p = 0; p < count; ++p) std::swap(pool[p], pool[random.Range(p, count)]);
  std::string text;
  for (int p = 0; p < std::min(count, kQuestsPerWeek); ++p) text += std::to_string(pool[p]) + "-";
  return text;
}

std::vector<int> ParseQuestSet(std::string_view text) {
  std::vector<int> set;
  size_t from = 0;
  // With no dash left, min turns npos into the text's size and from ends one past it, which stops
  // the loop. "3-7-" gives the parts "3", "7" and an empty one, so the set is {3, 7}.
  while (from <= text.size()) {
    const size_t dash = std::min(text.find('-', from), text.size());
    const std::string_view part = text.substr(from, dash - from);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (!part.empty() && error == std::errc() && end == part.data() + part.size()) set.push_back(value);
    from = dash + 1;
  }
  return set;
}

std::string QuestsTimerText(TimeSpan remaining) {
  if (remaining.Days() > 0) {
    return WithValues(Localized("{0}d {1}h"),
                      {std::to_string(remaining.Days()), AdjustQuestsTimerField(remaining.Hours())});
  }
  if (remaining.Hours() > 0) {
    return WithValues(Localized("{0}h {1}m"),
                      {AdjustQuestsTimerField(remaining.Hours()), AdjustQuestsTimerField(remaining.Minutes())});
  }
  return WithValues(Localized("{0}m {1}s"),
                    {AdjustQuestsTimerField(remaining.Minutes()), AdjustQuestsTimerField(remaining.Seconds())});
}

QuestRewardPanel QuestRewardPanelToShow(bool isRewardsClaimed, bool isRewardsGoldClaimed, int completed) {
  // Gold waits for the normal claim: six completed quests with nothing claimed still give Normal.
  if (!isRewardsClaimed) return completed >= kQuestsForNormalReward ? QuestRewardPanel::Normal : QuestRewardPanel::None;
  return completed >= kQuestsPerWeek && !isRewardsGoldClaimed ? QuestRewardPanel::Gold : QuestRewardPanel::None;
}

bool IsQuestsBudShown(bool isRewardsClaimed, bool isRewardsGoldClaimed, int completed) {
  return QuestRewardPanelToShow(isRewardsClaimed, isRewardsGoldClaimed, completed) != QuestRewardPanel::None;
}

int CountCompletedQuests(const std::vector<int>& set, const std::function<int(int)>& progressOf,
                         const std::function<int(int)>& targetOf) {
  return static_cast<int>(std::ranges::count_if(set, [&](int quest) { return progressOf(quest) >= targetOf(quest); }));
}

std::vector<int> ClosestUnfinishedQuests(const std::vector<int>& set, const std::function<int(int)>& progressOf,
                                         const std::function<int(int)>& targetOf) {
  // Ratios compared as fractions, p1 / m1 against p2 / m2, so equal shares tie exactly.
  std::vector<int> closest;
  long long bestProgress = -1;
  long long bestTarget = 1;
  for (const int quest : set) {
    const long long progress = progressOf(quest);
    const long long target = targetOf(quest);
    // Targets that pass here are above 0, so multiplying by them cannot turn the comparison round.
    if (progress >= target || target <= 0) continue;
    // 2 of 3 against a best of 3 of 6 gives 2 * 6 = 12 over 3 * 3 = 9 and starts a new list; 1 of
    // 2 gives 6 and 6, a tie.
    const long long lhs = progress * bestTarget;
    const long long rhs = bestProgress * target;
    if (closest.empty() || lhs > rhs) {
      closest = {quest};
      bestProgress = progress;
      bestTarget = target;
    } else if (lhs == rhs) {
      closest.push_back(quest);
    }
  }
  return closest;
}

std::string QuestTextWithBooster(const std::string& text, const std::function<std::string(int slot)>& boosterName) {
  // Tokens are tried by number, not by place in the text: when it holds two, the lower number is
  // replaced and the other stays.
  for (int digit = 1; digit <= 5; ++digit) {
    const std::string token = "InGameBooster" + std::to_string(digit);
    if (text.find(token) == std::string::npos) continue;
    const std::string name = boosterName(digit - 1);
    if (name.empty()) return text;
    std::string result;
    size_t from = 0;
    // The search goes on in the source text past the token, so a name that holds the token is not
    // replaced again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
      result += text.substr(from, at - from) + name;
      from = at + token.size();
    }
    return result + text.substr(from);
  }
  return text;
}

}  // namespace popcomb
