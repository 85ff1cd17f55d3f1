/*
 * Checks the rules by which a soak run decides that something is wrong, first on made-up data and
 * then in play. The growth and error tests feed GrowthFault and ErrorJudge fixed input; the seeded
 * runs then put RunSoak through short sessions and fail on the fault it reports.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/engine_test.h"
#include "tools/soak/soak_checks.h"
#include "tools/soak/soak_run.h"

namespace popcomb {
namespace {

struct GrowthCase {
  const char* name;
  std::vector<double> samples;
  bool isFault;
};

TEST(SoakGrowth, OnlyASteadyRisePastTheMarginAfterTheWarmUpIsALeak) {
  // The first two samples are left out: in the steady leak 104, 108, 112, 116 rise three times
  // running, by 12, past the margin of 10. A rise from 100 to 108 stays within it, and a dip
  // starts the count of rises again.
  const GrowthLimit limit{.warmUp = 2, .rises = 3, .margin = 10};
  const GrowthCase cases[] = {
      {"flat", {100, 100, 100, 100, 100, 100, 100}, false},
      {"steady leak", {100, 100, 104, 108, 112, 116}, true},
      {"too few to tell", {100, 100, 110, 120, 130}, false},
      {"the warm-up climbs, then it settles", {10, 60, 100, 101, 100, 101, 100}, false},
      {"one step up, then flat", {100, 100, 100, 150, 150, 150, 150}, false},
      {"rising, but within the margin", {100, 100, 100, 102, 104, 106, 108}, false},
      {"a dip breaks the run of rises", {100, 100, 104, 120, 115, 130, 140}, false},
      {"the rise goes on after a dip", {100, 100, 104, 90, 104, 108, 112}, true},
  };
  for (const GrowthCase& each : cases) {
    EXPECT_EQ(GrowthFault("objects", each.samples, limit).has_value(), each.isFault) << each.name;
  }
}

TEST(SoakErrors, OnlyTheCheatsOwnErrorIsExcused) {
  ErrorJudge judge;
  EXPECT_FALSE(judge.IsFault(Log::Level::Warning, "a warning"));
  EXPECT_TRUE(judge.IsFault(Log::Level::Error, "something broke"));
  // The order matters, as one judge hears all the lines: this one, no fault itself, comes before
  // the error that is excused.
  EXPECT_FALSE(judge.IsFault(Log::Level::Info, "CREATING ERROR START"));
  EXPECT_FALSE(judge.IsFault(Log::Level::Error, "Empty reference"));
  EXPECT_TRUE(judge.IsFault(Log::Level::Error, "something else broke"));
}

// A short run of random play for each seed: from each of the four saves, under the default remote file and under
// random switches. `make soak` plays longer.
class SoakRun : public testing::TestWithParam<unsigned> {};

TEST_P(SoakRun, FindsNoFault) {
  const TempFolder folder;
  const SoakReport report = RunSoak({.seed = GetParam(), .minutes = 0.75, .folder = folder.Path()});
  EXPECT_FALSE(report.fault) << Summary(report) << "\n" << report.fault.value_or("");
  // A run that got stuck might report no fault either, so it must also show enough actions and at
  // least one home check.
  EXPECT_GT(report.actions, 20) << Summary(report);
  EXPECT_GT(report.homeChecks, 0) << Summary(report);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakRun, testing::Values(1U, 3U, 5U, 13U, 14U, 15U));

}  // namespace
}  // namespace popcomb
