/*
 * Turns a day number, a date and the current time into what the calendar screens show: the place
 * in the asset cycle, the countdown text, the reward and the cell's mark. Nothing is kept between
 * calls, so the caller passes the clock and the saved values in.
 */
#include "rewards/calendar_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace popcomb::Calendar {

namespace {

int EntryOrZero(const std::vector<int>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
}

// Tests just the upper bound, as the slots passed here are the constants 0 to 2.
bool IsUnlocked(const std::vector<int>& unlockLevels, int slot, int currentLevel) {
  return slot >= static_cast<int>(unlockLevels.size()) || currentLevel >= unlockLevels[static_cast<size_t>(slot)];
}

}  // namespace

int DayIndex(int day, int assetCount) {
  if (assetCount <= 0) return 0;
  return (std::max(day, 1) - 1) % assetCount;
}

// Integer division drops the part block: day 9 with 7 assets gives 7 x (8 / 7) = 7, and the
// popup's cells then run from 8 to 14.
int BlockStart(int day, int assetCount) {
  if (assetCount <= 0) return 0;
  return assetCount * ((std::max(day, 1) - 1) / assetCount);
}

bool IsAvailable(DateTime now, DateTime nextDate) { return now >= nextDate; }

// The comparison is strict, so exactly one day after nextDate is still on time.
bool IsSkippedDay(DateTime now, DateTime nextDate, int day) { return day != 1 && nextDate.AddDays(1) < now; }

std::string Countdown(DateTime now, DateTime nextDate) {
  const TimeSpan left = std::max(nextDate - now, TimeSpan());
  // Whole days count into the hours: a clock set back leaves more than a day to wait.
  return fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

DayReward RewardOfDay(const RewardArrays& arrays, int dayIndex, int currentLevel,
                      const std::vector<int>& unlockLevels) {
  const auto booster = [&](const std::vector<int>& values, int slot) {
    return IsUnlocked(unlockLevels, slot, currentLevel) ? EntryOrZero(values, dayIndex) : 0;
  };
  return {EntryOrZero(arrays.coins, dayIndex), booster(arrays.booster1, 0), booster(arrays.booster2, 1),
          booster(arrays.booster3, 2)};
}

CellMark MarkOfCell(int currentDay, int cellDay) {
  if (cellDay < currentDay) return CellMark::Completed;
  return cellDay == currentDay ? CellMark::Current : CellMark::ToCome;
}

}  // namespace popcomb::Calendar
