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
// Below this slope the ray runs almost along the field's plane, and dividing by its z would give a
// huge or infinite distance.
constexpr float kParallel = 1e-6F;

}  // namespace

void BubblePlacement::UpdateColor(Color color) {
  if (!myColorSprite) return;
  // The running tint is killed first, so that two tweens never pull the same sprite towards
  // different colours.
  KillTweens(myColorSprite);
  Tween(myColorSprite).Tint(color, kTintSeconds);
}

void BubblePlacement::OnPointerDown() {
  _pressed = true;
  _isLeft = false;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->UpdateIsIgnoreClick();
  if (!mySprite) return;
  KillTweens(mySprite);
  Tween(mySprite).Tint(kBlack, kTintSeconds);
}

void BubblePlacement::OnPointerUp() { Release(IsTouchOver()); }

void BubblePlacement::OnFrame() {
  // _isLeft lets the fade back to white start once per press. A finger that slides back on doesn't
  // darken the marker again, yet its release there still counts.
  if (!_pressed || _isLeft || !Input::TouchHeld() || IsTouchOver()) return;
  _isLeft = true;
  if (!mySprite) return;
  KillTweens(mySprite);
  Tween(mySprite).Tint(kWhite, kTintSeconds);
}

bool BubblePlacement::IsTouchOver() const {
  // The touch's point on the field's plane, as the world's pointer sees it.
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  const Ray ray = camera->ScreenRay(Input::TouchPosition());
  if (std::abs(ray.direction.z) <= kParallel) return false;
  // Solves origin.z + t * direction.z = 0 for the plane z = 0: from z = -10 with a direction z of
  // 0.5, t is 20.
  const Vec3 point = ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
  for (const Ref<Collider2D>& hit : Physics2D::OverlapPoint(Vec2(point))) {
    if (hit->node == node) return true;
  }
  return false;
}

void BubblePlacement::Release(bool isOverThisSpot) {
  // Copied before the reset, because a release without a press may only restore the tint and must
  // not shoot.
  const bool wasPressed = _pressed;
  _pressed = false;
  _isLeft = false;
  if (mySprite) {
    KillTweens(mySprite);
    Tween(mySprite).Tint(kWhite, kTintSeconds);
  }
  if (!wasPressed || !isOverThisSpot) return;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ShootByPlacement(row, col);
}

}  // namespace popcomb
