/*
 * Works out the events tab's texts, dates and tile order from its arguments alone, with the
 * clock's time passed in; only the quests text also depends on the current language.
 */
#include "home/events_tab_rules.h"
#include "services/localization/localization.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

namespace popcomb {
namespace {

constexpr int kDaysPerWeek = 7;

// The other tiles keep their order: moving C up in A, B, C, D gives C, A, B, D.
void MoveToTop(std::array<EventTile, kEventTileCount>& order, EventTile tile) {
  const auto found = std::find(order.begin(), order.end(), tile);
  if (found == order.end()) return;
  std::rotate(order.begin(), found, found + 1);
}

}  // namespace

std::string AdjustQuestsTimerField(int value) {
  return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

DateTime QuestsWeekEnd(DateTime start, DateTime now, int heldWeek) {
  // Whole days, truncated towards zero, as the week count is.
  const int days = (now - start).Days();
  // Nine days in, 9 / 7 gives week 1, which ends on day 14; a held week of 3 moves that to day 28.
  // The 64-bit type keeps weeks + 1 from overflowing on a huge held week.
  const int64_t weeks = std::max<int64_t>(days / kDaysPerWeek, heldWeek);
  // A held week beyond the calendar (a damaged key) ends with it.
  constexpr int64_t kCalendarWeeks = DateTime::kMaxTicks / TimeSpan::kTicksPerDay / kDaysPerWeek;
  return start.AddDays(static_cast<double>(std::min(weeks + 1, kCalendarWeeks) * kDaysPerWeek));
}

std::string QuestsCountdownText(DateTime start, DateTime now, int heldWeek) {
  const TimeSpan left = QuestsWeekEnd(start, now, heldWeek) - now;
  if (left.Days() > 0) {
    return WithValues(Localized("{0}d {1}h"), {std::to_string(left.Days()), AdjustQuestsTimerField(left.Hours())});
  }
  if (left.Hours() > 0) {
    return WithValues(Localized("{0}h {1}m"),
                      {AdjustQuestsTimerField(left.Hours()), AdjustQuestsTimerField(left.Minutes())});
  }
  return WithValues(Localized("{0}m {1}s"),
                    {AdjustQuestsTimerField(left.Minutes()), AdjustQuestsTimerField(left.Seconds())});
}

std::string CalendarCountdownText(TimeSpan remaining) {
  // One day and 3 hours print as 1 * 24 + 3 = 27 hours.
  return fmt::format("{:02}:{:02}:{:02}", remaining.Days() * 24 + remaining.Hours(), remaining.Minutes(),
                     remaining.Seconds());
}

// Date() drops the time of day, so a spin at 23:50 is followed by a free one ten minutes later.
DateTime NextFreeSpin(DateTime lastSpinDate) { return lastSpinDate.Date().AddDays(1); }

std::array<EventTile, kEventTileCount> ReorderEventTiles(const std::array<EventTile, kEventTileCount>& order,
                                                         const std::array<bool, kEventTileCount>& ready) {
  std::array<EventTile, kEventTileCount> result = order;
  MoveToTop(result, EventTile::Quests);
  for (const EventTile tile :
       {EventTile::SpinningWheel, EventTile::PvPMeta, EventTile::SpecialLevels, EventTile::DailyChallenge}) {
    // With daily challenge and wheel ready, the authored order becomes daily challenge, wheel,
    // quests, special levels, pool duel.
    if (ready[static_cast<size_t>(tile)]) MoveToTop(result, tile);
  }
  return result;
}

}  // namespace popcomb
