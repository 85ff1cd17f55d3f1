// The sky behind the field: a camera of its own, below the cannon's, clears the screen and shows the sky, far off
// to the side where the field's cameras never look.
#include "app/game_scene_view.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace popcomb {
namespace {

constexpr int kSkyLayer = 20;
constexpr Vec3 kSkyPlace{1000, 0, 0};
// Half the view's height. The picture is as wide as a 3:4 window, so it covers every window up to that.
constexpr float kSkyHalfHeight = 5;
constexpr Vec2 kSkySize{2 * kSkyHalfHeight * 3 / 4, 2 * kSkyHalfHeight};
constexpr Color kSkyClear = Color::Hex(0x2a1c7c);

}  // namespace

void BuildLevelSky(Ref<Node> parent) {
  const Ref<Node> sky = NewNode("Sky", parent);
  sky->SetPosition(kSkyPlace);
  sky->SetLayer(kSkyLayer);
  const Ref<Camera> camera = sky->Add<Camera>();
  camera->projection = Projection::Orthographic;
  camera->size = kSkyHalfHeight;
  camera->depth = -100;
  camera->layers = MaskOf(kSkyLayer);
  camera->clearColor = kSkyClear;
  const Ref<Node> picture = sky->AddChild("Picture", {0, 0, 10});
  picture->SetLayer(kSkyLayer);
  const Ref<SpriteRenderer> sprite = picture->Add<SpriteRenderer>();
  sprite->sprite = Sprite("play/level_sky");
  sprite->size = kSkySize;
}

}  // namespace popcomb
