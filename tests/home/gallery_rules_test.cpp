// How collected bubbles are poured into a painting: the drops' targets, what is carried on, and the video offer.
#include "home/gallery_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// Reduces a plan to its drop targets so a whole pour compares as one vector; isLast and overflow
// are left out and need checks of their own.
std::vector<int> Targets(const GalleryPour& pour) {
  std::vector<int> targets;
  for (const GalleryDrop& drop : pour.drops) targets.push_back(drop.target);
  return targets;
}

// Targets are running totals, not amounts per drop. Twelve drops of 100 / 12 = 8 would end at 96,
// so the last one goes from 88 straight to 100.
TEST(GalleryRules, AHundredIntoAFreshPaintingFliesTwelveDropsEndingAtTheTotal) {
  const GalleryPour pour = PlanGalleryPour(100, 800, 800, false);
  // Asserted rather than expected, because back() on an empty vector further down would be
  // undefined.
  ASSERT_EQ(pour.drops.size(), 12U);
  for (size_t i = 0; i + 1 < pour.drops.size(); ++i) {
    EXPECT_EQ(pour.drops[i].target, static_cast<int>(8 * (i + 1)));
    EXPECT_FALSE(pour.drops[i].isLast);
  }
  EXPECT_EQ(pour.drops.back().target, 100);
  EXPECT_TRUE(pour.drops.back().isLast);
  EXPECT_EQ(pour.overflow, 0);
}

TEST(GalleryRules, APaintingThatFillsEarlyStopsAtItsNeedAndCarriesEverythingElse) {
  // 10 short, 100 arrive: the second drop would reach 806; it stops at 800 and the other 90 wait.
  const GalleryPour pour = PlanGalleryPour(100, 10, 800, false);
  EXPECT_EQ(Targets(pour), (std::vector<int>{798, 800}));
  EXPECT_TRUE(pour.drops.back().isLast);
  EXPECT_EQ(pour.overflow, 90);
}

TEST(GalleryRules, AFewBubblesStillFlyOneDropThatCanCompleteThePainting) {
  struct Case {
    int bubbles, remaining;
    std::vector<int> targets;
    int overflow;
  };
  // The painting starts at 800 minus what remains: 5 into 3 starts at 797, fills at 800 and leaves
  // 2 over, while 7 into 7 starts at 793 and fits exactly.
  const Case cases[] = {
      {5, 800, {5}, 0},
      {5, 3, {800}, 2},
      {7, 7, {800}, 0},
  };
  for (const Case& c : cases) {
    const GalleryPour pour = PlanGalleryPour(c.bubbles, c.remaining, 800, false);
    EXPECT_EQ(Targets(pour), c.targets) << c.bubbles << " into " << c.remaining;
    EXPECT_TRUE(pour.drops.back().isLast);
    EXPECT_EQ(pour.overflow, c.overflow) << c.bubbles << " into " << c.remaining;
  }
}

TEST(GalleryRules, TheOneDropModeFinishesThePaintingAtOnce) {
  const GalleryPour pour = PlanGalleryPour(37, 37, 800, true);
  EXPECT_EQ(Targets(pour), (std::vector<int>{800}));
  EXPECT_EQ(pour.overflow, 0);
  // No bubbles means no drops at all, so there is no last drop to wait for.
  EXPECT_TRUE(PlanGalleryPour(0, 800, 800, false).drops.empty());
}

TEST(GalleryRules, TheOfferNeedsTheRollThreeQuartersAndAPaintingBeforeTheEnd) {
  GalleryOfferState base;
  base.percentage = 50;
  base.currentIndex = 1;
  base.paintingCount = 4;
  base.savedListLength = 4;
  base.remaining = 200;
  EXPECT_TRUE(ShouldOfferCompletePaint(base));
  struct Case {
    // Lambdas without captures convert to this plain function pointer. Each row changes one field
    // of an offer that passes, so a refusal can only come from that field.
    const char* name;
    void (*change)(GalleryOfferState&);
  };
  // The limits sit right beside the base values: 200 remaining passes and 201 does not. With four
  // paintings, index 3 is already the end marker, and a saved list of 2 makes index 1 its last
  // entry.
  const Case refused[] = {
      {"roll above the chance", [](GalleryOfferState& s) { s.roll = 51; }},
      {"under three quarters", [](GalleryOfferState& s) { s.remaining = 201; }},
      {"the end marker", [](GalleryOfferState& s) { s.currentIndex = 3; }},
      {"the saved list's last entry", [](GalleryOfferState& s) { s.savedListLength = 2; }},
  };
  for (const Case& c : refused) {
    GalleryOfferState s = base;
    c.change(s);
    EXPECT_FALSE(ShouldOfferCompletePaint(s)) << c.name;
  }
  int shown = 0;
  for (int roll = 0; roll < 100; ++roll) {
    GalleryOfferState s = base;
    s.roll = roll;
    shown += ShouldOfferCompletePaint(s) ? 1 : 0;
  }
  // A roll equal to the percentage still passes, so rolls 0 to 50 make 51.
  EXPECT_EQ(shown, 51);
}

// The second argument is how many paintings are already saved; needs from that index on are
// returned in order. A saved list longer than the needs, 3 against 1, gives nothing.
TEST(GalleryRules, OnlyPaintingsBeyondTheSavedListAreRegistered) {
  EXPECT_EQ(MissingGalleryNeeds({800, 800, 600}, 1), (std::vector<int>{800, 600}));
  EXPECT_TRUE(MissingGalleryNeeds({800, 800}, 2).empty());
  EXPECT_TRUE(MissingGalleryNeeds({800}, 3).empty());
}

}  // namespace
}  // namespace popcomb
