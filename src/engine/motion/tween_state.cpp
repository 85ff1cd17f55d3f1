/*
 * Advances tweens and sequences along their own clocks. GoTo turns a time into a run number and a
 * share of that run, PlayRun applies looping and easing, and the result goes either to the motion
 * or, for a sequence, to Sweep, which calls GoTo on the tweens it holds. Callbacks can end a tween
 * in the middle of this, so hasEnded is tested again after they run. Lengths are worked out afresh
 * on each call, because the tweens in a sequence can change or end.
 */
#include "engine/motion/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace popcomb::detail {
namespace {

// A very short loop after a stall would otherwise loop thousands of times in one frame.
constexpr int64_t kMostLoopsAFrame = 100;

}  // namespace

template <class Function>
bool TweenState::Touch(Function function) {
  // A callback may have destroyed the target, and a value that cannot be written any more ends the tween.
  if (!IsAlive()) {
    End();
    return false;
  }
  if (Guarded(function)) return true;
  End();
  return false;
}

TweenList& Tweens() { return PerRun<TweenList>(); }

TweenState& NewTween(Owner target, Owner caller, std::unique_ptr<TweenMotion> motion, float seconds,
                     popcomb::Ease ease) {
  auto state = std::make_unique<TweenState>();
  state->target = target;
  state->caller = caller;
  state->motion = std::move(motion);
  state->duration = std::max(seconds, 0.0F);
  state->ease = ease;
  state->bornFrame = Time::FrameCount();
  TweenState& made = *state;
  // The list holds pointers, so the returned reference stays valid when the vector grows.
  Tweens().tweens.push_back(std::move(state));
  return made;
}

double TweenState::RunLength() const {
  if (!IsSequence()) return duration;
  double length = waitEnd;
  for (const Entry& entry : entries) {
    const TweenState* tween = entry.tween.Get();
    // A tween placed at 0.5 with a delay of 0.25 and a span of 1 ends at 1.75. Calls have no tween
    // and count through knownEnd.
    length = std::max(length, tween ? entry.at + tween->delay + tween->Span() : entry.knownEnd);
  }
  return length;
}

int TweenState::LoopCount() const {
  // A sequence must end, so a tween in one runs only once where it would run for ever.
  if (loops < 0) return isInSequence ? 1 : kEndless;
  return std::max(loops, 1);
}

double TweenState::Span() const {
  const double run = RunLength();
  // Tested before the loop count, so an endless tween of no length is over at once.
  if (run <= 0) return 0;
  const int count = LoopCount();
  return count < 0 ? std::numeric_limits<double>::infinity() : count * run;
}

float TweenState::Progress() const {
  if (!hasBegun) return 0;
  const double run = RunLength();
  const double time = clock - delay;
  if (run <= 0 || time >= Span()) return 1;
  // Share of the current run, before easing and yoyo: with runs of 2 seconds, 5 seconds in gives
  // 0.5.
  return static_cast<float>(std::fmod(time, run) / run);
}

void TweenState::GoTo(double time) {
  const double previous = clock;
  clock = time;
  if (!hasBegun) {
    if (time < delay) return;
    hasBegun = true;
    if (motion && !Touch([this] { motion->Begin(); })) return;
    Run(onStart);
    if (hasEnded) return;
  }

  const double run = RunLength();
  const int count = LoopCount();
  const double span = Span();
  const int64_t lastRun = count < 0 ? std::numeric_limits<int64_t>::max() : count - 1;
  // Until something has been written the way starts at 0, so a first step that lands exactly on
  // the delay still writes the start value.
  const double from = hasWritten ? std::clamp(previous - delay, 0.0, span) : 0;
  const double to = std::clamp(time - delay, 0.0, span);
  if (hasWritten && from == to) return;
  const bool wasDone = hasWritten && from >= span;

  const auto runOf = [&](double at) {
    // The very end belongs to the last run. With 3 runs of 2 seconds, 6 gives run 2 at share 1,
    // not run 3 at share 0.
    if (run <= 0 || at >= span) return lastRun == std::numeric_limits<int64_t>::max() ? int64_t{0} : lastRun;
    return std::min(static_cast<int64_t>(std::floor(at / run)), lastRun);
  };
  const int64_t runTo = runOf(to);
  const double within = run <= 0 || to >= span ? 1 : to / run - static_cast<double>(runTo);

  if (to < from) {
    // Only a sequence that runs backwards takes its tweens back; that calls nothing.
    PlayRun(runTo, within);
    return;
  }
  for (int64_t passed = std::max(runOf(from), runTo - kMostLoopsAFrame); passed < runTo; ++passed) {
    PlayRun(passed, 1);
    if (hasEnded) return;
    Run(onLoop);
    if (hasEnded) return;
    if (IsSequence() && loop != Loop::Yoyo) {
      // A sequence starts its next run from the start values of all it plays.
      Sweep(0);
      // Below 0, so that calls placed at time 0 are passed again in the next run.
      playhead = -1;
    }
  }
  PlayRun(runTo, within);
  hasWritten = true;
  if (!hasEnded && to >= span && !wasDone) Run(onComplete);
}

void TweenState::PlayRun(int64_t run, double within) {
  // Odd runs mirror the share before easing, so the way back retraces the way out.
  const bool isBackwards = loop == Loop::Yoyo && run % 2 == 1;
  const auto along = static_cast<float>(isBackwards ? 1 - within : within);
  const float eased = curve ? curve->At(along) : Eased(ease, along, strength);
  if (motion) {
    if (!Touch([this, eased, run] { motion->Write(eased, loop == Loop::Incremental ? static_cast<int>(run) : 0); }))
      return;
  } else {
    Sweep(static_cast<double>(eased) * RunLength());
  }
  if (!hasEnded) Run(onUpdate);
}

void TweenState::Sweep(double to) {
  const double from = playhead;
  playhead = to;
  const auto play = [this, to](size_t index) {
    Entry& entry = entries[index];
    TweenState* tween = entry.tween.Get();
    if (!tween) return;
    if (!tween->IsAlive()) {
      tween->End();
      return;
    }
    // Stored before playing, since GoTo may end the tween and RunLength then falls back on this.
    entry.knownEnd = entry.at + tween->delay + tween->Span();
    if (!tween->isPaused) tween->GoTo(to - entry.at);
  };
  if (to < from) {
    // In reverse order, so that where two tweens share a value, the earlier one writes last.
    for (size_t i = entries.size(); i-- > 0 && !hasEnded;) {
      if (!entries[i].isCall) play(i);
    }
    return;
  }
  for (size_t i = 0; i < entries.size() && !hasEnded; ++i) {
    if (!entries[i].isCall) {
      // The range leaves out its lower end: a call at 1 fires on the step from 0.8 to 1 and not
      // again on the step from 1 to 1.2.
      play(i);
    } else if (from < entries[i].at && entries[i].at <= to) {
      const Action call = entries[i].call;
      Run(call);
    }
  }
}

void TweenState::End() {
  if (hasEnded) return;
  // Set first, so a repeated End returns early.
  hasEnded = true;
  for (const Entry& entry : entries) {
    if (TweenState* tween = entry.tween.Get()) tween->End();
  }
  Retire();
}

void TweenState::Run(const Action& action) const {
  if (!action || !caller) return;
  // A copy, because the callback may give the tween a new one.
  const Action call = action;
  // The result is not used: unlike in Touch, a failing callback does not end the tween.
  Guarded(call);
}

void TweenState::Add(double at, TweenState& tween) {
  // Set before Span is read below, as it makes an endless tween count as one run instead of an
  // infinite one.
  tween.isInSequence = true;
  // A tween still in its delay counts its time from its place in the sequence from now on.
  tween.clock = 0;
  Entry entry;
  entry.at = at;
  entry.tween = Ref<TweenState>(&tween);
  entry.knownEnd = at + tween.delay + tween.Span();
  // Entries with equal times keep the order in which they were added.
  const auto place = std::upper_bound(entries.begin(), entries.end(), at,
                                      [](double wanted, const Entry& other) { return wanted < other.at; });
  entries.insert(place, std::move(entry));
}

void TweenState::AddCall(double at, Action action) {
  Entry entry;
  entry.at = at;
  entry.call = std::move(action);
  entry.isCall = true;
  // Lets a late call lengthen the run: one at 3 after a tween that ends at 2 gives a run of 3.
  entry.knownEnd = at;
  const auto place = std::upper_bound(entries.begin(), entries.end(), at,
                                      [](double wanted, const Entry& other) { return wanted < other.at; });
  entries.insert(place, std::move(entry));
}

}  // namespace popcomb::detail
