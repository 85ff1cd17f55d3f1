#include "home/avatar_customization_assets.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace popcomb {
namespace {

// Each run loads its own atlas: pictures kept from an earlier run would point at a table that is gone, and draw
// as blank squares in every run after the first.
TEST(AvatarCustomizationAssets, EachRunPointsIntoItsOwnAtlas) {
  for (int run = 0; run < 2; ++run) {
    const Engine engine;
    const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Shared();
    ASSERT_EQ(assets.Avatars.size(), 20U) << "run " << run;
    EXPECT_EQ(assets.Avatars[0], Sprite("avatars/avatar_00")) << "run " << run;
    EXPECT_EQ(assets.Frames[9], Sprite("avatars/frame_09")) << "run " << run;
    EXPECT_EQ(assets.Backgrounds[5], Sprite("avatars/background_05")) << "run " << run;
  }
}

}  // namespace
}  // namespace popcomb
