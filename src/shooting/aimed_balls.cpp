/*
 * Runs the special balls that mark their targets while the player aims and destroy them on
 * landing. Each late frame asks the aim emitter for the aimed bubble; when that changes, the old
 * targets go and the ball's own BuildTargets lists new ones and places their markers. The shot
 * freezes that list, and BallDestroyed hands its live entries to the grid, plays the effects and
 * removes the ball. The list must therefore last from the final aim to the landing, while the
 * markers may go at any time.
 */
#include "shooting/aimed_balls.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "grid/grid_geometry.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "play/in_game_boosters_ui_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/projectile_reflection_emitter.h"

namespace popcomb {
namespace {

// Cells on each side of the aimed one, so the bolt covers five cells of a row.
constexpr int kBoltReach = 2;
constexpr float kSettleSeconds = 0.15F;
constexpr float kPartySettleSeconds = 0.1F;
constexpr float kShakeSeconds = 0.25F;
constexpr float kShakeStrength = 0.15F;
constexpr float kFlashHold = 0.1F;
constexpr float kFlashStrength = 1.1F;
constexpr float kBeamHeight = 10;
constexpr float kStarBridgeDelay = 0.05F;
constexpr float kBeamBridgeDelay = 0.01F;
constexpr double kBallGoneSeconds = 1.6;
constexpr float kStarGrowSeconds = 0.25F;
constexpr float kStarGrowScale = 1.1F;
constexpr float kStarShakeSeconds = 0.4F;
constexpr float kStarShakeStrength = 30;
constexpr float kBeamHideModelAfter = 0.05F;
// How long the star's lines and the star itself stay.
constexpr double kFixedLineSeconds = 1.55;
constexpr double kLineStaySeconds = 0.4;
constexpr double kFixedStaySeconds = 1.25;
constexpr double kFixedStayThreshold = 0.5;
constexpr double kFixedStayLimit = 1.5;
constexpr double kStayAfterDrawing = 0.25;
// Marker depth: just in front of the grid's bubbles.
constexpr float kMarkerDepth = -0.1F;

// A star aimed at one of these kinds takes that bubble alone, because its BuildTargets returns
// before asking the grid for a chain.
bool IsKindOutsideStarChain(BubbleType kind) {
  switch (kind) {
    case BubbleType::UNBREAKABLE:
    case BubbleType::ROTATOR_CENTER:
    case BubbleType::MINI_BOMB:
    case BubbleType::CLONE:
    case BubbleType::LINE_BURST:
    case BubbleType::FIRE_ARROW: return true;
    default: return false;
  }
}

Vec3 MarkerPlace(Vec3 cell) { return {cell.x, cell.y, cell.z + kMarkerDepth}; }

}  // namespace

// Shared aiming.

void AimedBall::OnWake() {
  // A manager that is already assigned is kept; otherwise the one on the ball's own node is used.
  if (!connectedBubbleManager) connectedBubbleManager = node->Get<BubbleManager>();
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->InvalidShotHighlighter) {
    // Made once and hidden. OnLateFrame shows and moves it, and OnDestroy removes it along with
    // the markers.
    invalidShotHighlighter = Instantiate(game->InvalidShotHighlighter, node->Position());
    invalidShotHighlighter->SetActive(false);
  }
}

void AimedBall::OnDestroy() {
  ClearMarkers();
  if (invalidShotHighlighter) Destroy(invalidShotHighlighter);
}

bool AimedBall::MayAim() const { return true; }

// Dummy tiles count as outside the grid. The column comes first here and in MemberAt, while
// GridSpot names its row first.
bool AimedBall::IsCellInGrid(int c, int r) {
  const Ref<GridManager> grid = GridManager::Instance;
  return grid && grid->CheckInIndexValidRange(c, r) && !grid->CheckIfDummyTile(c, r);
}

// Null for a cell out of range or without a bubble. IsDestroyable answers false for null, so
// callers pass the result straight on.
Ref<GridMember> AimedBall::MemberAt(int c, int r) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid || !grid->CheckInIndexValidRange(c, r)) return {};
  const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r);
  return bubble ? bubble->Get<GridMember>() : Ref<GridMember>();
}

// A bubble that is no longer idle is refused, as is a rotator centre.
bool AimedBall::IsDestroyable(const Ref<GridMember>& member) {
  if (!member || member->state != GridBubbleState::IDLE || !member->connectedBubbleManager) return false;
  return member->connectedBubbleManager->myBubbleType != BubbleType::ROTATOR_CENTER;
}

void AimedBall::ClearMarkers() {
  for (const Ref<Node>& marker : bubbleHighlighters) {
    if (marker) Destroy(marker);
  }
  bubbleHighlighters.clear();
}

// The member must not be null, since its node gives the marker's place. It is listed before the
// marker is tried, so a missing manager or template costs only the marker and not the target.
void AimedBall::AddTarget(Ref<GridMember> member, bool isAimedMarker) {
  listOfBubblesToDestroy.push_back(member);
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  const Template& source = isAimedMarker ? game->sparklingBlastBubbleHighlighter : game->normalBubbleHighlighter;
  if (source) bubbleHighlighters.push_back(Instantiate(source, MarkerPlace(member->node->Position())));
}

// Reports each change once: the new place and angles are stored, and the next call answers false
// until the centre moves again. The comparison is exact, so the smallest turn counts.
bool AimedBall::HasTurningGridMoved() {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!game || !game->isLevelPhysicsBased || !grid || !grid->physicsLevelCenterTransform) return false;
  const Vec3 position = grid->physicsLevelCenterTransform->Position();
  const Vec3 angles = grid->physicsLevelCenterTransform->Angles();
  if (position == _gridPivotPosition && angles == _gridPivotAngles) return false;
  _gridPivotPosition = position;
  _gridPivotAngles = angles;
  return true;
}

void AimedBall::AddEmptyMarker(int c, int r) {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  // A turning grid takes its cells' places with its bubbles: an empty cell has no place to mark.
  if (!game || !grid || !game->emptyBubbleHighlighter || game->isLevelPhysicsBased) return;
  bubbleHighlighters.push_back(Instantiate(game->emptyBubbleHighlighter, MarkerPlace(grid->GetPositionAtSpot(c, r))));
}

void AimedBall::OnLateFrame() {
  const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance;
  const Ref<GridMember> aimed = aim ? aim->GetCurrentAimedAtGridMember() : Ref<GridMember>();
  // The beam and the star set _isFlying when shot; the manager's flag covers balls that do not.
  const bool isFlying = _isFlying || (connectedBubbleManager && connectedBubbleManager->isBeingShot);
  if (!MayAim() || !aimed || isFlying) {
    // The targets stay: a flying ball hands them to the grid when it lands.
    isCanShoot = false;
    // With the aimed bubble forgotten, aiming at the same one again counts as a change and brings
    // its markers back.
    currentAimAtBubble = nullptr;
    ClearMarkers();
    // The invalid mark stands where a visible aim line ends without an aimable bubble. It is
    // hidden in flight and when the ball may not aim.
    const bool isShowInvalid = MayAim() && aim && aim->GetIsProjectileVisible() && !isFlying;
    if (invalidShotHighlighter) {
      invalidShotHighlighter->SetActive(isShowInvalid);
      if (isShowInvalid) invalidShotHighlighter->SetPosition(aim->lastLinePoint);
    }
    return;
  }
  isCanShoot = true;
  if (invalidShotHighlighter) invalidShotHighlighter->SetActive(false);
  // The markers stand on the bubbles: on a grid that turns they are placed again as it turns.
  const bool isGridMoved = HasTurningGridMoved();
  if (aimed == currentAimAtBubble && !IsRebuiltEveryFrame() && !isGridMoved) return;
  currentAimAtBubble = aimed;
  // BuildTargets only appends, so both lists have to be empty before it runs.
  listOfBubblesToDestroy.clear();
  ClearMarkers();
  BuildTargets(aimed);
}

// Bubbles can vanish between the last aim and the landing; their refs are then null and are left
// out of this copy, while the list itself is unchanged.
std::vector<Ref<GridMember>> AimedBall::LiveTargets() const {
  std::vector<Ref<GridMember>> live;
  for (const Ref<GridMember>& member : listOfBubblesToDestroy) {
    if (member) live.push_back(member);
  }
  return live;
}

// Takes the ball out of physics before sliding it onto the struck bubble: no speed, a kinematic
// body that forces do not move, and no collider to touch anything on the way. With no hitBubble
// the ball stays where it stopped.
void AimedBall::SettleAtHit(float seconds) {
  if (connectedBubbleManager && connectedBubbleManager->myRigidbody2D) {
    connectedBubbleManager->myRigidbody2D->SetVelocity({0, 0});
    connectedBubbleManager->myRigidbody2D->SetType(BodyType::Kinematic);
  }
  if (connectedBubbleManager && connectedBubbleManager->myCircleCollider) {
    connectedBubbleManager->myCircleCollider->SetEnabled(false);
  }
  if (hitBubble) Tween(node).Move(hitBubble->node->Position(), seconds);
}

void AimedBall::FlashTargets() const {
  for (const Ref<GridMember>& member : listOfBubblesToDestroy) {
    if (member && member->connectedBubbleManager)
      member->connectedBubbleManager->Flash(kFlashHold, true, kFlashStrength);
  }
}

void AimedBall::BurstAt(Vec3 position) const {
  if (explodeEffect) Instantiate(explodeEffect, position);
}

// Stereo bolt.

void LightningBall::BuildTargets(Ref<GridMember> aimed) {
  hitBubble = aimed;
  const int r = aimed->RowIndex();
  // Aimed at column 5, this visits columns 3 to 7 of the row. The aimed cell takes the same test
  // as the others, so a bubble there that is not destroyable gets an empty marker.
  for (int c = aimed->column - kBoltReach; c <= aimed->column + kBoltReach; ++c) {
    if (!IsCellInGrid(c, r)) continue;
    const Ref<GridMember> member = MemberAt(c, r);
    if (IsDestroyable(member)) {
      AddTarget(member, false);
    } else {
      AddEmptyMarker(c, r);
    }
  }
}

void LightningBall::BallDestroyed() {
  const std::vector<Ref<GridMember>> targets = LiveTargets();
  if (const Ref<GridManager> grid = GridManager::Instance) grid->LightningBallExploded(targets);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayLightningBallExplode();
  // The burst belongs on the struck bubble, where the ball is still sliding to; the ball's own
  // place serves when there is none.
  BurstAt(hitBubble ? hitBubble->node->Position() : node->Position());
  FlashTargets();
  ClearMarkers();
  SettleAtHit(kSettleSeconds);
  // The ball lives just as long as its slide, so it disappears on arriving.
  Destroy(node, kSettleSeconds);
}

// Sparkling blast and party ball: the aimed cell and its rings.

// The aimed bubble goes whatever its kind; the cells of each ring around it by the usual test, each cell once.
void AimedBall::BuildRings(const Ref<GridMember>& aimed, int rings) {
  const int c0 = aimed->column;
  const int r0 = aimed->RowIndex();
  const Ref<GridManager> grid = GridManager::Instance;
  if (grid && grid->CheckInIndexValidRange(c0, r0)) AddTarget(aimed, true);
  // The aimed cell counts as visited from the start, so the ring around it cannot add it a second
  // time.
  std::vector<GridSpot> visited{{.row = r0, .col = c0}};
  std::vector<GridSpot> frontier{{.row = r0, .col = c0}};
  // Each round replaces the frontier with the cells first met in that round, so after two rounds
  // every listed cell is at most two steps from the aimed one.
  for (int ring = 0; ring < rings; ++ring) {
    std::vector<GridSpot> next;
    for (const GridSpot spot : frontier) {
      // The steps depend on the row they start from, so they are asked for again for each frontier
      // cell.
      for (const NeighbourStep step : NeighbourSteps(spot.row)) {
        const GridSpot cell{.row = spot.row + step.dr, .col = spot.col + step.dc};
        if (!IsCellInGrid(cell.col, cell.row)) continue;
        const bool isSeen = std::any_of(visited.begin(), visited.end(),
                                        [cell](GridSpot seen) { return seen.row == cell.row && seen.col == cell.col; });
        if (isSeen) continue;
        visited.push_back(cell);
        // Empty cells and bubbles that stay also carry the search on, so a ring reaches across
        // gaps; cells outside the grid do not.
        next.push_back(cell);
        const Ref<GridMember> member = MemberAt(cell.col, cell.row);
        if (IsDestroyable(member)) {
          AddTarget(member, false);
        } else {
          AddEmptyMarker(cell.col, cell.row);
        }
      }
    }
    frontier = std::move(next);
  }
}

void RedBomb::BuildTargets(Ref<GridMember> aimed) {
  hitBubble = aimed;
  BuildRings(aimed, 1);
}

void RedBomb::BallDestroyed() {
  ClearMarkers();
  SettleAtHit(kSettleSeconds);
  // The blast waits for the 0.25 s shake, which outlasts the 0.15 s slide. The targets are
  // filtered only then, so bubbles lost during the shake are not handed to the grid.
  Tween(node).ShakePosition(Vec3(kShakeStrength), kShakeSeconds).OnComplete([this] {
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRedBombExplode();
    if (const Ref<GridManager> grid = GridManager::Instance) grid->PartyBallExploded(LiveTargets());
    BurstAt(node->Position());
    FlashTargets();
    // Comes last because the steps above still use the ball's node and target list.
    Destroy(node);
  });
}

// The party ball aims only while it is the cannon's current ball with no special bubble and no
// booster in use. A missing cannon refuses the aim; a missing booster bar does not.
bool PartyBall::MayAim() const {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance;
  if (!cannon || cannon->currentBubbleToShoot != node || cannon->GetIsSpecialBubbleInUse()) return false;
  return !bar || !bar->inUse;
}

void PartyBall::BuildTargets(Ref<GridMember> aimed) {
  hitBubble = aimed;
  BuildRings(aimed, 2);
}

// Same course as the red bomb, with a shorter slide; the wider blast comes from the two rings
// BuildTargets listed.
void PartyBall::BallDestroyed() {
  ClearMarkers();
  SettleAtHit(kPartySettleSeconds);
  Tween(node).ShakePosition(Vec3(kShakeStrength), kShakeSeconds).OnComplete([this] {
    if (const Ref<GridManager> grid = GridManager::Instance) grid->PartyBallExploded(LiveTargets());
    BurstAt(node->Position());
    FlashTargets();
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRedBombExplode();
    Destroy(node);
  });
}

// Magic beam.

void FireworkRockets::BuildTargets(Ref<GridMember> aimed) {
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance;
  if (aim && aim->IsMakingAReflectionShot()) {
    // OnLateFrame sets isCanShoot just before calling this, so a shot off a wall is refused here.
    // The targets were cleared by then, and none are listed.
    isCanShoot = false;
    return;
  }
  if (!grid) return;
  const float angle = cannon && cannon->actualCannon ? cannon->actualCannon->Angles().z : 0;
  // Without a top line the limit is set so high that no bubble is left out for its height.
  const float topLine = grid->maxGridLine ? grid->maxGridLine->Position().y : 1e9F;
  // The box is centred on the aimed bubble and turned with the barrel, so its long side lies along
  // the shot and takes in bubbles in front of and behind the aimed one.
  for (const Ref<Collider2D>& collider : Physics2D::OverlapBox(
           aimed->node->Position2D(), {grid->ballRadius, kBeamHeight}, angle, grid->gridBubbleLayer)) {
    const Ref<GridMember> member = collider->node->Get<GridMember>();
    if (!IsDestroyable(member) || member->node->Position().y > topLine) continue;
    AddTarget(member, false);
  }
}

// The beam flies straight: the aim line shows no reflections while it is loaded. Its rockets wait with their
// sparks lit.
void FireworkRockets::OnWake() {
  // The shared part runs first: it finds the ball's manager and makes the invalid-shot mark.
  AimedBall::OnWake();
  if (const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance)
    aim->SetNoReflectionMode(true);
  for (const Ref<Node>& trail : rocketTrails) {
    if (trail) trail->SetActive(false);
  }
  for (const Ref<Node>& sparks : rocketSparks) {
    if (sparks) sparks->SetActive(true);
  }
}

void FireworkRockets::PointRockets(Vec2 direction) const {
  // A zero vector has no direction, so the rockets keep the heading they had.
  if (glm::length(direction) <= 0) return;
  // Measured from straight up, with the left positive, as the barrel's angle is: (1, 1) gives -45
  // degrees.
  const float degrees = glm::degrees(std::atan2(-direction.x, direction.y));
  // The parent is turned along with the rockets because BallShot sends them off along the parent's
  // up direction.
  if (rocketsParent) rocketsParent->SetAngles({0, 0, degrees});
  for (const Ref<Node>& rocket : rockets) {
    if (rocket) rocket->SetAngles({0, 0, degrees});
  }
}

// Before the shot the rockets point where the barrel does; in flight, along the ball's way.
void FireworkRockets::OnFrame() {
  if (!rocketsParent) return;
  if (_isFlying) {
    const Ref<Body2D> body = connectedBubbleManager ? connectedBubbleManager->myRigidbody2D : Ref<Body2D>();
    // Once the ball has been stopped its velocity is zero, and PointRockets leaves the last
    // heading alone.
    if (body) PointRockets(body->Velocity());
    return;
  }
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (cannon && cannon->actualCannon) PointRockets(Vec2(cannon->actualCannon->Up()));
}

void FireworkRockets::BallShot() {
  // From here on OnLateFrame treats the ball as flying: it drops the markers and leaves the
  // targets alone.
  _isFlying = true;
  // The rockets go on ahead, one after another, along the aim.
  const Vec3 ahead = rocketsParent ? rocketsParent->Up() * kRocketFlight : Vec3(0, kRocketFlight, 0);
  int order = 0;
  for (const Ref<Node>& rocket : rockets) {
    if (!rocket) continue;
    // Earlier tweens are finished and removed before the position is read below, so none of them
    // pulls against the new flight.
    CompleteTweens(rocket);
    KillTweens(rocket);
    // Cut loose from the ball, the rocket flies its own way. It no longer goes when the ball does,
    // so BallDestroyed removes each one by itself.
    rocket->SetParent({});
    // The first rocket leaves at once and each later one kRocketStagger after the one before. A
    // null entry takes no turn, as the order rises only for rockets that exist.
    Tween(rocket)
        .Move(rocket->Position() + ahead, explosionFlyTime)
        .Ease(Ease::InQuad)
        .Delay(static_cast<float>(kRocketStagger * order++));
  }
  for (const Ref<Node>& trail : rocketTrails) {
    if (trail) trail->SetActive(true);
  }
  for (const Ref<Node>& sparks : rocketSparks) {
    if (sparks) sparks->SetActive(false);
  }
  // The changed speed lasts until BallDestroyed resets it.
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ModifyCannonSpeed(cannonSpeed);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRocket();
  // The bubbles are marked at the shot, before the beam lands, so the mark is already on them when
  // the grid destroys them.
  for (const Ref<GridMember>& member : listOfBubblesToDestroy) {
    if (member && member->connectedBubbleManager)
      member->connectedBubbleManager->MarkExplodeEffect(true, true, kBeamHideModelAfter);
  }
  if (const Ref<GridManager> grid = GridManager::Instance) grid->SetmanualDelayBetweenBridges(kBeamBridgeDelay);
}

// Puts the targets nearest to the cannon first, and leaves the list untouched when there is no
// cannon.
void FireworkRockets::ReOrderListBasedOnDistance() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon) return;
  const Vec2 from = cannon->node->Position2D();
  // Null entries must go before the sort, whose comparison reads each member's node.
  std::erase_if(listOfBubblesToDestroy, [](const Ref<GridMember>& m) { return !m; });
  std::stable_sort(listOfBubblesToDestroy.begin(), listOfBubblesToDestroy.end(),
                   [from](const Ref<GridMember>& a, const Ref<GridMember>& b) {
                     return glm::distance(a->node->Position2D(), from) < glm::distance(b->node->Position2D(), from);
                   });
}

void FireworkRockets::BallDestroyed() {
  ClearMarkers();
  // Passes the targets on in list order, so any sorting by distance has to be done before this.
  if (const Ref<GridManager> grid = GridManager::Instance) grid->FireworkRocketsExploded(LiveTargets());
  BurstAt(node->Position());
  FlashTargets();
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ResetCannonSpeed();
  SettleAtHit(0);
  // The rockets have flown off by now; they and their parent go a little after the ball.
  if (rocketsParent) Destroy(rocketsParent, kRocketsGoneSeconds);
  for (const Ref<Node>& rocket : rockets) {
    if (rocket) Destroy(rocket, kRocketsGoneSeconds);
  }
  // The ball's node stays a while after the blast, already stopped and without its collider.
  Destroy(node, kBallGoneSeconds);
}

// Shooting star.

void DiscoBall::BuildTargets(Ref<GridMember> aimed) {
  // Two lists are kept apart: listOfBubblesToDestroy holds just the aimed bubble, which is what
  // the grid is given, and this one holds the whole chain, which the lines are drawn to.
  listOfBubblesToDestroyActual.clear();
  AddTarget(aimed, false);
  listOfBubblesToDestroyActual.push_back(aimed);
  const Ref<BubbleManager> bubble = aimed->connectedBubbleManager;
  // Clouds, bubbles without a manager and the kinds outside the chain end here, with the aimed
  // bubble as the only target.
  if (!bubble || IsKindOutsideStarChain(bubble->myBubbleType) || bubble->isCloud) return;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return;
  for (const Ref<GridMember>& member : grid->GetChainFromABubble(aimed)) {
    // The chain may contain the aimed bubble, which is already listed; taking it again would draw
    // a second line to it.
    if (!member || member == aimed) continue;
    listOfBubblesToDestroyActual.push_back(member);
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->normalBubbleHighlighter) {
      // The marker is made directly and not through AddTarget, which would also put the chain's
      // bubble on the list for the grid.
      bubbleHighlighters.push_back(Instantiate(game->normalBubbleHighlighter, MarkerPlace(member->node->Position())));
    }
  }
}

void DiscoBall::BallShot() {
  _isFlying = true;
  // Set at the shot, so that it is in place when BallDestroyed has the grid pop the chain.
  if (const Ref<GridManager> grid = GridManager::Instance) grid->SetmanualDelayBetweenBridges(kStarBridgeDelay);
}

// Kinds without a colour of their own here take the white line, and so does EMPTY, which
// BallDestroyed uses when the aimed bubble is gone. PartOf follows the same rule.
const Template& DiscoBall::LineOf(BubbleType kind) const {
  switch (kind) {
    case BubbleType::RED: return lineEffect_red;
    case BubbleType::BLUE: return lineEffect_blue;
    case BubbleType::GREEN: return lineEffect_green;
    case BubbleType::YELLOW: return lineEffect_yellow;
    case BubbleType::BLACK: return lineEffect_Black;
    case BubbleType::CYAN: return lineEffect_Cyan;
    default: return lineEffect_White;
  }
}

const Template& DiscoBall::PartOf(BubbleType kind) const {
  switch (kind) {
    case BubbleType::RED: return part_red;
    case BubbleType::BLUE: return part_blue;
    case BubbleType::GREEN: return part_green;
    case BubbleType::YELLOW: return part_yellow;
    case BubbleType::BLACK: return part_black;
    case BubbleType::CYAN: return part_cyan;
    default: return part_white;
  }
}

double DiscoBall::LineLifetime(bool isFixTime, int order) {
  return isFixTime ? kFixedLineSeconds : kLineStep * order + kLineStaySeconds;
}

// With a fixed time, drawing that takes under 1 s gives a stay of 1.25 s. From 1 s on the stay is
// the drawing time plus 0.25 s, which also starts at 1.25, so there is no jump. Without a fixed
// time, 0.4 s of drawing gives 0.65 s.
double DiscoBall::StayAfterLines(bool isFixTime, int lines) {
  const double drawing = kLineStep * lines;
  if (isFixTime && drawing + kFixedStayThreshold < kFixedStayLimit) return kFixedStaySeconds;
  return drawing + kStayAfterDrawing;
}

void DiscoBall::BallDestroyed() {
  ClearMarkers();
  for (const Ref<GridMember>& member : listOfBubblesToDestroyActual) {
    // Cleared for the whole chain before the grid is told to pop it below.
    if (member && member->connectedBubbleManager) member->connectedBubbleManager->isCountForPartyBall = false;
  }
  const std::vector<Ref<GridMember>> aimed = LiveTargets();
  // Also read before the pop, while the aimed bubble still has its kind. It picks the colour of
  // both the lines and the gathering effect.
  ColorType = !aimed.empty() && aimed.front()->connectedBubbleManager
                  ? aimed.front()->connectedBubbleManager->myBubbleType
                  : BubbleType::EMPTY;
  // Where each line goes, read before the chain pops and its bubbles leave their cells.
  _lineEnds.clear();
  const Ref<GridManager> grid = GridManager::Instance;
  for (const Ref<GridMember>& member : listOfBubblesToDestroyActual) {
    if (!member || !grid) continue;
    _lineEnds.push_back({member, grid->GetPositionAtSpot(member->column, member->RowIndex())});
  }
  if (grid) grid->DiscoBallExploded(aimed);
  // DrawLines reads this field, so it has to be set first.
  lineEffect = LineOf(ColorType);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayDiscoBallExplode();
  BurstAt(node->Position());
  SettleAtHit(0);
  node->SetParent({});
  Tween(node).Scale(kStarGrowScale, kStarGrowSeconds);
  DrawLines();
  const Template& gather = PartOf(ColorType);
  if (gather) chainGather = Instantiate(gather, node->Position());
  // The shake runs on the sprite when there is one, apart from the scaling of the node. It has no
  // end of its own.
  const Ref<Node> spin = discoBallSprite ? discoBallSprite : node;
  Tween(spin).ShakeRotation({0, 0, kStarShakeStrength}, kStarShakeSeconds).Loops(kEndless);
  const int lines = static_cast<int>(_lineEnds.size());
  After(StayAfterLines(fixTime, lines), [this] {
    if (chainGather) {
      // The tween's end holds this copy of the node and not the ball, because the ball shrinks
      // over the same time and may be gone when the effect finishes.
      const Ref<Node> gathered = chainGather;
      Tween(gathered).Scale(0, kStarGrowSeconds).OnComplete([gathered] { Destroy(gathered); });
    }
    // The star must outlast its lines' drawing, so it starts to shrink only after StayAfterLines
    // and is destroyed once it has reached zero size.
    Tween(node).Scale(0, kStarGrowSeconds).OnComplete([this] { Destroy(node); });
  });
}

// One line a bubble from the star to the bubble's cell, all made at once and each reaching out a little after the
// one before; the bubble flashes when its line arrives.
void DiscoBall::DrawLines() {
  // Without a line template there are no flashes or arrival sounds either, as both hang on the
  // lines' tweens.
  if (!lineEffect) return;
  const Vec3 from = discoBallSprite ? discoBallSprite->Position() : node->Position();
  const Vec3 origin{from.x, from.y, from.z + kSpriteDepth};
  int order = 0;
  for (const LineEnd& end : _lineEnds) {
    const Ref<Node> line = Instantiate(lineEffect, origin);
    const Vec2 way = Vec2(end.cell) - Vec2(origin);
    // A line stretches along its own x axis, so its angle is measured from the right and not from
    // straight up as the rockets' is. A way of (3, 4) gives about 53 degrees and a final x scale
    // of 5.
    line->SetAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    // Zero width hides the line until its delayed stretch begins.
    line->SetLocalScale({0, 1, 1});
    // The tween's end keeps its own ref and checks it, since the bubble may have popped before its
    // line arrives; the sound plays in either case.
    const Ref<GridMember> member = end.member;
    Tween(line)
        .ScaleX(glm::length(way), kLineReach)
        .Ease(Ease::Linear)
        .Delay(static_cast<float>(kLineStep * order))
        .OnComplete([member] {
          if (member && member->connectedBubbleManager)
            member->connectedBubbleManager->Flash(kFlashHold, true, kFlashStrength);
          if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBubbleCollide();
        });
    // Scheduled at once for every line, which is why LineLifetime takes the order into account.
    Destroy(line, LineLifetime(fixTime, order));
    ++order;
  }
}

}  // namespace popcomb
