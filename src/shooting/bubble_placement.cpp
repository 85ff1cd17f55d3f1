// A placement marker's look under the finger, and the hop it asks the cannon for.
#include "shooting/bubble_placement.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

constexpr float kTintSeconds = 0.2F;
constexpr float kParallel = 1e-6F;

}  // namespace

void BubblePlacement::UpdateColor(Color color) {
  if (!myColorSprite) return;
  KillTweens(myColorSprite);
  Tween(myColorSprite).Tint(color, kTintSeconds);
}

void BubblePlacement::OnPointerDown() {
  _pressed = true;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->UpdateIsIgnoreClick();
  if (!mySprite) return;
  KillTweens(mySprite);
  Tween(mySprite).Tint(kBlack, kTintSeconds);
}

void BubblePlacement::OnPointerUp() {
  bool isOver = false;
  // The touch's point on the field's plane, as the world's pointer sees it.
  if (const Ref<Camera> camera = Camera::Main()) {
    const Ray ray = camera->ScreenRay(Input::TouchPosition());
    if (std::abs(ray.direction.z) > kParallel) {
      const Vec3 point = ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
      for (const Ref<Collider2D>& hit : Physics2D::OverlapPoint(Vec2(point))) {
        if (hit->node == node) isOver = true;
      }
    }
  }
  Release(isOver);
}

void BubblePlacement::Release(bool isOverThisSpot) {
  const bool wasPressed = _pressed;
  _pressed = false;
  if (mySprite) {
    KillTweens(mySprite);
    Tween(mySprite).Tint(kWhite, kTintSeconds);
  }
  if (!wasPressed || !isOverThisSpot) return;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ShootByPlacement(row, col);
}

}  // namespace popcomb
