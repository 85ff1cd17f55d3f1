#include "engine/text/glyph_atlas.h"

#include <map>
#include <tuple>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/text/font_set.h"

namespace popcomb::detail::GlyphAtlas {
namespace {

constexpr int kPadding = 1;
// Outline widths are kept to a quarter of a pixel, so that one glyph does not fill the atlas in many widths.
constexpr float kOutlineSteps = 4;

// Rows of pictures, each as tall as its tallest; a new row starts below when one is full.
struct Shelf {
  int top = 0;
  int height = 0;
  int used = 0;
};
struct Page {
  std::shared_ptr<Texture> texture;
  std::vector<Shelf> shelves;
};

using Key = std::tuple<int, uint32_t, int, int>;

// Counts across runs, so that a layout kept from an earlier run never takes pages that are gone for its own.
uint64_t NextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

struct Atlas {
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<Page> pages;
  std::map<Key, Entry> entries;
  uint64_t generation = NextGeneration();
  uint64_t fontGeneration = 0;
  bool isFull = false;
  int64_t fullSince = 0;
};

Atlas& TheAtlas() { return PerRun<Atlas>(); }

bool Place(Page& page, Vec2i size, Vec2i& at) {
  for (Shelf& shelf : page.shelves) {
    if (size.y <= shelf.height && shelf.used + size.x <= kPageSize) {
      at = {shelf.used, shelf.top};
      shelf.used += size.x;
      return true;
    }
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
  if (top + size.y > kPageSize || size.x > kPageSize) return false;
  page.shelves.push_back({top, size.y, size.x});
  at = {0, top};
  return true;
}

Page& AddPage(Atlas& atlas) {
  atlas.pages.push_back({Texture::Create({kPageSize, kPageSize}, TextureFilter::Smooth), {}});
  atlas.textures.push_back(atlas.pages.back().texture);
  if (Count(atlas.pages) > kMostPages && !atlas.isFull) {
    atlas.isFull = true;
    atlas.fullSince = Time::FrameCount();
  }
  return atlas.pages.back();
}

void Reset(Atlas& atlas) {
  atlas.pages.clear();
  atlas.textures.clear();
  atlas.entries.clear();
  atlas.isFull = false;
  atlas.generation = NextGeneration();
}

}  // namespace

const Entry& Find(int font, uint32_t glyph, int pixelSize, float outlinePixels) {
  Atlas& atlas = TheAtlas();
  // Pictures of this frame may already be in the draw list, so a full atlas is emptied only on a later frame.
  if (atlas.isFull && Time::FrameCount() != atlas.fullSince) Reset(atlas);
  // Glyph numbers mean nothing in other fonts.
  if (atlas.fontGeneration != FontGeneration()) {
    Reset(atlas);
    atlas.fontGeneration = FontGeneration();
  }

  const int outlineSteps = RoundToInt(std::max(outlinePixels, 0.0F) * kOutlineSteps);
  const Key key{font, glyph, pixelSize, outlineSteps};
  if (const auto found = atlas.entries.find(key); found != atlas.entries.end()) return found->second;

  Entry entry;
  const GlyphBitmap bitmap = Rasterise(font, glyph, pixelSize, static_cast<float>(outlineSteps) / kOutlineSteps);
  if (bitmap.size.x > 0 && bitmap.size.y > 0) {
    const Vec2i size = bitmap.size + Vec2i(2 * kPadding);
    Vec2i at;
    Page* page = atlas.pages.empty() ? nullptr : &atlas.pages.back();
    if (!page || !Place(*page, size, at)) {
      page = &AddPage(atlas);
      Place(*page, size, at);
    }
    // White with the coverage as alpha, so that the vertex colour tints it.
    std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4, 0);
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        uint8_t* pixel = &rgba[(static_cast<size_t>(y + kPadding) * size.x + x + kPadding) * 4];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = bitmap.coverage[static_cast<size_t>(y) * bitmap.size.x + x];
      }
    }
    page->texture->Write(at, size, rgba);
    const Vec2 pageSize(kPageSize);
    entry.page = page->texture.get();
    entry.uv = {Vec2(at) / pageSize, Vec2(at + size) / pageSize};
    entry.size = size;
    entry.bearing = bitmap.bearing + Vec2i(-kPadding, kPadding);
  }
  return atlas.entries.emplace(key, entry).first->second;
}

uint64_t Generation() { return TheAtlas().generation; }

const std::vector<std::shared_ptr<Texture>>& Pages() { return TheAtlas().textures; }

void Clear() { Reset(TheAtlas()); }

}  // namespace popcomb::detail::GlyphAtlas
