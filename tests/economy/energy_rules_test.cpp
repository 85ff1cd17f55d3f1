#include "economy/energy_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

constexpr int kMax = 40;
constexpr int kPeriod = 2;
const DateTime kNoon(2030, 1, 7, 12, 0, 0);

TEST(EnergyRules, TheClockGrantsEveryRefillItOwesAndKeepsTheOldRhythm) {
  struct Case {
    const char* name;
    int count;
    DateTime due;
    int amountPerRefill;
    int expectedCount;
    DateTime expectedDue;
  };
  const Case cases[] = {
      // 7.5 minutes past the due date: floor((7.5 + 2) / 2) = 4 refills, the next one 4 x 2 - 7.5 minutes away.
      {"late", 10, DateTime(2030, 1, 7, 11, 52, 30), 1, 14, DateTime(2030, 1, 7, 12, 0, 30)},
      {"on time", 10, kNoon, 1, 11, DateTime(2030, 1, 7, 12, 2, 0)},
      {"three a refill", 10, DateTime(2030, 1, 7, 11, 57, 0), 3, 16, DateTime(2030, 1, 7, 12, 1, 0)},
      // Filled to the maximum and no further; the date means nothing there and stays.
      {"to the cap", 38, DateTime(2030, 1, 7, 11, 50, 0), 1, kMax, DateTime(2030, 1, 7, 11, 50, 0)},
      {"not yet due", 10, DateTime(2030, 1, 7, 12, 0, 1), 1, 10, DateTime(2030, 1, 7, 12, 0, 1)},
      // Bought energy past the maximum is no business of the clock's.
      {"overfull", 48, DateTime(2030, 1, 7, 11, 0, 0), 1, 48, DateTime(2030, 1, 7, 11, 0, 0)},
      // Due since the earliest date (a refill skipped as far as it goes): the refills owed outnumber any count.
      {"since the earliest date", 10, DateTime::Min(), 5, kMax, DateTime::Min()},
  };
  for (const Case& c : cases) {
    const EnergyRules::CatchUp result =
        EnergyRules::CatchUpEnergy(c.count, kMax, c.due, kNoon, kPeriod, c.amountPerRefill);
    EXPECT_EQ(result.count, c.expectedCount) << c.name;
    EXPECT_EQ(result.due, c.expectedDue) << c.name;
  }
}

TEST(EnergyRules, SpendingFromFullStartsTheRefillAndNeverGoesBelowZero) {
  const DateTime running(2030, 1, 7, 12, 1, 0);
  const EnergyRules::Spent fromFull = EnergyRules::Spend(kMax, 5, kMax, kNoon, kNoon, kPeriod);
  EXPECT_EQ(fromFull.count, 35);
  EXPECT_EQ(fromFull.due, DateTime(2030, 1, 7, 12, 2, 0));
  // A second spend before the refill keeps the date running.
  EXPECT_EQ(EnergyRules::Spend(35, 5, kMax, running, kNoon, kPeriod).due, running);
  // From past the maximum down below it counts as spending from full.
  EXPECT_EQ(EnergyRules::Spend(43, 5, kMax, running, kNoon, kPeriod).due, DateTime(2030, 1, 7, 12, 2, 0));
  EXPECT_EQ(EnergyRules::Spend(48, 5, kMax, running, kNoon, kPeriod).due, running);
  EXPECT_EQ(EnergyRules::Spend(3, 5, kMax, running, kNoon, kPeriod).count, 0);
}

TEST(EnergyRules, OnlyBoughtEnergyGoesPastTheMaximum) {
  EXPECT_EQ(EnergyRules::Add(38, 10, kMax, true), 48);
  EXPECT_EQ(EnergyRules::Add(38, 10, kMax, false), kMax);
  EXPECT_EQ(EnergyRules::Add(48, 1, kMax, false), kMax);
  EXPECT_EQ(EnergyRules::Add(10, -15, kMax, false), -5);
}

TEST(EnergyRules, ANewSaveStartsFullWithTheWholeDaysTopUps) {
  EnergyData fresh;
  fresh.currentAttemptsUsedToRefillEnergyByRV = 2;
  const EnergyData filled = EnergyRules::FirstRunFill(fresh, kMax, kNoon);
  EXPECT_EQ(filled.currentEnergyCount, kMax);
  EXPECT_EQ(filled.dateOfNextEnergyRefill, kNoon);
  EXPECT_EQ(filled.dateOfNextDailyAttemptsEnergyRefill, DateTime(2030, 1, 8));
  EXPECT_EQ(filled.currentAttemptsUsedToRefillEnergyByRV, 0);
  // Only once: an empty tank is not a new save.
  EnergyData empty = filled;
  empty.currentEnergyCount = 0;
  EXPECT_EQ(EnergyRules::FirstRunFill(empty, kMax, kNoon).currentEnergyCount, 0);
}

TEST(EnergyRules, TheDaysCoinTopUpsGetDearerAndStopAtTheirLastPrice) {
  const std::vector<int> costs = {150, 300, 600};
  const int expected[] = {150, 300, 600, 600};
  for (int used = 0; used <= 3; ++used) {
    const int remaining = EnergyRules::RemainingByCoins(costs, used);
    EXPECT_EQ(remaining, 3 - used);
    EXPECT_EQ(EnergyRules::NextCoinRefillCost(costs, remaining), expected[used]) << used;
  }
  EXPECT_EQ(EnergyRules::RemainingByCoins(costs, 5), 0);
  // No prices means no coin top-ups, not a price read from past the list.
  EXPECT_EQ(EnergyRules::RemainingByCoins({}, 0), 0);
  EXPECT_EQ(EnergyRules::NextCoinRefillCost({}, 0), 0);
  EXPECT_EQ(EnergyRules::RemainingByRV(2, 1), 1);
  EXPECT_EQ(EnergyRules::RemainingByRV(2, 3), 0);
  EXPECT_TRUE(EnergyRules::IsDailyResetDue(DateTime(2030, 1, 8), DateTime(2030, 1, 8)));
  EXPECT_FALSE(EnergyRules::IsDailyResetDue(DateTime(2030, 1, 8), DateTime(2030, 1, 7)));
}

TEST(EnergyRules, FlyInsLandOnTheTopBarFirstAndNeverInsideThePopup) {
  using P = EnergyButtonPlacementType;
  EXPECT_EQ(EnergyRules::PickFlyInTarget({P::BuyMoreEnergyPopup, P::LevelFailed, P::InnerShop}), 2);
  EXPECT_EQ(EnergyRules::PickFlyInTarget({P::LevelFailed, P::BuyMoreEnergyPopup, P::Inventory}), 2);
  EXPECT_EQ(EnergyRules::PickFlyInTarget({P::BuyMoreEnergyPopup, P::LevelFailed}), 1);
  EXPECT_EQ(EnergyRules::PickFlyInTarget({P::BuyMoreEnergyPopup}), -1);
  EXPECT_EQ(EnergyRules::PickFlyInTarget({}), -1);
}

}  // namespace
}  // namespace popcomb
