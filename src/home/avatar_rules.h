// The profile's rules over plain data: the look a simulated player gets from its name, the clamps that keep a
// stored id inside the pictures, and what a first set-up and every set-up make of a profile.
#pragma once

#include <string>
#include <vector>

#include "services/save/player_data.h"

namespace popcomb {

constexpr int kSeededMaximumLevel = 50;

// A simulated player's look, derived from its name alone.
struct SeededLook {
  int avatar = 0;
  int frame = 0;
  int level = 1;
};

// The sum of the name's bytes as ASCII (anything else counts as '?', 63).
int SeedSum(const std::string& seed);

// Avatar: the sum modulo the avatars, never the last one. Frame: the sum less the first two bytes (a missing byte
// counts as 0) modulo the frames. Level: two below to two above the player's, at least 1 and at most 50.
// Both counts must be at least 1.
SeededLook SeedLook(const std::string& seed, int avatarCount, int frameCount, int playerLevel);

// The first set-up of a profile: "Player Name", avatar 0, frame 0 and background 0 owned and chosen.
void FirstSetUpProfile(PlayerData& profile);
// Every set-up: every avatar is owned; true when ids were added.
bool OwnAllAvatars(PlayerData& profile, int avatarCount);
// The id clamped to the last of `count` items (0 when there are none); true when it moved.
bool ClampToCount(int& id, int count);

// The kinds of item on the avatar screen, by their stored number.
enum class AvatarItemKind { Avatar = 0, Frame = 1, Background = 2 };
// "avatar", "frame" or "background": the stem of the item's analytics events.
const char* AvatarItemName(AvatarItemKind kind);

}  // namespace popcomb
