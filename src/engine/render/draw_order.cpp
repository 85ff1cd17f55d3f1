/*
 * Sorts keys by sorting order, then depth, then time of enabling.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

namespace popcomb {

bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.enableOrder < b.enableOrder;
}

// std::sort may swap equal keys, so enableOrder is what keeps ties steady between frames.
void SortForDrawing(std::vector<DrawOrderKey>& keys) { std::sort(keys.begin(), keys.end(), DrawsBefore); }

}  // namespace popcomb
