// The grid kinds that fire instead of matching (the mini bomb, the line burst and the fire arrow), the clones that
// take a popped group's colour, and the bridges that drop what hangs straight below a popped bubble.
#include <algorithm>
#include <array>

#include "engine/physics2d/physics2d.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "grid/special_rules.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/special_bubble_handlers.h"

namespace popcomb {
namespace {

// The fire arrow's ray ends after this many cells.
constexpr int kFireArrowRayCells = 50;
// The bridge cast: a thin circle straight down.
constexpr float kBridgeCastRadius = 0.1F;
// In world units: at the rig's default row pitch of 0.5 this reaches 200 rows down.
constexpr float kBridgeCastLength = 100;

// Each +1 needs its -1, because RotateFireArrowListListCR waits until the counter is back at zero
// or below.
void ModifyPending(int val) {
  if (CannonManager::Instance) CannonManager::Instance->ModifyDelayShotCounter(val);
}

}  // namespace

// Explodes only the bomb itself. The occupied cells around it are appended to `bubblesExploded`
// for the caller to deal with, and `visited` is shared with the caller so that a cell already
// taken is not added twice.
void GridManager::MiniBombExploded(Ref<GridMember> miniBomb, CellArray<bool>& visited,
                                   std::vector<Ref<GridMember>>& bubblesExploded) {
  if (!miniBomb) return;
  const int c = miniBomb->column;
  const int r = miniBomb->RowIndex();
  if (CheckInIndexValidRange(c, r)) visited.At(c, r) = true;
  if (miniBomb->connectedBubbleManager) miniBomb->connectedBubbleManager->ExplodeMiniBomb();
  bubblesExploded.push_back(miniBomb);
  for (const NeighbourStep step : NeighbourSteps(r)) {
    const int nc = c + step.dc;
    const int nr = r + step.dr;
    if (!CheckInIndexValidRange(nc, nr) || visited.At(nc, nr)) continue;
    const Ref<Node> bubble = grid.At(nc, nr);
    if (!bubble) continue;
    visited.At(nc, nr) = true;
    if (bubble->Get<BubbleManager>()) bubblesExploded.push_back(bubble->Get<GridMember>());
  }
}

// Walks cell by cell from the arrow along its direction and appends what it meets. Only the arrow
// is exploded here, and empty cells do not stop the ray.
void GridManager::FireArrowExploded(Ref<GridMember> fireArrow, CellArray<bool>& visited,
                                    std::vector<Ref<BubbleManager>>& bubblesExploded) {
  if (!fireArrow || !fireArrow->connectedBubbleManager) return;
  const Ref<BubbleManager> arrow = fireArrow->connectedBubbleManager;
  GridSpot cell{.row = fireArrow->RowIndex(), .col = fireArrow->column};
  if (CheckInIndexValidRange(cell.col, cell.row)) visited.At(cell.col, cell.row) = true;
  const GridDirection direction = arrow->myFireArrowDirection;
  arrow->ExplodeFireArrow();
  bubblesExploded.push_back(arrow);
  // Without its line, a limit falls back to a height that no bubble reaches. With the minimum line
  // at 0, cells lower than -1 end the ray.
  const float lowest = minYLine ? minYLine->Position().y - 1 : -1e9F;
  const float highest = maxGridLine ? maxGridLine->Position().y : 1e9F;
  // Step 0 is the arrow's own cell, already marked visited, so 49 cells are left beyond it. A
  // `continue` still moves on to the next cell, since the advance sits in the loop header.
  for (int step = 0; step < kFireArrowRayCells; ++step, cell = NextRayCell(cell, direction)) {
    if (!CheckInIndexValidRange(cell.col, cell.row)) break;
    if (GetPositionAtSpot(cell.col, cell.row).y < lowest) break;
    if (visited.At(cell.col, cell.row)) continue;
    const Ref<Node> bubble = grid.At(cell.col, cell.row);
    if (!bubble) continue;
    visited.At(cell.col, cell.row) = true;
    const Ref<BubbleManager> hit = bubble->Get<BubbleManager>();
    if (!hit) break;
    // The upper limit is tested on the bubble and not on the cell, so empty cells above the line
    // do not end the ray.
    if (bubble->Position().y > highest) break;
    bubblesExploded.push_back(hit);
  }
}

void GridManager::RotateFireArrowList() {
  for (const Ref<BubbleManager> arrow : listOfFireArrowBubbles) {
    if (arrow) arrow->RotateFireArrow();
  }
}

// Holds the turn back until no delayed shot is pending, such as the clone chains that
// ClonesReleased counts. Without a cannon it goes ahead at once.
Routine GridManager::RotateFireArrowListListCR() {
  co_await Until([] { return !CannonManager::Instance || CannonManager::Instance->delayShotCounter <= 0; });
  RotateFireArrowList();
}

// Recolours the touched clones, picks one from each connected group, and destroys those groups
// after a delay. The pending count is raised for the whole wait.
void GridManager::ClonesReleased(const std::vector<Ref<BubbleManager>>& touchedCloneBubbles, BubbleType clonedType) {
  ModifyPending(1);
  std::vector<Ref<BubbleManager>> clones;
  for (const Ref<BubbleManager> clone : touchedCloneBubbles) {
    if (!clone) continue;
    clone->SwitchBubbleType(clonedType);
    if (const auto handler = clone->node->Get<CloneBubbleHandler>()) handler->Clone(clonedType);
    clone->HideOverlay();
    clones.push_back(clone);
  }
  // One clone stands for each new group.
  CellArray<bool> marked(columns, rows);
  // Filled only after every clone has its new type, so that chains are sought on the final
  // colours. If two clones share a chain, the first marks all its cells and the second is skipped,
  // so DestroyChain is called for that chain once.
  std::vector<Ref<BubbleManager>> remaining;
  for (const Ref<BubbleManager> clone : clones) {
    const Ref<GridMember> member = clone->myGridMember;
    if (!member || !CheckInIndexValidRange(member->column, member->RowIndex())) continue;
    if (marked.At(member->column, member->RowIndex())) continue;
    remaining.push_back(clone);
    for (const Ref<GridMember> mate : GetChainFromABubble(member)) {
      if (CheckInIndexValidRange(mate->column, mate->RowIndex())) marked.At(mate->column, mate->RowIndex()) = true;
    }
  }
  // Copied into the callback: if the grid's generation changes during the delay, the stored clones
  // are left alone.
  const int generation = gridGeneration;
  After(clonesRecursionDelay, [this, remaining, generation] {
    if (generation == gridGeneration) {
      for (const Ref<BubbleManager> clone : remaining) {
        // A clone may have been destroyed or begun to fall during the wait, or have gone with an
        // earlier group of this same loop.
        if (!clone || !clone->myGridMember || clone->myGridMember->state != GridBubbleState::IDLE) continue;
        DestroyChain(clone->myGridMember, nullptr, false, false, false, false);
      }
    }
    // Outside the generation check, or a grid that changed meanwhile would leave the counter
    // raised for good.
    ModifyPending(-1);
  });
}

// Marks `gm` but does not explode it. The idle grid bubbles that a cast straight down from it
// meets are taken out of the grid and exploded.
void GridManager::MakeBridgeExplosion(Ref<GridMember> gm, int numberOfBridgingBalls, bool isGiveStars,
                                      bool isFlashBridgesIn, bool isFlashBridgesBack) {
  if (!gm) return;
  gm->isMarkedAsAutoBridge = true;
  std::vector<CastHit2D> hits;
  Physics2D::CircleCast(hits, gm->node->Position2D(), kBridgeCastRadius, {0, -1}, kBridgeCastLength, gridBubbleLayer);
  for (const CastHit2D& hit : hits) {
    if (!hit.collider) continue;
    const Ref<GridMember> member = hit.collider->node->Get<GridMember>();
    if (!member || member == gm || member->state != GridBubbleState::IDLE) continue;
    member->isMarkedAsAutoBridge = true;
    const int c = member->column;
    const int r = member->RowIndex();
    // The cell is emptied only while it still holds this very bubble, so another one that has
    // taken the place stays.
    if (CheckInIndexValidRange(c, r) && grid.At(c, r) == member->node) grid.At(c, r) = {};
    const Ref<BubbleManager> bubble = member->connectedBubbleManager;
    // A bird goes free before its bubble drops, or the level could never count it.
    if (bubble) {
      bubble->SetIsBirds(false);
      // The flag says the star was already given, hence the negation: with isGiveStars false it is
      // set to true.
      bubble->SetIsGaveExtraStar(!isGiveStars);
    }
    member->Explode(numberOfBridgingBalls, false);
    if (isFlashBridgesIn && bubble) bubble->Flash(1, isFlashBridgesBack, 1);
  }
}

}  // namespace popcomb
