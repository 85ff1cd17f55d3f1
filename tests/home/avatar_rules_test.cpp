// A profile's set-up and the look a simulated player takes from its name.
#include "home/avatar_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// A sum of 275 leaves 15 modulo 20, which is the avatar. The level moves with the player's: Bob's
// name puts him two below, so 10 gives 8 and 11 gives 9.
TEST(AvatarRules, BobLooksTheSameEveryTime) {
  const SeededLook look = SeedLook("Bob", 20, 10, 10);
  EXPECT_EQ(SeedSum("Bob"), 275);
  EXPECT_EQ(look.avatar, 15);
  EXPECT_EQ(look.frame, 8);
  EXPECT_EQ(look.level, 8);
  const SeededLook again = SeedLook("Bob", 20, 10, 10);
  EXPECT_EQ(again.avatar, look.avatar);
  EXPECT_EQ(again.frame, look.frame);
  EXPECT_EQ(SeedLook("Bob", 20, 10, 11).level, 9);
}

TEST(AvatarRules, TheLastAvatarIsNeverGivenAndShortNamesAreSafe) {
  // 'O' (79) and 'N' (78) leave 19 and 18 modulo 20; both give avatar 18.
  EXPECT_EQ(SeedLook("O", 20, 10, 10).avatar, 18);
  EXPECT_EQ(SeedLook("N", 20, 10, 10).avatar, 18);
  // The loop covers the printable characters, 32 to 126. It ends when c reaches 127, which still
  // fits a signed char, so the counter never overflows.
  for (char c = ' '; c < 127; ++c) EXPECT_LT(SeedLook(std::string(1, c), 20, 10, 10).avatar, 19);
  const SeededLook empty = SeedLook("", 20, 10, 10);
  EXPECT_EQ(empty.avatar, 0);
  EXPECT_EQ(empty.frame, 0);
  EXPECT_EQ(SeedLook("A", 20, 10, 10).frame, 0);  // 65 less 65 and a missing 0
}

TEST(AvatarRules, AnythingOutsideAsciiCountsAsOneQuestionMark) {
  // The ë takes two bytes in UTF-8 but adds a single 63, so the sum is 90 + 111 + 63 = 264.
  EXPECT_EQ(SeedSum("Zoë"), 'Z' + 'o' + '?');
  EXPECT_EQ(SeedSum("日"), '?');
}

TEST(AvatarRules, SimulatedLevelsStayWithinTwoOfThePlayerAndInsideOneToFifty) {
  const char* names[] = {"Ann", "Bob", "Cleo", "Dmitri", "Eve", "Farouk", "Gus"};
  for (const char* name : names) {
    // Two below level 1 would be -1, so the range is cut at 1 and leaves 1 to 3; at level 50 it is
    // cut from above.
    const int low = SeedLook(name, 20, 10, 1).level;
    EXPECT_GE(low, 1) << name;
    EXPECT_LE(low, 3) << name;
    const int top = SeedLook(name, 20, 10, 50).level;
    EXPECT_GE(top, 48) << name;
    EXPECT_LE(top, 50) << name;
    const int mid = SeedLook(name, 20, 10, 20).level;
    EXPECT_GE(mid, 18) << name;
    EXPECT_LE(mid, 22) << name;
  }
}

TEST(AvatarRules, AFreshProfileOwnsEveryAvatarAndTheFirstFrameAndBackground) {
  PlayerData profile;
  FirstSetUpProfile(profile);
  // The result says whether anything was added: true here, false on the repeat with the same
  // count.
  EXPECT_TRUE(OwnAllAvatars(profile, 20));
  EXPECT_EQ(profile.PlayerName, "Player Name");
  EXPECT_EQ(profile.UnlockedAvatars.size(), 20U);
  EXPECT_EQ(profile.UnlockedAvatars.back(), 19);
  EXPECT_EQ(profile.UnlockedFrames, std::vector<int>{0});
  EXPECT_EQ(profile.UnlockedBackgrounds, std::vector<int>{0});
  EXPECT_FALSE(OwnAllAvatars(profile, 20));
  EXPECT_TRUE(OwnAllAvatars(profile, 22));  // pictures added later are owned at the next set-up
  EXPECT_EQ(profile.UnlockedAvatars.back(), 21);
}

TEST(AvatarRules, AnIdPastTheItemsIsClampedToTheLast) {
  int id = 12;
  // True means the id was changed. With 10 items the last id is 9, so a second call finds nothing
  // to do.
  EXPECT_TRUE(ClampToCount(id, 10));
  EXPECT_EQ(id, 9);
  EXPECT_FALSE(ClampToCount(id, 10));
  EXPECT_EQ(id, 9);
}

}  // namespace
}  // namespace popcomb
