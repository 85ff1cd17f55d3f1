/*
 * Checks two fever rules as plain functions: FeverTrails maps a bounce count to a pair of trail
 * values, and FeverAfterShot takes the running count after a shot and returns the count to keep
 * and whether the fever fires.
 */
#include "play/fever_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

constexpr int kMax = 6;

TEST(FeverRules, TheFirstTrailGrowsWithTheSquareUntilTheFeverIsDueThenOnlyTheSecondBurns) {
  EXPECT_EQ(FeverTrails(0, kMax).first, 0);
  EXPECT_EQ(FeverTrails(3, kMax).first, 9);
  EXPECT_EQ(FeverTrails(5, kMax).first, 25);
  EXPECT_EQ(FeverTrails(5, kMax).second, 0);
  EXPECT_EQ(FeverTrails(6, kMax).first, 0);
  EXPECT_EQ(FeverTrails(6, kMax).second, 5);
}

TEST(FeverRules, BouncesOfSeveralPoppingShotsAddUpToTheFever) {
  int bounces = 0;
  // Three popping shots with two bounces each: the count carries over, the third fires.
  for (int shot = 0; shot < 3; ++shot) {
    // FeverAfterShot gets the total, not the shot's own bounces: 2, 4, then 6, which reaches kMax
    // and comes back as 0.
    bounces += 2;
    const FeverShotResult result = FeverAfterShot(bounces, true, true, kMax);
    EXPECT_EQ(result.isFever, shot == 2) << shot;
    bounces = result.bounces;
  }
  EXPECT_EQ(bounces, 0);
}

TEST(FeverRules, AStraightShotOrAShotThatPopsNothingResetsTheCount) {
  struct Case {
    int bounces;
    bool isBallBounced, isCorrect;
    FeverShotResult expected;
  };
  // A straight shot drops even a full count of 6 without a fever, while 7 shows that a count past
  // kMax still fires.
  for (const Case& c :
       {Case{5, false, true, {0, false}}, Case{5, true, false, {0, false}}, Case{6, false, true, {0, false}},
        Case{4, true, true, {4, false}}, Case{7, true, true, {0, true}}}) {
    const FeverShotResult result = FeverAfterShot(c.bounces, c.isBallBounced, c.isCorrect, kMax);
    EXPECT_EQ(result.bounces, c.expected.bounces) << c.bounces << c.isBallBounced << c.isCorrect;
    EXPECT_EQ(result.isFever, c.expected.isFever) << c.bounces << c.isBallBounced << c.isCorrect;
  }
}

}  // namespace
}  // namespace popcomb
