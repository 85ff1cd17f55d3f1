// After every match: what still hangs from the ceiling, the drop of the rest, the end of the grid, the next ball,
// and the move that brings the lowest bubble and the cannon together again.
#include <algorithm>
#include <cmath>

#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "play/spawn_collectable_coin_manager.h"
#include "ports/capture_mode.h"
#include "services/remote/ab_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// Every load after a settled grid brings the next ball in like this.
void LoadNextBall() {
  if (CannonManager::Instance) CannonManager::Instance->LoadBall(true, 0.2F, 0.1F);
}

void LetCannonShoot() {
  if (CannonManager::Instance) CannonManager::Instance->isCanShoot = true;
}

// The shot is over for the in-play coins too: a coin left on the field fades and the next one is placed. Below the
// coins' start level their manager is gone.
void EndShotForCoins() {
  if (ABManager::SpawnCoinConfig().isUseSpawnCoin && SpawnCollectableCoinManager::Instance) {
    SpawnCollectableCoinManager::Instance->ShotEnd();
  }
}

// The grid slides to the minimum line this fast when it is the one that moves.
constexpr float kGridToLineSeconds = 0.25F;
constexpr float kFallDownByPopSeconds = 0.5F;
constexpr float kFallDownSeconds = 0.2F;
constexpr double kFallDownAfter = 1;

}  // namespace

// Floods outward from the seeds and, when dropping is on, empties the cell of each bubble the
// flood missed: birds and bats are collected for new places, resting bubbles explode. The counts
// from that scan decide what follows: end of grid, next ball, movement. A positive
// numberOfBridgingBalls makes the movement routines wait for the falling balls first.
void GridManager::CheckCeiling(int ceiling, int numberOfBridgingBalls, float hightestYinChain, float lowestYinChain,
                               bool isSpawnBall) {
  const Ref<GameManager> game = GameManager::Instance;
  const bool isPuzzle = game && game->isPuzzleLevel;
  const bool isTap = game && game->_ControlMode == ControlMode::Tap;
  if (isTap && !isPuzzle) {
    // The caller's ceiling is overwritten here: under tap control the top row can empty out, so
    // the first row that still holds a bubble takes its place.
    UpdateCurrentCeilRow();
    ceiling = currentCeilRow;
  }

  // The seeds: the ceiling row and every webbed bubble still resting; a web that touches nothing goes first.
  UpdateSpiderWebList(false, true);
  // Taken after the web update, so the fill works on the grid as that update left it. The picture
  // does not follow later changes, which lets the loop below empty cells without disturbing the
  // result.
  const CellArray<CellState> cells = TakeCellStates();
  std::vector<GridSpot> seeds;
  for (int c = 0; c < columns; ++c) {
    if (CheckInIndexValidRange(c, ceiling) && cells.At(c, ceiling).isFilled)
      seeds.push_back({.row = ceiling, .col = c});
  }
  for (const Ref<GridMember> web : listOfSpiderWebBubbles) {
    // A web that is no longer resting anchors nothing, so what hung from it alone drops in this
    // same pass.
    if (!web || web->state != GridBubbleState::IDLE) continue;
    if (CheckInIndexValidRange(web->column, web->RowIndex()))
      seeds.push_back({.row = web->RowIndex(), .col = web->column});
  }
  const AnchorFill anchors = FillAnchored(cells, seeds);
  const int anchored = anchors.count;

  // Under tap control without bridge mode, loose bubbles keep their cells and the scan only
  // refreshes currentNearRowToCannon.
  const bool isDropping = !isTap || (game && game->isUseBridgeModeInTapMechanic);
  const float ceilingY = topFrame ? topFrame->Position().y : gridStartPosition.y;
  std::vector<Ref<GridMember>> birds;
  std::vector<Ref<GridMember>> bats;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Ref<Node> bubble = grid.At(c, r);
      if (!bubble) continue;
      if (anchors.anchored.At(c, r)) {
        // Rows are scanned from the top down, so the last write wins: anchored bubbles in rows 0,
        // 3 and 7 leave 7. With nothing anchored the old value stays.
        if (bubble->Position().y <= ceilingY) currentNearRowToCannon = r;
        continue;
      }
      if (!isDropping) continue;
      // Widens the caller's height range by the dropped bubbles too, since FallDownByPop lowers
      // the grid by the span between the two values.
      if (isAutoMoveAfterPop) {
        hightestYinChain = std::max(hightestYinChain, bubble->Position().y);
        lowestYinChain = std::min(lowestYinChain, bubble->Position().y);
      }
      const Ref<BubbleManager> manager = bubble->Get<BubbleManager>();
      const Ref<GridMember> member = bubble->Get<GridMember>();
      // With nothing anchored there is nothing to resettle beside. Clearing both flags sends birds
      // and bats on to Explode below, so they no longer count as left and the grid can end.
      if (anchored == 0 && manager) {
        manager->SetIsBirds(false);
        manager->SetIsBat(false);
      }
      // The cell is emptied before the bubble's fate is decided, so birds, bats and falling
      // bubbles alike are out of the grid when the scan ends. The local reference keeps the node
      // usable until then.
      grid.At(c, r) = {};
      if (manager && manager->isBirds) {
        birds.push_back(member);
        continue;
      }
      if (manager && manager->isBat) {
        bats.push_back(member);
        continue;
      }
      // A bubble in another state is already on its way out: it loses its cell but is not exploded
      // a second time.
      if (member && member->state == GridBubbleState::IDLE) {
        if (manager) manager->SetIsCloud(false);
        member->Explode(numberOfBridgingBalls, false);
      }
    }
  }

  ReallocateBirdAndBatsBubble(birds, bats, numberOfBridgingBalls);

  // Birds and bats taken out above still count as in play: 4 anchored cells, 2 birds and 1 bat
  // make 7, and the level goes on.
  const int bubblesLeft = anchored + static_cast<int>(birds.size() + bats.size());
  const GameMode mode = game ? game->gameMode : GameMode::CLEAR_THE_BUBBLES;
  // Placement markers follow the new grid, and under tap control what hangs over a gap slides down.
  if (game && game->_ControlMode == ControlMode::Placement) AfterReal(0.001, [this] { UpdatePlacementSpots(); });
  if (isTap && !isPuzzle) StartRoutine(ShiftBubblesDownByTapMechanic(bubblesLeft));
  // The ghost looks for its way up after every shot.
  if (isSpawnBall && mode == GameMode::LEAD_THE_GHOST) {
    // game needs no null check here, because mode falls back to CLEAR_THE_BUBBLES without a game.
    const bool isMutation = game->_LevelInfo && game->_LevelInfo->isMutationLevel;
    if (bubblesLeft == 0) {
      // An empty grid does not finish the level in this mode. The ghost still has to climb to row
      // 0, and WaitForGhostCalculation then reports the end.
      if (game->gameState == GameState::InGame) GhostReadyToWalk();
    } else if (!isMutation) {
      const Ref<CannonManager> cannon = CannonManager::Instance;
      if (cannon && cannon->GetDelayShotCounter() > 0) {
        // While the delay counter is above zero the routine takes over both steps, the walk and
        // the next ball, and runs them once the counter is back at zero.
        StartRoutine(WaitForChainToFinishAfterShotGhostMode());
      } else {
        GhostReadyToWalk();
        LoadNextBall();
      }
    }
  }
  if (bubblesLeft == 0) {
    if (game && mode != GameMode::LEAD_THE_GHOST) game->BubbleGridFinished();
    return;
  }

  // Fire arrows turn once everything the shot set off has played out.
  if (isSpawnBall && !listOfFireArrowBubbles.empty()) StartRoutine(RotateFireArrowListListCR());

  if (isSpawnBall) {
    const bool isMutation = game && game->_LevelInfo && game->_LevelInfo->isMutationLevel;
    if (isMutation) {
      // The ball waits for the mutations to play out: 3 of them at 0.2 seconds each would give
      // 0.61 seconds. Ghost levels with mutation get their ball here as well, since the ghost
      // block above passes them over.
      if (mutateCount > 0) {
        AfterReal(mutateCount * mutationTimeDelta + 0.01F, [] { LoadNextBall(); });
      } else {
        LoadNextBall();
      }
    } else if (mode == GameMode::FREE_THE_BIRDS) {
      const bool isPending = CannonManager::Instance && CannonManager::Instance->delayShotCounter > 0;
      if (isPending) {
        StartRoutine(WaitForChainToFinishAfterShotBirdsMode());
      } else {
        // Every bird is free: what is left falls at once.
        if (listOfBirdsBubbles.empty()) ClearAfterLastBird();
        LoadNextBall();
      }
    } else if (mode == GameMode::CLEAR_THE_BUBBLES) {
      // LEAD_THE_GHOST matches neither mode branch, because its ball was already arranged above
      // and a second load would follow here.
      LoadNextBall();
    }
  }

  if (isAutoMoveAfterPop) {
    if (numberOfBridgingBalls > 0 && hightestYinChain > minYForGridMovementByPop) {
      StartRoutine(FallDownByPop(numberOfBridgingBalls, hightestYinChain, lowestYinChain));
    } else {
      // No routine will wait for these balls, so the count is reset here instead of being carried
      // into the next shot.
      totalBallsToFall = 0;
    }
  }
  if (isKeepMovingToMinimumYLine) {
    // An earlier move is stopped first, so that two routines never steer the same nodes toward
    // different targets. On a puzzle level nothing replaces it.
    cameraMovementCR.Stop();
    if (!isPuzzle) cameraMovementCR = StartRoutine(MoveToMinY(numberOfBridgingBalls, ceilingY, false));
    if (numberOfBridgingBalls <= 0) totalBallsToFall = 0;
  }
}

// Searches downward from the current ceiling row, so the row can only grow: from 2, with rows 2
// and 3 empty and a bubble in row 4, it becomes 4. An empty grid leaves it unchanged.
void GridManager::UpdateCurrentCeilRow() {
  for (int r = 0; r < rows; ++r) {
    if (r < currentCeilRow) continue;
    bool isFilled = false;
    for (int c = 0; c < columns && !isFilled; ++c) isFilled = static_cast<bool>(grid.At(c, r));
    if (!isFilled) continue;
    currentCeilRow = r;
    if (topFrame) Tween(topFrame).MoveY(GetPositionAtSpot(0, r).y + 0.5F, 1).Delay(0.5F);
    return;
  }
}

Ref<Node> GridManager::GetMostNearBubbleAccuratly() {
  if (!bubblesParent || bubblesParent->ChildCount() < 2) return {};
  // The resting bubble in the lowest row, wherever it stands among the children.
  Ref<Node> lowest;
  int lowestRow = -1;
  for (const Ref<Node> child : bubblesParent->Children()) {
    const Ref<GridMember> member = child->Get<GridMember>();
    if (!member || member->state != GridBubbleState::IDLE) continue;
    // With equal rows the later child wins, and the winner is made the last sibling below, so it
    // keeps winning ties until the children are reordered. That move waits until the loop is over
    // because it changes the list being walked.
    if (member->RowIndex() >= lowestRow) {
      lowestRow = member->RowIndex();
      lowest = child;
    }
  }
  if (lowest) lowest->MakeLastSibling();
  return lowest;
}

Routine GridManager::MoveToMinY(int numberOfBridgingBalls, float minBubbleYPos, bool isByZoning) {
  if (numberOfBridgingBalls > 0) {
    // BallGotDestroyed lowers this flag when the last counted ball is gone. Until then the routine
    // holds still.
    ballsFalling = true;
    co_await Until([this] { return !ballsFalling; });
  }
  totalBallsToFall = 0;
  if (!minYLine) co_return;
  float target = isByZoning ? minBubbleYPos : minYLine->Position().y;
  if (!isByZoning) {
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->IsInGame()) {
      co_await EndOfFrame();
      if (const Ref<Node> lowest = GetMostNearBubbleAccuratly()) {
        const Ref<GridMember> member = lowest->Get<GridMember>();
        // Uses the centre of the bubble's cell, not the node's position, so a bubble still shaking
        // or sliding does not distort the distance.
        target = GetPositionAtSpot(member->column, member->RowIndex()).y;
      }
    }
  }
  // Positive when the lowest bubble is above the line. With the line at -2 and the bubble at -1, d
  // is 1: either the grid comes down by 1 or the line and cannon go up by 1.
  const float d = target - minYLine->Position().y;
  if (d == 0) {
    LetCannonShoot();
    EndShotForCoins();
    cameraMovementCR = {};
    co_return;
  }
  const Ref<GameManager> game = GameManager::Instance;
  if (!isPlayerMoveTowardBubbles) {
    if (gridParent) {
      Tween(gridParent).MoveY(gridParent->Position().y - d, kGridToLineSeconds).Ease(Ease::OutBack).OnComplete([this] {
        // The start height must follow the parent once it rests, because FallDown measures its
        // next step from it.
        if (gridParent) gridStartPosition.y = gridParent->Position().y;
        LetCannonShoot();
      });
    }
  } else if (game && game->_ControlMode == ControlMode::Tap) {
    LetCannonShoot();
  } else {
    const Ref<CannonManager> cannon = CannonManager::Instance;
    const float speed = cannon ? cannon->cannonMoveSpeed : 1;
    // Longer ways take longer, but less than in proportion: at speed 1 a distance of 1 takes about
    // 0.67 seconds and a distance of 4 about 1.33. With a positive speed the time stays below 2
    // seconds.
    const float seconds = std::abs(d) / (std::abs(d) * 0.5F + speed);
    const bool isPhysics = game && game->_LevelInfo && game->_LevelInfo->isLevelPhysicsBased;
    const Ref<ICaptureMode> capture = Ports::ActiveCaptureMode(game && game->isCPIMODE);
    if (isPhysics) {
      LetCannonShoot();
      EndShotForCoins();
    } else if (capture && capture->IsMakeGridGoTowardsPlayer()) {
      // Capture footage: the lines stay, and the grid comes down to the cannon instead.
      if (gridParent) {
        Tween(gridParent).MoveY(-d, seconds).Relative().Ease(Ease::Linear).OnComplete([this] {
          if (gridParent) gridStartPosition.y = gridParent->Position().y;
          LetCannonShoot();
        });
      } else {
        LetCannonShoot();
      }
    } else {
      // The line, the destroy position and the cannon share distance, time and easing, so the gaps
      // between them hold throughout the move.
      Tween(minYLine).MoveY(d, seconds).Relative().Ease(Ease::Linear);
      if (countAsDestroyedPosition) Tween(countAsDestroyedPosition).MoveY(d, seconds).Relative().Ease(Ease::Linear);
      if (cannon) {
        Tween(cannon->node).MoveY(d, seconds).Relative().Ease(Ease::Linear).OnComplete([] {
          LetCannonShoot();
          EndShotForCoins();
        });
      } else {
        LetCannonShoot();
        EndShotForCoins();
      }
    }
  }
  cameraMovementCR = {};
}

Routine GridManager::FallDownByPop(int /*numberOfBridgingBalls*/, float highestY, float lowestY) {
  ballsFalling = true;
  co_await Until([this] { return !ballsFalling; });
  if (!gridParent) co_return;
  // Lowers the grid by the height of what was lost, but not past the minimum: from 5, with a chain
  // between 3 and 1 and a minimum of 4, the result is max(3, 4) = 4.
  const float height = std::max(gridParent->Position().y - (highestY - lowestY), minYForGridMovementByPop);
  if (gridParent->Position().y > minYForGridMovementByPop) {
    Tween(gridParent).MoveY(height, kFallDownByPopSeconds).Ease(Ease::Linear).OnComplete([this] {
      if (gridParent) gridStartPosition.y = gridParent->Position().y;
      LetCannonShoot();
    });
  } else {
    LetCannonShoot();
  }
}

void GridManager::FallDown() {
  if (!isUseAutoFallMode) return;
  AfterReal(kFallDownAfter, [this] {
    // Tested when the delay has run out, not when it was set, since the parent may be gone by
    // then.
    if (isPlayerMoveTowardBubbles || !gridParent) return;
    Tween(gridParent)
        .MoveY(gridStartPosition.y - falldownDistance, kFallDownSeconds)
        .Ease(Ease::Linear)
        .OnComplete([this] {
          if (gridParent) gridStartPosition.y = gridParent->Position().y;
          LetCannonShoot();
        });
  });
}

void GridManager::ForceClearARow(int row, bool isActivateSpecialPowers) {
  std::vector<Ref<GridMember>> taken;
  for (int c = 0; c < columns; ++c) {
    const Ref<Node> bubble = GetBubbleAtSpot(c, row);
    if (!bubble) continue;
    // The cell is freed even when the node has no GridMember and so never reaches the list for
    // DestroyChain.
    grid.At(c, row) = {};
    if (const Ref<BubbleManager> manager = bubble->Get<BubbleManager>()) {
      manager->SetIsUseMySpecialPower(isActivateSpecialPowers);
    }
    if (const Ref<GridMember> member = bubble->Get<GridMember>()) taken.push_back(member);
  }
  // An empty row is no forced list at all.
  DestroyChain({}, taken.empty() ? nullptr : &taken, false, false, true, true);
}

// The webs go first: a webbed bubble holds what touches it even without the ceiling.
void GridManager::ForceClearAllBubbles() {
  UpdateSpiderWebList(true, true);
  ForceClearARow(0, false);
}

// Counts down one ball per call and releases MoveToMinY and FallDownByPop at zero: from 3, the
// third call lowers the flag. Further calls are held at zero, so the count cannot go negative.
void GridManager::BallGotDestroyed() {
  --totalBallsToFall;
  if (totalBallsToFall > 0) return;
  totalBallsToFall = 0;
  ballsFalling = false;
}

}  // namespace popcomb
