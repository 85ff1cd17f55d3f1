/*
 * Checks the order in which keys are sorted for drawing, with ties at each level.
 */
#include "engine/render/draw_order.h"

#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

TEST(DrawOrder, SortingOrderThenFarthestThenFirstEnabled) {
  std::vector<DrawOrderKey> keys = {
      {.sortingOrder = 1, .depth = 50, .enableOrder = 1, .item = 0},
      {.sortingOrder = 0, .depth = 1, .enableOrder = 2, .item = 1},
      {.sortingOrder = 0, .depth = 9, .enableOrder = 3, .item = 2},
      {.sortingOrder = 0, .depth = 9, .enableOrder = 1, .item = 3},
      {.sortingOrder = -5, .depth = 0, .enableOrder = 9, .item = 4},
  };
  // Item 4 leads with order -5 and item 0 trails with order 1, despite its depth of 50. Items 3
  // and 2 tie at depth 9, so enable order decides.
  SortForDrawing(keys);
  std::vector<int> items;
  for (const DrawOrderKey& key : keys) items.push_back(key.item);
  EXPECT_THAT(items, testing::ElementsAre(4, 3, 2, 1, 0));
}

}  // namespace
}  // namespace popcomb
