/*
 * Plain functions that keep no state of their own: the caller passes in the table, the drawn
 * number or the dates, and gets a slot, an angle, a picture, a text or a yes or no back.
 * ReplaceLockedBoosters is the exception that writes, changing the given table in place, so it has
 * to run before the slots' types and values are read.
 */
#include "rewards/wheel_rules.h"
#include "services/localization/localization.h"

#include <fmt/format.h>

namespace popcomb::WheelRules {

// Shares are laid end to end and include their lower edge: with the default table 0.19 passes slot
// 0 (up to 0.18) and lands in slot 1 (up to 0.20). A slot with a share of 0 can't be drawn.
int PickSlot(const WheelTable& table, float u, int previous) {
  float sum = 0;
  for (int i = 0; i < kSlotCount; ++i) {
    const float next = sum + table.Probabilities[i];
    if (sum <= u && u < next) return i;
    sum = next;
  }
  return previous;
}

// Slot 2 without offset: 1440 + 22.5 + 90 = 1552.5 degrees.
float SpinAngle(int slot, float offset) {
  return (kFullSpinAngle * kMandatorySpins) + kRestAngle + (kSegmentAngle * static_cast<float>(slot)) + offset;
}

void ReplaceLockedBoosters(WheelTable& table, int currentLevel, const BoosterUnlockLevels& unlock) {
  for (int i = 0; i < kSlotCount; ++i) {
    const int type = table.Rewards[i];
    if (type >= kCoinsSmallType) continue;
    // The tests form a ladder: below booster1's level types 0 to 2 are all locked, below
    // booster2's types 1 and 2, below booster3's type 2 alone.
    const bool locked = (currentLevel < unlock.booster1) || (currentLevel < unlock.booster2 && type >= 1) ||
                        (currentLevel < unlock.booster3 && type == 2);
    if (!locked) continue;
    table.Rewards[i] = kCoinsType;
    table.Values[i] = kReplacedCoins;
  }
}

int SlotPicture(int type, int value) {
  if (type == kCoinsType) return value < kBigCoinsFrom ? kSmallCoinsPicture : kBigCoinsPicture;
  return type;
}

std::string SlotText(int type, int value) {
  if (type < kCoinsSmallType) return fmt::format("x{}", value);
  return fmt::format("{}", value);
}

bool ShowsCoinsPanel(int type, int value) { return type > kCoinsSmallType || value >= kReplacedCoins; }

bool IsVideoGrant(int spinsLeft, int multiplier) { return !(spinsLeft == kMaximumSpins - 1 && multiplier == 1); }

bool NeedsFirstSetup(DateTime spinFeatureStartDate) { return spinFeatureStartDate == DateTime::Min(); }

bool RefillsOnRefresh(DateTime lastSpinDate, DateTime now) { return lastSpinDate.Day() < now.Day(); }

TimeSpan TimeLeftForNextSpin(DateTime lastSpinDate, DateTime now) { return lastSpinDate.Date().AddDays(1) - now; }

bool IsUnlocked(DateTime spinFeatureStartDate, DateTime now) { return spinFeatureStartDate <= now; }

std::string AdjustTimerField(int value) { return value <= 9 ? fmt::format("0{}", value) : fmt::format("{}", value); }

std::string CountdownText(TimeSpan left) {
  if (left.Days() > 0)
    return WithValues(Localized("{0}d {1}h"), {std::to_string(left.Days()), AdjustTimerField(left.Hours())});
  if (left.Hours() <= 0) {
    return WithValues(Localized("{0}m {1}s"), {AdjustTimerField(left.Minutes()), AdjustTimerField(left.Seconds())});
  }
  return WithValues(Localized("{0}h {1}m"), {AdjustTimerField(left.Hours()), AdjustTimerField(left.Minutes())});
}

}  // namespace popcomb::WheelRules
