/*
 * Samples the easing functions and the keyed curve at chosen points and compares them with values
 * worked out by hand. Eased maps a share of the run to a share of the change, with an optional
 * strength or count for some eases. A Curve is built from keys of time, value and slope.
 */
#include "engine/motion/ease.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on Flash being the last enumerator and on the values having no gaps; an ease added
  // after it would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << "ease " << i;
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6) << "ease " << i;
    // Time outside the run counts as its ends.
    EXPECT_NEAR(Eased(ease, -1), 0, 1e-6) << "ease " << i;
    EXPECT_NEAR(Eased(ease, 2), 1, 1e-6) << "ease " << i;
  }
}

TEST(EaseTest, ShapesInTheMiddle) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Some of the sums: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InExpo at 0.5 is 2^-5 = 0.03125,
  // OutSine at 1/3 is the sine of 30 degrees, and InBounce at 0.5 is 1 - 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.3F, 0.3F},         {Ease::InQuad, 0.5F, 0.25F},       {Ease::OutQuad, 0.5F, 0.75F},
      {Ease::InOutQuad, 0.25F, 0.125F},   {Ease::InCubic, 0.5F, 0.125F},     {Ease::OutCubic, 0.5F, 0.875F},
      {Ease::InOutCubic, 0.5F, 0.5F},     {Ease::InQuint, 0.5F, 0.03125F},   {Ease::OutSine, 1.0F / 3, 0.5F},
      {Ease::InOutSine, 0.5F, 0.5F},      {Ease::InExpo, 0.5F, 0.03125F},    {Ease::OutCirc, 0.5F, 0.8660254F},
      {Ease::OutBounce, 0.5F, 0.765625F}, {Ease::InBounce, 0.5F, 0.234375F}, {Ease::InOutElastic, 0.5F, 0.5F},
      {Ease::Flash, 0.5F, 0.5F},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-5) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, BackOvershootsByItsStrengthAndFlashCountsHalves) {
  float lowest = 1;
  float highest = 0;
  for (int i = 0; i <= 100; ++i) {
    lowest = std::min(lowest, Eased(Ease::InBack, i / 100.0F));
    highest = std::max(highest, Eased(Ease::OutBack, i / 100.0F));
  }
  EXPECT_LT(lowest, -0.05F);
  EXPECT_GT(highest, 1.05F);
  // Without overshoot the back eases are cubic.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.4F, 0), Eased(Ease::OutCubic, 0.4F), 1e-6);

  // Two half-flashes go there and back; three end there.
  EXPECT_NEAR(Eased(Ease::Flash, 0.5F, 2), 1, 1e-6);
  EXPECT_NEAR(Eased(Ease::Flash, 1, 2), 0, 1e-6);
  // Halfway through three half-flashes is 1.5 of them: there once, and half of the way back.
  EXPECT_NEAR(Eased(Ease::Flash, 0.5F, 3), 0.5F, 1e-6);
  EXPECT_NEAR(Eased(Ease::Flash, 1, 3), 1, 1e-6);
}

TEST(CurveTest, PassesThroughItsKeysWithTheirSlopesAndIsLevelOutside) {
  const Curve flat{{0, 0, 0}, {1, 1, 0}};
  EXPECT_FLOAT_EQ(flat.At(-1), 0);
  EXPECT_FLOAT_EQ(flat.At(0), 0);
  EXPECT_FLOAT_EQ(flat.At(0.5F), 0.5F);
  // With level slopes the segment is 3t^2 - 2t^3, here 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(flat.At(0.25F), 0.15625F);
  EXPECT_FLOAT_EQ(flat.At(1), 1);
  EXPECT_FLOAT_EQ(flat.At(3), 1);

  const Curve line = Curve::Line(2, 6);
  EXPECT_FLOAT_EQ(line.At(0.25F), 3);

  const Curve hill{{0, 0, 4}, {0.5F, 1, 0}, {2, 0, 0}};
  EXPECT_FLOAT_EQ(hill.At(0.5F), 1);
  EXPECT_LT(hill.At(1.25F), 1);
  EXPECT_GT(hill.At(1.25F), 0);
  // Slopes count per unit of time, not per segment: the first segment is only 0.5 long, yet it
  // sets off at 4.
  EXPECT_NEAR((hill.At(0.001F) - hill.At(0)) / 0.001F, 4, 0.05F);

  EXPECT_FLOAT_EQ(Curve().At(0.5F), 0);
  // A single key gives its value even before its own time.
  EXPECT_FLOAT_EQ((Curve{{1, 7, 3}}).At(0), 7);
}

}  // namespace
}  // namespace popcomb
