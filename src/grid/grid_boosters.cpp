// The grid's side of the booster balls: the bomb's blast, the fireball's fire, the steel ball's single removal,
// and the target lists of the aimed balls, which all end in the chain destruction or the ceiling check.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// The bomb's own pop timing while its blast lasts.
constexpr float kBlastBridgeDelay = 0.02F;
constexpr float kBlastScaleUp = 0.5F;
constexpr float kBlastScaleDown = 0.25F;
// Seconds added to 0.02 for each collider found: ten colliders keep the blast timing for 0.2 +
// 1.125 = 1.325 seconds.
constexpr double kBlastRestoreBase = 1.125;
constexpr float kBombRadius = 2;
constexpr float kFireSpreadRadius = 1;
// Zoned levels keep their bubbles in 2D: a short dip back and forth instead of the throw.
constexpr float kZonedGravityScale = 0.2F;
// Bounds the random start velocity on each axis, in both directions.
constexpr float kZonedPush = 0.5F;
constexpr float kZonedDepth = 0.4F;
constexpr float kZonedDepthSeconds = 0.4F;
constexpr float kZonedDepthDelay = 0.1F;

// An empty collider gives an empty member, so callers have one handle to test.
Ref<GridMember> MemberOf(Ref<Collider2D> collider) {
  return collider ? collider->node->Get<GridMember>() : Ref<GridMember>();
}

bool IsInGrid(const Ref<GridMember>& member) { return member && member->state == GridBubbleState::IDLE; }

// EMPTY stands in for a missing member or bubble, which lets callers compare kinds without testing
// the handles first.
BubbleType KindOf(const Ref<GridMember>& member) {
  return member && member->connectedBubbleManager ? member->connectedBubbleManager->myBubbleType : BubbleType::EMPTY;
}

void ClearOverlays(const Ref<BubbleManager>& bubble) {
  bubble->SetIsFairies(false);
  bubble->SetIsBirds(false);
  bubble->SetIsSpiderWeb(false);
  bubble->SetIsBat(false);
  bubble->SetIsCloud(false);
}

}  // namespace

// The cell is cleared only while it still holds this member's node; a bubble that has since taken
// the place stays. The range test must come first because At throws outside the grid.
void GridManager::EmptyCellOf(const Ref<GridMember>& member) {
  const int c = member->column;
  const int r = member->RowIndex();
  if (CheckInIndexValidRange(c, r) && grid.At(c, r) == member->node) grid.At(c, r) = {};
}

// Explosive bubbles that were hit go to the chain destruction, and the hanging check is then not
// called from here; `n`, `highest` and `lowest` matter only when there are none.
void GridManager::FinishBoosterRemoval(const std::vector<Ref<GridMember>>& forced, int n, float highest, float lowest) {
  if (!forced.empty()) {
    DestroyChain(nullptr, &forced, true, true, true, true);
    return;
  }
  CheckHangingAfterBooster(n, highest, lowest);
}

// Physics-based levels use the air ceiling check; a missing game or level record falls back to the
// ordinary one.
void GridManager::CheckHangingAfterBooster(int n, float highest, float lowest) {
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->_LevelInfo && game->_LevelInfo->isLevelPhysicsBased) {
    CheckAirCeil(currentCeilRow, n, highest, lowest, true);
  } else {
    CheckCeiling(currentCeilRow, n, highest, lowest, true);
  }
}

// Works in a fixed order: find the colliders, switch the pop timing, sort by distance, take each
// bubble out of its cell and throw it, then finish with the chain or the hanging check. Cells must
// be empty before that last step, or the check would still count the removed bubbles as support.
void GridManager::ExplodeBomb(Vec3 position) {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (game && game->bombExplosionEffect) Instantiate(game->bombExplosionEffect, position);
  std::vector<Ref<Collider2D>> found = Physics2D::OverlapCircle(Vec2(position), kBombRadius, gridBubbleLayer);
  if (found.empty()) {
    // Neither the chain nor the hanging check runs on this path, so shooting is allowed again
    // here.
    if (cannon) cannon->isCanShoot = true;
    return;
  }
  // Counts every collider found, including those the loop below skips.
  const int n = static_cast<int>(found.size());
  // A second blast inside the first one's window keeps the values saved before the first, and the last blast to
  // end puts them back: otherwise pops stayed slow for the rest of the level.
  if (_activeBlasts == 0) {
    _savedBridgeDelay = delayBetweenBridgeScales;
    _savedScaleUp = timeToScaleUp;
    _savedScaleDown = timeToScaleDown;
  }
  ++_activeBlasts;
  delayBetweenBridgeScales = kBlastBridgeDelay;
  timeToScaleUp = kBlastScaleUp;
  timeToScaleDown = kBlastScaleDown;
  AfterReal(static_cast<double>(n) * kBlastBridgeDelay + kBlastRestoreBase, [this] {
    // With two overlapping blasts the count is 2: the first callback to run lowers it to 1 and
    // leaves the fast timing, the second reaches 0 and restores. A small later blast may well
    // finish before a big earlier one.
    if (--_activeBlasts > 0) return;
    _activeBlasts = 0;
    delayBetweenBridgeScales = _savedBridgeDelay;
    timeToScaleUp = _savedScaleUp;
    timeToScaleDown = _savedScaleDown;
  });

  const Vec2 centre(position);
  // Nearest first, so bubbles leave from the centre outwards; equal distances keep the order of
  // the physics query.
  std::stable_sort(found.begin(), found.end(), [centre](const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    return glm::distance(Vec2(a->node->Position()), centre) < glm::distance(Vec2(b->node->Position()), centre);
  });
  // Starts from the nearest collider, even if the loop then skips it, and widens with each bubble
  // removed.
  float highest = found.front()->node->Position().y;
  float lowest = highest;
  const bool isZoned = game && game->isZoningLevel;
  std::vector<Ref<GridMember>> forced;
  for (const Ref<Collider2D>& collider : found) {
    const Ref<GridMember> member = MemberOf(collider);
    // Members that are not idle are passed over, and a rotator's centre survives the blast.
    if (!IsInGrid(member) || KindOf(member) == BubbleType::ROTATOR_CENTER) continue;
    const Ref<BubbleManager> bubble = member->connectedBubbleManager;
    if (!bubble) continue;
    // Comes before the explosive test, so explosive bubbles lose their overlays too.
    ClearOverlays(bubble);
    // Explosive bubbles keep their cells and are not thrown; FinishBoosterRemoval hands them to
    // the chain.
    if (IsExplosiveGridBubble(bubble->myBubbleType)) {
      forced.push_back(member);
      continue;
    }
    member->jumpDistance *= 2;
    EmptyCellOf(member);
    member->Explode(0, false);
    bubble->Flash(0.1F, true, 1.1F);
    const float y = member->node->Position().y;
    highest = std::max(highest, y);
    lowest = std::min(lowest, y);
    if (isZoned) {
      if (const Ref<Body2D> body = bubble->myRigidbody2D) {
        body->SetType(BodyType::Dynamic);
        body->SetGravityScale(kZonedGravityScale);
        body->SetVelocity({Random::Range(-kZonedPush, kZonedPush), Random::Range(-kZonedPush, kZonedPush)});
      }
      // The delayed call and the tween's end both test this handle again, since the node may be
      // destroyed in between. The depth goes up by 0.4 and back by 0.4, so it ends where it began.
      const Ref<Node> moved = member->node;
      const float delay = Random::Range(0.0F, kZonedDepthDelay);
      After(delay, [this, moved] {
        if (!moved) return;
        Tween(moved)
            .LocalMoveZ(moved->LocalPosition().z + kZonedDepth, kZonedDepthSeconds)
            .Ease(Ease::OutBack)
            .OnComplete([this, moved] {
              if (moved)
                Tween(moved).LocalMoveZ(moved->LocalPosition().z - kZonedDepth, kZonedDepthSeconds).Ease(Ease::OutBack);
            });
      });
      // Skips the 3D throw below, which is for levels without zones.
      continue;
    }
    // Without a cannon the throw falls back to 3 to 5 sideways, 20 to 30 up and 2 to 3 in depth.
    const float lowX = cannon ? cannon->bombLowerXForce : 3;
    const float highX = cannon ? cannon->bombUpperXForce : 5;
    // Throws away from x = 0: a bubble at positive x gets a positive force, any other, one at
    // exactly 0 included, a negative one.
    const float x = member->node->Position().x > 0 ? Random::Range(lowX, highX) : Random::Range(-highX, -lowX);
    const float up = Random::Range(cannon ? cannon->bombLowerYForce : 20, cannon ? cannon->bombUpperYForce : 30);
    // Negating the bounds swaps them: 2 to 3 becomes -3 to -2, so the upper force must come first.
    const float z = Random::Range(-(cannon ? cannon->bombUpperZForce : 3), -(cannon ? cannon->bombLowerZForce : 2));
    bubble->Activate3DMode({x, up, z}, false);
  }
  FinishBoosterRemoval(forced, n, highest, lowest);
}

// Changes the caller's list: handles of destroyed bubbles are dropped and newly lit neighbours
// appended, before everything in it is popped.
void GridManager::ExplodeFire(std::vector<Ref<GridMember>>& gridBubbles) {
  // Bubbles set on fire up to three seconds ago may have gone since: the fire spreads from the last one left.
  std::erase_if(gridBubbles, [](const Ref<GridMember>& member) { return !member; });
  if (gridBubbles.empty()) {
    // With no bubble left to burn the hanging check still has to run, as it does after a removal.
    CheckHangingAfterBooster(0, 0, 0);
    return;
  }
  const Vec2 last(gridBubbles.back()->node->Position());
  for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(last, kFireSpreadRadius, gridBubbleLayer)) {
    const Ref<GridMember> member = MemberOf(collider);
    if (!member || !member->connectedBubbleManager) continue;
    const Ref<BubbleManager> bubble = member->connectedBubbleManager;
    // Bubbles already marked are passed over, so one that is burning is not added again.
    if (bubble->isMarkedAsFire || bubble->myBubbleType == BubbleType::ROTATOR_CENTER) continue;
    bubble->MarkFire(true);
    bubble->FireMaterial();
    gridBubbles.push_back(member);
  }
  // Taken after the spread, so the newly lit bubbles count in the total and in the index that
  // PopABubble gets.
  const int n = static_cast<int>(gridBubbles.size());
  float highest = gridBubbles.front()->node->Position().y;
  float lowest = highest;
  std::vector<Ref<GridMember>> forced;
  std::vector<Ref<GridMember>> popped;
  for (int i = 0; i < n; ++i) {
    const Ref<GridMember> member = gridBubbles[static_cast<size_t>(i)];
    if (!IsInGrid(member)) continue;
    if (IsExplosiveGridBubble(KindOf(member))) {
      forced.push_back(member);
      continue;
    }
    EmptyCellOf(member);
    PopABubble(member, i, n);
    popped.push_back(member);
    const float y = member->node->Position().y;
    highest = std::max(highest, y);
    lowest = std::min(lowest, y);
  }
  // A separate pass, so each bridge is made after all the popped bubbles have left their cells.
  if (isUseFakeAutoBridgeMode) {
    for (const Ref<GridMember>& member : popped) MakeBridgeExplosion(member, n, true, false, true);
  }
  FinishBoosterRemoval(forced, n, highest, lowest);
}

// A member whose cell is out of range or already empty ends the call with no further check. An
// explosive one starts the chain instead of being popped alone.
void GridManager::ExplodeSingleGridMember(Ref<GridMember> gm, bool /*isSpawnBall*/) {
  if (!gm) return;
  const int c = gm->column;
  const int r = gm->RowIndex();
  if (!CheckInIndexValidRange(c, r) || !grid.At(c, r)) return;
  if (IsExplosiveGridBubble(KindOf(gm))) {
    const std::vector<Ref<GridMember>> forced{gm};
    DestroyChain(nullptr, &forced, true, true, true, true);
    return;
  }
  EmptyCellOf(gm);
  PopABubble(gm, 0, 0);
  if (isUseFakeAutoBridgeMode) MakeBridgeExplosion(gm, 0, true, true, false);
  // Always with a new ball at the end: the last steel ball must not leave the cannon empty.
  CheckHangingAfterBooster(0, 0, 0);
}

// Drops empty handles and takes each bubble out of the party ball's count before the chain starts.
// An empty list is still passed on, so the chain call happens either way.
void GridManager::LightningBallExploded(const std::vector<Ref<GridMember>>& targets) {
  std::vector<Ref<GridMember>> list;
  for (const Ref<GridMember>& member : targets) {
    if (!member) continue;
    if (member->connectedBubbleManager) member->connectedBubbleManager->isCountForPartyBall = false;
    list.push_back(member);
  }
  DestroyChain(nullptr, &list, false, true, true, true);
}

void GridManager::FireworkRocketsExploded(const std::vector<Ref<GridMember>>& targets) {
  LightningBallExploded(targets);
}

// The first surviving target decides. An ordinary colour starts a chain from that bubble alone,
// without the list; a CLONE or UNBREAKABLE first target sends the whole list to be destroyed. With
// no target left the ceiling check runs at once.
void GridManager::DiscoBallExploded(const std::vector<Ref<GridMember>>& targets) {
  std::vector<Ref<GridMember>> list;
  for (const Ref<GridMember>& member : targets) {
    if (member) list.push_back(member);
  }
  if (list.empty()) {
    CheckCeiling(currentCeilRow, 0, 0, 0, true);
    return;
  }
  const BubbleType kind = KindOf(list.front());
  if (kind == BubbleType::CLONE || kind == BubbleType::UNBREAKABLE) {
    DestroyChain(nullptr, &list, false, true, true, true);
    return;
  }
  DestroyChain(list.front(), nullptr, true, true, true, true);
}

void GridManager::PartyBallExploded(const std::vector<Ref<GridMember>>& targets) {
  std::vector<Ref<GridMember>> list;
  for (const Ref<GridMember>& member : targets) {
    if (member) list.push_back(member);
  }
  DestroyChain(nullptr, &list, false, true, true, true);
  // Stops a wait left from an earlier party ball, so at most one routine is pending to reset the
  // XP.
  _neroShotEnd.Stop();
  _neroShotEnd = StartRoutine(WaitForNeroShotEnd());
}

Routine GridManager::WaitForNeroShotEnd() {
  // Waits until no delayed shots are counted and the ghost neither moves nor plans a path. The
  // cannon is looked up on each test, and a missing one counts as having no shots left.
  co_await Until([this] {
    const Ref<CannonManager> cannon = CannonManager::Instance;
    return (!cannon || cannon->GetDelayShotCounter() == 0) && !isGhostMoving && !ghostCalculatingPath;
  });
  const Ref<GameManager> game = GameManager::Instance;
  // In the bonus state the XP is left as it is.
  if (game && game->gameState == GameState::Bonus) co_return;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ResetNeroXP();
}

}  // namespace popcomb
