// The wheel of luck's rules over plain data: the eight slots, the draw of a slot, the angle a spin ends at, what
// a slot shows for the player's level, the daily refill, and the countdown's text.
#pragma once

#include <array>
#include <string>

#include "engine/clock/date_time.h"

namespace popcomb::WheelRules {

inline constexpr int kSlotCount = 8;
inline constexpr int kMaximumSpins = 4;
inline constexpr float kSegmentAngle = 45;
inline constexpr float kFullSpinAngle = 360;
inline constexpr int kMandatorySpins = 4;
// The wheel stands at this angle before a spin: slot 0 under the pointer.
inline constexpr float kRestAngle = 22.5F;
// The random offset of a spin stays within a quarter slot each way, so the pointer stays inside the slot.
inline constexpr float kSpinOffsetRange = kSegmentAngle / 4;

// Reward types: 0 to 2 a booster (booster1 to booster3), 3 coins with the small picture, 4 coins whose picture
// follows the amount.
inline constexpr int kCoinsSmallType = 3;
inline constexpr int kCoinsType = 4;
inline constexpr int kBigCoinsFrom = 100;
inline constexpr int kReplacedCoins = 10;

// Picture indexes of the slot and reward panel pictures.
inline constexpr int kBigCoinsPicture = 4;
inline constexpr int kSmallCoinsPicture = 5;

struct WheelTable {
  std::array<int, kSlotCount> Rewards{4, 4, 3, 0, 4, 1, 4, 2};
  std::array<int, kSlotCount> Values{50, 1000, 50, 1, 25, 3, 25, 1};
  std::array<float, kSlotCount> Probabilities{0.18F, 0.02F, 0.18F, 0.10F, 0.18F, 0.06F, 0.18F, 0.10F};
};

// The slot whose share of [0, 1) holds `u`; `previous` when `u` lies at or past the sum of all shares.
int PickSlot(const WheelTable& table, float u, int previous);

// Where a spin to `slot` ends: four full turns, the slot's place and `offset` (drawn within a quarter slot).
float SpinAngle(int slot, float offset);

// Booster slots that the player's level has not unlocked become 10 coins, for as long as the table lives.
struct BoosterUnlockLevels {
  int booster1 = 0;
  int booster2 = 0;
  int booster3 = 0;
};
void ReplaceLockedBoosters(WheelTable& table, int currentLevel, const BoosterUnlockLevels& unlock);

// The picture index a slot or the reward panel shows, and the slot's text.
int SlotPicture(int type, int value);
std::string SlotText(int type, int value);

// The reward panel shows coins for coin slots and for a booster-typed value of 10 or more.
bool ShowsCoinsPanel(int type, int value);

// A grant counts as a video reward unless it is the day's free spin claimed plainly.
bool IsVideoGrant(int spinsLeft, int multiplier);

// The first start of the feature on a save record (its start date still the minimum date): the wheel opens
// tomorrow.
bool NeedsFirstSetup(DateTime spinFeatureStartDate);
// The refill test made when the manager refreshes: the day of the month of the last refill is before today's.
bool RefillsOnRefresh(DateTime lastSpinDate, DateTime now);
// The time left until the day after the last refill begins.
TimeSpan TimeLeftForNextSpin(DateTime lastSpinDate, DateTime now);
bool IsUnlocked(DateTime spinFeatureStartDate, DateTime now);

// "0{0}" for values of 9 or less, the value plainly above.
std::string AdjustTimerField(int value);
// "{d}d {hh}h" with whole days, else "{mm}m {ss}s" with no whole hours, else "{hh}h {mm}m".
std::string CountdownText(TimeSpan left);

}  // namespace popcomb::WheelRules
