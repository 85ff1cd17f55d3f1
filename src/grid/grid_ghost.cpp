// The ghost: after every shot it looks for the highest row it can reach through the open cells and flies there;
// at row 0 it escapes and the grid is done. While it climbs far above the lowest bubbles their row is cleared.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "grid/ghost_path.h"
#include "grid/grid_manager.h"
#include "grid/plane_handler.h"
#include "play/game_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// The ghost starts in this column, two rows below the authored grid.
constexpr int kGhostStartColumn = 5;
constexpr int kGhostStartRowsBelow = 2;
constexpr double kGhostExtraWait = 0.85;
constexpr float kPlaneSettleSeconds = 0.5F;
constexpr float kPlaneBreathScale = 1.1F;
constexpr float kPlaneBreathSeconds = 0.5F;
constexpr float kPlaneShakeStrength = 0.04F;
constexpr float kPlaneShakeSeconds = 2;
constexpr float kCannonToEndSeconds = 0.25F;

// A raised counter holds back the waiting routines, so each +1 needs its -1 on whatever way the
// routine ends, including being stopped midway.
void ChangePending(int delta) {
  if (CannonManager::Instance) CannonManager::Instance->ModifyDelayShotCounter(delta);
}

// Turns the plane so that its up side points from `from` toward `to`.
void TurnPlane(const Ref<PlaneHandler>& plane, Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  // Two equal points give no direction, so the plane keeps the rotation it has.
  if (d.x == 0 && d.y == 0) return;
  // Zero degrees is straight up and positive angles turn left: a step of (0, 1) gives 0, a step of
  // (1, 0) gives -90.
  const float degrees = std::atan2(-d.x, d.y) * 180 / 3.14159265F;
  plane->Tween(plane->node).LocalRotate({0, 0, degrees}, plane->planeRotateTime);
}

}  // namespace

static GhostCosts GridManagerCosts(const GridManager& grid) {
  return {.straight = grid.MOVE_STRAIGHT_Cost, .diagonal = grid.MOVE_DIAGONAL_COST};
}

void GridManager::InitGhostMode() {
  gridNodes = GhostNodes(TakeCellStates());
  const Ref<GameManager> game = GameManager::Instance;
  const int height = game && game->_LevelInfo ? game->_LevelInfo->Grid_Height : 0;
  // The start lies below the authored rows, so the ghost has a node of its own instead of one from
  // gridNodes: with a height of 10 it stands in row 12. ghostNode points to it until the first
  // move.
  ghostOwnNode = PathNode{.r = height + kGhostStartRowsBelow, .c = kGhostStartColumn};
  ghostOwnNode.isWalkable = true;
  ghostNode = &ghostOwnNode;
  ghostCurrentValidPath.clear();
  isGhostMoving = false;
  ghostCalculatingPath = false;
  if (ghost) ghost->node->SetPosition(GetPositionAtSpot(ghostOwnNode.c, ghostOwnNode.r));
}

// Refreshes the walkable cells before starting a search, because the path finder reads them from
// gridNodes. The search and the routine that waits for its outcome are restarted as a pair, so no
// older waiter reacts to the new search.
void GridManager::GhostReadyToWalk() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || game->gameMode != GameMode::LEAD_THE_GHOST) return;
  UpdateGridNodesWalkable();
  // A search that is stopped midway still gives back the hold it put on the next shot.
  if (ghostLogicCR.IsRunning()) {
    ghostLogicCR.Stop();
    if (ghostCalculatingPath) {
      ghostCalculatingPath = false;
      ChangePending(-1);
    }
  }
  ghostLogicCR = StartRoutine(GhostLogic());
  waitForGhostCalculationCR.Stop();
  waitForGhostCalculationCR = StartRoutine(WaitForGhostCalculation());
}

void GridManager::UpdateGridNodesWalkable() {
  if (gridNodes.Columns() != columns || gridNodes.Rows() != rows) gridNodes = CellArray<PathNode>(columns, rows);
  SetWalkable(gridNodes, TakeCellStates());
}

Routine GridManager::WaitForChainToFinishAfterShotGhostMode() {
  // A missing cannon also ends the wait; otherwise the routine would never finish.
  co_await Until([] { return !CannonManager::Instance || CannonManager::Instance->GetDelayShotCounter() <= 0; });
  GhostReadyToWalk();
  if (CannonManager::Instance) CannonManager::Instance->LoadBall(true, 0.2F, 0.1F);
}

std::vector<PathNode*> GridManager::FindPath(int startC, int startR, int endC, int endR) {
  return FindGhostPath(gridNodes, GridManagerCosts(*this), startC, startR, endC, endR);
}

int GridManager::CalculateDistanceCost(const PathNode& a, const PathNode& b) const {
  return GhostDistanceCost(GridManagerCosts(*this), a, b);
}

PathNode* GridManager::GetLowestFCostNode(const std::vector<PathNode*>& nodes) const { return LowestFCostNode(nodes); }

std::vector<PathNode*> GridManager::CalculatePath(PathNode* endNode) const { return PathTo(endNode); }

std::vector<PathNode*> GridManager::GetValidNeighbours(int c, int r) { return NeighbourNodes(gridNodes, c, r); }

bool GridManager::IsPathNodeListContain(const std::vector<PathNode*>& set, const PathNode* node) {
  return std::find(set.begin(), set.end(), node) != set.end();
}

bool GridManager::GhostCheckIfPathExistAndMove(int c, int r) {
  if (!ghostNode) return false;
  std::vector<PathNode*> path = FindPath(ghostNode->c, ghostNode->r, c, r);
  if (path.empty()) return false;
  // The ghost's logical place jumps to the target at once, while the plane follows later. Code
  // that asks for the ghost's row therefore sees the destination during the flight.
  ghostNode = &gridNodes.At(c, r);
  // The time grows with the number of nodes: at 0.2 seconds per step, a path of 5 nodes takes 1
  // second.
  const float duration = ghostTimePerStep * static_cast<float>(path.size());
  StartRoutine(MoveGhost(std::move(path), ghostDelayBeforeMove, duration, false));
  return true;
}

// Acts only when a bubble now fills the ghost's own cell: it picks a random neighbour without a
// bubble and flies there quickly. Closed in on all sides, the ghost stays, and the end of
// GhostLogic clears the moving flag set here.
void GridManager::GhostPushBackLogic() {
  if (!ghostNode || !CheckInIndexValidRange(ghostNode->c, ghostNode->r)) return;
  if (!grid.At(ghostNode->c, ghostNode->r)) return;
  isGhostMoving = true;
  std::vector<PathNode*> free;
  for (PathNode* neighbour : GetValidNeighbours(ghostNode->c, ghostNode->r)) {
    if (!grid.At(neighbour->c, neighbour->r)) free.push_back(neighbour);
  }
  if (free.empty()) return;
  PathNode* target = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
  ghostNode = target;
  StartRoutine(MoveGhost({target}, 0, ghostPushBackTime, true));
}

// Holds the pending counter from the first wait until the flight is over. The path is taken by
// value because the routine outlives the call that started it.
Routine GridManager::MoveGhost(std::vector<PathNode*> path, float waitTime, float animationTime, bool isFastMode) {
  ghostCurrentValidPath = path;
  isGhostMoving = true;
  ChangePending(1);
  co_await Seconds(waitTime);
  std::vector<Vec3> positions;
  positions.reserve(path.size());
  for (const PathNode* node : path) positions.push_back(GetPositionAtSpot(node->c, node->r));
  if (!isFastMode) co_await Seconds(kGhostExtraWait);
  if (ghost && !positions.empty()) {
    // Earlier tweens on the node are finished before the path starts, and the scale is set back to
    // 1 because the idle breathing may have left it anywhere up to 1.1.
    CompleteTweens(ghost->node);
    ghost->node->SetLocalScale(Vec3(1));
    ghostCurrentValidPathPositions = positions;
    TurnPlane(ghost, ghost->node->Position(), positions.front());
    Tween(ghost->node).Path(positions, animationTime, PathShape::CatmullRom).Ease(Ease::Linear);
    // The path's points are evenly spaced in time: the plane turns as it reaches each, the first (its own cell)
    // as it sets off.
    const float step = positions.size() > 1 ? animationTime / static_cast<float>(positions.size() - 1) : 0;
    GhostMovedToAPointOnCurrentPath(0);
    // The first point is handled above and the last needs no turn. With 5 points over 1 second,
    // step is 0.25 and the timers fire at 0.25, 0.5 and 0.75.
    for (size_t i = 1; i + 1 < positions.size(); ++i) {
      After(step * static_cast<float>(i), [this, i] { GhostMovedToAPointOnCurrentPath(static_cast<int>(i)); });
    }
  }
  co_await Seconds(animationTime);
  ChangePending(-1);
  if (ghost) {
    Tween(ghost->node).LocalRotate({0, 0, 0}, kPlaneSettleSeconds);
    Tween(ghost->node).Scale(kPlaneBreathScale, kPlaneBreathSeconds).Loops(kEndless, Loop::Yoyo);
    Tween(ghost->node)
        .ShakePosition(Vec3(kPlaneShakeStrength), kPlaneShakeSeconds, 1)
        .Relative()
        .Loops(kEndless, Loop::Yoyo);
  }
  // A push back leaves the flag set, because the search that triggered it is still to decide:
  // either a real move follows and clears it here, or the search ends without one and clears it
  // there.
  if (!isFastMode) isGhostMoving = false;
}

void GridManager::GhostMovedToAPointOnCurrentPath(int waypointIndex) {
  const int count = static_cast<int>(ghostCurrentValidPathPositions.size());
  if (!ghost || waypointIndex < 0 || waypointIndex >= count - 1) return;
  // Heads for the path's last point.
  TurnPlane(ghost, ghostCurrentValidPathPositions[static_cast<size_t>(waypointIndex)],
            ghostCurrentValidPathPositions.back());
}

// Scans rows from the top and takes the first one with a reachable open cell, trying its nearest
// cells first. Each way out must pass through end, which gives back the hold and lowers
// ghostCalculatingPath for WaitForGhostCalculation.
Routine GridManager::GhostLogic() {
  ChangePending(1);
  ghostCalculatingPath = true;
  GhostPushBackLogic();
  currentRowNodes.clear();
  bool isMoveStarted = false;
  const auto end = [this, &isMoveStarted] {
    ghostCalculatingPath = false;
    ChangePending(-1);
    if (!isMoveStarted) isGhostMoving = false;
  };
  if (!ghostNode || ghostNode->r <= 0 || columns <= 0) {
    end();
    co_return;
  }
  // The ghost must be able to climb at least one row.
  bool isCanClimb = false;
  // A quick test before the full scan: if no cell in the row directly above can be reached, the
  // ghost stays put.
  for (int c = 0; c < columns && !isCanClimb; ++c) {
    if (CheckInIndexValidRange(c, ghostNode->r - 1) &&
        !FindPath(ghostNode->c, ghostNode->r, c, ghostNode->r - 1).empty())
      isCanClimb = true;
  }
  if (!isCanClimb) {
    end();
    co_return;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!CheckInIndexValidRange(c, r) || grid.At(c, r) || CheckIfDummyTile(c, r)) continue;
      // An open cell in the ghost's own row means the rows above offered no path, so the scan
      // stops: moving sideways gains nothing.
      if (r == ghostNode->r) {
        end();
        co_return;
      }
      if (r < ghostNode->r) currentRowNodes.push_back(&gridNodes.At(c, r));
    }
    if (currentRowNodes.empty()) continue;
    for (PathNode* candidate : currentRowNodes)
      candidate->distanceToGhost = CalculateDistanceCost(*ghostNode, *candidate);
    // The stable sort keeps cells of equal cost in column order, so the left one is tried first.
    std::stable_sort(currentRowNodes.begin(), currentRowNodes.end(),
                     [](const PathNode* a, const PathNode* b) { return a->distanceToGhost < b->distanceToGhost; });
    for (PathNode* candidate : currentRowNodes) {
      if (GhostCheckIfPathExistAndMove(candidate->c, candidate->r)) {
        isMoveStarted = true;
        end();
        co_return;
      }
    }
    currentRowNodes.clear();
    // One row with open cells is tried per frame, which spreads the path searches out. This is
    // also where GhostReadyToWalk can stop the search midway.
    co_await NextFrame();
    if (!ghostNode) break;
  }
  end();
}

Routine GridManager::WaitForGhostCalculation() {
  co_await Until([this] { return !ghostCalculatingPath; });
  if (!ghostNode) co_return;
  if (ghostNode->r != 0) {
    // Row numbers grow downward, so the difference tells how far the ghost is above the lowest
    // bubbles: near row 14 and ghost row 3 give 11.
    if (currentNearRowToCannon - ghostNode->r > ghostAutoMoveCameraRowThreshold)
      StartRoutine(GhostMovingAboveCameraThreshold());
    co_return;
  }
  // The ghost reached the top: it escapes and the grid is done.
  StartRoutine(GhostMovingAboveCameraThreshold());
  // ghostNode is already at row 0 while the plane is still flying, so the escape waits for
  // MoveGhost to lower the flag.
  co_await Until([this] { return !isGhostMoving; });
  const Ref<CannonManager> cannon = CannonManager::Instance;
  // The cannon is only ever raised to the end position here; one already at or above it stays.
  if (cannon && flyCameraEndPosition && cannon->node->Position().y < flyCameraEndPosition->Position().y) {
    Tween(cannon->node).MoveY(flyCameraEndPosition->Position().y, kCannonToEndSeconds).Ease(Ease::Linear);
  }
  if (ghost) ghost->FlyAway();
  UpdateSpiderWebList(true, true);
  ForceClearARow(0, false);
  if (GameManager::Instance) GameManager::Instance->BubbleGridFinished();
}

Routine GridManager::GhostMovingAboveCameraThreshold() {
  const auto clearIfFar = [this](int row) {
    if (currentNearRowToCannon - row > ghostAutoMoveCameraRowThreshold) ForceClearARow(currentNearRowToCannon, false);
  };
  if (ghostCurrentValidPath.empty()) {
    if (ghostNode) clearIfFar(ghostNode->r);
  } else {
    co_await Seconds(ghostDelayBeforeMove);
    // Walks a copy, since a new MoveGhost may replace the member during the waits. The pauses use
    // the same delay and step time as the flight, so rows are cleared roughly as the ghost climbs.
    const std::vector<PathNode*> path = ghostCurrentValidPath;
    for (const PathNode* node : path) {
      clearIfFar(node->r);
      co_await Seconds(ghostTimePerStep);
    }
  }
  if (ghostCurrentValidPath.empty() && ghostNode) clearIfFar(ghostNode->r);
  ghostCurrentValidPath.clear();
}

void PlaneHandler::OnFrame() {
  // fanRotateSpeed counts turns per second: at 0.5, a frame of 0.02 seconds turns the fan by 3.6
  // degrees, whatever the frame rate.
  if (fan) fan->Rotate({0, 0, fanRotateSpeed * 360 * Time::Delta()});
}

void PlaneHandler::FlyAway() {
  // Detached first, so that later movement of the former parent does not carry the plane along.
  node->SetParent({});
  After(0.1, [this] {
    // Must come before the three new tweens, or it would finish those at once as well.
    CompleteTweens(node);
    Tween(node).LocalRotate({0, 0, 0}, 0.1F);
    Tween(node).MoveY(5, 2).Relative();
    Tween(node).Scale(2, 1);
  });
}

}  // namespace popcomb
