// What the player does in this frame. The mouse and the first finger are the same thing: the touch.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace popcomb {

// A letter, a digit or the space bar is its lower-case character: Key{'m'}.
enum class Key : int { Back = 256, Enter, Backspace };

enum class TouchPhase { Down, Move, Up };

namespace Input {

// A touch begins in one frame and ends in a later one, however quick it was.
bool TouchBegan();
// The finger is down; true in the frame it began too, and not in the frame it ended.
bool TouchHeld();
bool TouchEnded();
// In screen units. It keeps its last value when no finger is down, or moves to where the mouse turns its wheel.
Vec2 TouchPosition();
Vec2 TouchDelta();

// Notches turned in this frame; positive is away from the player.
float Wheel();
bool KeyPressed(Key key);
// UTF-8 typed in this frame.
const std::string& TypedText();

// For the window and the playtest driver: the next frames see these in order.
void PushTouch(TouchPhase phase, Vec2 windowPixel);
void PushWheel(float notches);
void PushKey(Key key);
void PushText(const std::string& text);

// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace popcomb
