// The calendar shared by the daily challenge, the daily gift and the special and secret levels: a 1-based day
// counter that walks a cycle of day assets, and the date from which the next day may be played. A day is
// available from that date on; a whole day missed after it (past day 1) is a skipped day. These are pure reads
// of the saved pair and the clock, so a restart or a clock set back only moves what they answer.
#pragma once

#include <string>
#include <vector>

#include "engine/clock/date_time.h"

namespace popcomb::Calendar {

// (day - 1) mod count; 0 with no assets, and a day below 1 counts as day 1.
int DayIndex(int day, int assetCount);
// The first day of the block of count days that holds the day: count x floor((day - 1) / count).
int BlockStart(int day, int assetCount);
bool IsAvailable(DateTime now, DateTime nextDate);
// nextDate + 1 day < now while the run is past day 1.
bool IsSkippedDay(DateTime now, DateTime nextDate, int day);
// "HH:MM:SS" of what is left until the date, whole days counted into the hours; 00:00:00 once it has passed.
std::string Countdown(DateTime now, DateTime nextDate);

// One day's reward, read by day index from four remote arrays; past an array's end an entry is 0, and a booster
// still locked at the player's level gives 0.
struct DayReward {
  int coins = 0;
  int booster1 = 0;
  int booster2 = 0;
  int booster3 = 0;

  DayReward Times(int factor) const {
    return {coins * factor, booster1 * factor, booster2 * factor, booster3 * factor};
  }
  bool operator==(const DayReward&) const = default;
};

struct RewardArrays {
  const std::vector<int>& coins;
  const std::vector<int>& booster1;
  const std::vector<int>& booster2;
  const std::vector<int>& booster3;
};

// unlockLevels holds booster1's, booster2's and booster3's unlock levels first; a missing one counts as unlocked.
DayReward RewardOfDay(const RewardArrays& arrays, int dayIndex, int currentLevel, const std::vector<int>& unlockLevels);

// How a day cell shows against the current day.
enum class CellMark { Completed, Current, ToCome };
CellMark MarkOfCell(int currentDay, int cellDay);

}  // namespace popcomb::Calendar
