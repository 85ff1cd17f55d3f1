// Placement control's markers, tap control's slide of hanging bubbles, and the snap spots of turning levels.
#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "grid/generic_spot.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/spot_rules.h"
#include "shooting/bubble_manager.h"
#include "shooting/bubble_placement.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

// The grid keeps ten spare rows below the level; tap control's slide stops one above them.
constexpr int kTapShiftSpareRows = 11;
constexpr float kTapShiftSeconds = 1;
// Added per move: with 100 bubbles the last starts after 0.099 seconds and lands at about 1.1.
constexpr float kTapShiftStagger = 0.001F;

}  // namespace

// May be called again: cells that have a marker keep it and only the gaps are filled. Markers
// start switched off, and UpdatePlacementSpots shows those that are wanted.
void GridManager::CreatePlacementSpots() {
  if (!placementSpotTemplate) return;
  if (gridPlacementSpots.Columns() != columns || gridPlacementSpots.Rows() != rows) {
    gridPlacementSpots = CellArray<Ref<BubblePlacement>>(columns, rows);
    gridPlacementSpotsPastActiveState = CellArray<bool>(columns, rows);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!CheckInIndexValidRange(c, r) || gridPlacementSpots.At(c, r)) continue;
      const Ref<Node> marker = Instantiate(placementSpotTemplate, GetPositionAtSpot(c, r), placementParent);
      const Ref<BubblePlacement> spot = marker->Get<BubblePlacement>();
      if (!spot) {
        Destroy(marker);
        continue;
      }
      spot->SetRowCol(r, c);
      marker->SetActive(false);
      gridPlacementSpots.At(c, r) = spot;
    }
  }
}

// Works in two passes: it notes which markers are showing and hides them all, then shows those
// that ActivePlacementSpots picks. It does nothing until CreatePlacementSpots has run for the
// present grid size.
void GridManager::UpdatePlacementSpots() {
  if (gridPlacementSpots.Columns() != columns || gridPlacementSpots.Rows() != rows) return;
  CellArray<bool> hasMarker(columns, rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const Ref<BubblePlacement> spot = gridPlacementSpots.At(c, r);
      if (!spot) continue;
      hasMarker.At(c, r) = true;
      // Must be read before the marker is hidden on the next line, as the second pass needs the
      // old state.
      gridPlacementSpotsPastActiveState.At(c, r) = spot->node->IsActiveSelf();
      spot->node->SetActive(false);
    }
  }
  gridActiveSpots.clear();
  const Color color = CannonManager::Instance ? CannonManager::Instance->GetCurrentBubbleToShootColor() : Color{};
  for (const GridSpot cell : ActivePlacementSpots(TakeCellStates(), hasMarker)) {
    const Ref<BubblePlacement> spot = gridPlacementSpots.At(cell.col, cell.row);
    if (!spot) continue;
    if (!spot->node->IsActiveSelf()) {
      spot->node->SetActive(true);
      // Only a marker that was hidden before grows from nothing. One that stays on keeps its
      // scale, so it does not pop again at each update.
      if (!gridPlacementSpotsPastActiveState.At(cell.col, cell.row)) {
        spot->node->SetLocalScale(Vec3(0));
        Tween(spot->node).Scale(1, placementScaleTime).Ease(Ease::OutBack);
      }
    }
    gridActiveSpots.push_back(spot);
  }
  UpdateSpotsColor(color);
}

void GridManager::UpdateSpotsColor(Color color) {
  for (const Ref<BubblePlacement> spot : gridActiveSpots) {
    if (spot) spot->UpdateColor(color);
  }
}

// Raises ballsFalling and waits for it to be cleared before sliding the rest. `bubblesLeft` is the
// count at the time of the call; with 0 the near row and the cells stay as they are.
Routine GridManager::ShiftBubblesDownByTapMechanic(int bubblesLeft) {
  ballsFalling = true;
  co_await Until([this] { return !ballsFalling; });
  if (bubblesLeft == 0) co_return;
  // With 30 rows this is row 19, just above the spare rows 20 to 29.
  currentNearRowToCannon = rows - kTapShiftSpareRows;
  Log::Info("shift bubbles down, near row:{}", currentNearRowToCannon);
  float delay = 0;
  // The moves are worked out once from the cells as they stand, then applied in list order. A move
  // into a cell that another move leaves must come after it, or it would overwrite that bubble.
  for (const SlideMove move : TapShiftMoves(TakeCellStates(), currentNearRowToCannon)) {
    const Ref<Node> bubble = grid.At(move.from.col, move.from.row);
    if (!bubble) continue;
    grid.At(move.from.col, move.from.row) = {};
    grid.At(move.to.col, move.to.row) = bubble;
    if (const Ref<GridMember> member = bubble->Get<GridMember>()) {
      member->column = move.to.col;
      // The member keeps its row negated while cells count upward from 0: row index 7 is stored as
      // -7.
      member->row = -move.to.row;
    }
    // Only the picture takes time. The cells and the member already hold the new place, so lookups
    // during the slide see the final layout.
    Tween(bubble).Move(GetPositionAtSpot(move.to.col, move.to.row), kTapShiftSeconds).Delay(delay);
    delay += kTapShiftStagger;
  }
  UpdateCurrentCeilRow();
}

// Measures the six places around one sample bubble, keeps them as spots in that bubble's local
// space, and then has the grid's bubbles create their own lists.
void GridManager::CreateGenericSpots() {
  Ref<Node> reference;
  // The outer rows and columns are left out so that all six neighbours of the sample lie within
  // the grid's bounds. Only odd rows will do, because the steps below hold for odd rows alone.
  for (int r = 1; r < rows - 1 && !reference; ++r) {
    if (r % 2 == 0) continue;
    for (int c = 1; c < columns - 1 && !reference; ++c) {
      if (CheckInIndexValidRange(c, r) && grid.At(c, r)) reference = grid.At(c, r);
    }
  }
  if (!reference || !genericSpotTemplate) return;
  const Ref<GridMember> member = reference->Get<GridMember>();
  if (!member) return;
  const int c = member->column;
  const int r = member->RowIndex();
  // Right, left, upper left, lower left, lower right, upper right: on an odd row the cells above and below lie
  // at the same column on the left and one further on the right.
  struct Step {
    // rowDelta and colDelta are the values handed to the spot, while dc and dr are the real cell
    // offset used to measure its place. Upper left is -1, -1 as deltas but column 0, row -1 as an
    // offset.
    int rowDelta;
    int colDelta;
    int dc;
    int dr;
  };
  constexpr Step kSteps[] = {{0, 1, 1, 0},  {0, -1, -1, 0}, {-1, -1, 0, -1},
                             {1, -1, 0, 1}, {1, 1, 1, 1},   {-1, 1, 1, -1}};
  gridGenericSpotsReference.clear();
  for (const Step step : kSteps) {
    const Ref<Node> spotNode = Instantiate(genericSpotTemplate, reference);
    const Ref<GenericSpot> spot = spotNode->Get<GenericSpot>();
    if (!spot) {
      Destroy(spotNode);
      continue;
    }
    // Local to the sample bubble, so the offset does not depend on where the bubble stands or how
    // the grid is turned.
    const Vec3 local = reference->ToLocal(GetPositionAtSpot(c + step.dc, r + step.dr));
    spot->SetData(step.rowDelta, step.colDelta, local);
    spotNode->SetActive(false);
    gridGenericSpotsReference.push_back(spot);
  }
  for (int rr = 0; rr < rows - 1; ++rr) {
    for (int cc = 0; cc < columns - 1; ++cc) {
      if (!CheckInIndexValidRange(cc, rr) || !grid.At(cc, rr)) continue;
      if (const Ref<BubbleManager> manager = grid.At(cc, rr)->Get<BubbleManager>()) manager->CreatListOfGenericSpots();
    }
  }
}

}  // namespace popcomb
