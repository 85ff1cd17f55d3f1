#include "engine/motion/routine.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace popcomb {
namespace detail {

// A started routine: the chain of frames from the one that was started down to the one that waits.
struct RoutineRun : Entity {
  Owner owner;
  Routine routine;
  Routine::Frame current;
  Wait wait;
  bool hasWait = false;
  double due = 0;
  int64_t since = 0;  // The frame or pass in which the wait began.
  bool isExecuting = false;
  bool isOver = false;

  void Begin(Owner of, Routine started) {
    owner = of;
    current = started._frame;
    current.promise().run = this;
    routine = std::move(started);
  }
  static bool IsEmpty(const Routine& routine) { return !routine._frame; }

  void End() {
    isOver = true;
    Retire();
    // Frames are never destroyed while they run; the loop that drives them does it once they stop.
    if (!isExecuting) routine = Routine();
  }
};

}  // namespace detail

namespace {

using detail::RoutineRun;
using detail::Wait;

// A wait that should end at a time ends then, even when frame lengths add up a hair short of it.
constexpr double kTimeTolerance = 1e-6;

struct RoutineState {
  std::vector<std::unique_ptr<RoutineRun>> runs;
  int64_t physicsPasses = 0;
  int64_t endPasses = 0;
};

RoutineState& State() { return PerRun<RoutineState>(); }

void LogError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    Log::Error("{}", caught.what());
  } catch (...) {
    Log::Error("A routine failed");
  }
}

// Resumes the waiting frame, and on through callers as each frame finishes, until one waits again or all end.
void Drive(RoutineRun& run) {
  run.isExecuting = true;
  for (;;) {
    run.hasWait = false;
    const Routine::Frame frame = run.current;
    frame.resume();
    if (run.isOver) break;
    if (run.hasWait) {
      run.isExecuting = false;
      return;
    }
    if (run.current != frame) continue;  // It started a routine in place: run that one.
    if (frame.promise().error) {
      LogError(frame.promise().error);
      break;
    }
    const Routine::Frame caller = frame.promise().caller;
    if (!caller) break;
    run.current = caller;
  }
  run.isExecuting = false;
  run.End();
}

// A routine ends with its owner, and when the owner's node is hidden.
bool OwnerIsAround(const Owner& owner) {
  const Entity* entity = owner.Get();
  if (!entity) return false;
  if (const auto* component = dynamic_cast<const Component*>(entity)) {
    return component->node && component->node->IsActive();
  }
  if (const auto* node = dynamic_cast<const Node*>(entity)) return node->IsActive();
  return true;
}

bool IsReady(RoutineRun& run) {
  switch (run.wait.kind) {
    case Wait::Kind::Frame:
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::PhysicsStep: return true;
    case Wait::Kind::GameTime: return Time::Now() + kTimeTolerance >= run.due;
    case Wait::Kind::RealTime: return Time::RealNow() + kTimeTolerance >= run.due;
    case Wait::Kind::Condition: {
      bool isMet = false;
      if (!Guarded([&] { isMet = run.wait.isMet(run.wait.condition); })) run.End();
      return isMet;
    }
  }
  return false;
}

template <class IsDue>
void ResumeWhere(const IsDue& isDue) {
  RoutineState& state = State();
  std::erase_if(state.runs, [](const std::unique_ptr<RoutineRun>& run) { return run->isOver && !run->isExecuting; });
  const size_t count = state.runs.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRun* run = state.runs[i].get();
    if (run->isOver || run->isExecuting || !run->hasWait || !isDue(*run)) continue;
    if (!OwnerIsAround(run->owner)) {
      run->End();
      continue;
    }
    if (!IsReady(*run) || run->isOver) continue;
    Drive(*run);
  }
}

}  // namespace

void detail::Suspend(Routine::Frame frame, Wait wait) {
  RoutineRun* run = frame.promise().run;
  if (!run) return;
  run->current = frame;
  run->wait = wait;
  run->hasWait = true;
  switch (wait.kind) {
    case Wait::Kind::GameTime: run->due = Time::Now() + wait.seconds; break;
    case Wait::Kind::RealTime: run->due = Time::RealNow() + wait.seconds; break;
    default: break;
  }
  if (wait.kind == Wait::Kind::PhysicsStep) {
    run->since = State().physicsPasses;
  } else if (wait.kind == Wait::Kind::EndOfFrame) {
    run->since = State().endPasses;
  } else {
    run->since = Time::FrameCount();
  }
}

void Routine::await_suspend(Frame caller) const {
  RoutineRun* run = caller.promise().run;
  _frame.promise().run = run;
  _frame.promise().caller = caller;
  if (run) run->current = _frame;
}

void RoutineHandle::Stop() const {
  if (RoutineRun* run = _run.Get()) run->End();
}

void RoutineHandle::Awaiter::await_suspend(Routine::Frame frame) {
  const auto hasEnded = [](void* awaiter) { return !static_cast<Awaiter*>(awaiter)->run; };
  detail::Suspend(frame, {Wait::Kind::Condition, 0, hasEnded, this});
}

namespace Routines {

RoutineHandle Start(Owner owner, Routine routine) {
  if (RoutineRun::IsEmpty(routine) || !owner) return {};
  RoutineState& state = State();
  state.runs.push_back(std::make_unique<RoutineRun>());
  RoutineRun& run = *state.runs.back();
  run.Begin(owner, std::move(routine));
  const RoutineHandle handle(&run);
  Drive(run);
  return handle;
}

void StopAllOf(Owner owner) {
  const EntityId id = owner.Identity();
  for (const std::unique_ptr<RoutineRun>& run : State().runs) {
    if (!run->isOver && run->owner.Identity() == id) run->End();
  }
}

void ResumeAfterFrame() {
  const int64_t frame = Time::FrameCount();
  ResumeWhere([frame](const RoutineRun& run) {
    return run.wait.kind != Wait::Kind::PhysicsStep && run.wait.kind != Wait::Kind::EndOfFrame && run.since < frame;
  });
}

void ResumeAfterPhysicsStep() {
  const int64_t pass = ++State().physicsPasses;
  ResumeWhere([pass](const RoutineRun& run) { return run.wait.kind == Wait::Kind::PhysicsStep && run.since < pass; });
}

void ResumeAtEndOfFrame() {
  const int64_t pass = ++State().endPasses;
  ResumeWhere([pass](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame && run.since < pass; });
}

}  // namespace Routines
}  // namespace popcomb
