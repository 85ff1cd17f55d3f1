#include "shooting/collector_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(CollectorRules, ASliderTurnsAtEitherLimitAndKeepsItsWayBetween) {
  struct Case {
    float x, direction, expectedX, expectedDirection;
  };
  // One step of 0.02 s at speed 1 against limits of +-1.5.
  for (const Case& c : {Case{0, 1, 0.02F, 1}, Case{1.49F, 1, 1.51F, -1}, Case{-1.49F, -1, -1.51F, 1},
                        Case{1.6F, -1, 1.58F, -1}, Case{1.0F, -1, 0.98F, -1}}) {
    const SlideStep step = SlideOneStep(c.x, c.direction, 0.02F, 1, 1.5F);
    EXPECT_NEAR(step.x, c.expectedX, 1e-5F) << c.x;
    EXPECT_EQ(step.direction, c.expectedDirection) << c.x;
  }
}

TEST(CollectorRules, TheBigCupTurnsBackEarlierByItsWiderHalf) {
  EXPECT_FLOAT_EQ(SlideLimit(2.52F, 2), 1.52F);
  EXPECT_FLOAT_EQ(SlideLimit(2.52F, 2 * 1.2F), 2.52F - 1.2F);
}

TEST(CollectorRules, CopiesFallWithinTheBlockABodyRadiusInsideEachEdge) {
  const Vec2 bounds = MultiplierCopyBounds(2, 0.25F);
  EXPECT_FLOAT_EQ(bounds.x, -0.625F);
  EXPECT_FLOAT_EQ(bounds.y, 0.625F);
  // Even copies go left, odd right; the widest spread is held at the bounds.
  EXPECT_FLOAT_EQ(MultiplierCopyX(1, 0, 0.3F, bounds), 0.7F);
  EXPECT_FLOAT_EQ(MultiplierCopyX(1, 1, 0.3F, bounds), 1.3F);
  EXPECT_FLOAT_EQ(MultiplierCopyX(1, 2, 1, bounds), 0.375F);
  EXPECT_FLOAT_EQ(MultiplierCopyX(1, 3, 1, bounds), 1.625F);
}

TEST(CollectorRules, AUsedBlockStaysOnlyAloneUnpausedAndWithinItsChance) {
  struct Case {
    float draw, factor;
    int value;
    bool isPause;
    int shown;
    bool isKept;
  };
  for (const Case& c : {
           Case{0.75F, 1.5F, 2, false, 1, true},  // an x2 block stays with chance 0.75
           Case{0.76F, 1.5F, 2, false, 1, false}, Case{0.71F, 1.4F, 2, false, 1, false},  // then 0.70
           Case{0.5F, 1.5F, 3, false, 1, true},                                           // an x3 block with 0.5
           Case{0.51F, 1.5F, 3, false, 1, false}, Case{0.0F, 1.5F, 2, true, 1, false},    // pausing blocks never stay
           Case{0.0F, 1.5F, 2, false, 2, false},  // nor do blocks shown in pairs
       }) {
    EXPECT_EQ(IsUsedMultiplierKept(c.draw, c.factor, c.value, c.isPause, c.shown), c.isKept)
        << c.draw << " " << c.factor << " " << c.value;
  }
}

}  // namespace
}  // namespace popcomb
