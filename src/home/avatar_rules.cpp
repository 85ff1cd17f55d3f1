/*
 * Turns a name into a repeatable avatar, frame and level, and prepares or corrects the ids a
 * stored profile holds. SeedSum and SeedLook both start from AsciiBytes, so equal names give equal
 * sums; the profile functions change their argument in place and leave saving to the caller.
 */
#include "home/avatar_rules.h"

#include <algorithm>

namespace popcomb {

namespace {

constexpr unsigned char kNonAsciiByte = '?';

// A multi-byte character of the name counts once, as '?', as an ASCII encoder would write it.
std::vector<int> AsciiBytes(const std::string& text) {
  std::vector<int> bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      bytes.push_back(byte);
      continue;
    }
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte of the character already counted
    // The lead byte stands for the whole character: "Zoë" is four bytes in UTF-8 and gives 90,
    // 111, 63.
    bytes.push_back(kNonAsciiByte);
  }
  return bytes;
}

}  // namespace

int SeedSum(const std::string& seed) {
  int sum = 0;
  for (const int byte : AsciiBytes(seed)) sum += byte;
  return sum;
}

SeededLook SeedLook(const std::string& seed, int avatarCount, int frameCount, int playerLevel) {
  const std::vector<int> bytes = AsciiBytes(seed);
  int sum = 0;
  for (const int byte : bytes) sum += byte;
  SeededLook look;
  // With 10 avatars a sum of 285 gives 5, while a remainder of 9 is pulled down to 8.
  look.avatar = std::min(sum % std::max(1, avatarCount), std::max(0, avatarCount - 2));
  const int first = bytes.empty() ? 0 : bytes[0];
  const int second = bytes.size() < 2 ? 0 : bytes[1];
  look.frame = (sum - first - second) % std::max(1, frameCount);
  // The remainder runs from 0 to 4: a sum of 285 beside a player of level 12 gives 0 + 12 - 2 =
  // 10.
  int level = sum % 5 + playerLevel - 2;
  level = std::min(level, kSeededMaximumLevel);
  if (level < 2) level = 1;
  look.level = level;
  return look;
}

void FirstSetUpProfile(PlayerData& profile) {
  profile.PlayerName = "Player Name";
  profile.CurrentAvatarId = 0;
  profile.CurrentFrameId = 0;
  profile.UnlockedFrames.push_back(0);
  profile.CurrentBackgroundId = 0;
  profile.UnlockedBackgrounds.push_back(0);
}

bool OwnAllAvatars(PlayerData& profile, int avatarCount) {
  const int owned = static_cast<int>(profile.UnlockedAvatars.size());
  if (owned >= avatarCount) return false;
  // The list's length is taken as the first missing id: 3 owned of 5 appends 3 and 4.
  for (int id = owned; id < avatarCount; ++id) profile.UnlockedAvatars.push_back(id);
  return true;
}

bool ClampToCount(int& id, int count) {
  const int last = std::max(0, count - 1);
  if (id <= last) return false;
  id = last;
  return true;
}

const char* AvatarItemName(AvatarItemKind kind) {
  switch (kind) {
    case AvatarItemKind::Avatar: return "avatar";
    case AvatarItemKind::Frame: return "frame";
    case AvatarItemKind::Background: return "background";
  }
  // Reached by a number cast to the enum that names no kind.
  return "avatar";
}

}  // namespace popcomb
