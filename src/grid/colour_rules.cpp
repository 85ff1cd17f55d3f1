/*
 * Every draw comes from the caller's random stream, so the number and order of draws are part of
 * the result. NextColourCandidates scans the grid, and its list is what PickNextColour weighs
 * against the palette; RandomColour stands apart and filters a given list.
 */
#include "grid/colour_rules.h"

#include <algorithm>

namespace popcomb {

std::vector<BubbleType> NextColourCandidates(const CellArray<CellState>& cells, int lowestRow, int highestRow,
                                             RandomStream& random) {
  std::vector<BubbleType> candidates;
  if (lowestRow < highestRow) return candidates;
  for (int c = 0; c < cells.Columns(); ++c) {
    // Larger row indices lie nearer the cannon, so the scan climbs and stops at the first usable
    // bubble. A column without one adds nothing.
    for (int r = std::min(lowestRow, cells.Rows() - 1); r >= highestRow; --r) {
      const CellState& cell = cells.At(c, r);
      if (!cell.isFilled || cell.isIced || !IsNextColorSource(cell.kind)) continue;
      if (cell.colors.second != BubbleType::EMPTY) {
        candidates.push_back(random.Range(0, 100) >= 51 ? cell.colors.first : cell.colors.second);
      } else {
        candidates.push_back(cell.kind);
      }
      break;
    }
  }
  return candidates;
}

BubbleType PickNextColour(std::span<const BubbleType> candidates, std::span<const BubbleType> palette,
                          NextColourTuning tuning, RandomStream& random) {
  // Duplicates count: a colour offered by three columns is three times as likely as one offered by
  // a single column.
  const auto anyOf = [&random](std::span<const BubbleType> list) {
    return list.empty() ? BubbleType::RED : list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
  };
  if (candidates.empty()) return anyOf(palette);
  if (!tuning.isOn) return anyOf(candidates);
  // Rolls run from 0 to 99, so a mix of 30 plays the palette on 0 to 30, 31 times in 100, and a
  // mix of 0 still does so on a roll of 0.
  const int mix = tuning.isFewBubblesLeft && !tuning.isHelped ? 30 : 0;
  // A roll above the mix keeps to what is near; at or below it the whole palette plays.
  if (mix < random.Range(0, 100)) return anyOf(candidates);
  return anyOf(palette);
}

BubbleType RandomColour(std::span<const BubbleType> colourList, BubbleType toExclude,
                        std::span<const BubbleType> palette, RandomStream& random) {
  std::vector<BubbleType> left;
  for (const BubbleType kind : colourList) {
    if (toExclude == BubbleType::DUMMY || kind != toExclude) left.push_back(kind);
  }
  if (!left.empty()) return left[static_cast<size_t>(random.Range(0, static_cast<int>(left.size())))];
  if (palette.empty()) return BubbleType::RED;
  // With six palette entries this draws index 0 to 3. The clamp below keeps the index from going
  // negative when the palette has a single entry.
  const int index = random.Range(0, static_cast<int>(palette.size()) - 2);
  return palette[static_cast<size_t>(std::max(index, 0))];
}

}  // namespace popcomb
