/*
 * Opens each font file twice, with HarfBuzz for shaping and extents and with FreeType for pixels,
 * and answers in ems or in bitmaps. Glyph numbers tie the two together: what Shape returns is what
 * Rasterise takes for the same font. The open fonts are one global set, started on first use;
 * replacing or stopping it raises a generation number by which callers know their layouts and
 * pictures are stale. Queries share a shaping buffer, a stroker and caches, so even those that
 * look like reads change state and must not overlap.
 */
#include "engine/text/font_set.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/core/log.h"
#include "engine/text/fonts.h"

namespace popcomb {
namespace detail {
namespace {

struct FreeTypeDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  void operator()(FT_Face face) const { FT_Done_Face(face); }
  void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

struct OpenFont {
  std::unique_ptr<FT_FaceRec_, FreeTypeDeleter> face;
  std::unique_ptr<hb_font_t, FreeTypeDeleter> shaper;
  float unitsPerEm = 1000;
  FontMetrics metrics;
  // The size last set on the face, 0 before the first; it spares Rasterise setting the same size
  // again.
  int pixelSize = 0;
  // How much the strokes are thickened, in ems: half of it on each side of a stroke.
  float embolden = 0;
  // Reading an outline's extents means running its charstring; a label shows the same letters over and over.
  std::unordered_map<uint32_t, Rect> inks;
};

struct FontSet {
  // First, so that it is destroyed last: the stroker and the faces are released through it.
  std::unique_ptr<FT_LibraryRec_, FreeTypeDeleter> library;
  std::unique_ptr<FT_StrokerRec_, FreeTypeDeleter> stroker;
  std::unique_ptr<hb_buffer_t, FreeTypeDeleter> buffer;
  // Last, so that the fonts close before the library.
  OpenFont fonts[kFontCount];
  FontFiles files;
};

// The fallback comes in one regular weight: its strokes are thickened, in ems, to stand beside the main font's.
constexpr float kFallbackEmbolden = 0.045F;

std::unique_ptr<FontSet> gFonts;
uint64_t gGeneration = 0;

OpenFont Open(FT_Library library, const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    throw LaunchError(fmt::format("The font {} is missing.", path.empty() ? "(no file named)" : path));
  }
  OpenFont font;
  FT_Face face = nullptr;
  // A bitmap-only font opens without error yet cannot be scaled, so it is refused too, and its
  // face has to be closed. Index 0 is the first font of a collection, as in hb_face_create below;
  // the two must agree for glyph numbers to match.
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
    if (face) FT_Done_Face(face);
    throw LaunchError(fmt::format("The font {} cannot be read.", path));
  }
  font.face.reset(face);
  // The size divides every measure, so zero must not get through.
  font.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;

  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* shapedFace = hb_face_create(blob, 0);
  // HarfBuzz counts references: the face holds the blob and the font holds the face. The local
  // references can go at once, and destroying the font later frees all three.
  hb_blob_destroy(blob);
  font.shaper.reset(hb_font_create(shapedFace));
  hb_face_destroy(shapedFace);
  // Shaping in font units, unhinted: a layout is the same at every window size.
  const int upem = static_cast<int>(font.unitsPerEm);
  hb_font_set_scale(font.shaper.get(), upem, upem);

  hb_font_extents_t extents{};
  hb_font_get_h_extents(font.shaper.get(), &extents);
  font.metrics.ascender = static_cast<float>(extents.ascender) / font.unitsPerEm;
  // HarfBuzz gives the descender as negative below the baseline: -250 in a font of 1000 units
  // becomes 0.25.
  font.metrics.descender = static_cast<float>(-extents.descender) / font.unitsPerEm;
  font.metrics.lineGap = static_cast<float>(extents.line_gap) / font.unitsPerEm;
  // HarfBuzz reports an unreadable file as an empty font, not as an error, so a font without any
  // line height is refused here.
  if (font.metrics.ascender + font.metrics.descender <= 0) {
    throw LaunchError(fmt::format("The font {} cannot be read.", path));
  }
  return font;
}

// The box is kept with the thickening already in it, so embolden must be set before a font's first
// glyph is measured, as Start does.
Rect Ink(OpenFont& font, uint32_t glyph) {
  if (const auto found = font.inks.find(glyph); found != font.inks.end()) return found->second;
  Rect ink;
  hb_glyph_extents_t extents{};
  // A glyph without ink, such as a space, keeps the empty box and is not widened by the
  // thickening.
  if (hb_font_get_glyph_extents(font.shaper.get(), glyph, &extents) && extents.width != 0 && extents.height != 0) {
    const float toEm = 1 / font.unitsPerEm;
    const Vec2 topLeft = Vec2(extents.x_bearing, extents.y_bearing) * toEm;
    const Vec2 size = Vec2(extents.width, extents.height) * toEm;  // Height is negative: y grows up.
    // The corners are sorted for y up. With 1000 units, bearings 50 and 700, width 400 and height
    // -710, the box runs from (0.05, -0.01) to (0.45, 0.7); a thickening of 0.045 then moves each
    // side out by 0.0225.
    ink = {{topLeft.x, topLeft.y + size.y}, {topLeft.x + size.x, topLeft.y}};
    ink = {ink.min - Vec2(font.embolden / 2), ink.max + Vec2(font.embolden / 2)};
  }
  font.inks.emplace(glyph, ink);
  return ink;
}

// Queries that need an open font come through here, so the first of them may open the default
// files and throw LaunchError.
FontSet& Current() {
  EnsureFonts();
  return *gFonts;
}

}  // namespace

void EnsureFonts() {
  if (!gFonts) Fonts::Start();
}

// Reading this starts nothing; it is 0 until the first start.
uint64_t FontGeneration() { return gGeneration; }

bool HasCharacter(int font, char32_t code) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Current().fonts[font].shaper.get(), code, &glyph) != 0;
}

int FontFor(char32_t code) {
  if (HasCharacter(kMainFont, code)) return kMainFont;
  if (HasCharacter(kFallbackFont, code)) return kFallbackFont;
  return kMainFont;
}

FontMetrics Metrics(int font) { return Current().fonts[font].metrics; }

std::vector<ShapedGlyph> Shape(int font, std::span<const char32_t> paragraph, int start, int end) {
  FontSet& set = Current();
  OpenFont& open = set.fonts[font];
  hb_buffer_t* buffer = set.buffer.get();
  // The buffer is shared by all calls, so the previous run's glyphs have to go first.
  hb_buffer_clear_contents(buffer);
  // The whole paragraph goes in as context, so that joining and kerning see the neighbours of the run.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(paragraph.data()), Count(paragraph),
                      static_cast<unsigned>(start), end - start);
  // Keeps a letter and its combining mark in clusters of their own where they do not merge.
  // Clusters count from the paragraph's start: a run starting at 5 has clusters from 5 up.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  // Sets script and language from the text, and a direction too, which is why the direction is
  // fixed only afterwards.
  hb_buffer_guess_segment_properties(buffer);
  // Labels run left to right; a right-to-left script would need bidirectional reordering of the lines.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_shape(open.shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float toEm = 1 / open.unitsPerEm;
  // Shaping may join or split characters, so the count is the buffer's, not end - start.
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph& shaped = glyphs[i];
    shaped.glyph = infos[i].codepoint;
    shaped.cluster = static_cast<int>(infos[i].cluster);
    shaped.advance = static_cast<float>(positions[i].x_advance) * toEm;
    shaped.offset = Vec2(positions[i].x_offset, positions[i].y_offset) * toEm;
    shaped.ink = Ink(open, shaped.glyph);
  }
  return glyphs;
}

// A failure gives an empty bitmap, just as a glyph without ink does; callers need only test the
// size.
GlyphBitmap Rasterise(int font, uint32_t glyph, int pixelSize, float outlinePixels) {
  FontSet& set = Current();
  OpenFont& open = set.fonts[font];
  FT_Face face = open.face.get();
  GlyphBitmap bitmap;
  if (open.pixelSize != pixelSize) {
    // The size is remembered only once it has been set, so a refused one is tried again on the
    // next call.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return bitmap;
    open.pixelSize = pixelSize;
  }
  // Outlines only: embedded bitmaps neither stroke nor scale.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return bitmap;
  if (open.embolden > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // FreeType counts in 64ths of a pixel: 0.045 em at 40 pixels is 1.8 pixels, passed as 115.
    // This changes the face's own outline, so it must come before the copy below.
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(open.embolden * static_cast<float>(pixelSize) * 64));
  }
  FT_Glyph image = nullptr;
  if (FT_Get_Glyph(face->glyph, &image) != 0) return bitmap;
  if (outlinePixels > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Also in 64ths: an outline of 2.5 pixels is passed as 160.
    FT_Stroker_Set(set.stroker.get(), static_cast<FT_Fixed>(outlinePixels * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone, filled: the letter grown by the outline's width.
    FT_Glyph_StrokeBorder(&image, set.stroker.get(), 0, 1);
  }
  // The last argument frees the old image when it is replaced; on failure the image stays as it
  // was. Either way one glyph is left for FT_Done_Glyph.
  if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(image);
    const FT_Bitmap& source = rendered->bitmap;
    if (source.pixel_mode == FT_PIXEL_MODE_GRAY && source.width > 0 && source.rows > 0) {
      bitmap.size = {static_cast<int>(source.width), static_cast<int>(source.rows)};
      bitmap.bearing = {rendered->left, rendered->top};
      bitmap.coverage.resize(static_cast<size_t>(bitmap.size.x) * bitmap.size.y);
      for (int row = 0; row < bitmap.size.y; ++row) {
        // FreeType's rows lie pitch bytes apart, which may be more than the width; coverage is
        // packed without gaps.
        const uint8_t* from = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
        std::copy(from, from + bitmap.size.x, bitmap.coverage.begin() + static_cast<ptrdiff_t>(row) * bitmap.size.x);
      }
    }
  }
  FT_Done_Glyph(image);
  return bitmap;
}

}  // namespace detail

FontFiles FontFiles::Default() {
  FontFiles files{"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
  // Other systems keep their fonts elsewhere.
  if (const char* main = std::getenv("POPCOMB_FONT"); main && *main) files.main = main;
  // A variable that is set but empty counts as not set.
  if (const char* fallback = std::getenv("POPCOMB_FALLBACK_FONT"); fallback && *fallback) files.fallback = fallback;
  return files;
}

namespace Fonts {

void Start(const FontFiles& files) {
  // Returns without raising the generation, so layouts and glyph pictures stay valid.
  if (detail::gFonts && detail::gFonts->files == files) return;
  auto set = std::make_unique<detail::FontSet>();
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw LaunchError("The font library cannot start.");
  set->library.reset(library);
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) throw LaunchError("The font library cannot start.");
  set->stroker.reset(stroker);
  set->buffer.reset(hb_buffer_create());
  // Everything is built in a local set: if either font throws, the set closes itself and the
  // global one is untouched.
  set->fonts[detail::kMainFont] = detail::Open(library, files.main);
  set->fonts[detail::kFallbackFont] = detail::Open(library, files.fallback);
  set->fonts[detail::kFallbackFont].embolden = detail::kFallbackEmbolden;
  set->files = files;
  detail::gFonts = std::move(set);
  // The glyph atlas sees the new generation and starts again.
  ++detail::gGeneration;
}

// The next query after this opens the default files, whichever were started before.
void Stop() {
  detail::gFonts.reset();
  ++detail::gGeneration;
}

bool IsStarted() { return detail::gFonts != nullptr; }

}  // namespace Fonts
}  // namespace popcomb
