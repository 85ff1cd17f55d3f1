// Routines: coroutines that wait for frames, time or a condition, and read from top to bottom.
//
//   Routine Door::OpenSoon() {
//     co_await Seconds(1);
//     co_await Until([this] { return isUnlocked; });
//     co_await Swing();  // Another routine, run in place.
//   }
//   opening = StartRoutine(OpenSoon());
//
// A routine outlives the call that starts it: take arguments by value, and never make a lambda a routine.
//
// g++ 12 frees twice a temporary built inside a co_await expression as an aggregate with a member that is not
// trivially copyable: a lambda's by-value capture, or a braced argument such as `co_await Fly({.name = name})`.
// Until refuses such lambdas at compile time and the engine's awaitables are trivially copyable; for a routine
// awaited in place, name such an argument before the co_await: `const Flight flight{.name = name};
// co_await Fly(flight);`. Temporaries of classes with constructors, such as strings and vectors, are fine.
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace popcomb {

class Component;

namespace detail {
struct RoutineRun;

// What a suspended routine waits for.
struct Wait {
  enum class Kind { Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition };
  Kind kind = Kind::Frame;
  double seconds = 0;
  bool (*isMet)(void*) = nullptr;
  void* condition = nullptr;
};
}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return !_frame; }
  void await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend struct detail::RoutineRun;
  explicit Routine(Frame frame) : _frame(frame) {}
  Frame _frame;
};

namespace detail {
void Suspend(Routine::Frame frame, Wait wait);

struct TimedWait {
  Wait wait;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { Suspend(frame, wait); }
  void await_resume() const {}
};
}  // namespace detail

// Routines resume after the components' OnFrame. Even a wait of 0 seconds lasts until the next frame.
inline detail::TimedWait NextFrame() { return {{detail::Wait::Kind::Frame}}; }
inline detail::TimedWait Seconds(double seconds) { return {{detail::Wait::Kind::GameTime, seconds}}; }
inline detail::TimedWait RealSeconds(double seconds) { return {{detail::Wait::Kind::RealTime, seconds}}; }
// After everything else in this frame, layout included.
inline detail::TimedWait EndOfFrame() { return {{detail::Wait::Kind::EndOfFrame}}; }
inline detail::TimedWait NextPhysicsStep() { return {{detail::Wait::Kind::PhysicsStep}}; }

// Asks once a frame. It always suspends, even when the condition holds already.
template <class Condition>
class Until {
  static_assert(std::is_trivially_copyable_v<Condition>,
                "g++ 12 frees a by-value capture twice inside co_await: capture this, references and handles only");

 public:
  explicit Until(Condition condition) : _condition(condition) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) {
    const auto isMet = [](void* condition) { return static_cast<bool>((*static_cast<Condition*>(condition))()); };
    detail::Suspend(frame, {detail::Wait::Kind::Condition, 0, isMet, &_condition});
  }
  void await_resume() const {}

 private:
  Condition _condition;
};

// A routine that was started. `co_await handle` waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<detail::RoutineRun> run) : _run(run) {}

  bool IsRunning() const { return static_cast<bool>(_run); }
  // Safe at any time, from inside the routine too: it then ends at its next wait.
  void Stop() const;

  // The wait keeps its own copy of the run: the handle awaited may be a field that is given a new run, or whose
  // component goes, while this waits.
  struct Awaiter {
    Ref<detail::RoutineRun> run;
    bool await_ready() const { return !run; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
  };
  Awaiter operator co_await() const { return {_run}; }

 private:
  Ref<detail::RoutineRun> _run;
};

// What a co_await makes on its own must be trivially copyable (see above).
static_assert(std::is_trivially_copyable_v<RoutineHandle> && std::is_trivially_copyable_v<RoutineHandle::Awaiter>);
static_assert(std::is_trivially_copyable_v<detail::TimedWait>);

namespace Routines {

// Runs the routine up to its first wait. It ends with its owner. Components use their own StartRoutine.
RoutineHandle Start(Owner owner, Routine routine);
void StopAllOf(Owner owner);

// For the frame loop.
void ResumeAfterFrame();
void ResumeAfterPhysicsStep();
void ResumeAtEndOfFrame();

}  // namespace Routines
}  // namespace popcomb
