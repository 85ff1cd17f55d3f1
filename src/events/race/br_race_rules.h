// The elimination race's rules over plain data: the weekday calendar of the race records, the countdown text, who
// drops out at a step or an escape point, the share of the grand prize, the home button's progress, the letter on
// the player's card, and how many cards a step sinks. The race manager and the race scene call these; nothing here
// reads the clock or the save record.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/clock/date_time.h"
#include "services/remote/meta_configs.h"

namespace popcomb {

// The event's state as last computed by the race manager.
enum class BRRaceState {
  EventOff = 0,
  EventOnNoRace = 1,
  EventOnRaceRunning = 2,
  EventOnRaceEndedCoolDown = 3,
};

namespace RaceRules {

constexpr int kDaysInWeek = 7;

// Sunday 0 to Saturday 6.
int DayIndexOf(DateTime day);

// The stored record index, or 0 when the list no longer reaches it.
int StoredIndex(int stored, std::size_t listSize);

// The weekday test: false whenever the active record is off, whichever record is asked; `specificIndex` -1 asks
// the active record itself.
bool IsWeekDayHasEvent(const std::vector<BRRaceConfig>& list, int activeIndex, int dayIndex, int specificIndex);

// Some record of the list runs on that day (each judged with its own index, all behind the active record's switch).
bool IsDayInAnyRecord(const std::vector<BRRaceConfig>& list, int activeIndex, int dayIndex);

// The first enabled record that runs today, else the stored index.
int ConfigActiveIndex(const std::vector<BRRaceConfig>& list, int storedIndex, int todayIndex);

// Midnight of the first day after today that is no event day of the active record (seven days on at most).
DateTime EventEndTime(const std::vector<BRRaceConfig>& list, int activeIndex, DateTime now);

// The day of the week on which the next event cycle begins.
int FirstDayInNextEventCycleIndex(const std::vector<BRRaceConfig>& list, int activeIndex, int currentDayIndex);

// Midnight of the first day of the next cycle, always after today.
DateTime NextEventStartDate(const std::vector<BRRaceConfig>& list, int activeIndex, DateTime now);

// "2d 5h 17m" with a day or more left, else "5h 3m 9s"; no leading zeros.
std::string CountdownText(TimeSpan left);

// Where the players stand after a step or an escape point.
struct FieldAfter {
  int remaining = 0;
  int removed = 0;
};

// A race step drops `drawn` players, never below `minPlayersToSharePrize`; a field already below it is raised back
// to it, with a negative removed count.
FieldAfter RemoveFewPlayers(int remaining, int drawn, int minPlayersToSharePrize);

// An escape point: `drawn` players leave by boat, one more when the player goes with them; staying, at least one
// player is left.
FieldAfter EscapePlayers(int remaining, int drawn, bool hasPlayer);

// The grand prize over the players left, rounded up; the whole prize for a field of 1 or less.
int ShareOfCoins(int grandPrizeCoins, int remainingPlayers);

// The home button's bar for a race level: (level - 1) / raceDistance.
float TargetFill(int level, int raceDistance);

// The first letter of the player's name in upper case, "Y" without a name.
std::string PlayerLetter(const std::string& playerName);

// An art-style entry for a record index: a list shorter than the records gives its last entry, an empty one -1.
int ArtStyleIndex(int recordIndex, std::size_t styleCount);

// How the cards on the island of a step move on: the first `stayers` opponents jump to the next island and the
// next `sinkers` opponents sink; on a loss the player's card sinks as well, first. Both counts stay within the
// opponents' cards, whatever the removed count says.
struct StepCards {
  int stayers = 0;
  int sinkers = 0;
  bool playerSinks = false;
};
StepCards StepCardsOf(int otherCards, int lastRemoved, int remainingPlayers, bool isPlayerWillLose);

}  // namespace RaceRules
}  // namespace popcomb
