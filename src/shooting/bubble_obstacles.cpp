// The obstacles and specials that sit on a grid bubble: its lock and ice, the fairies, birds, webs, bats and
// clouds over it, and the fire arrow, mini bomb and line burst it carries.
#include "shooting/bubble_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact2d.h"
#include "engine/physics2d/fixed_joint2d.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/special_rules.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_view.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "shooting/special_bubble_handlers.h"

namespace popcomb {
namespace {

// How long a broken lock tumbles before it goes, and when it stops drifting toward the viewer.
constexpr double kLockLifetime = 3;
constexpr double kLockFreezeAfter = 0.5;
// A fire arrow's turn: a moment to take its moving look, two whole spins, then the swing to its new direction.
constexpr float kFireArrowLookSeconds = 0.01F;
// Two whole turns: -720 / 360 = -2, so the relative spin ends facing the way it began and the last
// swing starts from the old direction. A value that is not a multiple of 360 would make that swing
// start from a skewed angle. All three steps together take 0.01 + 0.5 + 0.2 = 0.71 seconds.
constexpr float kFireArrowSpin = -720;
constexpr float kFireArrowSpinSeconds = 0.5F;
constexpr float kFireArrowTurnSeconds = 0.2F;

}  // namespace

// The flag changes before the node is looked at, so a bubble without a lock node still reports the
// new state through GetIsLocked.
void BubbleManager::ShowHideLock(bool val, int /*order*/) {
  isLocked = val;
  if (!myLock) return;
  if (val) {
    myLock->SetActive(true);
    return;
  }
  // A lock that was never shown has nothing to break. It stays attached here, so a later call with
  // true can still show it.
  if (!myLock->IsActiveSelf()) return;
  // The lock breaks off and tumbles away toward the viewer, spinning, and is gone after a while.
  const Ref<Node> lock = myLock;
  // The member is cleared first, so a second unlock stops at the null check above while the local
  // reference carries the node through its fall. Taking it off its parent keeps the falling lock
  // from following the bubble or going away with it.
  myLock = {};
  lock->SetParent({});
  const float side = static_cast<float>(Random::Range(-1, 1));
  const float depth = static_cast<float>(Random::Range(-4, -2));
  if (myLockRb) {
    myLockRb->SetType(BodyType::Dynamic);
    myLockRb->SetVelocity({side, 1, depth});
    myLockRb->SetAngularVelocity(
        {static_cast<float>(Random::Range(-1, 1)), static_cast<float>(Random::Range(-1, 1)), -1});
  } else {
    // Without a body the fall is tweened. With side = -1 the landing point is -0.8 - 0.2 = -1
    // across and 2.5 down, and the spin is +200 degrees; with side = 0 it is -0.2 across and -200
    // degrees. The fade waits 0.8 and lasts 0.4 seconds, so it ends with the jump and the spin at
    // 1.2.
    const Vec3 start = lock->Position();
    Tween(lock).Jump(start + Vec3(side * 0.8F - 0.2F, -2.5F, 0), 0.8F, 1, 1.2F).Ease(Ease::InQuad);
    Tween(lock).Spin({0, 0, side < 0 ? 200.0F : -200.0F}, 1.2F).Relative();
    Tween(lock).Fade(0, 0.4F).Delay(0.8F);
  }
  AfterReal(kLockFreezeAfter, [lock] {
    if (lock) lock->SetZ(lock->Position().z);
  });
  Destroy(lock, kLockLifetime);
}

// Thawing turns the bubble into a copy of the ball that hit it: kind, both match colours, looks
// and aim line colours. With a null hitter the ice goes and the bubble keeps its own.
void BubbleManager::SetIsIced(bool val, Ref<BubbleManager> myHitterBubble) {
  isIced = val;
  if (val) {
    if (mySnowModel) mySnowModel->SetActive(true);
    return;
  }
  // Only a bubble whose snow is showing may thaw. Without this check, a call with false on a
  // bubble that was never iced would recolour it to match the hitter.
  if (!mySnowModel || !mySnowModel->IsActiveSelf()) return;
  if (myHitterBubble) {
    myBubbleType = myHitterBubble->myBubbleType;
    myFirstColor = myHitterBubble->myFirstColor;
    mySecondColor = myHitterBubble->mySecondColor;
    if (myHighPolyModel && myHitterBubble->myHighPolyModel)
      myHighPolyModel->color = myHitterBubble->myHighPolyModel->color;
    // A hitter drawn as a sprite needs this bubble's mesh switched off, or both would be drawn.
    if (myHitterBubble->isUsingSpriteMode && mySpriteRenderer && myHitterBubble->mySpriteRenderer) {
      if (myHighPolyModel) myHighPolyModel->SetEnabled(false);
      mySpriteRenderer->node->SetActive(true);
      mySpriteRenderer->sprite = myHitterBubble->mySpriteRenderer->sprite;
    }
    explosionColor = myHitterBubble->explosionColor;
    myLineRendererColor = myHitterBubble->myLineRendererColor;
  }
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->iceExplodeEffect) Instantiate(game->iceExplodeEffect, node->Position(), node);
  mySnowModel->SetActive(false);
}

namespace {

// Puts an overlay from the level's templates on the bubble, drawn over it.
template <class Handler>
Ref<Handler> AttachOverlay(Ref<Node> bubble, const Template GameManager::*overlay) {
  // The member pointer picks which of the game manager's templates to use. With no manager or an
  // unset template the result is an empty reference, so callers must test the handler even when
  // their flag is true.
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return {};
  const Template& source = (*game).*overlay;
  if (!source) return {};
  const Ref<Node> made = Instantiate(source, bubble->Position(), bubble);
  made->SetLocalPosition({0, 0, 0});
  return made->Get<Handler>();
}

}  // namespace

void BubbleManager::SetIsFairies(bool val) {
  const bool had = isFairies;
  isFairies = val;
  if (val) {
    if (!connectedFairies) connectedFairies = AttachOverlay<FairiesBubbleHandler>(node, &GameManager::fairiesOverlay);
    ShowOverlay();
    return;
  }
  // The overlay sprite is shared with birds and the explosive specials, so clearing fairies that
  // were never there must not hide it.
  if (!had) return;
  HideOverlay();
  // The handler is passed on to a routine started on the grid, and the bubble lets go of it first,
  // so the release does not hang on this bubble.
  const Ref<FairiesBubbleHandler> fairies = connectedFairies;
  connectedFairies = {};
  if (fairies && GridManager::Instance)
    GridManager::Instance->StartRoutine(GridManager::Instance->FairiesReleased(fairies));
}

void BubbleManager::SetIsBirds(bool val) {
  const bool had = isBirds;
  isBirds = val;
  const Ref<GridManager> grid = GridManager::Instance;
  if (val) {
    // Repeated calls with true stop here, so the bubble is added to the grid's bird list once.
    if (had) return;
    if (grid) grid->AddBirdBubble(this);
    if (!connectedBirds) connectedBirds = AttachOverlay<GemBubbleHandler>(node, &GameManager::birdsOverlay);
    ShowOverlay();
    return;
  }
  if (!had) return;
  // A freed bird leaves the goal's list and flies to the counter.
  if (grid) grid->RemoveBirdBubble(this);
  HideOverlay();
  if (connectedBirds) {
    connectedBirds->Collect();
    Destroy(connectedBirds->node);
    connectedBirds = {};
  }
}

// The old flag value guards the grid's list: the member is added only on the change to webbed and
// removed only on the change back. The web itself is attached or destroyed before the grid is
// told, and this happens even when there is no grid.
void BubbleManager::SetIsSpiderWeb(bool val) {
  const bool wasWebbed = isSpiderWeb;
  isSpiderWeb = val;
  const Ref<GridManager> grid = GridManager::Instance;
  if (val && !connectedSpiderWeb) {
    connectedSpiderWeb = AttachOverlay<SpiderBubbleHandler>(node, &GameManager::spiderWebOverlay);
    // The web gets a link back to its bubble as soon as it is made, before the grid hears of the
    // member.
    if (connectedSpiderWeb) connectedSpiderWeb->connectedBubbleManager = this;
  }
  if (!val && wasWebbed && connectedSpiderWeb) {
    connectedSpiderWeb->DestroySpider();
    connectedSpiderWeb = {};
  }
  if (!grid) return;
  // Set before the grid links the member, so the member is taken from the object.
  const Ref<GridMember> member = myGridMember ? myGridMember : node->Get<GridMember>();
  if (val) {
    if (member && !wasWebbed) grid->AddSpiderWebBubble(member);
  } else if (wasWebbed && member) {
    grid->RemoveSpiderWebBubble(member);
  }
}

void BubbleManager::UpdateSpiderConnections(bool isInstaniateRopeEffect) {
  if (connectedSpiderWeb) connectedSpiderWeb->UpdateSpiderConnections(isInstaniateRopeEffect);
}

void BubbleManager::SetIsBat(bool val) {
  const bool had = isBat;
  isBat = val;
  if (val) {
    if (!connectedBat) connectedBat = AttachOverlay<BatBubbleHandler>(node, &GameManager::batOverlay);
    return;
  }
  if (had) BatExplode();
}

// Clearing the reference makes this a one-time action. It leaves isBat as it is; SetIsBat(false)
// clears the flag and then comes here, and does no harm if the bat has already gone.
void BubbleManager::BatExplode() {
  if (!connectedBat) return;
  connectedBat->Explode();
  connectedBat = {};
}

void BubbleManager::BatFly() {
  if (connectedBat) connectedBat->Fly();
}

void BubbleManager::BatLand() {
  if (connectedBat) connectedBat->Land();
}

void BubbleManager::SetIsCloud(bool val) {
  const bool had = isCloud;
  isCloud = val;
  if (val) {
    if (!connectedCloud) connectedCloud = AttachOverlay<CloudBubbleHandler>(node, &GameManager::cloudOverlay);
    return;
  }
  if (had) DestroyCloud();
}

void BubbleManager::DestroyCloud() {
  if (!connectedCloud) return;
  connectedCloud->DestroyCloud();
  connectedCloud = {};
}

// The kind must be set before the direction, since a bubble of another kind ignores the call. The
// handler is looked up here on first use, and RotateFireArrow gives up without it. Unlike that
// method, this one turns the rocket at once.
void BubbleManager::SetFireArrowDirection(GridDirection dir) {
  if (myBubbleType != BubbleType::FIRE_ARROW) return;
  myFireArrowDirection = dir;
  if (!connectedFireArrow) connectedFireArrow = node->Get<FireArrowBubbleHandler>();
  if (connectedFireArrow && connectedFireArrow->rocket) {
    connectedFireArrow->rocket->SetLocalAngles({0, 0, FireArrowAngle(dir)});
  }
}

void BubbleManager::RotateFireArrow() {
  if (myBubbleType != BubbleType::FIRE_ARROW || !isFireArrowPendingExplosion) return;
  const Ref<FireArrowBubbleHandler> arrow = connectedFireArrow;
  if (!arrow || !myGridMember || myGridMember->state != GridBubbleState::IDLE) return;
  // The direction advances before the animation starts, so code that reads it during the turn
  // already gets the new one. It advances even when there is no rocket to turn.
  myFireArrowDirection = NextFireArrowDirection(myFireArrowDirection);
  if (!arrow->rocket) return;
  // The arrow takes its moving look, spins twice round, swings to the new angle and rests.
  const Ref<Node> rocket = arrow->rocket;
  // The first step moves by zero; it serves as a short wait whose end swaps the sprite. The last
  // step rotates to an absolute angle, so the rocket rests exactly on its direction. The callbacks
  // test the handler because it may be destroyed during the turn.
  Tween(rocket)
      .Sequence()
      .Then(Tween(rocket).LocalMoveX(0, kFireArrowLookSeconds).Relative().OnComplete([arrow] {
        if (arrow && arrow->rocketSprite) arrow->rocketSprite->sprite = Sprite(arrow->dynamicSprite);
      }))
      .Then(Tween(rocket).Spin({0, 0, kFireArrowSpin}, kFireArrowSpinSeconds).Relative())
      .Then(Tween(rocket)
                .LocalRotate({0, 0, FireArrowAngle(myFireArrowDirection)}, kFireArrowTurnSeconds)
                .OnComplete([arrow] {
                  if (arrow && arrow->rocketSprite) arrow->rocketSprite->sprite = Sprite(arrow->staticRocket);
                }));
}

void BubbleManager::ExplodeMiniBomb() {
  if (!isMiniBombPendingExplosion) return;
  HideOverlay();
  // Cleared before Explode, so a call that comes back to this bubble during the blast returns at
  // the check above. The sound below is played only when the node has no handler.
  isMiniBombPendingExplosion = false;
  if (const auto bomb = node->Get<MiniBombBubbleHandler>()) {
    bomb->Explode();
  } else if (AudioCustomManager::sharedInstance) {
    AudioCustomManager::sharedInstance->PlayBombExplode();
  }
}

void BubbleManager::ExplodeLineBurst() {
  if (!isLineBurstPendingExplosion) return;
  isLineBurstPendingExplosion = false;
  HideOverlay();
  if (const auto burst = node->Get<LineBurstBubbleHandler>()) {
    burst->Explode();
  } else if (AudioCustomManager::sharedInstance) {
    AudioCustomManager::sharedInstance->PlayRocket();
  }
}

void BubbleManager::ExplodeFireArrow() {
  if (!isFireArrowPendingExplosion) return;
  // With the flag down, RotateFireArrow also leaves this arrow alone. The grid drops it from its
  // list before the explosion runs.
  isFireArrowPendingExplosion = false;
  HideOverlay();
  if (GridManager::Instance) GridManager::Instance->RemoveFireArrowBubble(this);
  if (connectedFireArrow) {
    connectedFireArrow->Explode();
  } else if (AudioCustomManager::sharedInstance) {
    AudioCustomManager::sharedInstance->PlayRocket();
  }
}

void BubbleManager::ShowOverlay() {
  if (myOverlaySprite) myOverlaySprite->SetActive(true);
}

// One node serves every user of the overlay and nothing counts them, so a single call hides it for
// all.
void BubbleManager::HideOverlay() {
  if (myOverlaySprite) myOverlaySprite->SetActive(false);
}

}  // namespace popcomb
