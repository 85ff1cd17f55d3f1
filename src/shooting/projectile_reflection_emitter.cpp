/*
 * Each frame the code reads the game state, the touch and the cannon, and either redraws the
 * predicted path or clears it. Drawing casts a circle out of the barrel, hands the hits to
 * `TraceAimPath` and copies the returned segments into the dotted lines. `lastLinePoint` outlives
 * a clear, while `currentAimedAtGridMember` is dropped with the dots. `pastProjectileState` links
 * one frame to the next, so that leaving the aim is noticed once.
 */
#include "shooting/projectile_reflection_emitter.h"

#include <tuple>

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/dotted_line.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {
namespace {

// The aim casts a circle a little larger than the ball, so that a line that clears a bubble lets the ball pass.
constexpr float kCastMargin = 0.01F;
// Segments from this one on stay off under the difficulty switch.
constexpr int kFirstHiddenTunedSegment = 2;

// The reward beats the switch: once `isLongProjectileRVActive` is set, the path is drawn uncut
// even with `DifficultyTune` on.
bool IsDifficultyCut(const ProjectileReflectionEmitter& emitter) {
  return ABManager::_RemoteConfigSettings().DifficultyTune && !emitter.isLongProjectileRVActive;
}

// With no game manager the answer is `MainMenu`, which `OnFrame` treats like any state outside
// play: the dots go off.
GameState StateNow() {
  const Ref<GameManager> game = GameManager::Instance;
  return game ? game->gameState : GameState::MainMenu;
}

// A collider's identity as the path rules see it.
uint64_t ColliderKey(const Ref<Collider2D>& collider) {
  // Slot and generation together keep a reused slot from matching an older collider. Slot 3 with
  // generation 7 gives 3 * 2^32 + 7 = 12884901895. The path uses key 0 for "no aimed bubble".
  const EntityId id = collider.Identity();
  return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}

// The bubble tag is tested first, then the cannon ball, then the top wall; whatever is left counts
// as a side wall. A rotator's centre and a bubble that is not idle in the grid still come back as
// bubbles, but not as aimable ones.
AimHitKind KindOf(const Ref<Collider2D>& collider) {
  const Ref<Node> node = collider->node;
  if (node->HasTag(FieldTag::kBubble)) {
    const Ref<BubbleManager> bubble = node->Get<BubbleManager>();
    const Ref<GridMember> member = bubble ? bubble->myGridMember : node->Get<GridMember>();
    const bool isAimable = member && member->state == GridBubbleState::IDLE && bubble &&
                           bubble->myBubbleType != BubbleType::ROTATOR_CENTER;
    return isAimable ? AimHitKind::AimableBubble : AimHitKind::OtherBubble;
  }
  if (node->HasTag(FieldTag::kCannonBubble)) return AimHitKind::CannonBubble;
  if (node->HasTag(FieldTag::kTopWall)) return AimHitKind::TopWall;
  return AimHitKind::Wall;
}

}  // namespace

void ProjectileReflectionEmitter::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  if (myLineRendererArray.empty() && lineRenderersParent) {
    // The order of the children becomes the index of the segments, so reordering them in the scene
    // would mix up the line. Lines assigned beforehand are kept.
    for (const Ref<Node> child : lineRenderersParent->Children()) {
      if (const Ref<DottedLine> line = child->Get<DottedLine>()) myLineRendererArray.push_back(line);
    }
  }
  if (ABManager::_RemoteConfigSettings().DifficultyTune) {
    for (int k = kFirstHiddenTunedSegment; k < Count(myLineRendererArray); ++k) {
      myLineRendererArray[k]->node->SetActive(false);
    }
  }
}

void ProjectileReflectionEmitter::OnDestroy() {
  // A duplicate that destroys itself in `OnWake` also ends up here, and must not clear the
  // reference to the emitter that stays.
  if (Instance.Get() == this) Instance = nullptr;
}

void ProjectileReflectionEmitter::OnFrame() {
  const GameState state = StateNow();
  if (state != GameState::InGame) {
    TurnOffDots();
    pastProjectileState = false;
    if (state == GameState::Lose || state == GameState::Win) SetEnabled(false);
    return;
  }
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon) return;
  // Pending shots block aiming, unless a special bubble is loaded.
  const bool isFree = cannon->delayShotCounter == 0 || static_cast<bool>(cannon->currentSpecialBubbleToShoot);
  if (Input::TouchBegan() && !cannon->CheckIfShotIsCancelled() && isFree) Draw();
  if (Input::TouchHeld()) {
    if (!cannon->CheckIfShotIsCancelled() && isFree) {
      Draw();
      return;
    }
    if (pastProjectileState) {
      // Cleared before the haptic, so it plays once on leaving the aim and not on each frame the
      // finger stays down.
      pastProjectileState = false;
      // The finger slid into the cancel zone.
      if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayMeduimHaptic();
    }
    TurnOffDots();
    return;
  }
  TurnOffDots();
  pastProjectileState = false;
}

void ProjectileReflectionEmitter::Draw() {
  TurnOffDots();
  DrawPredictedReflectionPattern2D();
  pastProjectileState = true;
}

void ProjectileReflectionEmitter::DrawPredictedReflectionPattern2D() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon || !cannon->actualCannon) return;
  const Ref<Node> barrel = cannon->actualCannon;
  const Vec2 up = Vec2(barrel->Up());
  const Vec2 start = barrel->Position2D() + up;
  const float radius = cannon->cannonBallColliderRadius + kCastMargin;
  const LayerMask layers = layersToCheckHit;
  const float distance = max2DCheckDistance;
  // Colliders of this frame's casts, by key, to name the aimed bubble afterwards.
  _seen.clear();
  // The cast reaches its settings through one pointer, which the function keeps without allocating.
  const auto query = std::tie(radius, layers, distance, _castHits, _seen);
  // `TraceAimPath` may call this several times for one path. `hits` is emptied for each cast,
  // while `_seen` keeps growing, so a bubble met after a reflection can still be found by its key.
  const AimCast cast = [&query](Vec2 origin, Vec2 direction, std::vector<AimHit>& hits) {
    const auto& [castRadius, castLayers, castDistance, castHits, seen] = query;
    Physics2D::CircleCast(castHits, origin, castRadius, direction, castDistance, castLayers);
    hits.clear();
    for (const CastHit2D& hit : castHits) {
      if (!hit.collider) continue;
      seen.push_back(hit.collider);
      hits.push_back({ColliderKey(hit.collider), KindOf(hit.collider), hit.point, hit.normal});
    }
  };
  const AimPathSettings settings{maxReflectionCount, maxStepDistance, noReflectionMode};
  _path.segments.reserve(myLineRendererArray.size());
  TraceAimPath(node->Position(), start, up, settings, cast, _path);
  // Taken before the difficulty cut below, so shortening the drawn line leaves the target where it
  // was.
  lastLinePoint = _path.lastLinePoint;
  currentAimedAtGridMember = nullptr;
  for (const Ref<Collider2D>& collider : _seen) {
    if (_path.aimedCollider == 0 || ColliderKey(collider) != _path.aimedCollider) continue;
    const Ref<BubbleManager> bubble = collider->node->Get<BubbleManager>();
    currentAimedAtGridMember = bubble ? bubble->myGridMember : collider->node->Get<GridMember>();
    break;
  }
  if (IsDifficultyCut(*this)) {
    // The cut is a world height: a cannon at y -4 with the default 2 cuts at -2.
    ApplyDifficultyCut(_path, cannon->node->Position().y + difficultyTuneMaxYDistanceFromCannon);
  }
  // Both counts bound the loop, so segments beyond the available lines are simply not drawn.
  for (int k = 0; k < Count(_path.segments) && k < Count(myLineRendererArray); ++k) {
    if (const Ref<DottedLine> line = myLineRendererArray[k]) line->points = _path.segments[k];
  }
}

void ProjectileReflectionEmitter::SetDotsColor(const Gradient& gradient) {
  for (const Ref<DottedLine>& line : myLineRendererArray) {
    if (line) line->gradient = gradient;
  }
}

void ProjectileReflectionEmitter::TurnOffDots() {
  for (const Ref<DottedLine>& line : myLineRendererArray) {
    if (line) line->points.clear();
  }
  currentAimedAtGridMember = nullptr;
}

void ProjectileReflectionEmitter::DisableProjectileMode() {
  // Disabling alone would leave the last points in the lines.
  TurnOffDots();
  if (normalArrow) normalArrow->SetActive(false);
  SetEnabled(false);
}

void ProjectileReflectionEmitter::ActivateLongProjectile() {
  isLongProjectileRVActive = true;
  for (const Ref<DottedLine>& line : myLineRendererArray) {
    if (line) line->node->SetActive(true);
  }
}

bool ProjectileReflectionEmitter::IsMakingAReflectionShot() const {
  // Judged by the points in the second line, so it turns false as soon as `TurnOffDots` has run.
  return myLineRendererArray.size() > 1 && myLineRendererArray[1] && !myLineRendererArray[1]->points.empty();
}

}  // namespace popcomb
