// The overlays that change what happens to their bubble: birds and bats that fly to a free cell instead of
// falling, fairies that pop the smallest group when their bubble pops, and webs that hold their bubble up.
#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/special_bubble_handlers.h"

namespace popcomb {
namespace {

// A bird or bat picks among this many of the lowest free cells.
constexpr int kNearestCells = 10;
// The curve of a bird's or bat's flight dips toward the viewer by this much.
constexpr float kFlightDipMin = 1.4F;
constexpr float kFlightDipMax = 1.7F;
// The fairies' fallback picks among the last rows' bubbles: 8, 7, 6 and then 5 rows.
constexpr std::array<int, 4> kFallbackRows{8, 7, 6, 5};
constexpr double kLastBirdHold = 0.05;

// The counter lives on the cannon and is shared, so each +1 needs its own -1 later. Without a
// cannon this does nothing and PendingCount reads 0, so a wait for the count to reach 0 passes at
// once.
void ModifyPending(int val) {
  if (CannonManager::Instance) CannonManager::Instance->ModifyDelayShotCounter(val);
}

int PendingCount() { return CannonManager::Instance ? CannonManager::Instance->delayShotCounter : 0; }

}  // namespace

void GridManager::UpdateSpiderWebList(bool isForceClear, bool isInstaniateRopeEffect) {
  // The index moves on only past webs that stay; each other branch shortens the list instead, so
  // the entry that slides into place i is looked at next.
  for (size_t i = 0; i < listOfSpiderWebBubbles.size();) {
    const Ref<GridMember> member = listOfSpiderWebBubbles[i];
    const Ref<BubbleManager> bubble = member ? member->connectedBubbleManager : Ref<BubbleManager>();
    if (!bubble || !bubble->connectedSpiderWeb) {
      listOfSpiderWebBubbles.erase(listOfSpiderWebBubbles.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A web needs at least one neighbouring bubble to hang from, unless everything is being
    // cleared.
    if (isForceClear || !CheckIsThereAnySurroundingBubbles(member->column, member->RowIndex())) {
      const size_t before = listOfSpiderWebBubbles.size();
      bubble->SetIsSpiderWeb(false);
      // Every removal takes the entry off, so the walk ends.
      if (listOfSpiderWebBubbles.size() == before) {
        // Only if the call above left the list as it was. Had it already taken the entry off,
        // place i would hold the next web, and erasing here would lose that one unchecked.
        listOfSpiderWebBubbles.erase(listOfSpiderWebBubbles.begin() + static_cast<std::ptrdiff_t>(i));
      }
      continue;
    }
    bubble->UpdateSpiderConnections(isInstaniateRopeEffect);
    ++i;
  }
}

// Works on a snapshot of candidate cells. Each landing writes into the grid through FlyToCell, so
// cells are checked again before use. Birds choose before bats, and whoever finds no cell is
// passed to another call, which scans the grid afresh.
void GridManager::ReallocateBirdAndBatsBubble(const std::vector<Ref<GridMember>>& birdsToReAllocate,
                                              const std::vector<Ref<GridMember>>& batsToReAllocate,
                                              int numberOfBridgingBalls) {
  if (birdsToReAllocate.empty() && batsToReAllocate.empty()) return;

  // Candidate cells: empty, next to a bubble, lowest rows first; row 0 never.
  std::vector<GridSpot> all;
  std::vector<std::pair<BubbleType, std::vector<GridSpot>>> byKind;
  // The reference it returns is good only until a new kind is added, since emplace_back may move
  // the lists. The caller uses it at once.
  const auto kindList = [&byKind](BubbleType kind) -> std::vector<GridSpot>& {
    for (auto& [k, list] : byKind) {
      if (k == kind) return list;
    }
    byKind.emplace_back(kind, std::vector<GridSpot>{});
    return byKind.back().second;
  };
  // No lower than the last row the arrays hold.
  const int startRow = std::min(currentNearRowToCannon + 1, rows - 1);
  // Starts one row below the lowest used row: with currentNearRowToCannon at 6 it runs 7, 6, ...
  // 1. This order makes the front of each list the lowest cells, which the picks below rely on.
  for (int r = startRow; r >= 1; --r) {
    for (int c = 0; c < columns; ++c) {
      // Odd rows are one cell shorter: with 11 columns they use columns 0 to 9.
      if (r % 2 != 0 && c == columns - 1) continue;
      if (grid.At(c, r)) continue;
      for (const NeighbourStep step : NeighbourSteps(r)) {
        const int nc = c + step.dc;
        const int nr = r + step.dr;
        if (!CheckInIndexValidRange(nc, nr) || !grid.At(nc, nr)) continue;
        const Ref<BubbleManager> neighbour = grid.At(nc, nr)->Get<BubbleManager>();
        all.push_back({.row = r, .col = c});
        if (neighbour) kindList(neighbour->myBubbleType).push_back({.row = r, .col = c});
        // One occupied neighbour is enough. Stopping here keeps each cell in the list once, filed
        // under the colour of the first occupied neighbour only.
        break;
      }
    }
  }

  const auto isFree = [this](GridSpot spot) { return !grid.At(spot.col, spot.row); };
  std::vector<Ref<GridMember>> deferredBirds;
  std::vector<Ref<GridMember>> deferredBats;

  // Lands the bubble in its new cell, or frees its overlay and drops it when it cannot move.
  const auto settle = [this, &all, numberOfBridgingBalls](Ref<GridMember> member, GridSpot cell, bool isBat) {
    // Compared before the member's own row and column are overwritten below; afterwards the two
    // would always match and nothing would ever fly.
    const bool isSameCell = cell.col == member->column && cell.row == member->RowIndex();
    member->column = cell.col;
    member->row = -cell.row;
    const Ref<BubbleManager> bubble = member->connectedBubbleManager;
    if (isSameCell || all.empty()) {
      if (bubble) isBat ? bubble->SetIsBat(false) : bubble->SetIsBirds(false);
      member->Explode(numberOfBridgingBalls, false);
      return;
    }
    if (isBat && bubble) bubble->BatFly();
    FlyToCell(member, cell, isBat ? batReallocateDuration : birdReallocateDuration, isBat);
  };

  // Birds first, next to their own colour when they can.
  for (size_t i = 0; i < birdsToReAllocate.size(); ++i) {
    const Ref<GridMember> member = birdsToReAllocate[i];
    if (!member) continue;
    if (all.empty()) {
      // Nowhere to go at all: the bird is free and its bubble drops.
      settle(member, {.row = member->RowIndex(), .col = member->column}, false);
      continue;
    }
    const BubbleType kind =
        member->connectedBubbleManager ? member->connectedBubbleManager->myBubbleType : BubbleType::EMPTY;
    bool isPlaced = false;
    for (auto it = byKind.begin(); it != byKind.end(); ++it) {
      if (it->first != kind) continue;
      // Earlier birds may have taken some of these cells since the list was built. When none is
      // left the kind is dropped, the loop stops because the iterator is no longer valid, and the
      // bird falls back to any free cell.
      std::erase_if(it->second, [&isFree](GridSpot spot) { return !isFree(spot); });
      if (it->second.empty()) {
        byKind.erase(it);
        break;
      }
      // The upper bound is exclusive: 14 cells give a pick of 0 to 9, the ten lowest, and 3 cells
      // give 0 to 2.
      const int pick = Random::Range(0, std::min(static_cast<int>(it->second.size()), kNearestCells));
      const GridSpot cell = it->second[static_cast<size_t>(pick)];
      it->second.erase(it->second.begin() + pick);
      settle(member, cell, false);
      isPlaced = true;
      break;
    }
    if (isPlaced) continue;
    std::vector<GridSpot> free;
    for (const GridSpot spot : all) {
      if (isFree(spot)) free.push_back(spot);
      if (static_cast<int>(free.size()) == kNearestCells) break;
    }
    if (free.empty()) {
      // Every candidate is taken, so this bird and all after it wait for the next call: with 5
      // birds and i at 3, birds 3 and 4 are put off.
      deferredBirds.assign(birdsToReAllocate.begin() + static_cast<std::ptrdiff_t>(i), birdsToReAllocate.end());
      break;
    }
    settle(member, free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))], false);
  }

  // Bats share the lowest free cells.
  std::vector<Ref<GridMember>> bats;
  // Null entries go first, so that the number of bats can be compared with the number of cells
  // below.
  for (const Ref<GridMember> bat : batsToReAllocate) {
    if (bat) bats.push_back(bat);
  }
  if (all.empty()) {
    for (const Ref<GridMember> bat : bats) settle(bat, {.row = bat->RowIndex(), .col = bat->column}, true);
    bats.clear();
  }
  // At least ten cells, or two for each bat in a larger flock: 3 bats ask for 10 cells, 8 bats ask
  // for 16.
  const size_t want = std::max<size_t>(kNearestCells, 2 * bats.size());
  std::vector<GridSpot> batCells;
  for (size_t i = 0; i < all.size() && i < want && !bats.empty(); ++i) {
    if (isFree(all[i])) {
      batCells.push_back(all[i]);
      if (batCells.size() == want) break;
    } else {
      // Bats leave from the back and enter at the front, so the deferred ones keep their original
      // order.
      deferredBats.insert(deferredBats.begin(), bats.back());
      bats.pop_back();
    }
  }
  // From here there is at least one cell for each bat left, so the random pick below never draws
  // from an empty list.
  while (bats.size() > batCells.size()) {
    deferredBats.insert(deferredBats.begin(), bats.back());
    bats.pop_back();
  }
  for (const Ref<GridMember> bat : bats) {
    const int pick = Random::Range(0, static_cast<int>(batCells.size()));
    const GridSpot cell = batCells[static_cast<size_t>(pick)];
    // A used cell leaves the list, so two bats cannot be sent to the same one.
    batCells.erase(batCells.begin() + pick);
    settle(bat, cell, true);
  }

  if (all.empty()) return;
  if (!deferredBirds.empty() || !deferredBats.empty()) {
    // The new scan counts the bubbles that just landed as neighbours, which opens cells around
    // them. A call with candidates settles at least one bird or bat, and a call without any drops
    // them all, so the recursion ends.
    ReallocateBirdAndBatsBubble(deferredBirds, deferredBats, numberOfBridgingBalls);
  }
}

void GridManager::FlyToCell(Ref<GridMember> member, GridSpot cell, float duration, bool isBat) {
  const Ref<Node> bubble = member->node;
  // The cell is claimed at the start of the flight, not at its end, so the next bird, bat or
  // landing ball sees it as taken.
  grid.At(cell.col, cell.row) = bubble;
  const Ref<BubbleManager> manager = member->connectedBubbleManager;
  // Off for the whole flight, so the bubble cannot be hit between cells; the end of the path turns
  // it on again.
  if (manager && manager->myCircleCollider) manager->myCircleCollider->SetEnabled(false);
  const Vec3 target = GetPositionAtSpot(cell.col, cell.row);
  gridPositions.At(cell.col, cell.row) = target;
  // The children stay ordered by height, the lowest last.
  if (bubblesParent && bubblesParent->ChildCount() > 1) {
    const Ref<Node> last = bubblesParent->Child(bubblesParent->ChildCount() - 1);
    const Ref<GridMember> lastMember = last->Get<GridMember>();
    if (lastMember && cell.row > lastMember->RowIndex()) {
      bubble->MakeLastSibling();
    } else {
      // Put first, then moved behind the nearest sibling from a higher row. With siblings in rows
      // 1, 3, 5, 7 and a cell in row 4, the scan from the end stops at row 3, giving 1, 3, 4, 5,
      // 7. If no sibling is higher, it stays first. FairiesReleased walks the children from the
      // end and needs this order.
      bubble->MakeFirstSibling();
      for (int i = bubblesParent->ChildCount() - 1; i > 0; --i) {
        const Ref<GridMember> other = bubblesParent->Child(i)->Get<GridMember>();
        if (other && other != member && other->RowIndex() < cell.row) {
          bubble->SetSiblingIndex(i);
          break;
        }
      }
    }
  }
  currentNearRowToCannon = std::max(currentNearRowToCannon, cell.row);
  ModifyPending(1);
  // The count comes down on its own timer rather than in OnComplete, so it does not depend on the
  // bubble or its tween reaching the end.
  After(duration, [] { ModifyPending(-1); });
  const Vec3 start = bubble->Position();
  Vec3 middle = (start + target) * 0.5F;
  // Only the middle point is moved, and the curve passes through it: a flight from z 0 to z 0
  // reaches between -1.4 and -1.7 halfway.
  middle.z -= Random::Range(kFlightDipMin, kFlightDipMax);
  Tween(bubble)
      .Path({start, middle, target}, duration, PathShape::CatmullRom)
      .Ease(Ease::Linear)
      .OnComplete([manager, isBat] {
        if (!manager) return;
        if (manager->myCircleCollider) manager->myCircleCollider->SetEnabled(true);
        if (isBat) manager->BatLand();
      });
}

Routine GridManager::FairiesReleased(Ref<FairiesBubbleHandler> fairies) {
  // A handler that has already taken off is ignored, so one release is not counted as pending
  // twice.
  if (!fairies || fairies->isTookOff) co_return;
  fairies->TakeOff();
  ModifyPending(1);
  if (!bubblesParent || bubblesParent->ChildCount() == 0) {
    fairies->Explode();
    co_return;
  }
  co_await Seconds(fairyTakeOffDuration);
  // The wait gives the level time to change, so the handler, the bubbles and the game are all
  // checked again.
  if (!fairies) co_return;
  const Ref<GameManager> game = GameManager::Instance;
  if (!bubblesParent || bubblesParent->ChildCount() == 0 || !game || !game->IsInGame()) {
    fairies->Explode();
    co_return;
  }

  // The smallest group of one colour, low in the grid first.
  struct Candidate {
    Ref<GridMember> member;
    int size;
  };
  std::vector<Candidate> candidates;
  // Marks the cells of groups already measured. Without it a group of five would be entered up to
  // five times and be more likely to be drawn.
  CellArray<bool> covered(columns, rows);
  const float top = maxGridLine ? maxGridLine->Position().y - 1 : 1e9F;
  for (int i = bubblesParent->ChildCount() - 1; i >= 1; --i) {
    const Ref<Node> child = bubblesParent->Child(i);
    const Ref<BubbleManager> bubble = child->Get<BubbleManager>();
    const Ref<GridMember> member = child->Get<GridMember>();
    if (!bubble || !member) continue;
    if (IsExplosiveGridBubble(bubble->myBubbleType) || bubble->myBubbleType == BubbleType::CLONE) continue;
    // Groups promised to other fairies are passed over, so two releases do not fly to the same
    // one.
    if (bubble->isMarkedToDestroyThroughFairy) continue;
    const int c = member->column;
    const int r = member->RowIndex();
    if (!CheckInIndexValidRange(c, r) || !grid.At(c, r) || child->Position().y > top || covered.At(c, r)) continue;
    std::vector<Ref<GridMember>> group = GetChainFromABubble(member);
    // The starting bubble is added by hand so the size includes it: two mates make a group of 3.
    group.insert(group.begin(), member);
    const int size = static_cast<int>(group.size());
    for (const Ref<GridMember> mate : group) {
      mate->SetConnectedChainLength(size);
      if (CheckInIndexValidRange(mate->column, mate->RowIndex())) covered.At(mate->column, mate->RowIndex()) = true;
    }
    const Ref<GridMember> standIn = group[static_cast<size_t>(Random::Range(0, size))];
    // Compared with the first group found only, as a cheap filter. Sizes 3, 5, 2, 3 keep 3, 2, 3;
    // the sort and erase below then leave just the 2. Equal smallest groups all stay and one is
    // drawn at random.
    if (candidates.empty() || candidates.front().size >= size) candidates.push_back({standIn, size});
  }

  Ref<GridMember> target;
  if (!candidates.empty()) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.size < b.size; });
    const int smallest = candidates.front().size;
    std::erase_if(candidates, [smallest](const Candidate& candidate) { return candidate.size > smallest; });
    target = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))].member;
    if (target->connectedBubbleManager) target->connectedBubbleManager->MarkToDestroyByFairy();
    for (const Ref<GridMember> mate : GetChainFromABubble(target)) {
      if (mate->connectedBubbleManager) mate->connectedBubbleManager->MarkToDestroyByFairy();
    }
  } else {
    const int count = bubblesParent->ChildCount();
    for (const int n : kFallbackRows) {
      const int span = std::min(count, n * columns);
      // Counts back from the last child, so the draw stays low in the grid. With 11 columns and
      // 100 bubbles, 8 rows span 88 children, indices 12 to 99; 5 rows span 55, indices 45 to 99.
      // Each failed draw narrows the span.
      const Ref<Node> child = bubblesParent->Child(count - 1 - Random::Range(0, span));
      const Ref<GridMember> member = child->Get<GridMember>();
      if (member && member->connectedBubbleManager &&
          !IsExplosiveGridBubble(member->connectedBubbleManager->myBubbleType)) {
        target = member;
        break;
      }
    }
    if (!target) target = bubblesParent->Child(Random::Range(0, count))->Get<GridMember>();
  }
  fairies->FlyToBubble(target);
}

void GridManager::FairiesArrived(Ref<GridMember> target) {
  if (!target || !target->connectedBubbleManager) return;
  const int c = target->column;
  const int r = target->RowIndex();
  // The target may have left its cell while the fairies were flying; then there is nothing to pop.
  if (!CheckInIndexValidRange(c, r) || !grid.At(c, r)) return;
  const Ref<BubbleManager> bubble = target->connectedBubbleManager;
  const Ref<GameManager> game = GameManager::Instance;
  if (bubble->isLocked) {
    // A locked bubble only loses its lock and stays in its cell, so it keeps its look and its body.
    if (game && game->bubbleExplosionEffectWithCircular) {
      Instantiate(game->bubbleExplosionEffectWithCircular, target->node->Position());
    }
  } else {
    bubble->MakeBubbleExplosionEffect(true);
  }
  if (IsNonChainableBubble(bubble->myBubbleType)) {
    // A bubble that cannot chain is handed over as a ready list of one, with no start for a chain
    // search.
    const std::vector<Ref<GridMember>> alone{target};
    DestroyChain({}, &alone, true, false, false, true);
  } else {
    DestroyChain(target, nullptr, true, false, false, true);
  }
}

Routine GridManager::WaitForChainToFinishAfterShotBirdsMode() {
  // Ends when nothing is pending or when no bird is left, whichever comes first. The list is
  // therefore checked again afterwards, and the next ball is loaded in both cases.
  co_await Until([this] { return PendingCount() <= 0 || listOfBirdsBubbles.empty(); });
  if (listOfBirdsBubbles.empty()) ClearAfterLastBird();
  if (CannonManager::Instance) CannonManager::Instance->LoadBall(true, 0.2F, 0.1F);
}

void GridManager::ClearAfterLastBird() {
  ModifyPending(1);
  After(kLastBirdHold, [] { ModifyPending(-1); });
  // The webs come off before row 0 is cleared, because a web holds its bubble up.
  UpdateSpiderWebList(true, true);
  ForceClearARow(0, false);
}

}  // namespace popcomb
