// The kinds' numbers are the level-file format; the named sets and the hex steps are what the grid builds on.
#include "levels/bubble_type.h"

#include <gtest/gtest.h>

#include "levels/grid_vocabulary.h"

namespace popcomb {
namespace {

using enum BubbleType;

// The checks run from number to name. A kind inserted in the middle of the enum would move every
// later number, and stored tiles holding those numbers would turn into other bubbles.
TEST(BubbleTypeTest, EveryKindKeepsItsNumberInStoredLevels) {
  // The position in this list is the expected number: RED stands at index 1, DUMMY at 7,
  // UNBREAKABLE at 37. Keep the order, and put a new kind at the end.
  const char* const names[] = {"EMPTY",
                               "RED",
                               "BLUE",
                               "GREEN",
                               "YELLOW",
                               "BLACK",
                               "CYAN",
                               "DUMMY",
                               "BOMB",
                               "FIREBALL",
                               "STEELBALL",
                               "RED_LOCK",
                               "BLUE_LOCK",
                               "GREEN_LOCK",
                               "YELLOW_LOCK",
                               "BLACK_LOCK",
                               "CYAN_LOCK",
                               "RED_BLACK",
                               "RED_BLACK_LOCK",
                               "BLUE_CYAN",
                               "BLUE_CYAN_LOCK",
                               "YELLOW_GREEN",
                               "YELLOW_GREEN_LOCK",
                               "BLUE_GREEN",
                               "BLUE_GREEN_LOCK",
                               "BLUE_YELLOW",
                               "BLUE_YELLOW_LOCK",
                               "RED_YELLOW",
                               "RED_YELLOW_LOCK",
                               "RED_GREEN",
                               "RED_GREEN_LOCK",
                               "YELLOW_CYAN",
                               "YELLOW_CYAN_LOCK",
                               "RED_CYAN",
                               "RED_CYAN_LOCK",
                               "BLUE_RED",
                               "BLUE_RED_LOCK",
                               "UNBREAKABLE",
                               "ROTATOR_CENTER",
                               "BLACK_BLUE",
                               "BLACK_GREEN",
                               "BLACK_YELLOW",
                               "BLACK_CYAN",
                               "GREEN_CYAN",
                               "MINI_BOMB",
                               "CLONE",
                               "LINE_BURST",
                               "FIRE_ARROW",
                               "STEREO_BOLT",
                               "SPARKLING_BLAST",
                               "MAGIC_BEAM",
                               "SHOOTING_STAR",
                               "NERO_ORB",
                               "RANDOM_COLOR"};
  // Must come before the loop and must be an ASSERT: with a name missing, the loop would read past
  // the end of the array.
  ASSERT_EQ(std::size(names), 54U);
  for (int number = 0; number < 54; ++number) {
    EXPECT_EQ(BubbleTypeName(static_cast<BubbleType>(number)), names[number]) << number;
  }
  // The loop above casts bare numbers and never mentions an enumerator, so two of them are tied to
  // their numbers here, the last kind among them.
  EXPECT_EQ(static_cast<int>(UNBREAKABLE), 37);
  EXPECT_EQ(static_cast<int>(RANDOM_COLOR), 53);
  // One step outside the range 0 to 53 on either side is unknown, and the name of an unknown
  // number is empty text.
  EXPECT_FALSE(IsKnownBubbleType(static_cast<BubbleType>(54)));
  EXPECT_FALSE(IsKnownBubbleType(static_cast<BubbleType>(-1)));
  EXPECT_EQ(BubbleTypeName(static_cast<BubbleType>(54)), "");
}

TEST(BubbleTypeTest, ATwoColourBubbleMatchesEitherColourAndAPlainOneOnlyItsOwn) {
  EXPECT_TRUE(MatchesColor(ColorsOf(BLUE_CYAN), BLUE));
  EXPECT_TRUE(MatchesColor(ColorsOf(BLUE_CYAN), CYAN));
  EXPECT_FALSE(MatchesColor(ColorsOf(BLUE_CYAN), RED));
  EXPECT_TRUE(MatchesColor(ColorsOf(RED_LOCK), RED));
  EXPECT_FALSE(MatchesColor(ColorsOf(RED), BLUE));
  // MatchesColor accepts either half, so it would not notice a swapped pair. These lines hold the
  // order, which follows the kind's name.
  EXPECT_EQ(ColorsOf(BLACK_YELLOW).first, BLACK);
  EXPECT_EQ(ColorsOf(BLACK_YELLOW).second, YELLOW);
  EXPECT_EQ(ColorsOf(BLUE_RED).first, BLUE);
  // The content rules read EMPTY from ColorsOf as "no colour here", so asking for EMPTY must not
  // count as a match on a bubble without colours.
  EXPECT_FALSE(MatchesColor(ColorsOf(UNBREAKABLE), EMPTY));
}

// Counting over the whole range catches a kind that slips into or out of a set; the single kinds
// checked beside each count show where its edge lies.
TEST(BubbleTypeTest, TheNamedSetsHoldExactlyTheirMembers) {
  int locks = 0;
  int boosters = 0;
  int balls = 0;
  // The bound is inclusive, since kLastBubbleType is itself a kind to be counted.
  for (int number = 0; number <= kLastBubbleType; ++number) {
    const auto kind = static_cast<BubbleType>(number);
    locks += IsLockBubble(kind) ? 1 : 0;
    boosters += IsBoosterBall(kind) ? 1 : 0;
    balls += IsBallKind(kind) ? 1 : 0;
  }
  // Six locks of one colour and ten of two. The pairs numbered 39 to 43 have no locked form.
  EXPECT_EQ(locks, 16);
  EXPECT_TRUE(IsLockBubble(BLUE_RED_LOCK));
  EXPECT_FALSE(IsLockBubble(BLUE_RED));
  EXPECT_EQ(boosters, 7);
  EXPECT_TRUE(IsBoosterBall(SHOOTING_STAR));
  EXPECT_EQ(balls, 6 + 7 + 1);
  EXPECT_FALSE(IsBallKind(RED_BLACK));
  EXPECT_TRUE(IsExplosiveGridBubble(FIRE_ARROW));
  // The content rules let any explosive grid bubble stand as a tile, so counting BOMB here would
  // also admit it to shipped levels.
  EXPECT_FALSE(IsExplosiveGridBubble(BOMB));
  EXPECT_TRUE(IsNonChainableBubble(CLONE));
  EXPECT_FALSE(IsNonChainableBubble(ROTATOR_CENTER));
  for (const BubbleType kind : {EMPTY, DUMMY, UNBREAKABLE, ROTATOR_CENTER, MINI_BOMB, CLONE, LINE_BURST, FIRE_ARROW}) {
    EXPECT_FALSE(IsNextColorSource(kind)) << BubbleTypeName(kind);
  }
  // Neither the lock nor the second colour rules a bubble out as a source.
  EXPECT_TRUE(IsNextColorSource(YELLOW_GREEN_LOCK));
  EXPECT_FALSE(IsStartingBallCandidate(ROTATOR_CENTER));
  EXPECT_TRUE(IsStartingBallCandidate(BOMB));
}

TEST(BubbleTypeTest, TheDummyCellIsTheLastOfAnOddRowAndEachDirectionStepsByItsRowsShift) {
  // The arguments are width, column and row. In a grid 9 wide, column 8 is the last, and it is a
  // dummy in row 1 but a real cell in row 0.
  EXPECT_TRUE(CheckIfDummyTile(9, 8, 1));
  EXPECT_FALSE(CheckIfDummyTile(9, 8, 0));
  EXPECT_FALSE(CheckIfDummyTile(9, 7, 1));

  // Two landing spots for each direction, because a diagonal step changes the column differently
  // by row. From an even row it keeps the column or lowers it by one; from an odd row it keeps it
  // or raises it by one. BOTTOM_RIGHT thus leads from (2, 4) to (3, 4), but from (3, 4) to (4, 5).
  struct Step {
    GridDirection direction;
    GridSpot fromEven;
    GridSpot fromOdd;
  };
  // From (row 2, col 4) and (row 3, col 4).
  const Step steps[] = {
      {GridDirection::RIGHT, {2, 5}, {3, 5}},       {GridDirection::BOTTOM_RIGHT, {3, 4}, {4, 5}},
      {GridDirection::BOTTOM_LEFT, {3, 3}, {4, 4}}, {GridDirection::LEFT, {2, 3}, {3, 3}},
      {GridDirection::TOP_LEFT, {1, 3}, {2, 4}},    {GridDirection::TOP_RIGHT, {1, 4}, {2, 5}},
  };
  // Both starts share column 4, so any difference between the two results comes from the row
  // alone.
  for (const Step& step : steps) {
    EXPECT_EQ(NeighbourSpot({2, 4}, step.direction), step.fromEven) << static_cast<int>(step.direction);
    EXPECT_EQ(NeighbourSpot({3, 4}, step.direction), step.fromOdd) << static_cast<int>(step.direction);
  }
  EXPECT_EQ(static_cast<int>(GridDirection::TOP_RIGHT), 5);
  // Level records may give the game mode as a number, as the content tests do with 1 for a bird
  // level, so these values cannot move freely.
  EXPECT_EQ(static_cast<int>(GameMode::LEAD_THE_GHOST), 2);
  EXPECT_EQ(static_cast<int>(LevelDifficultyTypes::SuperHard), 2);
  EXPECT_EQ(static_cast<int>(GridBubbleState::FALL), 2);
  // The name counts from one and the value from zero.
  EXPECT_EQ(static_cast<int>(InGameBooster::booster5), 4);
}

}  // namespace
}  // namespace popcomb
