/*
 * Adds one cloud picture per entry under the parent and sets it swinging endlessly between its
 * resting place and its drift.
 */
#include "home/drifting_clouds.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"

namespace popcomb {
namespace {

constexpr Vec2 kCloudSize{300, 150};

}  // namespace

void AddDriftingClouds(Ref<Node> parent, std::span<const DriftingCloud> clouds) {
  for (const DriftingCloud& cloud : clouds) {
    const Ref<Image> image =
        NewImage(parent, Sprite("home/cloud"), Anchors::Center(), kCloudSize * cloud.scale, cloud.at);
    image->node->SetName("Cloud");
    image->raycastTarget = false;
    // The target is absolute: at.x 100 with drift 40 swings between 100 and 140.
    Tween(image->node)
        .AnchoredMoveX(cloud.at.x + cloud.drift, cloud.seconds)
        .Ease(Ease::InOutSine)
        .Loops(kEndless, Loop::Yoyo);
  }
}

}  // namespace popcomb
