// The saga map's rules: each level's difficulty, the gift of every tenth level, how each stage looks around the
// current level, the theme backdrops and the race flags.
#include "home/saga_map_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace popcomb {
namespace {

using T = LevelDifficultyTypes;

// The lists the game ships, and one level listed in both.
const LevelsDifficulty kLists{.hard = {15, 25, 28, 37, 99, 101}, .superHard = {33, 42, 99, 120}};

// Level 99 is in both lists and comes out hard, so the hard list wins. From 102 on only level % 20
// counts: 5, 8, 17 and 19 are hard, 2 and 13 super hard. That is why 120, though listed as super
// hard, is normal.
TEST(SagaLevelType, TheListsHoldBelow102AndThePatternFromThere) {
  const std::pair<int, T> cases[] = {
      {14, T::Normal},  {15, T::Hard},    {33, T::SuperHard},  {99, T::Hard},       {101, T::Hard}, {102, T::SuperHard},
      {103, T::Normal}, {105, T::Hard},   {108, T::Hard},      {113, T::SuperHard}, {117, T::Hard}, {119, T::Hard},
      {120, T::Normal}, {121, T::Normal}, {122, T::SuperHard}, {125, T::Hard},
  };
  for (const auto& [level, type] : cases) EXPECT_EQ(SagaLevelType(kLists, level), type) << level;
  // Covers every remainder of 20 except 2, which is super hard and would need its own exclusion if
  // the range grew to 102 or 122.
  for (int level = 103; level <= 121; ++level) {
    const int place = level % 20;
    if (place != 5 && place != 8 && place != 13 && place != 17 && place != 19) {
      EXPECT_EQ(SagaLevelType(kLists, level), T::Normal) << level;
    }
  }
}

// The art flags are independent, so 99 sets both where SagaLevelType has to choose one. The
// pattern adds to the lists here: 105 is in neither, yet wears the hard art because 105 % 20 is 5.
TEST(SagaLevelType, AStageMayWearBothPiecesOfArtAndTheListsCountPast101) {
  EXPECT_TRUE(SagaStageHardArt(kLists, 99).hard);
  EXPECT_TRUE(SagaStageHardArt(kLists, 99).superHard);
  // 120 is listed as super hard, though the pattern makes it a normal level.
  EXPECT_TRUE(SagaStageHardArt(kLists, 120).superHard);
  EXPECT_EQ(SagaLevelType(kLists, 120), T::Normal);
  EXPECT_TRUE(SagaStageHardArt(kLists, 105).hard);
  EXPECT_FALSE(SagaStageHardArt(kLists, 105).superHard);
  EXPECT_FALSE(SagaStageHardArt(kLists, 14).hard || SagaStageHardArt(kLists, 14).superHard);
}

TEST(SagaGift, TheBoxOpensOncePerTenthLevelUntilALevelBetweenComes) {
  struct Step {
    int level;
    bool isOpen;
  };
  // The key as the map leaves it after each build.
  int gotGift = 0;
  // The order of the rows matters, as each check gets the key the one before it returned. Level 20
  // opens once and sets the key, 21 clears it, and so 30 can open in turn.
  const Step road[] = {{20, true}, {20, false}, {20, false}, {21, false}, {29, false}, {30, true}, {30, false}};
  for (const Step& step : road) {
    const SagaGiftCheck check = CheckSagaGift(step.level, gotGift);
    EXPECT_EQ(check.isOpenGift, step.isOpen) << step.level;
    gotGift = check.gotGift;
  }
  // A level between tenths clears a set key; if it stayed set, the box of the next tenth level
  // would not open.
  EXPECT_EQ(CheckSagaGift(25, 1).gotGift, 0);
}

TEST(SagaStageLook, StagesAroundTheCurrentLevel) {
  // Attempts are keyed by distance back from the level just passed: at level 10, key 0 is stage 9,
  // key 1 is stage 8 and key 2 is stage 7. Stage 7 took 3 attempts and so gets no badge. at()
  // throws for any other distance, so asking about a stage outside these fails the test.
  const std::map<int, int> attempts{{0, 1}, {1, 1}, {2, 3}};
  const auto past = [&attempts](int d) { return attempts.at(d); };
  struct Case {
    int stage;
    int level;
    SagaStageKind kind;
    bool isGift;
    bool isFirstTry;
    bool isAnimatedBadge;
    bool isAnimatedTrack;
  };
  // The stage just passed gets the animated badge in place of the still one, and its track
  // animates even where badges are off, as stage 7 at level 8 shows. A tenth stage carries a gift
  // only while it lies ahead: 10 has one at level 1 but none at level 10.
  const Case cases[] = {
      {0, 1, SagaStageKind::Blank, false, false, false, false},
      {-2, 1, SagaStageKind::Blank, false, false, false, false},
      {1, 1, SagaStageKind::Current, false, false, false, false},
      {10, 1, SagaStageKind::Next, true, false, false, false},
      {10, 10, SagaStageKind::Current, false, false, false, false},
      {9, 10, SagaStageKind::Passed, false, false, true, true},
      {8, 10, SagaStageKind::Passed, false, true, false, false},
      {7, 10, SagaStageKind::Passed, false, false, false, false},
      {20, 10, SagaStageKind::Next, true, false, false, false},
      // Up to level 8 no badge shows, whatever the attempts.
      {7, 8, SagaStageKind::Passed, false, false, false, true},
      {6, 8, SagaStageKind::Passed, false, false, false, false},
  };
  for (const Case& c : cases) {
    const SagaStageLook look = SagaStageLookOf(c.stage, c.level, past);
    EXPECT_EQ(look.kind, c.kind) << c.stage << " at " << c.level;
    EXPECT_EQ(look.isGift, c.isGift) << c.stage << " at " << c.level;
    EXPECT_EQ(look.isFirstTry, c.isFirstTry) << c.stage << " at " << c.level;
    EXPECT_EQ(look.isFirstTryAnimated, c.isAnimatedBadge) << c.stage << " at " << c.level;
    EXPECT_EQ(look.isLoadingAnimated, c.isAnimatedTrack) << c.stage << " at " << c.level;
  }
}

TEST(SagaTheme, BackdropsStartWhereAThemeBegins) {
  struct Case {
    int stage;
    bool isFirst;
    int perTheme;
    bool hasTheme;
  };
  // With 20 stages per theme, themes begin at 21 and 41, where stage - 1 divides evenly. The first
  // stage shown gets a backdrop wherever it falls, but stages below 1 never do. A size of 0 cannot
  // be used as a divisor; stage 1 still has its theme then, and 21 has none.
  const Case cases[] = {
      {7, true, 20, true},   {21, false, 20, true}, {41, false, 20, true}, {22, false, 20, false}, {1, false, 0, true},
      {21, false, 0, false}, {13, false, -1, true}, {0, true, 20, false},  {-1, false, -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SagaStageHasTheme(c.stage, c.isFirst, c.perTheme), c.hasTheme) << c.stage << " / " << c.perTheme;
  }
}

// The arguments are the stage, the race's first level and its length. A race of 14 from level 12
// ends on 12 + 14 - 1 = 25, so 24 carries no flag.
TEST(SagaRace, TheFlagsStandOnTheRacesFirstAndLastLevels) {
  EXPECT_TRUE(SagaRaceFlagsOf(12, 12, 14).isStart);
  EXPECT_FALSE(SagaRaceFlagsOf(12, 12, 14).isEnd);
  EXPECT_TRUE(SagaRaceFlagsOf(25, 12, 14).isEnd);
  EXPECT_FALSE(SagaRaceFlagsOf(24, 12, 14).isEnd || SagaRaceFlagsOf(24, 12, 14).isStart);
}

}  // namespace
}  // namespace popcomb
