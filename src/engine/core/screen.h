// The screen as the game sees it. Touches, interface positions and camera projections all use screen units:
// at least 1080 x 1920 whatever the window's size, from the bottom left, with y up.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace popcomb::Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};
// 3:4. In a wider window the game is centred and only backdrops reach the sides.
inline constexpr float kWidest = 1440;

Vec2 Size();
// The whole window in screen units. In a wide window it reaches below 0 and beyond Size().x.
Rect WindowRect();
// The part of the screen that no notch or system bar covers.
Rect SafeArea();

Vec2i WindowPixels();
float PixelsPerUnit();
// Window pixels count from the top left.
Vec2 FromWindow(Vec2 pixel);
Vec2 ToWindow(Vec2 point);

// Raised after the size or the safe area has changed.
Event<>& Resized();

// For the window. The insets are the pixels covered at the top and at the bottom.
void SetWindow(Vec2i pixels, int topInset = 0, int bottomInset = 0);

}  // namespace popcomb::Screen
