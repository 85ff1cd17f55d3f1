#include "rewards/wheel_rules.h"

#include <cmath>

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace WheelRules;

TEST(WheelRules, DrawPicksTheSlotWhoseShareHoldsTheDraw) {
  const WheelTable table;
  struct Case {
    float u;
    int slot;
  };
  const Case cases[] = {
      {0.0F, 0},   {0.179F, 0}, {0.18F, 1}, {0.19F, 1}, {0.20F, 2},
      {0.379F, 2}, {0.70F, 5},  {0.74F, 6}, {0.90F, 7}, {0.999F, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(PickSlot(table, c.u, 3), c.slot) << c.u;
  // A draw at or past the total keeps the slot of the spin before.
  EXPECT_EQ(PickSlot(table, 1.0F, 3), 3);
  float total = 0;
  for (const float p : table.Probabilities) total += p;
  EXPECT_NEAR(total, 1.0F, 1e-5F);
}

TEST(WheelRules, ASpinEndsWithItsSlotUnderThePointer) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    for (const float offset : {-kSpinOffsetRange, 0.0F, kSpinOffsetRange}) {
      const float angle = SpinAngle(slot, offset);
      EXPECT_GE(angle, 4 * 360.0F);
      // The pointer reads the slot whose centre lies within half a slot of where the wheel stopped.
      const float fromRest = std::fmod(angle - kRestAngle + (kSegmentAngle / 2), 360.0F);
      EXPECT_EQ(static_cast<int>(fromRest / kSegmentAngle), slot) << slot << " " << offset;
    }
  }
  // The draw of 0.19 lands on slot 1, at 67.5 degrees give or take a quarter slot.
  EXPECT_FLOAT_EQ(std::fmod(SpinAngle(1, 0), 360.0F), 67.5F);
}

TEST(WheelRules, BoosterSlotsBelowTheirUnlockLevelBecomeTenCoins) {
  const BoosterUnlockLevels unlock{10, 20, 30};
  struct Case {
    int level;
    // What slots 3 (booster1), 5 (booster2) and 7 (booster3) read.
    const char* slot3;
    const char* slot5;
    const char* slot7;
  };
  const Case cases[] = {
      {5, "10", "10", "10"},
      {10, "x1", "10", "10"},
      {20, "x1", "x3", "10"},
      {30, "x1", "x3", "x1"},
  };
  for (const Case& c : cases) {
    WheelTable table;
    ReplaceLockedBoosters(table, c.level, unlock);
    EXPECT_EQ(SlotText(table.Rewards[3], table.Values[3]), c.slot3) << c.level;
    EXPECT_EQ(SlotText(table.Rewards[5], table.Values[5]), c.slot5) << c.level;
    EXPECT_EQ(SlotText(table.Rewards[7], table.Values[7]), c.slot7) << c.level;
    // The small-coins slot stays 50 coins whatever the level.
    EXPECT_EQ(table.Rewards[2], kCoinsSmallType);
    EXPECT_EQ(SlotText(table.Rewards[2], table.Values[2]), "50");
  }
  WheelTable locked;
  ReplaceLockedBoosters(locked, 1, unlock);
  EXPECT_EQ(SlotPicture(locked.Rewards[5], locked.Values[5]), kSmallCoinsPicture);
  EXPECT_EQ(SlotPicture(kCoinsType, 1000), kBigCoinsPicture);
  EXPECT_EQ(SlotPicture(kCoinsType, 50), kSmallCoinsPicture);
}

TEST(WheelRules, OnlyTheFreeSpinClaimedPlainlyIsAFreeGrant) {
  EXPECT_FALSE(IsVideoGrant(3, 1));
  EXPECT_TRUE(IsVideoGrant(3, 2));
  EXPECT_TRUE(IsVideoGrant(2, 1));
  EXPECT_TRUE(IsVideoGrant(0, 1));
  EXPECT_TRUE(ShowsCoinsPanel(kCoinsSmallType, 50));
  EXPECT_FALSE(ShowsCoinsPanel(1, 3));
}

TEST(WheelRules, FirstSetupOnlyForANewSaveRecord) {
  EXPECT_TRUE(NeedsFirstSetup(DateTime::Min()));
  // A wheel opened in the year before last keeps its start date.
  EXPECT_FALSE(NeedsFirstSetup(DateTime(2024, 12, 31)));
}

TEST(WheelRules, RefillTestAndCountdownAcrossMidnightAndMonthEnds) {
  const DateTime lastRefill(2025, 3, 31, 9, 0, 0);
  // On the 1st the day of the month is smaller, so the refresh does not refill...
  EXPECT_FALSE(RefillsOnRefresh(lastRefill, DateTime(2025, 4, 1, 8, 0, 0)));
  // ...but the countdown has already run out.
  EXPECT_LE(TimeLeftForNextSpin(lastRefill, DateTime(2025, 4, 1, 8, 0, 0)).TotalSeconds(), 0);
  EXPECT_TRUE(RefillsOnRefresh(DateTime(2025, 3, 3, 23, 0, 0), DateTime(2025, 3, 4, 0, 0, 1)));
  EXPECT_FALSE(RefillsOnRefresh(DateTime(2025, 3, 3, 1, 0, 0), DateTime(2025, 3, 3, 23, 0, 0)));
  EXPECT_EQ(TimeLeftForNextSpin(DateTime(2025, 3, 3, 15, 0, 0), DateTime(2025, 3, 3, 22, 30, 5)),
            TimeSpan(0, 1, 29, 55));
}

TEST(WheelRules, CountdownText) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  const Case cases[] = {
      {TimeSpan(0, 1, 29, 55), "01h 29m"},
      {TimeSpan(0, 12, 5, 0), "12h 05m"},
      {TimeSpan(0, 0, 9, 7), "09m 07s"},
      {TimeSpan(0, 0, 0, 0), "00m 00s"},
      // The clock set back leaves the last refill in the future: days and hours.
      {TimeSpan(2, 3, 0, 0), "2d 03h"},
      {TimeSpan(1, 14, 0, 0), "1d 14h"},
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownText(c.left), c.text);
  EXPECT_EQ(AdjustTimerField(9), "09");
  EXPECT_EQ(AdjustTimerField(10), "10");
}

TEST(WheelRules, UnlockedFromItsStartDay) {
  const DateTime start(2025, 4, 1);
  EXPECT_FALSE(IsUnlocked(start, DateTime(2025, 3, 31, 23, 59, 59)));
  EXPECT_TRUE(IsUnlocked(start, DateTime(2025, 4, 1, 0, 0, 0)));
  EXPECT_TRUE(IsUnlocked(start, DateTime(2026, 4, 2)));
}

}  // namespace
}  // namespace popcomb
