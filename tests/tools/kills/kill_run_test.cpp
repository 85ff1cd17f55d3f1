// A short kill run: the real game killed at random moments of play, purchases and claims, and started again on
// the same folder each time. The long run is `make kills`.
#include "tools/kills/kill_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/paths.h"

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

// With the energy system on, the home tab plays by energy and packs give energy in place of infinite lives.
TEST(KillRun, WithEnergyOnTheGamePlaysAndPacksAreWhole) {
  const KillRunReport report =
      RunKills({.seed = 43, .kills = 6, .remoteFile = Paths::Content() + "/remote/energy_on.json"});
  EXPECT_THAT(report.faults, testing::IsEmpty());
  EXPECT_GT(report.levelsWon, 2);
  EXPECT_GT(report.purchases, 0);
}

}  // namespace
}  // namespace popcomb
