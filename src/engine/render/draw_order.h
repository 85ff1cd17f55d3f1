// The order in which a camera draws what it sees: back to front.
#pragma once

#include <cstdint>
#include <vector>

namespace popcomb {

struct DrawOrderKey {
  int sortingOrder = 0;
  // Along the camera's view: the farther draws first.
  float depth = 0;
  // Among equals, the earlier enabled draws first.
  uint64_t enableOrder = 0;
  // Which of the caller's items it is.
  int item = 0;
};

bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b);
void SortForDrawing(std::vector<DrawOrderKey>& keys);

}  // namespace popcomb
