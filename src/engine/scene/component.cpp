/*
 * Passes a component's requests on to the world, the routines and the delayed calls. The component
 * goes along as the owner, which is what lets its routines or its calls be ended together later.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace popcomb {

void Component::SetEnabled(bool isEnabled) { detail::World::Get().SetEnabled(*this, isEnabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // On a hidden node the routine would end at once: it does not start.
  if (!node->IsActive() || _isDoomed) return {};
  // Noted before Start, which already runs the routine up to its first wait.
  _hasRoutines = true;
  return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() { Routines::StopAllOf(this); }

CallHandle Component::After(double seconds, Action action) {
  return DelayedCalls::After(this, seconds, std::move(action));
}

CallHandle Component::AfterReal(double seconds, Action action) {
  return DelayedCalls::AfterReal(this, seconds, std::move(action));
}

CallHandle Component::Every(double firstAfter, double period, Action action) {
  return DelayedCalls::Every(this, firstAfter, period, std::move(action));
}

void Component::CancelDelayedCalls() { DelayedCalls::CancelAllOf(this); }

void RemoveComponent(Ref<Component> component, double afterSeconds) {
  if (!component) return;
  if (afterSeconds > 0) {
    // The second call comes without a delay and so goes on to DoomComponent. It holds a handle,
    // not a pointer: if the component has gone by then, the check at the top ends it.
    DelayedCalls::After(component, afterSeconds, [component] { RemoveComponent(component); });
    return;
  }
  detail::World::Get().DoomComponent(*component);
}

void RemoveComponentNow(Ref<Component> component) {
  if (component) detail::World::Get().RemoveNow(*component);
}

}  // namespace popcomb
