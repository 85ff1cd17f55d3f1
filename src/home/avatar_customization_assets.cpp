#include "home/avatar_customization_assets.h"

#include <string>

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace popcomb {

namespace {

constexpr int kAvatarCount = 20;
constexpr int kFrameCount = 10;
constexpr int kBackgroundCount = 6;

std::vector<Sprite> Numbered(const char* stem, int count) {
  std::vector<Sprite> sprites;
  for (int i = 0; i < count; ++i) {
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    sprites.emplace_back(std::string("avatars/") + stem + "_" + number);
  }
  return sprites;
}

// A sprite points into its run's atlas, so the lists are made again in every run.
struct RunAssets {
  AvatarCustomizationAssets assets{Numbered("avatar", kAvatarCount), Numbered("frame", kFrameCount),
                                   Numbered("background", kBackgroundCount)};
};

}  // namespace

const AvatarCustomizationAssets& AvatarCustomizationAssets::Shared() { return PerRun<RunAssets>().assets; }

}  // namespace popcomb
