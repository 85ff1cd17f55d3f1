// Tweens: values that move over time.
//
//   Tween(cup).MoveY(restY + 4, 1.0F).Ease(Ease::OutBack).OnComplete([this] { Widen(); });
//   Tween(star).Sequence().Then(Tween(star).Scale(1.3F, 0.1F)).Wait(0.2F).Then(Tween(star).Fade(0, 0.3F));
//
// A tween ends with its target and goes on while that is hidden. Its callbacks belong to the component that
// called Tween and are dropped with it. It takes its start value when its delay ends and then writes absolute
// values, so of two tweens on one value the later wins: tweens advance in the order they were made.
//
// A tween's time starts in the frame in which it is made. Made before the frame's tween stage or during it (in
// another tween's callback, say), it takes its start value in that stage, after the writes of the tweens made
// before it, and first moves in the next frame; so a tween made in OnComplete carries on from the value just
// written. Made after the stage, it takes its start value in the next frame's stage.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/ease.h"

namespace popcomb {

class Node;

namespace detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kEndless = -1;

enum class PathShape {
  Straight,
  CatmullRom,
  Bezier,  // Three points a leg: its end, the handle at its start, the handle at its end.
};

// A tween or a sequence. Every call on one that has ended does nothing.
//
// A sequence is filled before it begins. What it holds it plays itself: loops of a tween in it that would run
// for ever run once, and their handles run until the sequence ends. Its calls fire when it passes them going
// forwards. A tween or sequence of no length ends at once and does not loop.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Ref<detail::TweenState> state) : _state(state) {}

  // The default is OutQuad; for a sequence, a jump, a punch or a shake, Linear.
  TweenHandle Ease(popcomb::Ease ease, float strength = kDefaultEaseStrength) const;
  TweenHandle Ease(Curve curve) const;
  TweenHandle Delay(float seconds) const;
  // A sequence that restarts goes back to the start values of all it holds; Incremental restarts it too.
  TweenHandle Loops(int count, Loop loop = Loop::Restart) const;
  // Ignores the time scale.
  TweenHandle Unscaled(bool isUnscaled = true) const;
  // The given value is added to the start value.
  TweenHandle Relative() const;
  // Jumps to the given value at once, even with a delay, and runs from there to the present one.
  TweenHandle From() const;
  // Writes whole numbers only.
  TweenHandle Snapped() const;

  TweenHandle OnStart(Action action) const;
  TweenHandle OnUpdate(Action action) const;
  // Between one loop and the next.
  TweenHandle OnLoop(Action action) const;
  TweenHandle OnComplete(Action action) const;

  // For sequences. Then starts after all that is in it so far; With, together with the last Then.
  TweenHandle Then(TweenHandle tween) const;
  TweenHandle With(TweenHandle tween) const;
  TweenHandle Insert(float at, TweenHandle tween) const;
  TweenHandle Wait(float seconds) const;
  TweenHandle Call(Action action) const;
  TweenHandle InsertCall(float at, Action action) const;

  bool IsRunning() const { return static_cast<bool>(_state); }
  // Through the current loop, 0 to 1, before easing. 1 once it has ended.
  float Progress() const;
  // A tween paused inside a sequence stands still and catches up with it when resumed.
  void Pause() const;
  void Resume() const;
  // Ends where it stands, without its completion.
  void Kill() const;
  // Jumps to the end and runs its completion; a sequence passes all its tweens and calls on the way. An endless
  // tween just ends, where it stands.
  void Complete() const;

 private:
  Ref<detail::TweenState> _state;
};
static_assert(std::is_trivially_copyable_v<TweenHandle>);

// What can be tweened on a target, which is a node or a component. Motion applies to the node in both cases.
class Tweener {
 public:
  Tweener(Ref<Entity> target, Owner caller) : _target(target), _caller(caller) {}

  TweenHandle Move(Vec3 to, float seconds) const;
  TweenHandle MoveX(float to, float seconds) const;
  TweenHandle MoveY(float to, float seconds) const;
  TweenHandle MoveZ(float to, float seconds) const;
  TweenHandle LocalMove(Vec3 to, float seconds) const;
  TweenHandle LocalMoveX(float to, float seconds) const;
  TweenHandle LocalMoveY(float to, float seconds) const;
  TweenHandle LocalMoveZ(float to, float seconds) const;
  // Hops to the place; linear unless another ease is given.
  TweenHandle Jump(Vec3 to, float height, int jumps, float seconds) const;
  TweenHandle LocalJump(Vec3 to, float height, int jumps, float seconds) const;
  // From the present position through the points, at an even speed.
  TweenHandle Path(std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight) const;
  TweenHandle LocalPath(std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight) const;

  TweenHandle Scale(Vec3 to, float seconds) const;
  TweenHandle Scale(float to, float seconds) const { return Scale(Vec3(to), seconds); }
  TweenHandle ScaleX(float to, float seconds) const;
  TweenHandle ScaleY(float to, float seconds) const;
  TweenHandle ScaleZ(float to, float seconds) const;

  // The short way round to Euler angles, each axis on its own. Relative turns by `to`, however far.
  TweenHandle Rotate(Vec3 to, float seconds) const;
  TweenHandle LocalRotate(Vec3 to, float seconds) const;
  // The long way: the local angles run through every degree up to `to`, which may lie beyond a full turn.
  TweenHandle Spin(Vec3 to, float seconds) const;

  // Punches and shakes work on the local pose and end where they began.
  // Swings out by `punch` and back, less each time; `vibrato` swings a second, `elasticity` 0 never passes the start.
  TweenHandle PunchPosition(Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
  TweenHandle PunchRotation(Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
  TweenHandle PunchScale(Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
  // Trembles in random directions and dies down.
  TweenHandle ShakePosition(Vec3 strength, float seconds, int vibrato = 10) const;
  TweenHandle ShakeRotation(Vec3 strength, float seconds, int vibrato = 10) const;
  TweenHandle ShakeScale(Vec3 strength, float seconds, int vibrato = 10) const;

  // The colour of a Tinted component, or of the node's first one.
  TweenHandle Tint(Color to, float seconds) const;
  // Its alpha alone; or that of a Fadable such as an AlphaGroup, which on a node comes first.
  TweenHandle Fade(float to, float seconds) const;

  // For the interface: a rectangle's place and size, an image's fill, a slider's value.
  TweenHandle AnchoredMove(Vec2 to, float seconds) const;
  TweenHandle AnchoredMoveX(float to, float seconds) const;
  TweenHandle AnchoredMoveY(float to, float seconds) const;
  TweenHandle Size(Vec2 to, float seconds) const;
  TweenHandle Fill(float to, float seconds) const;
  TweenHandle SliderValue(float to, float seconds) const;

  TweenHandle FieldOfView(float to, float seconds) const;

  // Any number. These end with the caller as well as with the target.
  TweenHandle Value(float from, float to, float seconds, std::function<void(float)> set) const;
  TweenHandle Value(std::function<float()> get, std::function<void(float)> set, float to, float seconds) const;

  TweenHandle Sequence() const;

 private:
  Ref<Entity> _target;
  Owner _caller;
};

// Outside a component, the callbacks belong to the target. Inside one, Component::Tween takes this one's place.
inline Tweener Tween(Ref<Entity> target) { return {target, target}; }

// A node's tweens are those that move, turn, scale or size it, and its sequences; a colour, a fill or a value
// belongs to the component that holds it.
void KillTweens(Owner target);
void CompleteTweens(Owner target);
void PauseTweens(Owner target);
void ResumeTweens(Owner target);
bool IsTweening(Owner target);

namespace Tweens {
// For the frame loop.
void Advance();
}  // namespace Tweens

}  // namespace popcomb
