// Text into a draw list: the layout's glyphs looked up in the atlas at the size in pixels they are shown at.
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace popcomb {
namespace {

namespace Atlas = detail::GlyphAtlas;

TextLayout::Quad QuadFor(const Atlas::Entry& entry, Vec2 origin, Vec2 unitsPerBitmapPixel, Color color) {
  TextLayout::Quad quad;
  quad.page = entry.page;
  const Vec2 topLeft = origin + Vec2(entry.bearing) * unitsPerBitmapPixel;
  const Vec2 size = Vec2(entry.size) * unitsPerBitmapPixel;
  quad.rect = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
  // The atlas counts from the top; DrawList wants the picture's bottom left first.
  quad.uv = {{entry.uv.min.x, entry.uv.max.y}, {entry.uv.max.x, entry.uv.min.y}};
  quad.color = color;
  return quad;
}

// Looks the glyphs up again only when the size in pixels or the atlas has changed.
const TextLayout::DrawnQuads& QuadsFor(const TextLayout& layout, Vec2 drawnSize, float unitsPerPixel) {
  TextLayout::DrawnQuads& drawn = layout.drawn;
  if (drawn.atlasGeneration == Atlas::Generation() && drawn.drawnSize == drawnSize &&
      drawn.unitsPerPixel == unitsPerPixel) {
    return drawn;
  }
  drawn.atlasGeneration = Atlas::Generation();
  drawn.drawnSize = drawnSize;
  drawn.unitsPerPixel = unitsPerPixel;
  drawn.outlines.clear();
  drawn.fills.clear();

  const Vec2 scale(layout.box.x > 0 ? drawnSize.x / layout.box.x : 1,
                   layout.box.y > 0 ? drawnSize.y / layout.box.y : 1);
  const float shownPixels = layout.size * scale.y / unitsPerPixel;
  if (!std::isfinite(shownPixels) || shownPixels <= 0) return drawn;
  // Whole pixel sizes keep a label that is being scaled from filling the atlas; the small remainder stretches.
  const int pixelSize = std::clamp(RoundToInt(shownPixels), 1, Atlas::kLargestPixelSize);
  const Vec2 unitsPerBitmapPixel = Vec2(layout.size) * scale / static_cast<float>(pixelSize);
  const float outlinePixels = std::max(layout.style.outlineWidth, 0.0F) / layout.size * static_cast<float>(pixelSize);

  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.ink.IsEmpty()) continue;
    const Vec2 origin = glyph.origin * scale;
    if (outlinePixels > 0) {
      const Atlas::Entry& outline = Atlas::Find(glyph.font, glyph.glyph, pixelSize, outlinePixels);
      if (outline.page)
        drawn.outlines.push_back(QuadFor(outline, origin, unitsPerBitmapPixel, layout.style.outlineColor));
    }
    const Atlas::Entry& fill = Atlas::Find(glyph.font, glyph.glyph, pixelSize, 0);
    if (fill.page) drawn.fills.push_back(QuadFor(fill, origin, unitsPerBitmapPixel, glyph.color));
  }
  return drawn;
}

float Snapped(float value, float unitsPerPixel) { return std::round(value / unitsPerPixel) * unitsPerPixel; }

// The drop below the letters in the units drawn, which follow the box as it is stretched.
float DropOf(const TextLayout& layout, Vec2 drawnSize) {
  if (layout.style.dropDepth <= 0 || layout.style.outlineWidth <= 0) return 0;
  return layout.style.dropDepth * (layout.box.y > 0 ? drawnSize.y / layout.box.y : 1);
}

}  // namespace

void DrawText(DrawList& list, const TextLayout& layout, Rect box, Color tint, float unitsPerPixel,
              DrawEffects effects) {
  if (layout.glyphs.empty() || tint.a <= 0) return;
  if (unitsPerPixel <= 0) unitsPerPixel = 1 / Screen::PixelsPerUnit();
  const TextLayout::DrawnQuads& drawn = QuadsFor(layout, box.Size(), unitsPerPixel);
  const auto add = [&](const std::vector<TextLayout::Quad>& quads, float drop) {
    for (const TextLayout::Quad& quad : quads) {
      // Whole pixels keep the letters as crisp as the atlas drew them.
      Rect rect{box.min + quad.rect.min - Vec2(0, drop), box.min + quad.rect.max - Vec2(0, drop)};
      const Vec2 shift =
          Vec2(Snapped(rect.min.x, unitsPerPixel), Snapped(rect.max.y, unitsPerPixel)) - Vec2(rect.min.x, rect.max.y);
      rect = {rect.min + shift, rect.max + shift};
      list.AddRect(quad.page, rect, quad.uv, quad.color * tint, effects);
    }
  };
  if (const float drop = DropOf(layout, box.Size()); drop > 0) add(drawn.outlines, drop);
  add(drawn.outlines, 0);
  add(drawn.fills, 0);
}

void DrawText(DrawList& list, const TextLayout& layout, const Mat4& transform, Rect box, Color tint,
              float unitsPerPixel, DrawEffects effects) {
  if (layout.glyphs.empty() || tint.a <= 0 || unitsPerPixel <= 0) return;
  const TextLayout::DrawnQuads& drawn = QuadsFor(layout, box.Size(), unitsPerPixel);
  const auto add = [&](const std::vector<TextLayout::Quad>& quads, float drop) {
    const auto corner = [&](float x, float y) {
      return Vec3(transform * Vec4(box.min.x + x, box.min.y + y - drop, 0, 1));
    };
    for (const TextLayout::Quad& quad : quads) {
      const Rect& r = quad.rect;
      list.AddQuad(
          quad.page,
          {corner(r.min.x, r.min.y), corner(r.max.x, r.min.y), corner(r.max.x, r.max.y), corner(r.min.x, r.max.y)},
          quad.uv, quad.color * tint, effects);
    }
  };
  if (const float drop = DropOf(layout, box.Size()); drop > 0) add(drawn.outlines, drop);
  add(drawn.outlines, 0);
  add(drawn.fills, 0);
}

}  // namespace popcomb
