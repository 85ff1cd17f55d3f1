// A short kill run: the real game killed at random moments of play, purchases and claims, and started again on
// the same folder each time. The long run is `make kills`.
#include "tools/kills/kill_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(KillRun, TheGameAlwaysStartsAgainWithItsLevelAndNoPurchaseHalfStored) {
  const KillRunReport report = RunKills({.seed = 2, .kills = 12});
  EXPECT_THAT(report.faults, testing::IsEmpty());
  EXPECT_EQ(report.kills, 12);
  EXPECT_GT(report.starts, report.kills) << "some rounds close the game as its window does";
  EXPECT_GT(report.levelsWon, 2) << "the kills came before the game was played";
  EXPECT_GT(report.purchasesCut, 0) << "no kill fell inside a purchase";
}

}  // namespace
}  // namespace popcomb
