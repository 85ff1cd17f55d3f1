// The theme a level wears, the order of the theme records, and which walls take the mini-wall material.
#include <gtest/gtest.h>

#include "grid/themes_manager.h"
#include "grid/zoning_lock_manager.h"

namespace popcomb {
namespace {

TEST(Themes, IndexFollowsTheLevelNumberAndWrapsAround) {
  struct Case {
    int level, perTheme, themes, index;
  };
  const Case cases[] = {
      {1, 20, 6, 0},
      {20, 20, 6, 0},
      {21, 20, 6, 1},
      {101, 20, 6, 5},
      {120, 20, 6, 5},
      {121, 20, 6, 0},
      {61, 20, 3, 0},
      {41, 20, 3, 2},
      // A zero or negative step takes the first theme; no themes give none.
      {50, 0, 6, 0},
      {50, -1, 6, 0},
      {1, 20, 0, -1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ThemeIndexAtLevel(test.level, test.perTheme, test.themes), test.index)
        << "level " << test.level << ", " << test.perTheme << " a theme, " << test.themes << " themes";
  }
}

TEST(Themes, RecordsAreOrderedByTheNumberBeforeTheFirstSpace) {
  EXPECT_EQ(ThemeOrderOfName("3 Candy"), 3);
  EXPECT_EQ(ThemeOrderOfName("12 Deep Sea"), 12);
  EXPECT_EQ(ThemeOrderOfName("Candy"), std::nullopt);
  EXPECT_EQ(ThemeOrderOfName("3b Candy"), std::nullopt);
}

TEST(Themes, MiniWallsAreNamedSoCaseAndAll) {
  EXPECT_TRUE(IsMiniWallName("Mini Left Wall"));
  EXPECT_TRUE(IsMiniWallName("LeftMiniWall"));
  EXPECT_FALSE(IsMiniWallName("mini left wall"));
  EXPECT_FALSE(IsMiniWallName("Left Wall"));
}

TEST(ZoneLock, CountIsAShareOfTheZonesBubblesPlusTheExtra) {
  EXPECT_EQ(ZoningLockCount(40, 57, 3), 25);
  EXPECT_EQ(ZoningLockCount(40, 57, 100), 122);
  EXPECT_EQ(ZoningLockCount(30, 0, 0), 0);
}

}  // namespace
}  // namespace popcomb
