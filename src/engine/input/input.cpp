#include "engine/input/input.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/screen.h"

namespace popcomb::Input {
namespace {

struct TouchEvent {
  TouchPhase phase;
  Vec2 position;
};

struct InputState {
  // Touches waiting for a frame, from `nextTouch` on; the list is emptied once all are taken, so that it keeps
  // its room and a held finger allocates nothing.
  std::vector<TouchEvent> touches;
  size_t nextTouch = 0;
  std::vector<Key> pushedKeys;
  std::string pushedText;
  float pushedWheel = 0;

  bool began = false;
  bool held = false;
  bool ended = false;
  Vec2 position;
  Vec2 delta;
  float wheel = 0;
  std::vector<Key> keys;
  std::string text;
};

InputState& State() { return PerRun<InputState>(); }

// Takes touch events until one would begin or end the touch a second time in this frame: a tap that went down
// and up between two frames begins in one and ends in the next.
void TakeTouches(InputState& state) {
  while (state.nextTouch < state.touches.size()) {
    const TouchEvent event = state.touches[state.nextTouch];
    // The frame in which the touch ends keeps the place where it ended.
    if (state.ended || (event.phase != TouchPhase::Move && state.began)) return;
    if (++state.nextTouch == state.touches.size()) {
      state.touches.clear();
      state.nextTouch = 0;
    }
    state.position = event.position;
    if (event.phase == TouchPhase::Down && !state.held) {
      state.began = true;
      state.held = true;
    } else if (event.phase == TouchPhase::Up && state.held) {
      state.ended = true;
      state.held = false;
    }
  }
}

}  // namespace

bool TouchBegan() { return State().began; }
bool TouchHeld() { return State().held; }
bool TouchEnded() { return State().ended; }
Vec2 TouchPosition() { return State().position; }
Vec2 TouchDelta() { return State().delta; }

float Wheel() { return State().wheel; }

bool KeyPressed(Key key) {
  const std::vector<Key>& keys = State().keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::string& TypedText() { return State().text; }

void PushTouch(TouchPhase phase, Vec2 windowPixel) {
  State().touches.push_back({phase, Screen::FromWindow(windowPixel)});
}
void PushWheel(float notches) { State().pushedWheel += notches; }
void PushKey(Key key) { State().pushedKeys.push_back(key); }
void PushText(const std::string& text) { State().pushedText += text; }

void BeginFrame() {
  InputState& state = State();
  const Vec2 lastPosition = state.position;
  state.began = false;
  state.ended = false;
  TakeTouches(state);
  state.delta = state.began ? Vec2() : state.position - lastPosition;
  state.wheel = std::exchange(state.pushedWheel, 0.0F);
  state.keys = std::exchange(state.pushedKeys, {});
  state.text = std::exchange(state.pushedText, {});
}

}  // namespace popcomb::Input
