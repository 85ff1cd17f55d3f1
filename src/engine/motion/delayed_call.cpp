/*
 * Runs actions after a delay, once or repeatedly, on the game clock or the real one. Add stores a
 * call with its due time and returns a handle; RunDue, called once per frame after
 * Time::BeginFrame, picks the due calls, sorts them and runs them. Cancelling only marks a call as
 * over, and the next RunDue removes it, so actions may add or cancel calls while others run.
 */
#include "engine/motion/delayed_call.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace popcomb {
namespace detail {

struct DelayedCall : Entity {
  Owner owner;
  Action action;
  // A time on the clock that isReal selects, not a delay.
  double due = 0;
  double period = 0;
  int64_t since = 0;  // Never in the frame that made it: a delay of 0 is the next frame.
  bool isReal = false;
  bool isRepeating = false;

  void Cancel() { Retire(); }
  bool IsOver() const { return !IsLiving(Identity()) || !owner; }
};

}  // namespace detail

namespace {

using detail::DelayedCall;

// Lets a call run on the frame meant for it when the summed frame lengths fall just short.
constexpr double kTimeTolerance = 1e-6;

struct CallState {
  std::vector<std::unique_ptr<DelayedCall>> calls;
  std::vector<DelayedCall*> due;
};

CallState& State() { return PerRun<CallState>(); }

double NowFor(const DelayedCall& call) { return call.isReal ? Time::RealNow() : Time::Now(); }

// How long ago the call fell due, in real seconds, so that calls on the two clocks compare.
double Lateness(const DelayedCall& call) {
  const double late = NowFor(call) - call.due;
  if (call.isReal) return late;
  const double realDelta = Time::RealDelta();
  // With a game delta of 0.01 s in a real frame of 0.02 s, a call 0.004 s late in game time counts
  // as 0.008 s late. If game time stands still, the lateness is 0.
  return realDelta > 0 && Time::Delta() > 0 ? late * realDelta / Time::Delta() : 0;
}

CallHandle Add(Owner owner, double seconds, double period, bool isReal, bool isRepeating, Action action) {
  // Without an owner or an action nothing is stored, and the empty handle is not pending.
  if (!owner || !action) return {};
  auto call = std::make_unique<DelayedCall>();
  call->owner = owner;
  call->action = std::move(action);
  call->isReal = isReal;
  call->isRepeating = isRepeating;
  call->period = std::max(period, 0.0);
  call->due = NowFor(*call) + std::max(seconds, 0.0);
  call->since = Time::FrameCount();
  const CallHandle handle(Ref<DelayedCall>(call.get()));
  State().calls.push_back(std::move(call));
  return handle;
}

}  // namespace

bool CallHandle::IsPending() const {
  const DelayedCall* call = _call.Get();
  return call && call->owner;
}

void CallHandle::Cancel() const {
  if (DelayedCall* call = _call.Get()) call->Cancel();
}

namespace DelayedCalls {

CallHandle After(Owner owner, double seconds, Action action) {
  return Add(owner, seconds, 0, false, false, std::move(action));
}

CallHandle AfterReal(Owner owner, double seconds, Action action) {
  return Add(owner, seconds, 0, true, false, std::move(action));
}

CallHandle Every(Owner owner, double firstAfter, double period, Action action) {
  return Add(owner, firstAfter, period, false, true, std::move(action));
}

void CancelAllOf(Owner owner) {
  const EntityId id = owner.Identity();
  for (const std::unique_ptr<DelayedCall>& call : State().calls) {
    if (call->owner.Identity() == id) call->Cancel();
  }
}

void RunDue() {
  CallState& state = State();
  std::erase_if(state.calls, [](const std::unique_ptr<DelayedCall>& call) { return call->IsOver(); });
  const int64_t frame = Time::FrameCount();
  state.due.clear();
  for (const std::unique_ptr<DelayedCall>& call : state.calls) {
    if (call->since < frame && NowFor(*call) + kTimeTolerance >= call->due) state.due.push_back(call.get());
  }
  // The earliest first; calls due together keep the order in which they were made.
  std::stable_sort(state.due.begin(), state.due.end(),
                   [](const DelayedCall* a, const DelayedCall* b) { return Lateness(*a) > Lateness(*b); });
  // These pointers stay good while actions add calls: a growing `calls` moves the unique_ptrs, not
  // the objects they own.
  const std::vector<DelayedCall*> due = state.due;
  for (DelayedCall* call : due) {
    // An action earlier in this loop may have cancelled this call or destroyed its owner.
    if (call->IsOver()) continue;
    if (call->isRepeating) {
      // Counting from the due time avoids drift: due at 1.0 with a period of 0.1 and run at 1.03,
      // it is next due at 1.1. Missed periods are made up one per frame.
      call->due += call->period;
      call->since = frame;
      Guarded(call->action);
      continue;
    }
    // This local keeps the action alive while it runs, as the call itself is already cancelled by
    // then.
    const Action action = std::move(call->action);
    call->Cancel();
    Guarded(action);
  }
}

}  // namespace DelayedCalls
}  // namespace popcomb
