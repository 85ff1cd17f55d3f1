/*
 * Converts between window pixels and the game's own units, and announces changes of the window.
 * SetWindow stores the new pixels and insets, Measure derives the scale, size and window rectangle
 * from them, and the other functions read those results. The state is per run, so Resized
 * listeners go with it.
 */
#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace popcomb::Screen {
namespace {

struct Window {
  Vec2i pixels{540, 960};
  int topInset = 0;
  int bottomInset = 0;
  Vec2 size = kReferenceSize;
  Rect windowRect{{0, 0}, kReferenceSize};
  float pixelsPerUnit = 0.5F;
  Event<> resized;
};

Window& State() { return PerRun<Window>(); }

// A window narrower than the reference grows the screen upward; a wider one grows it sideways up to kWidest,
// and beyond that the game keeps kWidest in the middle.
void Measure(Window& window) {
  // A window of zero size counts as one pixel, which keeps the divisions below finite.
  const Vec2 pixels = glm::max(Vec2(window.pixels), Vec2(1));
  const float aspect = pixels.x / pixels.y;
  const float referenceAspect = kReferenceSize.x / kReferenceSize.y;
  if (aspect <= referenceAspect) {
    window.pixelsPerUnit = pixels.x / kReferenceSize.x;
  } else {
    window.pixelsPerUnit = pixels.y / kReferenceSize.y;
  }
  const Vec2 units = pixels / window.pixelsPerUnit;
  window.size = {std::min(units.x, kWidest), units.y};
  // Units beyond kWidest are split evenly between the sides. The window rectangle therefore starts
  // at a negative x, while x = 0 stays the left edge of the game's area.
  const float margin = (units.x - window.size.x) / 2;
  window.windowRect = {{-margin, 0}, {window.size.x + margin, units.y}};
}

}  // namespace

Vec2 Size() { return State().size; }
Rect WindowRect() { return State().windowRect; }

Rect SafeArea() {
  const Window& window = State();
  // Insets are in pixels: at 0.5 pixels per unit, an inset of 40 takes 80 units.
  return {{0, static_cast<float>(window.bottomInset) / window.pixelsPerUnit},
          {window.size.x, window.size.y - static_cast<float>(window.topInset) / window.pixelsPerUnit}};
}

Vec2i WindowPixels() { return State().pixels; }
float PixelsPerUnit() { return State().pixelsPerUnit; }

Vec2 FromWindow(Vec2 pixel) {
  const Window& window = State();
  // Window pixels count down from the top and units count up from the bottom, so y is flipped
  // before scaling.
  const Vec2 flipped{pixel.x, static_cast<float>(window.pixels.y) - pixel.y};
  return flipped / window.pixelsPerUnit + window.windowRect.min;
}

Vec2 ToWindow(Vec2 point) {
  const Window& window = State();
  const Vec2 flipped = (point - window.windowRect.min) * window.pixelsPerUnit;
  return {flipped.x, static_cast<float>(window.pixels.y) - flipped.y};
}

Event<>& Resized() { return State().resized; }

void SetWindow(Vec2i pixels, int topInset, int bottomInset) {
  Window& window = State();
  if (window.pixels == pixels && window.topInset == topInset && window.bottomInset == bottomInset &&
      window.pixelsPerUnit > 0) {
    return;
  }
  window.pixels = pixels;
  window.topInset = topInset;
  window.bottomInset = bottomInset;
  // Measuring comes before the event so that handlers read the new size and scale.
  Measure(window);
  window.resized();
}

}  // namespace popcomb::Screen
