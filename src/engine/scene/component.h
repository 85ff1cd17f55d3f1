// The base of everything that gives a node a look or a behaviour.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"

namespace popcomb {

class Node;
class Collider2D;
class Collider3D;
struct Contact2D;
struct Contact3D;

namespace detail {
class World;
}

class Component : public Entity {
 public:
  // Hide this in a subclass to wake and run before (lower) or after (higher) the others.
  // Components of equal order go in the order in which they were first enabled.
  static constexpr int kOrder = 0;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Set once the constructor has run.
  Ref<Node> node;

  // A component that is switched off gets no frames, but still gets contacts and runs its routines.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Between OnEnable and OnDisable: awake, switched on and on an active node.
  bool IsLive() const { return _isLive; }
  bool IsAwake() const { return _isAwake; }
  // Destroy has been called on it or on a node above it.
  bool IsDoomed() const { return _isDoomed; }

  // Runs up to the first wait at once. It ends when the node is hidden; on a hidden node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  CallHandle After(double seconds, Action action);
  CallHandle AfterReal(double seconds, Action action);
  CallHandle Every(double firstAfter, double period, Action action);
  void CancelDelayedCalls();

  Tweener Tween(Ref<Entity> target) const { return {target, this}; }

  // The life cycle, in order. A frame hook is called only on classes that override it.

  // Once, as soon as the node is active and the template or scene around it has been built whole.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first frame or physics step in which it is live.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  // After all OnFrame, routines and tweens.
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only for components that woke. Handles into the dying hierarchy still work.
  virtual void OnDestroy() {}

  // The program goes to the background or comes back; it is about to close.
  virtual void OnSuspend(bool /*isSuspended*/) {}
  virtual void OnQuit() {}

  // Physics, after each step, on the nodes of the collider and of its body.
  virtual void OnContactBegin(const Contact2D& /*contact*/) {}
  virtual void OnContactEnd(const Contact2D& /*contact*/) {}
  virtual void OnTriggerEnter(Ref<Collider2D> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider2D> /*other*/) {}
  virtual void OnContactBegin3D(const Contact3D& /*contact*/) {}
  virtual void OnContactStay3D(const Contact3D& /*contact*/) {}
  virtual void OnContactEnd3D(const Contact3D& /*contact*/) {}
  virtual void OnTriggerEnter3D(Ref<Collider3D> /*other*/) {}
  virtual void OnTriggerStay3D(Ref<Collider3D> /*other*/) {}
  virtual void OnTriggerExit3D(Ref<Collider3D> /*other*/) {}

  // The touch began on this node's collider, or on the interface control on this node; that touch ended.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}

  // For Duplicate: take over the state of `original`, which is of the same class. Runs before OnWake.
  virtual void CopyFrom(const Component& /*original*/) {}

  // Mostly for the engine's own components. These come whether the component is awake or not.

  // It has just been added to its node; it is about to leave it.
  virtual void OnAttach() {}
  virtual void OnDetach() {}
  // The node's world pose has changed. Comes once until the pose is next read: only take a note here.
  virtual void OnMoved() {}
  virtual void OnParentChanged() {}
  // A child was added, removed, reordered, shown or hidden.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Node;
  friend class detail::World;

  int _order = 0;
  // When it was first enabled, which orders components of equal kOrder. 0 until then.
  uint64_t _sequence = 0;
  uint8_t _hooks = 0;
  uint8_t _listedHooks = 0;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isLive = false;
  bool _isHeld = false;
  bool _hadFirstFrame = false;
  bool _isDoomed = false;
  bool _isDying = false;
  bool _hasRoutines = false;
};

// Takes the component off its node once the current phase of the frame is over, or after a delay in game time.
void RemoveComponent(Ref<Component> component, double afterSeconds = 0);
// The same at once: handles to it are empty on return.
void RemoveComponentNow(Ref<Component> component);

namespace detail {

enum Hook : uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kMovedHook = 8 };

// A hook that a class leaves alone is still a member of Component. (One that cannot be named here is private,
// so it has been overridden.)
template <class T>
constexpr uint8_t HooksOf() {
  using Inherited = void (Component::*)();
  uint8_t hooks = 0;
  if constexpr (!requires(Inherited hook) { hook = &T::OnPhysicsStep; }) hooks |= kPhysicsStepHook;
  if constexpr (!requires(Inherited hook) { hook = &T::OnFrame; }) hooks |= kFrameHook;
  if constexpr (!requires(Inherited hook) { hook = &T::OnLateFrame; }) hooks |= kLateFrameHook;
  if constexpr (!requires(Inherited hook) { hook = &T::OnMoved; }) hooks |= kMovedHook;
  return hooks;
}

}  // namespace detail
}  // namespace popcomb
