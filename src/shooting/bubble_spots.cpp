// The six snap spots a bubble of a turning level carries, each naming the neighbour cell a ball touching it takes.
#include "grid/generic_spot.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "shooting/bubble_manager.h"

namespace popcomb {

void BubbleManager::CreatListOfGenericSpots() {
  const Ref<GridManager> grid = GridManager::Instance;
  if (!grid || !grid->genericSpotTemplate) return;
  if (!myGridMember) myGridMember = node->Get<GridMember>();
  for (const Ref<GenericSpot>& reference : grid->gridGenericSpotsReference) {
    if (!reference) continue;
    const Ref<Node> spotNode = Instantiate(grid->genericSpotTemplate, node);
    const Ref<GenericSpot> spot = spotNode->Get<GenericSpot>();
    if (!spot) {
      Destroy(spotNode);
      continue;
    }
    spot->SetData(reference->rowDelta, reference->colDelta, reference->localPosition);
    spotNode->SetLocalPosition(reference->localPosition);
    // Without a grid member there is no cell to count from, so the spot keeps its place and
    // offsets but gets no actual cell.
    if (!myGridMember) continue;
    const int s = myGridMember->row;
    const int c = myGridMember->column;
    // Odd rows sit half a cell to the right, so their diagonal neighbours are columns c and c + 1,
    // against c - 1 and c on even rows. With s = 5, c = 3 and a rowDelta of 1, an odd row gives
    // (4, 3) and (4, 4), an even one (4, 2) and (4, 3).
    const bool isOddRow = myGridMember->RowIndex() % 2 != 0;
    const bool isLeft = spot->colDelta < 0;
    if (spot->rowDelta == 0) {
      spot->SetActualRowCol(s, c + spot->colDelta);
    } else if (isOddRow) {
      spot->SetActualRowCol(s - spot->rowDelta, isLeft ? c : c + 1);
    } else {
      spot->SetActualRowCol(s - spot->rowDelta, isLeft ? c - 1 : c);
    }
  }
}

}  // namespace popcomb
