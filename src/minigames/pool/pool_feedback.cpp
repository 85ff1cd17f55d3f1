/*
 * Animates the match's visual feedback frame by frame. Camera shake lives in one shared record:
 * StartShake fills it, the camera's wake clears it, and the late frame reads it and counts it
 * down. A word fixes its start position and schedules its own removal on its first frame, then
 * fades on later ones, and a cheering word also rises. The tutorial's cursor and pointer take
 * their scale from a progress value that moves with the frame time.
 */
#include "minigames/pool/pool_feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {
namespace {

constexpr float kShakeFollow = 8;
constexpr float kWordDrop = 64;
constexpr float kWordRise = 64;
constexpr double kWordSeconds = 4;
constexpr double kTurnWordSeconds = 2;
constexpr float kWordSpeed = 0.25F;
constexpr float kTurnWordSpeed = 0.5F;
// A word fades in over its first fifth and out over its last.
constexpr float kFadeShare = 0.2F;
constexpr float kCursorTurnPerFrame = 2;
constexpr float kPointerScale = 0.75F;

Vec2 AnchoredOf(const Ref<Node>& node) {
  const Ref<RectTransform> rect = RectOf(node);
  return rect ? rect->AnchoredPosition() : Vec2(node->LocalPosition());
}

void SetAnchored(const Ref<Node>& node, Vec2 at) {
  if (const Ref<RectTransform> rect = RectOf(node)) {
    rect->SetAnchoredPosition(at);
  } else {
    node->SetLocalPosition({at, node->LocalPosition().z});
  }
}

}  // namespace

void CameraController::StartShake(float duration, float intensity) {
  Shaking().ShakeDuration = duration;
  Shaking().ShakeIntensity = intensity;
}

void CameraController::OnWake() {
  Shaking() = {};
  if (Parent) CameraOffset = node->Position() - Parent->Position();
}

void CameraController::OnLateFrame() {
  if (!Parent) return;
  if (Sun) Sun->shadowCenter = Parent->Position();
  const Vec3 rest = Parent->Position() + CameraOffset;
  Shake& shake = Shaking();
  if (shake.ShakeDuration <= 0) {
    node->SetPosition(rest);
    return;
  }
  const Vec3 goal = rest + Random::Looks().InsideUnitSphere() * shake.ShakeIntensity;
  const Vec3 at = node->Position();
  // Covers a share of the gap to the jittered goal: a frame of 0.02 s gives 8 * 0.02 = 0.16 of it.
  // The cap at 1 keeps a long frame from overshooting.
  node->SetPosition(at + (goal - at) * std::min(kShakeFollow * Time::Delta(), 1.0F));
  shake.ShakeDuration = std::max(shake.ShakeDuration - Time::Delta(), 0.0F);
}

void CheeringWordController::OnFirstFrame() {
  _label = node->Get<Label>();
  if (!IsTurnWord) {
    // Starts the word 64 below its placed spot; the sine ease in OnFrame lifts it by the same 64,
    // so it ends where it was placed.
    const Vec2 at = AnchoredOf(node) - Vec2(0, kWordDrop);
    SetAnchored(node, at);
  }
  InitialPosition = Vec3(AnchoredOf(node), 0);
  if (_label) _label->color = _label->color.WithAlpha(0);
  popcomb::Destroy(node, IsTurnWord ? kTurnWordSeconds : kWordSeconds);
}

void CheeringWordController::OnFrame() {
  const float dt = Time::Delta();
  // Speed times lifetime is 1 for both kinds (0.25 * 4 and 0.5 * 2), so the fade-out finishes as
  // the node is removed. Change one and the other must follow.
  Progress = std::min(Progress + dt * (IsTurnWord ? kTurnWordSpeed : kWordSpeed), 1.0F);
  if (!IsTurnWord) {
    const float rise = kWordRise * std::sin(std::numbers::pi_v<float> / 2 * Progress);
    SetAnchored(node, Vec2(InitialPosition) + Vec2(0, rise));
  }
  if (!_label) return;
  if (IsDisappearing) {
    _label->color.a = std::max(_label->color.a - dt, 0.0F);
    return;
  }
  if (Progress < kFadeShare) {
    _label->color.a = Progress / kFadeShare;
  } else if (Progress > 1 - kFadeShare) {
    _label->color.a = (1 - Progress) / kFadeShare;
  } else {
    _label->color.a = 1;
  }
}

void TutorialCursorController::OnFrame() {
  node->Rotate({0, 0, kCursorTurnPerFrame});
  if (!Destroy) return;
  if (Progress <= 0) {
    popcomb::Destroy(node);
    return;
  }
  Progress = std::max(Progress - 2 * Time::Delta(), 0.0F);
  node->SetLocalScale(Progress);
}

void TutorialPointerController::OnFrame() {
  const float goal = Hide ? 0.0F : 1.0F;
  if (Progress == goal) return;
  Progress = MoveTowards(Progress, goal, Time::Delta());
  node->SetLocalScale(kPointerScale * Progress);
}

}  // namespace popcomb
