// Every bubble enters the grid here: a level's bubbles as the grid is laid out, and a shot ball when it lands.
#include <limits>

#include "engine/core/log.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "grid/generic_spot.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// A landed ball slides from where it hit to its cell in this time.
constexpr float kLandingSlide = 0.05F;
// Its trail fades out this long after the landing.
constexpr double kTrailOffAfter = 0.5;
// On a turning grid the slide waits a moment, and the landed ball grows its own snap spots a little later.
constexpr double kTurningSlideDelay = 0.001;
constexpr double kSnapSpotsAfter = 0.1;

}  // namespace

bool GridManager::IsGridMoving() const {
  const Ref<GameManager> game = GameManager::Instance;
  return game && game->_LevelInfo &&
         (game->_LevelInfo->isLevelPhysicsBased || game->_LevelInfo->isLevelPhysicsFloating);
}

Vec3 GridManager::Snap(Vec2 position) const { return popcomb::Snap(Geometry(), position); }

bool GridManager::FindLandingCell(Vec2 hitPoint, Vec3& target, int& c, int& r) const {
  const GridGeometry geometry = Geometry();
  const float gx = geometry.gapX;
  const float gy = geometry.gapY;
  const auto isFree = [this](int col, int row) { return CheckInIndexValidRange(col, row) && !grid.At(col, row); };
  const auto cellOf = [&geometry](Vec3 point) { return CellOfTarget(geometry, point); };

  target = Snap(hitPoint);
  GridSpot cell = cellOf(target);
  // Just off the left wall: the first cell of the row, or of the row below.
  if (cell.col < 0) {
    if (isFree(0, cell.row)) {
      target = Snap(hitPoint + Vec2(gx, 0));
      cell = {.row = cell.row, .col = 0};
    } else if (isFree(0, cell.row + 1)) {
      target = Snap(hitPoint + Vec2(gx / 2, -gy));
      cell = {.row = cell.row + 1, .col = 0};
    }
  } else if (cell.col == columns - 1 && cell.row % 2 != 0) {
    // The cell odd rows do not have: one to the left, or the last cell of the row below.
    if (isFree(columns - 2, cell.row)) {
      target = Snap(hitPoint - Vec2(gx, 0));
      cell = {.row = cell.row, .col = columns - 2};
    } else if (isFree(columns - 1, cell.row + 1)) {
      target = Snap(hitPoint + Vec2(-gx / 2, -gy));
      cell = {.row = cell.row + 1, .col = columns - 1};
    }
  }
  // Below the last row there is no room at all.
  if (cell.row >= rows) return false;
  if (!isFree(cell.col, cell.row)) {
    // Never overwrite a cell: the free neighbour nearest to the hit point, or nothing.
    float best = std::numeric_limits<float>::max();
    GridSpot found{.row = -1, .col = -1};
    for (const NeighbourStep step : NeighbourSteps(cell.row)) {
      const int col = cell.col + step.dc;
      const int row = cell.row + step.dr;
      if (!isFree(col, row)) continue;
      const float distance = glm::length(Vec2(GetPositionAtSpot(col, row)) - hitPoint);
      if (distance < best) {
        best = distance;
        found = {.row = row, .col = col};
      }
    }
    if (found.row < 0) return false;
    cell = found;
    target = GetPositionAtSpot(cell.col, cell.row);
  }
  c = cell.col;
  r = cell.row;
  return true;
}

bool GridManager::FindSnapSpotCell(Vec2 point, Vec3& target, int& c, int& r) const {
  const float radius = CannonManager::Instance ? CannonManager::Instance->gridBubbleColliderRadius : 0.25F;
  float best = std::numeric_limits<float>::max();
  bool isFound = false;
  for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(point, radius, genericSpotsLayer)) {
    const Ref<GenericSpot> spot = collider ? collider->node->Get<GenericSpot>() : Ref<GenericSpot>();
    if (!spot) continue;
    const int col = spot->actualcol;
    const int row = -spot->actualrow;
    if (!CheckInIndexValidRange(col, row) || grid.At(col, row)) continue;
    const Vec3 at = spot->node->Position();
    const float distance = glm::length(Vec2(at) - point);
    if (distance >= best) continue;
    best = distance;
    isFound = true;
    c = col;
    r = row;
    target = {at.x, at.y, Snap(point).z};
  }
  return isFound;
}

Ref<Node> GridManager::Create(Vec2 position, TileData& tileData, bool isCreateInRuntime, Ref<Node> hitterBubble) {
  const Ref<GameManager> game = GameManager::Instance;
  int c = 0;
  int r = 0;
  Vec3 target{0};
  const bool isPhysics = game && game->_LevelInfo && game->_LevelInfo->isLevelPhysicsBased;
  // A turning or floating grid is not where its cells were laid out.
  const bool isMoving = IsGridMoving();
  if (isCreateInRuntime) {
    // A moving grid lands a ball on the free snap spot nearest to it, wherever the grid has turned or drifted to.
    const bool isOnSpot = isMoving && hitterBubble && FindSnapSpotCell(Vec2(hitterBubble->Position()), target, c, r);
    if (!isOnSpot && !FindLandingCell(position, target, c, r)) {
      // No cell can take the ball: it goes, and the cannon loads the next one.
      if (hitterBubble) Destroy(hitterBubble);
      return {};
    }
  } else {
    target = Snap(position);
    const GridSpot cell = CellOfTarget(Geometry(), target);
    c = cell.col;
    r = cell.row;
    if (!CheckInIndexValidRange(c, r) || grid.At(c, r)) {
      Log::Error("A level tile has no free cell at {},{}", c, r);
      return {};
    }
  }

  Ref<Node> bubble;
  Ref<BubbleManager> manager;
  if (!isCreateInRuntime) {
    const auto found =
        game ? game->bubblesDictionary.find(tileData.BubbleType) : decltype(game->bubblesDictionary.end()){};
    if (!game || found == game->bubblesDictionary.end() || !found->second) {
      Log::Error("No bubble template for kind {}", static_cast<int>(tileData.BubbleType));
      return {};
    }
    bubble = Instantiate(found->second, target, kNoRotation, bubblesParent);
    manager = bubble->Get<BubbleManager>();
    if (manager) {
      if (IsLockBubble(tileData.BubbleType)) manager->ShowHideLock(true, 0);
      manager->SetIsIced(tileData.isIced, {});
      manager->SetIsFairies(tileData.isFairies);
      manager->SetIsBirds(tileData.isBirds);
      manager->SetIsSpiderWeb(tileData.isSpiderWeb);
      manager->SetIsBat(tileData.isBat);
      manager->SetIsCloud(tileData.isCloud);
      manager->SetFireArrowDirection(tileData.fireArrowStartDirection);
      manager->SetCanMatch(tileData.CanMatch);
      manager->SetConnectedToSpecial(tileData.ConnectedToSpecial);
    }
  } else {
    bubble = hitterBubble;
    if (!bubble) return {};
    manager = bubble->Get<BubbleManager>();
    const Vec3 hit = bubble->Position();
    bubble->SetParent(bubblesParent);
    // From where the ball touched the grid to the cell's centre.
    const Vec3 localTarget = bubblesParent ? bubblesParent->ToLocal(target) : target;
    const Vec3 localHit = bubblesParent ? bubblesParent->ToLocal(hit) : hit;
    bubble->SetLocalPosition(localHit);
    if (isMoving) {
      bubble->SetRotation(Quat(1, 0, 0, 0));
      After(kTurningSlideDelay, [this, bubble, localTarget] {
        const Ref<GridMember> landed = bubble ? bubble->Get<GridMember>() : Ref<GridMember>();
        if (landed && landed->state == GridBubbleState::IDLE)
          Tween(bubble).LocalMove(localTarget, kLandingSlide).Ease(Ease::Linear);
      });
      AfterReal(kSnapSpotsAfter, [manager] {
        if (manager && manager->myGridMember && manager->myGridMember->state == GridBubbleState::IDLE)
          manager->CreatListOfGenericSpots();
      });
    } else {
      Tween(bubble).LocalMove(localTarget, kLandingSlide).Ease(Ease::Linear);
    }
    if (manager) {
      After(kTrailOffAfter, [manager] {
        if (manager) manager->ToggleTrail(false);
      });
    }
  }
  if (!isCreateInRuntime && bubblesParent) bubble->SetParent(bubblesParent);

  grid.At(c, r) = bubble;
  gridPositions.At(c, r) = target;
  const Ref<GridMember> member = bubble->GetOrAdd<GridMember>();
  member->connectedBubbleManager = manager;
  if (manager) manager->myGridMember = member;
  member->row = -r;
  member->column = c;
  if (manager && manager->myRigidbody2D) manager->myRigidbody2D->SetType(BodyType::Kinematic);
  if (!isCreateInRuntime && manager) {
    if (manager->myBubbleType == BubbleType::FIRE_ARROW) AddFireArrowBubble(manager);
    if (manager->myBubbleType == BubbleType::ROTATOR_CENTER) SetPhysicsLevelCenterBubble(manager);
    if (tileData.isAirCeil) AddAirCeil(manager);
  }
  // On a turning grid a shot that lands right beside the pivot holds on to it.
  if (isCreateInRuntime && isPhysics) member->CheckDistanceToPhysicalCenterLevel();
  bubble->SetActive(true);
  return bubble;
}

}  // namespace popcomb
