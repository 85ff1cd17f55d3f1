// The events tab's pure rules: its countdown texts, the wheel's next free spin and the order of its tiles.
#pragma once

#include <array>
#include <string>

#include "engine/clock/date_time.h"
#include "engine/clock/time_span.h"

namespace popcomb {

// The tiles in the order the tab is authored in.
enum class EventTile { Quests = 0, DailyChallenge = 1, SpecialLevels = 2, PvPMeta = 3, SpinningWheel = 4 };
inline constexpr int kEventTileCount = 5;
inline constexpr std::array<EventTile, kEventTileCount> kEventTiles = {EventTile::Quests, EventTile::DailyChallenge,
                                                                       EventTile::SpecialLevels, EventTile::PvPMeta,
                                                                       EventTile::SpinningWheel};

// "07" for 7, "12" for 12: the quests countdown's fields.
std::string AdjustQuestsTimerField(int value);
// The weeks of the quests run from their start; the current one ends at start + (whole weeks + 1) * 7 days. A
// clock set back below the week the quests already stand in (`heldWeek`) still counts down to that week's end.
DateTime QuestsWeekEnd(DateTime start, DateTime now, int heldWeek = -1);
// "2d 05h", "05h 07m" or "05m 07s", by what is left of the week.
std::string QuestsCountdownText(DateTime start, DateTime now, int heldWeek = -1);
// "27:04:05": hours, minutes and seconds, whole days counted into the hours (a clock set back waits longer).
std::string CalendarCountdownText(TimeSpan remaining);
// The wheel's next free spin: the midnight after the day of the last spin.
DateTime NextFreeSpin(DateTime lastSpinDate);

// The tile order after a change. `order` is the list from the top as it stands; `ready[tile]` tells a tile whose
// notification shows. Quests go to the top first, then each ready tile in turn (wheel, pool duel, special levels,
// daily challenge), so the ready ones end on top in the reverse of that order.
std::array<EventTile, kEventTileCount> ReorderEventTiles(const std::array<EventTile, kEventTileCount>& order,
                                                         const std::array<bool, kEventTileCount>& ready);

}  // namespace popcomb
