// How the level's cameras frame the field, and the sky behind it: a picture far behind the grid, hung from each
// camera and seen by that camera alone, drawn before everything else.
#include "app/game_scene_view.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace popcomb {
namespace {

// One layer for each camera's own sky.
constexpr int kFirstSkyLayer = 20;
// How far behind the camera's focus the sky hangs, and by how much it overfills the view, so that the intro's
// widening of the view never shows its edge.
constexpr float kSkyDistance = 40;
constexpr float kSkyOverfill = 1.15F;
// The field's width fills a 9:16 view; a narrower window keeps that width and sees more above and below, down to
// 9:21. The sky is wide enough for a 3:4 window and tall enough for a 9:21 one.
constexpr float kFieldAspect = 9.0F / 16;
constexpr float kNarrowestAspect = 9.0F / 21;
constexpr float kSkyAspect = 3.0F / 4;
constexpr int kSkySortingOrder = -1000;

}  // namespace

void FrameLevelCameras(const std::vector<Ref<Camera>>& cameras) {
  LayerMask skies = 0;
  for (size_t i = 0; i < cameras.size(); ++i) skies |= MaskOf(kFirstSkyLayer + static_cast<int>(i));
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Ref<Camera> camera = cameras[i];
    if (!camera) continue;
    const int layer = kFirstSkyLayer + static_cast<int>(i);
    camera->layers = (camera->layers & ~skies) | MaskOf(layer);
    camera->minAspect = kFieldAspect;
    const float height = camera->projection == Projection::Perspective
                             ? 2 * kSkyDistance * std::tan(Radians(camera->fieldOfView) / 2)
                             : 2 * camera->size;
    const Ref<Node> sky = camera->node->AddChild("Sky", {0, 0, kSkyDistance});
    sky->SetLayer(layer);
    const Ref<SpriteRenderer> picture = sky->Add<SpriteRenderer>();
    picture->sprite = Sprite("play/level_sky");
    picture->size = Vec2(height * kSkyAspect, height * kFieldAspect / kNarrowestAspect) * kSkyOverfill;
    picture->sortingOrder = kSkySortingOrder;
  }
}

}  // namespace popcomb
