// A fired ball's flight: it keeps its speed, mirrors off the side walls, stops where the aim line said and joins the
// grid; and the zones of the field that end a flight early.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/node.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/fever_manager.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/aimed_balls.h"
#include "shooting/bounce_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "shooting/field_triggers.h"
#include "shooting/hitter.h"

namespace popcomb {
namespace {

constexpr float kPuzzleFlightSeconds = 3;
// How far around the aim's end the grid is searched for the bubble it touched.
constexpr float kTouchedSearchRadius = 0.001F;
constexpr float kShortestVelocity = 0.00001F;
constexpr double kPuzzleBoundaryDestroySeconds = 1;

const Ref<GameManager>& Game() { return GameManager::Instance; }

bool IsPuzzle() { return Game() && Game()->isPuzzleLevel; }
bool IsPhysicsLevel() { return Game() && Game()->isLevelPhysicsBased; }

void PlayLightHaptic() {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
}

void PlayCollide() {
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBubbleCollide();
}

// A booster ball's flight ends in its own effect; the fireball and the steel ball end themselves.
void HandOverToEffect(Ref<Node> ball, const Ref<BubbleManager>& bubble) {
  const Ref<GridManager> grid = GridManager::Instance;
  switch (bubble->myBubbleType) {
    case BubbleType::BOMB:
      if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBombExplode();
      if (grid) grid->ExplodeBomb(ball->Position());
      Destroy(ball);
      return;
    case BubbleType::STEREO_BOLT:
    case BubbleType::SPARKLING_BLAST:
    case BubbleType::MAGIC_BEAM:
    case BubbleType::SHOOTING_STAR:
    case BubbleType::NERO_ORB:
      if (const Ref<AimedBall> aimed = ball->Get<AimedBall>()) aimed->BallDestroyed();
      return;
    default: return;
  }
}

// The node a collider belongs to for the game: its body's, when it has one.
Ref<Node> OwnerOf(const Ref<Collider2D>& collider) {
  if (!collider) return {};
  const Ref<Body2D> body = collider->AttachedBody();
  return body ? body->node : collider->node;
}

}  // namespace

// Hitter.

void Hitter::OnFirstFrame() {
  if (!connectedBubbleManager) connectedBubbleManager = node->Get<BubbleManager>();
  // Physics levels land on the first contact instead.
  if (IsPhysicsLevel()) SetEnabled(false);
  if (IsPuzzle()) timerForAutoReachShotDestination = kPuzzleFlightSeconds;
}

void Hitter::OnPhysicsStep() {
  if (!connectedBubbleManager || !connectedBubbleManager->isBeingShot || reachedGridDestination) return;
  timerForAutoReachShotDestination -= static_cast<float>(Time::kPhysicsStep);
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const FlightProgress flight{.ball = node->Position2D(),
                              .target = Vec2(fakeFinalPoint),
                              .arrivalRadius = cannon ? cannon->gridBubbleColliderRadius : 0.25F,
                              .timerLeft = timerForAutoReachShotDestination,
                              .isPuzzleLevel = IsPuzzle(),
                              .barrelHeight = cannon && cannon->actualCannon ? cannon->actualCannon->Position().y : 0};
  if (IsFlightOver(flight)) BubbleReachedItsDestination(false);
}

void Hitter::OnContactBegin(const Contact2D& contact) {
  if (!IsPhysicsLevel() || reachedGridDestination) return;
  if (!connectedBubbleManager || !connectedBubbleManager->isBeingShot) return;
  const Ref<Node> other = OwnerOf(contact.other);
  if (other && other->HasTag(FieldTag::kBubble)) BubbleReachedItsDestination(false);
}

void Hitter::OnTriggerEnter(Ref<Collider2D> other) {
  if (!IsPhysicsLevel() || reachedGridDestination) return;
  if (!connectedBubbleManager || !connectedBubbleManager->isBeingShot) return;
  if (other && other->node->HasTag(FieldTag::kTopWall)) BubbleReachedItsDestination(true);
}

void Hitter::SetFakeDestination(Vec3 point) {
  fakeFinalPoint = point;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  const float radius = cannon ? cannon->gridBubbleColliderRadius : 0.25F;
  const LayerMask gridLayer = grid ? grid->gridBubbleLayer : MaskOf(FieldLayer::kGridBubble);
  Ref<Collider2D> touched;
  float nearest = 0;
  for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(Vec2(point), kTouchedSearchRadius, gridLayer)) {
    const float distance = glm::distance(collider->node->Position2D(), Vec2(point));
    if (!touched || distance < nearest) {
      touched = collider;
      nearest = distance;
    }
  }
  const Vec3 up = cannon ? cannon->node->Up() : kUp;
  if (touched) {
    const Vec3 center = touched->node->Position();
    fakeFinalPoint = BackedOffLandingPoint(point, &center, up, radius);
  } else {
    fakeFinalPoint = BackedOffLandingPoint(point, nullptr, up, radius);
  }
  if (cannon && cannon->actualFinalBubblePoint) cannon->actualFinalBubblePoint->SetPosition(fakeFinalPoint);
}

void Hitter::SetActualDestination(Vec3 point) {
  fakeFinalPoint = point;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (cannon && cannon->actualFinalBubblePoint) cannon->actualFinalBubblePoint->SetPosition(point);
}

void Hitter::BubbleReachedItsDestination(bool isBoundaryLineHit) {
  if (reachedGridDestination || !connectedBubbleManager) return;
  reachedGridDestination = true;
  const Ref<BubbleManager> bubble = connectedBubbleManager;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (cannon) cannon->NoteShotLanded(node);
  if (ABManager::_FeverConfigSettings().FeverEnabled) bubble->ResetBubbleScale();
  PlayLightHaptic();
  if (bubble->isSpecialBubble || bubble->myBubbleType == BubbleType::NERO_ORB) {
    HandOverToEffect(node, bubble);
    return;
  }

  PlayCollide();
  // A shot pushes a grid that has a body: it turns about its pivot, or drifts when it floats. A ball that ends on
  // the top wall or in the boundary zone never touched the grid and pushes nothing.
  if (grid && cannon && !isBoundaryLineHit) {
    const Vec2 push = Vec2(node->Up()) * cannon->ShootPower;
    if (IsPhysicsLevel()) {
      grid->RotateGridByForce(push, node->Position2D());
    } else if (Game() && Game()->isLevelPhysicsFloating) {
      grid->RotateFloatingGridByForce(push, node->Position2D());
    }
  }
  const Ref<Body2D> body = bubble->myRigidbody2D;
  if (body) {
    body->SetVelocity({0, 0});
    body->SetType(BodyType::Kinematic);
  }
  bubble->SwitchToGridBubbleTag();
  bubble->SwitchToGridBubbleLayer();
  if (bubble->myCircleCollider && cannon) bubble->myCircleCollider->SetRadius(cannon->gridBubbleColliderRadius);

  TileData tile;
  tile.BubbleType = bubble->myBubbleType;
  tile.fireArrowStartDirection = GridDirection::RIGHT;
  Ref<Node> placed;
  if (IsPuzzle() && isBoundaryLineHit) {
    Destroy(node, kPuzzleBoundaryDestroySeconds);
  } else if (grid) {
    placed = grid->Create(Vec2(fakeFinalPoint), tile, true, node);
  }
  const Ref<GridMember> member = placed ? placed->Get<GridMember>() : Ref<GridMember>();
  if (member && grid) {
    const Ref<Node> parent = grid->bubblesParent;
    // The grid keeps its lowest bubbles last; a ball that landed higher than the last of the others goes first.
    if (parent && parent->ChildCount() > 1) {
      const Ref<Node> last = parent->Child(parent->ChildCount() - 1);
      const Ref<Node> lastOther = last == placed ? parent->Child(parent->ChildCount() - 2) : last;
      if (placed->Position().y > lastOther->Position().y) placed->MakeFirstSibling();
    }
    if (bubble->isUsingSpriteMode && bubble->mySpriteTransform) bubble->mySpriteTransform->SetRotation(kNoRotation);
    grid->DestroyChain(member, nullptr, false, true, true, true);
  } else {
    // No cell took it: a ball left hanging in mid-air would stop every later aim.
    if (!(IsPuzzle() && isBoundaryLineHit)) Destroy(node);
    if (cannon) cannon->LoadBall(true, 0.2F, 0.1F);
  }
  if (const Ref<BounceManager> bounce = node->GetInChildren<BounceManager>(Hidden::Include)) RemoveComponent(bounce);
  RemoveComponent(Ref<Component>(this));
}

// BounceManager.

void BounceManager::Shoot(Vec2 velocity, float shootPower) {
  myRb = node->GetInParents<Body2D>();
  startVelocity = velocity;
  myShootPower = shootPower;
  if (myRb) myRb->SetVelocity(velocity);
  FaceDirection(velocity);
}

void BounceManager::FaceDirection(Vec2 direction) {
  const Ref<Node> ball = myRb ? myRb->node : node;
  if (glm::length(direction) >= kShortestVelocity) {
    ball->SetAngles({0, 0, SignedAngle({0, 1}, direction)});
  }
  // The picture never turns with the ball.
  if (connectedBubbleManager && connectedBubbleManager->isUsingSpriteMode &&
      connectedBubbleManager->mySpriteTransform) {
    connectedBubbleManager->mySpriteTransform->SetRotation(kNoRotation);
  }
}

void BounceManager::OnContactBegin(const Contact2D& contact) {
  const Ref<Node> other = OwnerOf(contact.other);
  if (!other || !other->HasTag(FieldTag::kSideWall)) return;
  // Two walls that overlap touch the ball together; only one may turn it.
  if (glm::dot(startVelocity, contact.normal) >= 0) return;
  if (ABManager::_FeverConfigSettings().FeverEnabled && FeverManager::Instance) {
    FeverManager::Instance->BubbleWallBounced(connectedBubbleManager);
  }
  ReflectProjectile(contact.normal);
}

void BounceManager::ReflectProjectile(Vec2 normal) {
  startVelocity = ReflectDirection(startVelocity, normal);
  FaceDirection(startVelocity);
  if (ABManager::_GeneralSettingsConfig().isMakeSfxOnWallHit) PlayCollide();
  if (myRb) myRb->SetVelocity(startVelocity);
}

void BounceManager::OnContactEnd(const Contact2D& contact) {
  const Ref<Node> other = OwnerOf(contact.other);
  if (!other || !other->HasTag(FieldTag::kSideWall) || !myRb) return;
  // Whatever speed the contact took, the ball leaves the wall at full power.
  const Vec2 forward = Normalized(myRb->Velocity());
  FaceDirection(forward);
  startVelocity = forward * myShootPower;
  myRb->SetVelocity(startVelocity);
}

// The field's zones.

void CannonBallNegativeDetector::OnWake() { Instance = this; }

void CannonBallNegativeDetector::OnTriggerEnter(Ref<Collider2D> other) {
  Log::Info("on trigger enter");
  const Ref<Node> ball = OwnerOf(other);
  if (!ball || !ball->HasTag(FieldTag::kCannonBubble)) return;
  // Falling bubbles carry the same tag; only a ball in flight has a flight to end.
  const Ref<Hitter> hitter = ball->Get<Hitter>();
  if (!hitter || !hitter->connectedBubbleManager || !hitter->connectedBubbleManager->isBeingShot) return;
  if (ABManager::_FeverConfigSettings().FeverEnabled) {
    hitter->connectedBubbleManager->UpdateMyFeverTrailsIntensities(0, 0);
    hitter->connectedBubbleManager->RemoveTrails();
  }
  if (Game() && Game()->gameState == GameState::InGame) hitter->BubbleReachedItsDestination(true);
}

void BubblesLimiter::OnWake() { StartRoutine(RemoveUnlessPhysics()); }

Routine BubblesLimiter::RemoveUnlessPhysics() {
  co_await EndOfFrame();
  if (!IsPhysicsLevel()) Destroy(node);
}

void BubblesLimiter::OnTriggerEnter(Ref<Collider2D> other) {
  if (!IsPhysicsLevel() || !other) return;
  const Ref<Node> bubble = other->node;
  if (!bubble->HasTag(FieldTag::kBubble)) return;
  // A bubble of the turning grid that swings down this far pops where it is.
  const Ref<GridMember> member = bubble->Get<GridMember>();
  const Ref<GridManager> grid = GridManager::Instance;
  if (!member || member->state != GridBubbleState::IDLE || !grid) return;
  PlayLightHaptic();
  PlayCollide();
  KillTweens(bubble);
  grid->ExplodeSingleGridMember(member, false);
}

void InvisibleFloatingBubbleShooter::ShootBubbleForward() {
  if (myRb) myRb->SetVelocity(Normalized(Vec2(node->Forward())) * shootForce);
}

// The Tap and Placement modes take the cannon's per-frame aiming and firing away.
void CannonManager::TurnOffCannon() { SetEnabled(false); }

}  // namespace popcomb
