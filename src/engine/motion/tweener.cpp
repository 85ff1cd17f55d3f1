// The verbs of Tweener for poses, colours and plain numbers. The interface and the cameras add theirs through
// TweenTo in their own modules.
#include <memory>

#include "engine/core/log.h"
#include "engine/motion/tween_state.h"
#include "engine/scene/node.h"
#include "engine/scene/tinted.h"

namespace popcomb {
namespace {

using detail::TweenMotion;
using detail::TweenProperty;

enum class Space { World, Local };

// Without a target nothing joins the list: the motion is dropped and the caller gets an empty
// handle. Verbs that name no ease get OutQuad.
TweenHandle Start(Owner target, Owner caller, std::unique_ptr<TweenMotion> motion, float seconds,
                  popcomb::Ease ease = popcomb::Ease::OutQuad) {
  if (!target) return {};
  return TweenHandle(&detail::NewTween(target, caller, std::move(motion), seconds, ease));
}

// The lambdas use the node without testing it. TweenState::Touch tests only the tween's target
// before it plays, so the node held here should be that target too.
TweenProperty PositionOf(Ref<Node> node, Space space) {
  if (space == Space::World) {
    return {[node] { return Vec4(node->Position(), 0); }, [node](Vec4 value) { node->SetPosition(value); }};
  }
  return {[node] { return Vec4(node->LocalPosition(), 0); }, [node](Vec4 value) { node->SetLocalPosition(value); }};
}

// One axis alone, so that tweens of the other axes can run beside it.
TweenProperty PositionAxisOf(Ref<Node> node, Space space, int axis) {
  if (space == Space::World) {
    return {[node, axis] { return Vec4(node->Position()[axis], 0, 0, 0); },
            [node, axis](Vec4 value) {
              // Read again at every write. MoveX and MoveY can then run together, since each puts
              // back what the other has just written; a position kept from the start would undo
              // it.
              Vec3 position = node->Position();
              position[axis] = value.x;
              node->SetPosition(position);
            }};
  }
  // The value travels in x whichever axis is meant, and the other three numbers are ignored on the
  // way back.
  return {[node, axis] { return Vec4(node->LocalPosition()[axis], 0, 0, 0); },
          [node, axis](Vec4 value) {
            Vec3 position = node->LocalPosition();
            position[axis] = value.x;
            node->SetLocalPosition(position);
          }};
}

// There is no choice of space here: scale is read and written as the node's local scale.
TweenProperty ScaleOf(Ref<Node> node) {
  return {[node] { return Vec4(node->LocalScale(), 0); }, [node](Vec4 value) { node->SetLocalScale(Vec3(value)); }};
}

TweenProperty ScaleAxisOf(Ref<Node> node, int axis) {
  return {[node, axis] { return Vec4(node->LocalScale()[axis], 0, 0, 0); },
          [node, axis](Vec4 value) {
            // The whole scale is fetched anew for the same reason as in PositionAxisOf: the other
            // two axes may have tweens of their own.
            Vec3 scale = node->LocalScale();
            scale[axis] = value.x;
            node->SetLocalScale(scale);
          }};
}

// Gives plain angles and leaves the way round to the motion: TurnMotion takes the short way,
// LerpMotion runs straight through the numbers.
TweenProperty AnglesOf(Ref<Node> node, Space space) {
  if (space == Space::World) {
    return {[node] { return Vec4(node->Angles(), 0); }, [node](Vec4 value) { node->SetAngles(value); }};
  }
  return {[node] { return Vec4(node->LocalAngles(), 0); }, [node](Vec4 value) { node->SetLocalAngles(value); }};
}

// Shared by the verbs that run straight from the node's present value to `to`; the tween's target
// is the node itself.
TweenHandle Lerp(Ref<Node> node, Owner caller, TweenProperty property, Vec4 to, float seconds) {
  if (!node) return {};
  return Start(node, caller, std::make_unique<detail::LerpMotion>(std::move(property), to), seconds);
}

// What Tint and Fade change: the target when it is tinted, else the first tinted component of its node.
Ref<Tinted> TintedOf(Ref<Entity> target) {
  if (const Ref<Tinted> tinted = target.As<Tinted>()) return tinted;
  // Reached when the target is not tinted itself, so a verb called on some other component still
  // finds the tinted one beside it.
  const Ref<Node> node = detail::NodeOf(target);
  return node ? node->Get<Tinted>() : Ref<Tinted>();
}

// The same search as TintedOf, for what has an alpha of its own to fade.
Ref<Fadable> FadableOf(Ref<Entity> target) {
  if (const Ref<Fadable> fadable = target.As<Fadable>()) return fadable;
  const Ref<Node> node = detail::NodeOf(target);
  return node ? node->Get<Fadable>() : Ref<Fadable>();
}

// A plain number is written by the caller's own code, so it ends with the caller too.
TweenHandle StartValue(Owner target, Owner caller, TweenProperty property, float to, float seconds) {
  // Repeats the check in Start, because this goes to NewTween directly: it needs the state itself
  // to set endsWithCaller. Vec4(to) fills all four numbers, of which the setters read only x.
  if (!target) return {};
  detail::TweenState& tween =
      detail::NewTween(target, caller, std::make_unique<detail::LerpMotion>(std::move(property), Vec4(to)), seconds,
                       popcomb::Ease::OutQuad);
  // Makes IsAlive ask for the caller as well. Other tweens play on without their caller and only
  // their callbacks fall silent.
  tween.endsWithCaller = true;
  return TweenHandle(&tween);
}

void WarnNothingTo(const char* verb, Ref<Entity> target) {
  // An empty target passes without a warning; the verb still returns an empty handle.
  if (!target) return;
  const Ref<Node> node = detail::NodeOf(target);
  Log::Warning("Nothing to {} on {}", verb, node ? node->Name() : std::string("a plain entity"));
}

}  // namespace

namespace detail {

// Always a straight run with the OutQuad ease that Start falls back on.
TweenHandle TweenTo(Owner target, Owner caller, TweenProperty property, Vec4 to, float seconds) {
  return Start(target, caller, std::make_unique<LerpMotion>(std::move(property), to), seconds);
}

Ref<Node> NodeOf(Ref<Entity> target) {
  if (const Ref<Node> node = target.As<Node>()) return node;
  // An entity that is neither a node nor a component has no node, and the pose verbs then return
  // an empty handle.
  if (const Ref<Component> component = target.As<Component>()) return component->node;
  return {};
}

}  // namespace detail

// The node becomes the target even when the verb was called on a component, so the tween lasts as
// long as the node and not the component.
TweenHandle Tweener::Move(Vec3 to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionOf(node, Space::World), Vec4(to, 0), seconds) : TweenHandle();
}

// Vec4(to) puts the goal in all four numbers, but the axis property writes back only the first.
TweenHandle Tweener::MoveX(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionAxisOf(node, Space::World, 0), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::MoveY(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionAxisOf(node, Space::World, 1), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::MoveZ(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionAxisOf(node, Space::World, 2), Vec4(to), seconds) : TweenHandle();
}

// Reads and writes the local position, so `to` is given in that space and not in the world's.
TweenHandle Tweener::LocalMove(Vec3 to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionOf(node, Space::Local), Vec4(to, 0), seconds) : TweenHandle();
}

// Changes one local axis and leaves the other two to whatever else moves them.
TweenHandle Tweener::LocalMoveX(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionAxisOf(node, Space::Local, 0), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::LocalMoveY(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionAxisOf(node, Space::Local, 1), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::LocalMoveZ(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, PositionAxisOf(node, Space::Local, 2), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::Jump(Vec3 to, float height, int jumps, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller, std::make_unique<detail::JumpMotion>(PositionOf(node, Space::World), to, height, jumps),
               seconds, popcomb::Ease::Linear);
}

// The points and the height are both in local space, so the hop goes up the local y axis.
TweenHandle Tweener::LocalJump(Vec3 to, float height, int jumps, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller, std::make_unique<detail::JumpMotion>(PositionOf(node, Space::Local), to, height, jumps),
               seconds, popcomb::Ease::Linear);
}

// No ease is named, so OutQuad applies. PathMotion turns progress into distance, so the ease alone
// shapes the speed along the path. With no points the node stays at its start.
TweenHandle Tweener::Path(std::vector<Vec3> points, float seconds, PathShape shape) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller,
               std::make_unique<detail::PathMotion>(PositionOf(node, Space::World), std::move(points), shape), seconds);
}

// Only the property differs from Path: the points are taken as local positions, and so is the
// start that leads into them.
TweenHandle Tweener::LocalPath(std::vector<Vec3> points, float seconds, PathShape shape) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller,
               std::make_unique<detail::PathMotion>(PositionOf(node, Space::Local), std::move(points), shape), seconds);
}

// Moves all three axes together, so it overwrites what a ScaleX, ScaleY or ScaleZ running on the
// same node has written.
TweenHandle Tweener::Scale(Vec3 to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, ScaleOf(node), Vec4(to, 0), seconds) : TweenHandle();
}

// Safe to run beside tweens of the other axes, but not beside Scale, which writes this axis too.
TweenHandle Tweener::ScaleX(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, ScaleAxisOf(node, 0), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::ScaleY(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, ScaleAxisOf(node, 1), Vec4(to), seconds) : TweenHandle();
}

TweenHandle Tweener::ScaleZ(float to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, ScaleAxisOf(node, 2), Vec4(to), seconds) : TweenHandle();
}

// TurnMotion picks the nearer way on each axis, so an absolute goal never makes a whole extra
// turn. Spin is the verb for that.
TweenHandle Tweener::Rotate(Vec3 to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller, std::make_unique<detail::TurnMotion>(AnglesOf(node, Space::World), Vec4(to, 0)), seconds);
}

// The short way is worked out from the local angles, which can differ from the world ones.
TweenHandle Tweener::LocalRotate(Vec3 to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller, std::make_unique<detail::TurnMotion>(AnglesOf(node, Space::Local), Vec4(to, 0)), seconds);
}

// A LerpMotion, not a TurnMotion: going from 0 to 720 passes every angle between instead of being
// cut to the short way. The start is read once and each value is worked out from it, so nothing
// depends on how the node stores large angles.
TweenHandle Tweener::Spin(Vec3 to, float seconds) const {
  const Ref<Node> node = detail::NodeOf(_target);
  return node ? Lerp(node, _caller, AnglesOf(node, Space::Local), Vec4(to, 0), seconds) : TweenHandle();
}

TweenHandle Tweener::PunchPosition(Vec3 punch, float seconds, int vibrato, float elasticity) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(
      node, _caller,
      std::make_unique<detail::PunchMotion>(PositionOf(node, Space::Local), punch, seconds, vibrato, elasticity),
      seconds, popcomb::Ease::Linear);
}

// The punch is added to the local angles as it stands, without a short way round, and fades to
// nothing by the end.
TweenHandle Tweener::PunchRotation(Vec3 punch, float seconds, int vibrato, float elasticity) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller,
               std::make_unique<detail::PunchMotion>(AnglesOf(node, Space::Local), punch, seconds, vibrato, elasticity),
               seconds, popcomb::Ease::Linear);
}

// The punch is added to the scale and does not multiply it: 0.2 on a scale of 1 reaches towards
// 1.2, and on a scale of 3 towards 3.2.
TweenHandle Tweener::PunchScale(Vec3 punch, float seconds, int vibrato, float elasticity) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller, std::make_unique<detail::PunchMotion>(ScaleOf(node), punch, seconds, vibrato, elasticity),
               seconds, popcomb::Ease::Linear);
}

// The strength bounds each axis separately, and an axis of 0 stays still. As with punches, the
// seconds also set the number of swings.
TweenHandle Tweener::ShakePosition(Vec3 strength, float seconds, int vibrato) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller,
               std::make_unique<detail::ShakeMotion>(PositionOf(node, Space::Local), strength, seconds, vibrato),
               seconds, popcomb::Ease::Linear);
}

// Works on the local angles, so the shake adds to the turn the node has when the tween begins and
// ends back on it.
TweenHandle Tweener::ShakeRotation(Vec3 strength, float seconds, int vibrato) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller,
               std::make_unique<detail::ShakeMotion>(AnglesOf(node, Space::Local), strength, seconds, vibrato), seconds,
               popcomb::Ease::Linear);
}

// Each swing adds to the local scale or takes from it, so strengths are best kept below the scale
// itself if it must stay positive.
TweenHandle Tweener::ShakeScale(Vec3 strength, float seconds, int vibrato) const {
  const Ref<Node> node = detail::NodeOf(_target);
  if (!node) return {};
  return Start(node, _caller, std::make_unique<detail::ShakeMotion>(ScaleOf(node), strength, seconds, vibrato), seconds,
               popcomb::Ease::Linear);
}

// The tween's target is the tinted component rather than its node, so it ends when that component
// goes.
TweenHandle Tweener::Tint(Color to, float seconds) const {
  const Ref<Tinted> tinted = TintedOf(_target);
  if (!tinted) {
    WarnNothingTo("tint", _target);
    return {};
  }
  // All four channels are read and written, so the alpha of `to` counts as well and competes with
  // a Fade that runs on the same component.
  TweenProperty color{[tinted] { return Vec4(tinted->color.r, tinted->color.g, tinted->color.b, tinted->color.a); },
                      [tinted](Vec4 value) {
                        tinted->color = {value.x, value.y, value.z, value.w};
                      }};
  return detail::TweenTo(tinted, _caller, std::move(color), Vec4(to.r, to.g, to.b, to.a), seconds);
}

TweenHandle Tweener::Fade(float to, float seconds) const {
  // Looked for first, on the target and then on its node, so a tinted target beside a Fadable
  // fades that one and leaves its own colour alone.
  if (const Ref<Fadable> fadable = FadableOf(_target)) {
    // The tween belongs to the component that is the group.
    const Owner owner(dynamic_cast<const Entity*>(fadable.Get()), fadable.Identity());
    // Only x carries the alpha; the other three numbers are ignored by the setter.
    TweenProperty alpha{[fadable] { return Vec4(fadable->Alpha(), 0, 0, 0); },
                        [fadable](Vec4 value) { fadable->SetAlpha(value.x); }};
    return detail::TweenTo(owner, _caller, std::move(alpha), Vec4(to), seconds);
  }
  const Ref<Tinted> tinted = TintedOf(_target);
  if (!tinted) {
    WarnNothingTo("fade", _target);
    return {};
  }
  // Writes the alpha and nothing else, so red, green and blue keep what other code gives them.
  TweenProperty alpha{[tinted] { return Vec4(tinted->color.a, 0, 0, 0); },
                      [tinted](Vec4 value) { tinted->color.a = value.x; }};
  return detail::TweenTo(tinted, _caller, std::move(alpha), Vec4(to), seconds);
}

// The getter returns the fixed `from`, so a delay does not change where the run starts.
TweenHandle Tweener::Value(float from, float to, float seconds, std::function<void(float)> set) const {
  TweenProperty value{[from] { return Vec4(from); }, [set = std::move(set)](Vec4 written) { set(written.x); }};
  return StartValue(_target, _caller, std::move(value), to, seconds);
}

// `get` is called once, when the start value is taken: at the end of the delay, or earlier for a
// tween made to run from its goal. Later changes to the number do not shift the run.
TweenHandle Tweener::Value(std::function<float()> get, std::function<void(float)> set, float to, float seconds) const {
  TweenProperty value{[get = std::move(get)] { return Vec4(get()); },
                      [set = std::move(set)](Vec4 written) { set(written.x); }};
  return StartValue(_target, _caller, std::move(value), to, seconds);
}

TweenHandle Tweener::Sequence() const {
  // A sequence on a component belongs to its node, as motion does.
  const Ref<Node> node = detail::NodeOf(_target);
  // A target without a node owns its sequence itself.
  const Owner target = node ? Owner(node) : Owner(_target);
  if (!target) return {};
  // The missing motion is what marks a sequence, and its length comes from its entries and not
  // from the 0 given here. Linear lets its inner time pass evenly; another ease would bend the
  // timing of all it plays.
  return TweenHandle(&detail::NewTween(target, _caller, nullptr, 0, popcomb::Ease::Linear));
}

}  // namespace popcomb
