// Tap control's input: the bubble pressed is the one that pops when the finger lifts.
#include "shooting/tap_manager.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/projectile_reflection_emitter.h"

namespace popcomb {

void TapManager::OnWake() {
  // The first instance stays; a later one removes its own node without touching Instance.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void TapManager::OnDestroy() {
  // A rejected duplicate passes through here too and must not clear the reference to the instance
  // that stayed.
  if (Instance.Get() == this) Instance = {};
}

void TapManager::InitTapManager() {
  const Ref<GameManager> game = GameManager::Instance;
  // The control mode must be set before this call, because in any other mode the node removes
  // itself.
  if (!game || game->_ControlMode != ControlMode::Tap) {
    Destroy(node);
    return;
  }
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon) return;
  if (cannon->projectileLogic) cannon->projectileLogic->DisableProjectileMode();
  cannon->TurnOffCannon();
  cannon->ShowHideArrowsParent(false);
  cannon->ShowHideRainbowBall(true);
}

void TapManager::OnFrame() {
  if (Input::TouchBegan()) {
    // Cleared ahead of the early returns, so a press that selects nothing cannot leave the
    // previous bubble to be popped on release.
    currentSelectedBubble = {};
    // A press on the interface (a popup, the booster bar) selects nothing.
    if (UI::IsTouchOverInterface()) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<CannonManager> cannon = CannonManager::Instance;
    if (!camera) return;
    const float depth = cannon ? cannon->CameraTouchZ2D : 0;
    const Vec3 point = camera->ScreenToWorld(Input::TouchPosition(), depth);
    // Colliders without a BubbleManager are passed over; the first hit that has one wins.
    for (const Ref<Collider2D>& hit : Physics2D::OverlapPoint(Vec2(point), layersToCheckHit)) {
      if (const Ref<BubbleManager> bubble = hit->node->Get<BubbleManager>()) {
        currentSelectedBubble = bubble;
        break;
      }
    }
  }
  // Tested apart from the press, so a touch that begins and ends within one frame still pops its
  // bubble.
  if (Input::TouchEnded()) PopBubble();
}

void TapManager::PopBubble() {
  // The reference is empty when the press found no bubble, and ShootByTap is called even then.
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ShootByTap(currentSelectedBubble);
  currentSelectedBubble = {};
}

}  // namespace popcomb
