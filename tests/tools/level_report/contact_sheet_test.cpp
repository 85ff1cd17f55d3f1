/*
 * Renders small sheets and checks them by exact bubble colours and by sizes compared between
 * sheets, so the tests pin no full layout.
 */
#include "tools/level_report/contact_sheet.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// Only row 0 gets a bubble, so column must stay below 7; the other tiles keep their defaults.
std::shared_ptr<LevelInfo> Grid(int rows, BubbleType kind, int column) {
  auto record = std::make_shared<LevelInfo>();
  record->Grid_Width = 7;
  record->Grid_Height = rows;
  record->Tiles.assign(7 * static_cast<size_t>(rows), TileData{});
  record->Tiles[static_cast<size_t>(column)].BubbleType = kind;
  return record;
}

// Walks four bytes per pixel and ignores alpha; an empty image has no match.
bool HasPixel(const RgbaImage& image, uint8_t red, uint8_t green, uint8_t blue) {
  for (size_t at = 0; at + 3 < image.rgba.size(); at += 4) {
    if (image.rgba[at] == red && image.rgba[at + 1] == green && image.rgba[at + 2] == blue) return true;
  }
  return false;
}

// Each grid shows its bubbles in their colours; a list longer than a row wraps, and taller grids take more room.
TEST(ContactSheet, DrawsEachGridAndWrapsLongLists) {
  ContactSheet one;
  one.AddSection("LV5", {Grid(1, BubbleType::RED, 0)});
  const RgbaImage single = one.Render();
  EXPECT_TRUE(HasPixel(single, 232, 70, 84));
  // Without blue here, the blue found in the wrapped sheet must come from its bubbles.
  EXPECT_FALSE(HasPixel(single, 66, 124, 238));

  ContactSheet wrapped;
  LevelList many(ContactSheet::kGridsPerRow + 1, Grid(1, BubbleType::BLUE, 3));
  // A list may hold a null record, and the sheet must still render.
  many[3] = nullptr;
  wrapped.AddSection("LV5", many);
  const RgbaImage two = wrapped.Render();
  EXPECT_EQ(two.size.x, single.size.x);
  EXPECT_GT(two.size.y, single.size.y);
  EXPECT_TRUE(HasPixel(two, 66, 124, 238));

  ContactSheet tall;
  tall.AddSection("LV5", {Grid(12, BubbleType::RED, 0)});
  // Eleven more rows must add over ten cells of height.
  EXPECT_GT(tall.Render().size.y, single.size.y + 10 * ContactSheet::kCell);
}

}  // namespace
}  // namespace popcomb
