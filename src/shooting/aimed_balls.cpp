#include "shooting/aimed_balls.h"

#include <algorithm>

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
constexpr double kStarStaySeconds = 0.75;
constexpr double kStarLineStep = 0.05;
// Marker depth: just in front of the grid's bubbles.
constexpr float kMarkerDepth = -0.1F;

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
  if (!connectedBubbleManager) connectedBubbleManager = node->Get<BubbleManager>();
  const Ref<GameManager> game = GameManager::Instance;
  if (game && game->InvalidShotHighlighter) {
    invalidShotHighlighter = Instantiate(game->InvalidShotHighlighter, node->Position());
    invalidShotHighlighter->SetActive(false);
  }
}

void AimedBall::OnDestroy() {
  ClearMarkers();
  if (invalidShotHighlighter) Destroy(invalidShotHighlighter);
}

bool AimedBall::MayAim() const { return true; }

bool AimedBall::IsCellInGrid(int c, int r) {
  const Ref<GridManager> grid = GridManager::Instance;
  return grid && grid->CheckInIndexValidRange(c, r) && !grid->CheckIfDummyTile(c, r);
}

Ref<GridMember> AimedBall::MemberAt(int c, int r) {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid || !grid->CheckInIndexValidRange(c, r)) return {};
  const Ref<Node> bubble = grid->GetBubbleAtSpot(c, r);
  return bubble ? bubble->Get<GridMember>() : Ref<GridMember>();
}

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

void AimedBall::AddTarget(Ref<GridMember> member, bool isAimedMarker) {
  listOfBubblesToDestroy.push_back(member);
  const Ref<GameManager> game = GameManager::Instance;
  if (!game) return;
  const Template& source = isAimedMarker ? game->sparklingBlastBubbleHighlighter : game->normalBubbleHighlighter;
  if (source) bubbleHighlighters.push_back(Instantiate(source, MarkerPlace(member->node->Position())));
}

void AimedBall::AddEmptyMarker(int c, int r) {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!game || !grid || !game->emptyBubbleHighlighter) return;
  bubbleHighlighters.push_back(Instantiate(game->emptyBubbleHighlighter, MarkerPlace(grid->GetPositionAtSpot(c, r))));
}

void AimedBall::OnLateFrame() {
  const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance;
  const Ref<GridMember> aimed = aim ? aim->GetCurrentAimedAtGridMember() : Ref<GridMember>();
  const bool isFlying = _isFlying || (connectedBubbleManager && connectedBubbleManager->isBeingShot);
  if (!MayAim() || !aimed || isFlying) {
    // The targets stay: a flying ball hands them to the grid when it lands.
    isCanShoot = false;
    currentAimAtBubble = nullptr;
    ClearMarkers();
    const bool isShowInvalid = MayAim() && aim && aim->GetIsProjectileVisible() && !isFlying;
    if (invalidShotHighlighter) {
      invalidShotHighlighter->SetActive(isShowInvalid);
      if (isShowInvalid) invalidShotHighlighter->SetPosition(aim->lastLinePoint);
    }
    return;
  }
  isCanShoot = true;
  if (invalidShotHighlighter) invalidShotHighlighter->SetActive(false);
  if (aimed == currentAimAtBubble && !IsRebuiltEveryFrame()) return;
  currentAimAtBubble = aimed;
  listOfBubblesToDestroy.clear();
  ClearMarkers();
  BuildTargets(aimed);
}

std::vector<Ref<GridMember>> AimedBall::LiveTargets() const {
  std::vector<Ref<GridMember>> live;
  for (const Ref<GridMember>& member : listOfBubblesToDestroy) {
    if (member) live.push_back(member);
  }
  return live;
}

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
  BurstAt(hitBubble ? hitBubble->node->Position() : node->Position());
  FlashTargets();
  ClearMarkers();
  SettleAtHit(kSettleSeconds);
  Destroy(node, kSettleSeconds);
}

// Sparkling blast and party ball: the aimed cell and its rings.

// The aimed bubble goes whatever its kind; the cells of each ring around it by the usual test, each cell once.
void AimedBall::BuildRings(const Ref<GridMember>& aimed, int rings) {
  const int c0 = aimed->column;
  const int r0 = aimed->RowIndex();
  const Ref<GridManager> grid = GridManager::Instance;
  if (grid && grid->CheckInIndexValidRange(c0, r0)) AddTarget(aimed, true);
  std::vector<GridSpot> visited{{.row = r0, .col = c0}};
  std::vector<GridSpot> frontier{{.row = r0, .col = c0}};
  for (int ring = 0; ring < rings; ++ring) {
    std::vector<GridSpot> next;
    for (const GridSpot spot : frontier) {
      for (const NeighbourStep step : NeighbourSteps(spot.row)) {
        const GridSpot cell{.row = spot.row + step.dr, .col = spot.col + step.dc};
        if (!IsCellInGrid(cell.col, cell.row)) continue;
        const bool isSeen = std::any_of(visited.begin(), visited.end(),
                                        [cell](GridSpot seen) { return seen.row == cell.row && seen.col == cell.col; });
        if (isSeen) continue;
        visited.push_back(cell);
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
  Tween(node).ShakePosition(Vec3(kShakeStrength), kShakeSeconds).OnComplete([this] {
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRedBombExplode();
    if (const Ref<GridManager> grid = GridManager::Instance) grid->PartyBallExploded(LiveTargets());
    BurstAt(node->Position());
    FlashTargets();
    Destroy(node);
  });
}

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
    isCanShoot = false;
    return;
  }
  if (!grid) return;
  const float angle = cannon && cannon->actualCannon ? cannon->actualCannon->Angles().z : 0;
  const float topLine = grid->maxGridLine ? grid->maxGridLine->Position().y : 1e9F;
  for (const Ref<Collider2D>& collider : Physics2D::OverlapBox(
           aimed->node->Position2D(), {grid->ballRadius, kBeamHeight}, angle, grid->gridBubbleLayer)) {
    const Ref<GridMember> member = collider->node->Get<GridMember>();
    if (!IsDestroyable(member) || member->node->Position().y > topLine) continue;
    AddTarget(member, false);
  }
}

// The beam flies straight: the aim line shows no reflections while it is loaded.
void FireworkRockets::OnWake() {
  AimedBall::OnWake();
  if (const Ref<ProjectileReflectionEmitter> aim = ProjectileReflectionEmitter::Instance)
    aim->SetNoReflectionMode(true);
}

void FireworkRockets::BallShot() {
  _isFlying = true;
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ModifyCannonSpeed(cannonSpeed);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRocket();
  if (const Ref<GridManager> grid = GridManager::Instance) grid->SetmanualDelayBetweenBridges(kBeamBridgeDelay);
}

void FireworkRockets::ReOrderListBasedOnDistance() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon) return;
  const Vec2 from = cannon->node->Position2D();
  std::erase_if(listOfBubblesToDestroy, [](const Ref<GridMember>& m) { return !m; });
  std::stable_sort(listOfBubblesToDestroy.begin(), listOfBubblesToDestroy.end(),
                   [from](const Ref<GridMember>& a, const Ref<GridMember>& b) {
                     return glm::distance(a->node->Position2D(), from) < glm::distance(b->node->Position2D(), from);
                   });
}

void FireworkRockets::BallDestroyed() {
  ClearMarkers();
  if (const Ref<GridManager> grid = GridManager::Instance) grid->FireworkRocketsExploded(LiveTargets());
  BurstAt(node->Position());
  FlashTargets();
  if (const Ref<CannonManager> cannon = CannonManager::Instance) cannon->ResetCannonSpeed();
  SettleAtHit(0);
  Destroy(node, kBallGoneSeconds);
}

// Shooting star.

void DiscoBall::BuildTargets(Ref<GridMember> aimed) {
  listOfBubblesToDestroyActual.clear();
  AddTarget(aimed, false);
  listOfBubblesToDestroyActual.push_back(aimed);
  const Ref<BubbleManager> bubble = aimed->connectedBubbleManager;
  if (!bubble || IsKindOutsideStarChain(bubble->myBubbleType) || bubble->isCloud) return;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid) return;
  for (const Ref<GridMember>& member : grid->GetChainFromABubble(aimed)) {
    if (!member || member == aimed) continue;
    listOfBubblesToDestroyActual.push_back(member);
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->normalBubbleHighlighter) {
      bubbleHighlighters.push_back(Instantiate(game->normalBubbleHighlighter, MarkerPlace(member->node->Position())));
    }
  }
}

void DiscoBall::BallShot() {
  _isFlying = true;
  if (const Ref<GridManager> grid = GridManager::Instance) grid->SetmanualDelayBetweenBridges(kStarBridgeDelay);
}

void DiscoBall::BallDestroyed() {
  ClearMarkers();
  for (const Ref<GridMember>& member : listOfBubblesToDestroyActual) {
    if (member && member->connectedBubbleManager) member->connectedBubbleManager->isCountForPartyBall = false;
  }
  const std::vector<Ref<GridMember>> aimed = LiveTargets();
  ColorType = !aimed.empty() && aimed.front()->connectedBubbleManager
                  ? aimed.front()->connectedBubbleManager->myBubbleType
                  : BubbleType::EMPTY;
  if (const Ref<GridManager> grid = GridManager::Instance) grid->DiscoBallExploded(aimed);
  const auto found = colourEffects.find(ColorType);
  const Template& sparks = found == colourEffects.end() ? whiteEffect : found->second;
  int order = 0;
  for (const Ref<GridMember>& member : listOfBubblesToDestroyActual) {
    if (!member || !member->connectedBubbleManager) continue;
    member->connectedBubbleManager->Flash(kFlashHold, true, kFlashStrength);
    // The star reaches out to its bubbles one after another.
    const Vec3 place = member->node->Position();
    if (sparks) After(kStarLineStep * order++, [sparks, place] { Instantiate(sparks, place); });
  }
  if (sparks) Instantiate(sparks, node->Position());
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayDiscoBallExplode();
  BurstAt(node->Position());
  SettleAtHit(0);
  Tween(node).Scale(kStarGrowScale, kStarGrowSeconds);
  After(kStarStaySeconds, [this] { Tween(node).Scale(0, kStarGrowSeconds).OnComplete([this] { Destroy(node); }); });
}

}  // namespace popcomb
