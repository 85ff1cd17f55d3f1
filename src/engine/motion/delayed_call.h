// Calls that run later. They end with their owner, but fire even while it is hidden.
#pragma once

#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace popcomb {

namespace detail {
struct DelayedCall;
}

class CallHandle {
 public:
  CallHandle() = default;
  explicit CallHandle(Ref<detail::DelayedCall> call) : _call(call) {}

  // False once it has run (unless it repeats), was cancelled or lost its owner.
  bool IsPending() const;
  void Cancel() const;

 private:
  Ref<detail::DelayedCall> _call;
};
static_assert(std::is_trivially_copyable_v<CallHandle>);

// Components use their own After, AfterReal and Every. A delay of 0 means the next frame.
namespace DelayedCalls {

CallHandle After(Owner owner, double seconds, Action action);
CallHandle AfterReal(Owner owner, double seconds, Action action);
CallHandle Every(Owner owner, double firstAfter, double period, Action action);
void CancelAllOf(Owner owner);

// For the frame loop.
void RunDue();

}  // namespace DelayedCalls
}  // namespace popcomb
