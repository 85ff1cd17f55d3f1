/*
 * Works out which days are event days, when an event ends and the next one begins, and what a race
 * step leaves of players, coins and cards. The calendar walks go through the week one day at a
 * time and rest on a single weekday test behind the active record's switch, while
 * ConfigActiveIndex goes by each record's own switch. Random draws and the present time come in as
 * arguments, and nothing is kept between calls, so the caller must store what it gets back.
 */
#include "events/race/br_race_rules.h"
#include "services/localization/localization.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace popcomb::RaceRules {
namespace {

constexpr int kEventDay = 1;
constexpr const char* kNamelessLetter = "Y";

int NextDay(int dayIndex) { return (dayIndex + 1) % kDaysInWeek; }

bool IsEventDay(const BRRaceConfig& record, int dayIndex) {
  // A remote list shorter than seven days counts as no event on the days it lacks.
  if (dayIndex < 0 || dayIndex >= static_cast<int>(record.weekDaysAvailability.size())) return false;
  return record.weekDaysAvailability[dayIndex] == kEventDay;
}

}  // namespace

int DayIndexOf(DateTime day) { return static_cast<int>(day.WeekDay()); }

int StoredIndex(int stored, std::size_t listSize) {
  // An empty list gives 0 too, so a caller must rule that out before indexing, as
  // IsWeekDayHasEvent does.
  return stored >= 0 && stored < static_cast<int>(listSize) ? stored : 0;
}

bool IsWeekDayHasEvent(const std::vector<BRRaceConfig>& list, int activeIndex, int dayIndex, int specificIndex) {
  if (list.empty()) return false;
  const BRRaceConfig& active = list[StoredIndex(activeIndex, list.size())];
  if (!active.BRRaceEnabled) return false;
  if (specificIndex == -1) return IsEventDay(active, dayIndex);
  if (specificIndex < 0 || specificIndex >= static_cast<int>(list.size())) return false;
  return IsEventDay(list[specificIndex], dayIndex);
}

bool IsDayInAnyRecord(const std::vector<BRRaceConfig>& list, int activeIndex, int dayIndex) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (IsWeekDayHasEvent(list, activeIndex, dayIndex, i)) return true;
  }
  return false;
}

int ConfigActiveIndex(const std::vector<BRRaceConfig>& list, int storedIndex, int todayIndex) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    // When two enabled records share a day, the earlier one in the list wins.
    if (list[i].BRRaceEnabled && IsEventDay(list[i], todayIndex)) return i;
  }
  return storedIndex;
}

DateTime EventEndTime(const std::vector<BRRaceConfig>& list, int activeIndex, DateTime now) {
  DateTime day = now.Date();
  int dayIndex = DayIndexOf(day);
  for (int step = 0; step < kDaysInWeek; ++step) {
    day = day.AddDays(1);
    dayIndex = NextDay(dayIndex);
    // Today itself is not tested. With Friday and Saturday as event days, a Friday call passes
    // Saturday and stops at Sunday's midnight; with all seven days on, the loop runs out a week
    // from today.
    if (!IsWeekDayHasEvent(list, activeIndex, dayIndex, -1)) break;
  }
  return day;
}

int FirstDayInNextEventCycleIndex(const std::vector<BRRaceConfig>& list, int activeIndex, int currentDayIndex) {
  bool inCycle = IsWeekDayHasEvent(list, activeIndex, currentDayIndex, activeIndex);
  int dayIndex = currentDayIndex;
  for (int step = 0; step < kDaysInWeek; ++step) {
    dayIndex = NextDay(dayIndex);
    // Skips the rest of the cycle that is running now. With Friday and Saturday on, a Friday call
    // passes Saturday, drops inCycle on Sunday and returns the next Friday. If another record runs
    // on Sunday, Sunday is returned at once, as the start of a new cycle.
    if (inCycle && IsWeekDayHasEvent(list, activeIndex, dayIndex, activeIndex)) continue;
    if (IsDayInAnyRecord(list, activeIndex, dayIndex)) return dayIndex;
    inCycle = false;
  }
  // With no event day found, seven steps have led back to currentDayIndex, which
  // NextEventStartDate turns into a week from today.
  return dayIndex;
}

DateTime NextEventStartDate(const std::vector<BRRaceConfig>& list, int activeIndex, DateTime now) {
  const int today = DayIndexOf(now);
  const int next = FirstDayInNextEventCycleIndex(list, activeIndex, today);
  int days = next - today;
  // From Saturday 6 to Friday 5 is -1 + 7 = 6 days. An equal index means the same weekday next
  // week, so the result is never today.
  if (today >= next) days += kDaysInWeek;
  return now.Date().AddDays(days);
}

std::string CountdownText(TimeSpan left) {
  const auto text = [](int value) { return std::to_string(value); };
  if (left.Days() >= 1) {
    return WithValues(Localized("{0}d {1}h {2}m"), {text(left.Days()), text(left.Hours()), text(left.Minutes())});
  }
  return WithValues(Localized("{0}h {1}m {2}s"), {text(left.Hours()), text(left.Minutes()), text(left.Seconds())});
}

FieldAfter RemoveFewPlayers(int remaining, int drawn, int minPlayersToSharePrize) {
  FieldAfter after{.remaining = remaining - drawn, .removed = drawn};
  if (after.remaining < minPlayersToSharePrize) {
    after.remaining = minPlayersToSharePrize;
    // Counted again from the raised field, so that remaining and removed still add up to the old
    // field: 20 players with 3 drawn and a floor of 18 give 18 and 2, not 17 and 3.
    after.removed = remaining - after.remaining;
  }
  return after;
}

FieldAfter EscapePlayers(int remaining, int drawn, bool hasPlayer) {
  int removed = 0;
  if (hasPlayer) {
    // The player leaves as well, so the field may empty: 4 players with 3 drawn all go.
    removed = remaining - (drawn + 1) > 0 ? drawn + 1 : remaining;
  } else {
    // The player who stays is the one kept back: 3 players with 3 drawn lose only 2.
    removed = remaining - drawn > 0 ? drawn : remaining - 1;
  }
  return {.remaining = remaining - removed, .removed = removed};
}

int ShareOfCoins(int grandPrizeCoins, int remainingPlayers) {
  // Also keeps a field of 0, which an escape can leave, out of the division.
  if (remainingPlayers <= 1) return grandPrizeCoins;
  // Divides as floats, since whole numbers would drop the fraction before it is rounded up: 10000
  // coins over 3 players pay 3334 each.
  return static_cast<int>(std::ceil(static_cast<float>(grandPrizeCoins) / static_cast<float>(remainingPlayers)));
}

float TargetFill(int level, int raceDistance) {
  if (raceDistance <= 0) return 0;
  return static_cast<float>(level - 1) / static_cast<float>(raceDistance);
}

std::string PlayerLetter(const std::string& playerName) {
  if (playerName.empty()) return kNamelessLetter;
  // Unsigned, because toupper is undefined for the negative values a plain char may hold.
  const auto lead = static_cast<unsigned char>(playerName.front());
  if (lead < 0x80) return std::string(1, static_cast<char>(std::toupper(lead)));
  // A letter beyond ASCII is kept whole, all the bytes of its character.
  std::size_t length = 1;
  while (length < playerName.size() && (static_cast<unsigned char>(playerName[length]) & 0xC0) == 0x80) ++length;
  return playerName.substr(0, length);
}

int ArtStyleIndex(int recordIndex, std::size_t styleCount) {
  if (styleCount == 0) return -1;
  return std::clamp(recordIndex, 0, static_cast<int>(styleCount) - 1);
}

StepCards StepCardsOf(int otherCards, int lastRemoved, int remainingPlayers, bool isPlayerWillLose) {
  constexpr int kMostSinkersShown = 3;
  const int others = std::max(0, otherCards);
  int sinkers = lastRemoved;
  if (lastRemoved > kMostSinkersShown) {
    // Leaves as many cards as players: 5 opponents' cards, 10 removed and 3 remaining sink 5 - 3 +
    // 1 = 3, so 2 opponents and the player stand. With 40 remaining, just 3 of the 5 sink.
    sinkers = remainingPlayers - 1 < others ? others - remainingPlayers + 1 : kMostSinkersShown;
  }
  // A negative removed count, from a field raised to its floor, sinks nobody.
  sinkers = std::clamp(sinkers, 0, others);
  // On a loss the player's card takes one sinker's place, so one more opponent stays.
  const int stayers = std::clamp(others - sinkers + (isPlayerWillLose ? 1 : 0), 0, others);
  return {.stayers = stayers, .sinkers = others - stayers, .playerSinks = isPlayerWillLose};
}

}  // namespace popcomb::RaceRules
