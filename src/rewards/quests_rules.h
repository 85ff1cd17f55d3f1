// The rules of the weekly quests as plain functions: the week a moment falls in, each week's set of six quests,
// the countdown's text, which reward a player may claim, when the home tile asks for attention and which quest
// the reminder names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock/date_time.h"
#include "engine/core/random.h"

namespace popcomb {

inline constexpr int kQuestsPerWeek = 6;
inline constexpr int kQuestsForNormalReward = 3;
inline constexpr int kDaysPerQuestWeek = 7;

// Whole days from the start, truncated towards zero, then whole weeks the same way; negative when the clock
// has been set back by more than a week.
int QuestWeekIndex(DateTime start, DateTime now);
// The end of the week `now` falls in.
DateTime QuestWeekEnd(DateTime start, DateTime now);
// The week the quests stand in: the stored one until the clock reaches a later one, so that a clock set back
// never returns the player to an earlier week (which would wipe this week's progress and claims).
int HeldQuestWeek(int storedWeek, DateTime start, DateTime now);
// The end of the given week.
DateTime QuestWeekEndOf(DateTime start, int week);

// Week 0 and week 1 take the two halves of the list in order; every other week six of `count` quests drawn
// without repeats, each followed by "-".
std::string QuestSetText(int week, int count, RandomStream& random);
// The whole numbers of a "-" joined set, in order; empty or unreadable parts are skipped.
std::vector<int> ParseQuestSet(std::string_view text);

// "2d 05h" while whole days remain, else "03h 07m", else "00m 59s".
std::string QuestsTimerText(TimeSpan remaining);

enum class QuestRewardPanel { None, Normal, Gold };
// The claim offered: the normal reward from three completed quests, then the gold one once all six are done.
QuestRewardPanel QuestRewardPanelToShow(bool isRewardsClaimed, bool isRewardsGoldClaimed, int completed);
// The home tile's mark: a reward is waiting to be claimed.
bool IsQuestsBudShown(bool isRewardsClaimed, bool isRewardsGoldClaimed, int completed);

// How many of the set have reached their target; `progressOf` and `targetOf` take a quest index.
int CountCompletedQuests(const std::vector<int>& set, const std::function<int(int)>& progressOf,
                         const std::function<int(int)>& targetOf);
// The unfinished quests of the set that are nearest to their target, in set order; empty when all are done.
std::vector<int> ClosestUnfinishedQuests(const std::vector<int>& set, const std::function<int(int)>& progressOf,
                                         const std::function<int(int)>& targetOf);

// A quest's text with the first booster token it holds ("InGameBooster1" to "InGameBooster5") replaced
// by that booster's name; `boosterName` takes the slot from 0 and answers empty for an unknown one.
std::string QuestTextWithBooster(const std::string& text, const std::function<std::string(int slot)>& boosterName);

}  // namespace popcomb
