/*
 * Draws sections of level records into one RGBA image held in memory. Sections gather in the order
 * they are added; Render then walks them twice, first to sum the height and then to paint on a
 * Canvas of that size. Both walks measure cards with CardHeight, and the painting steps down a
 * card by the same zone spacing that GridHeight adds up, so a change to one must reach the other.
 */
#include "tools/level_report/contact_sheet.h"

#include <algorithm>
#include <array>

namespace popcomb {
namespace {

using Rgb = std::array<uint8_t, 3>;

constexpr Rgb kBackground{28, 24, 44};
constexpr Rgb kCard{44, 40, 68};
constexpr Rgb kInk{235, 232, 245};
constexpr Rgb kGrey{150, 150, 160};
constexpr int kPad = 6;
constexpr int kLabelHeight = 9;
constexpr int kHeaderHeight = 14;
// The widest authored grid and its half-cell shift.
constexpr int kCardWidth = 11 * ContactSheet::kCell + ContactSheet::kCell / 2 + 2 * kPad;

// Digits and capitals of three by five pixels, row by row from the top left, for the numbers and list names.
constexpr std::array<uint16_t, 36> kGlyphs = {
    0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7292, 0x7BEF, 0x7BCF, 0x2BED, 0x6BAE,
    0x3923, 0x6B6E, 0x79A7, 0x79A4, 0x396B, 0x5BED, 0x7497, 0x126A, 0x5BAD, 0x4927, 0x5FED, 0x6B6D,
    0x2B6A, 0x6BA4, 0x2B73, 0x6BAD, 0x388E, 0x7492, 0x5B6F, 0x5B6A, 0x5BFD, 0x5AAD, 0x5A92, 0x72A7,
};

// Kinds without a colour of their own fall to grey, so they still show on the sheet.
Rgb ColourOf(BubbleType kind) {
  switch (kind) {
    case BubbleType::RED: return {232, 70, 84};
    case BubbleType::BLUE: return {66, 124, 238};
    case BubbleType::GREEN: return {88, 200, 92};
    case BubbleType::YELLOW: return {246, 206, 64};
    case BubbleType::BLACK: return {96, 70, 130};
    case BubbleType::CYAN: return {80, 220, 230};
    default: return kGrey;
  }
}

// Owns the picture while it is painted. The constructor's fill goes through Put, which also sets
// alpha, so the whole picture starts opaque.
class Canvas {
 public:
  Canvas(int width, int height) : _image{.size = {width, height}} {
    _image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    Fill(0, 0, width, height, kBackground);
  }
  void Put(int x, int y, Rgb colour) {
    // Clipping here lets the shapes and text run over an edge without checks of their own.
    if (x < 0 || y < 0 || x >= _image.size.x || y >= _image.size.y) return;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(_image.size.x) + static_cast<size_t>(x)) * 4;
    std::copy(colour.begin(), colour.end(), _image.rgba.begin() + static_cast<std::ptrdiff_t>(at));
    _image.rgba[at + 3] = 255;
  }
  void Fill(int x, int y, int width, int height, Rgb colour) {
    for (int j = y; j < y + height; ++j) {
      for (int i = x; i < x + width; ++i) Put(i, j, colour);
    }
  }
  // A round dot of `side` pixels, split down the middle for two-colour kinds.
  void Dot(int x, int y, int side, Rgb left, Rgb right) {
    // Distances run from pixel centres, hence the half. With a side of 6 the radius is 3: pixel
    // (1, 0) gives 2.25 + 6.25 = 8.5, within 9, while the corner (0, 0) gives 12.5 and stays out.
    const float radius = static_cast<float>(side) / 2;
    for (int j = 0; j < side; ++j) {
      for (int i = 0; i < side; ++i) {
        const float dx = static_cast<float>(i) + 0.5F - radius;
        const float dy = static_cast<float>(j) + 0.5F - radius;
        if (dx * dx + dy * dy <= radius * radius) Put(x + i, y + j, i < side / 2 ? left : right);
      }
    }
  }
  void Text(int x, int y, const std::string& text, Rgb colour) {
    for (const char letter : text) {
      // Small letters share the capitals' glyphs. Any other character keeps -1, draws nothing and
      // still advances, so it reads as a space.
      int glyph = -1;
      if (letter >= '0' && letter <= '9') glyph = letter - '0';
      if (letter >= 'A' && letter <= 'Z') glyph = 10 + letter - 'A';
      if (letter >= 'a' && letter <= 'z') glyph = 10 + letter - 'a';
      for (int bit = 0; glyph >= 0 && bit < 15; ++bit) {
        // Bit 14 is the top left pixel and bit 0 the bottom right: bit 4 of the loop lands in
        // column 1 of row 1.
        if ((kGlyphs[static_cast<size_t>(glyph)] >> (14 - bit)) & 1) Put(x + bit % 3, y + bit / 3, colour);
      }
      x += 4;
    }
  }
  // Moves the pixels out, so it must be the last call on a canvas.
  RgbaImage Take() { return std::move(_image); }

 private:
  RgbaImage _image;
};

// The grids a record plays: a puzzle's phases in order (its own grid is the first phase's), or the record and the
// zones above it, the top zone first as the player meets it last.
std::vector<const LevelInfo*> Zones(const LevelInfo& record) {
  // The pointers lead into the record, which must outlive them. With phases A and B in record R, a
  // puzzle gives A, B and another level B, A, R; a puzzle without phases gives R alone.
  std::vector<const LevelInfo*> zones;
  for (const LevelInfo& zone : record.levelPhases) zones.push_back(&zone);
  if (record.isPuzzleLevel && !zones.empty()) return zones;
  std::ranges::reverse(zones);
  zones.push_back(&record);
  return zones;
}

int GridHeight(const LevelInfo& record) {
  int rows = 0;
  // The extra row is the gap below each zone: zones of 10 and 12 rows take (11 + 13) * 6 = 144
  // pixels.
  for (const LevelInfo* zone : Zones(record)) rows += zone->Grid_Height + 1;
  return rows * ContactSheet::kCell;
}

int CardHeight(const LevelInfo* record) {
  // A null record still gets one cell of height, 9 + 6 + 6 = 21 pixels, so its number has a card
  // to stand on.
  return kLabelHeight + (record ? GridHeight(*record) : ContactSheet::kCell) + kPad;
}

void DrawGrid(Canvas& canvas, int x, int y, const LevelInfo& grid) {
  const int cell = ContactSheet::kCell;
  for (int r = 0; r < grid.Grid_Height; ++r) {
    for (int c = 0; c < grid.Grid_Width; ++c) {
      const size_t index = static_cast<size_t>(r) * static_cast<size_t>(grid.Grid_Width) + static_cast<size_t>(c);
      // Tiles may hold fewer entries than the grid's width times height; the cells past its end
      // stay blank.
      if (index >= grid.Tiles.size()) continue;
      const TileData& tile = grid.Tiles[index];
      if (tile.BubbleType == BubbleType::EMPTY || tile.BubbleType == BubbleType::DUMMY) continue;
      const BubbleColors colours = ColorsOf(tile.BubbleType);
      // Odd rows sit half a cell, 3 pixels, to the right, as in a hexagonal packing.
      const int left = x + c * cell + (r % 2 == 1 ? cell / 2 : 0);
      const int top = y + r * cell;
      canvas.Dot(left, top, cell, ColourOf(colours.first), ColourOf(colours.second));
      // Overlays and locks: a light centre.
      const bool isCovered = tile.isIced || tile.isCloud || tile.isSpiderWeb || tile.isBirds || tile.isBat ||
                             tile.isFairies || IsLockBubble(tile.BubbleType);
      if (isCovered) canvas.Fill(left + cell / 2 - 1, top + cell / 2 - 1, 2, 2, kInk);
    }
  }
}

}  // namespace

void ContactSheet::AddSection(const std::string& name, const LevelList& records) {
  _sections.push_back({name, records});
}

RgbaImage ContactSheet::Render() const {
  // Each slot is 81 pixels wide, so the sheet is 15 * 81 + 6 = 1221.
  const int width = kGridsPerRow * kCardWidth + kPad;
  int height = 0;
  for (const Section& section : _sections) {
    height += kHeaderHeight;
    for (size_t first = 0; first < section.records.size(); first += kGridsPerRow) {
      int tallest = 0;
      for (size_t i = first; i < std::min(section.records.size(), first + kGridsPerRow); ++i) {
        // A row is as tall as its tallest card. The painting below repeats this measure, and the
        // two must agree or the last rows would be clipped.
        tallest = std::max(tallest, CardHeight(section.records[i].get()));
      }
      height += tallest + kPad;
    }
  }
  // Without sections the height is 0; one pixel row keeps the image from being empty.
  Canvas canvas(width, std::max(height, 1));
  int y = 0;
  for (const Section& section : _sections) {
    canvas.Fill(0, y + 2, width, kHeaderHeight - 4, kCard);
    canvas.Text(kPad, y + 4, section.name, kInk);
    y += kHeaderHeight;
    for (size_t first = 0; first < section.records.size(); first += kGridsPerRow) {
      int tallest = 0;
      for (size_t i = first; i < std::min(section.records.size(), first + kGridsPerRow); ++i) {
        tallest = std::max(tallest, CardHeight(section.records[i].get()));
      }
      for (size_t i = first; i < std::min(section.records.size(), first + kGridsPerRow); ++i) {
        const int x = kPad + static_cast<int>(i - first) * kCardWidth;
        canvas.Fill(x, y, kCardWidth - kPad, tallest, kCard);
        // Numbers count from 1, as --records and the level files' names do.
        canvas.Text(x + 2, y + 2, std::to_string(i + 1), kInk);
        const LevelInfo* record = section.records[i].get();
        if (!record) continue;
        int zoneTop = y + kLabelHeight;
        for (const LevelInfo* zone : Zones(*record)) {
          DrawGrid(canvas, x + 2, zoneTop, *zone);
          zoneTop += (zone->Grid_Height + 1) * kCell;
        }
      }
      y += tallest + kPad;
    }
  }
  return canvas.Take();
}

}  // namespace popcomb
