/*
 * Checks that random draws repeat from their seed and keep to their ranges, first on streams of
 * their own and then on the engine's shared generator across restarts.
 */
#include "engine/core/random.h"

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  RandomStream a(42);
  RandomStream b(42);
  RandomStream other(43);
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    const uint32_t draw = a.Next();
    EXPECT_EQ(draw, b.Next());
    // Counts chance matches between neighbouring seeds; two in a hundred are let through.
    same += draw == other.Next() ? 1 : 0;
  }
  EXPECT_LT(same, 3);
  // Pinned, so that a seeded run repeats on every machine and after every change to the generator.
  RandomStream pinned(1);
  EXPECT_EQ(pinned.Next(), 1299187792U);
  EXPECT_EQ(pinned.Next(), 4267018062U);
  EXPECT_EQ(pinned.Next(), 45075422U);
  RandomStream ranged(12345);
  EXPECT_EQ(ranged.Range(0, 100), 89);
  EXPECT_EQ(ranged.Range(0, 100), 69);
}

TEST(RandomTest, IntegersExcludeTheTopAndFloatsStayWithinBothEnds) {
  RandomStream stream(7);
  bool sawBottom = false;
  for (int i = 0; i < 2000; ++i) {
    const int draw = stream.Range(3, 6);
    EXPECT_GE(draw, 3);
    EXPECT_LT(draw, 6);
    sawBottom |= draw == 3;
    const float value = stream.Range(-1.0F, 1.0F);
    EXPECT_GE(value, -1.0F);
    EXPECT_LE(value, 1.0F);
  }
  EXPECT_TRUE(sawBottom);
  EXPECT_EQ(stream.Range(5, 5), 5);
  // An empty or reversed range gives its lower argument instead of failing.
  EXPECT_EQ(stream.Range(5, 2), 5);
  EXPECT_EQ(stream.Range(2.0F, 2.0F), 2.0F);
  EXPECT_LE(glm::length(stream.InsideUnitCircle()), 1.0F);
}

using RandomRunTest = EngineTest;

TEST_F(RandomRunTest, EachRunStartsFromItsSeedAndLooksDoNotDisturbRules) {
  Restart({.seed = 9});
  const int first = Random::Range(0, 1000000);
  Restart({.seed = 9});
  // If these ten draws came from the same stream as Random::Range, the next value would be the
  // eleventh of the run and not the first.
  for (int i = 0; i < 10; ++i) Random::Looks().Next();
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

}  // namespace
}  // namespace popcomb
