/*
 * Sets up, controls and advances tweens, whose states live in one shared list. A TweenHandle looks
 * its state up on every call and does nothing when it is gone; sequences also take in other
 * tweens, but only before they begin. Advance goes through the list once a pass in order, moves
 * each clock by the frame's time and plays the tween there. Ended states stay in the list until
 * the end of that pass, so loops over it can go by index while callbacks add more.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/tween_state.h"

namespace popcomb {
namespace {

using detail::TweenState;

// A tween whose value cannot be read or written any more (its setter threw) ends there.
void Play(TweenState& tween, double time) {
  if (!Guarded([&] { tween.GoTo(time); })) tween.End();
}

// An endless tween has no end to jump to, and one that is no longer alive must not be written, so
// both end without playing.
void CompleteNow(TweenState& tween) {
  if (tween.LoopCount() < 0 || !tween.IsAlive()) {
    tween.End();
    return;
  }
  // The clock counts the delay too: a delay of 0.5 and a span of 2 play at 2.5. The maximum keeps
  // a clock that is already further from going back.
  Play(tween, std::max(tween.clock, static_cast<double>(tween.delay) + tween.Span()));
  tween.End();
}

// Only a sequence that has not begun takes more, and never itself or one that holds it.
bool CanTake(TweenState& sequence, const TweenState* tween) {
  if (!sequence.IsSequence()) {
    Log::Error("Only a sequence takes other tweens");
    return false;
  }
  if (sequence.hasBegun) {
    Log::Error("A sequence takes tweens only before it begins");
    return false;
  }
  // Wait, Call and InsertCall pass null, as they add no tween and need only the checks on the
  // sequence.
  if (!tween) return true;
  if (tween->hasBegun || tween->isInSequence) {
    Log::Error("A tween that has begun or belongs to a sequence cannot join another");
    return false;
  }
  if (tween == &sequence) {
    Log::Error("A sequence cannot hold itself");
    return false;
  }
  return true;
}

// The tweens of the target as the call begins; what their callbacks make is left alone.
template <class Function>
void ForEachOf(Owner target, Function function) {
  // An empty owner matches nothing, rather than tweens whose own target is empty.
  if (!target) return;
  std::vector<std::unique_ptr<TweenState>>& tweens = detail::Tweens().tweens;
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // The list holds pointers, so this reference survives when a callback adds a tween and the
    // vector reallocates. Tweens held in a sequence are visited as well.
    TweenState& tween = *tweens[i];
    if (!tween.hasEnded && tween.target == target) function(tween);
  }
}

}  // namespace

// Drops a curve set earlier, so the later of the two kinds of Ease call counts.
TweenHandle TweenHandle::Ease(popcomb::Ease ease, float strength) const {
  if (TweenState* tween = _state.Get()) {
    tween->ease = ease;
    tween->strength = strength;
    tween->curve.reset();
  }
  return *this;
}

TweenHandle TweenHandle::Ease(Curve curve) const {
  if (TweenState* tween = _state.Get()) tween->curve = std::move(curve);
  return *this;
}

TweenHandle TweenHandle::Delay(float seconds) const {
  TweenState* tween = _state.Get();
  // Once the tween has begun the delay is left as it is, since its clock already runs against it.
  // A negative delay becomes 0.
  if (tween && !tween->hasBegun) tween->delay = std::max(seconds, 0.0F);
  return *this;
}

TweenHandle TweenHandle::Loops(int count, Loop loop) const {
  if (TweenState* tween = _state.Get()) {
    // Any negative count means endless and 0 means one run: -5 becomes -1, 0 becomes 1 and 3 stays
    // 3.
    tween->loops = count < 0 ? kEndless : std::max(count, 1);
    tween->loop = loop;
  }
  return *this;
}

TweenHandle TweenHandle::Unscaled(bool isUnscaled) const {
  if (TweenState* tween = _state.Get()) tween->isUnscaled = isUnscaled;
  return *this;
}

TweenHandle TweenHandle::Relative() const {
  TweenState* tween = _state.Get();
  // Needs a motion that has not begun, because the start value is taken at the beginning.
  if (tween && tween->motion && !tween->hasBegun) tween->motion->MakeRelative();
  return *this;
}

TweenHandle TweenHandle::From() const {
  TweenState* tween = _state.Get();
  if (!tween || !tween->motion || tween->hasBegun) return *this;
  // This may write to the target at once, so a failure ends the tween here just as it does in
  // Play.
  if (!Guarded([tween] { tween->motion->MakeFrom(); })) tween->End();
  return *this;
}

TweenHandle TweenHandle::Snapped() const {
  TweenState* tween = _state.Get();
  // Unlike Relative and From, this also works on a tween that has begun.
  if (tween && tween->motion) tween->motion->MakeSnapped();
  return *this;
}

TweenHandle TweenHandle::OnStart(Action action) const {
  // A second call replaces the first action; the other three callbacks work the same way.
  if (TweenState* tween = _state.Get()) tween->onStart = std::move(action);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(Action action) const {
  if (TweenState* tween = _state.Get()) tween->onUpdate = std::move(action);
  return *this;
}

TweenHandle TweenHandle::OnLoop(Action action) const {
  if (TweenState* tween = _state.Get()) tween->onLoop = std::move(action);
  return *this;
}

TweenHandle TweenHandle::OnComplete(Action action) const {
  if (TweenState* tween = _state.Get()) tween->onComplete = std::move(action);
  return *this;
}

TweenHandle TweenHandle::Then(TweenHandle tween) const {
  TweenState* sequence = _state.Get();
  TweenState* added = tween._state.Get();
  if (!sequence || !added || !CanTake(*sequence, added)) return *this;
  // The length is read before Add, which may extend it. If it is 2, the tween starts at 2, and so
  // does each With that follows until the next Then.
  sequence->lastThenAt = sequence->RunLength();
  sequence->Add(sequence->lastThenAt, *added);
  return *this;
}

TweenHandle TweenHandle::With(TweenHandle tween) const {
  TweenState* sequence = _state.Get();
  TweenState* added = tween._state.Get();
  if (!sequence || !added || !CanTake(*sequence, added)) return *this;
  // lastThenAt stays put, so several With calls in a row start together. Neither Insert nor Wait
  // moves it, so a With after a Wait does not start after the pause.
  sequence->Add(sequence->lastThenAt, *added);
  return *this;
}

TweenHandle TweenHandle::Insert(float at, TweenHandle tween) const {
  TweenState* sequence = _state.Get();
  TweenState* added = tween._state.Get();
  if (!sequence || !added || !CanTake(*sequence, added)) return *this;
  sequence->Add(std::max(at, 0.0F), *added);
  return *this;
}

TweenHandle TweenHandle::Wait(float seconds) const {
  TweenState* sequence = _state.Get();
  if (!sequence || !CanTake(*sequence, nullptr)) return *this;
  // A wait is kept only as the time at which it ends: 0.5 seconds after a length of 1.5 gives 2.
  sequence->waitEnd = sequence->RunLength() + std::max(seconds, 0.0F);
  return *this;
}

TweenHandle TweenHandle::Call(Action action) const {
  TweenState* sequence = _state.Get();
  if (!sequence || !CanTake(*sequence, nullptr)) return *this;
  // Fires at the present end of the sequence; tweens added later do not move it.
  sequence->AddCall(sequence->RunLength(), std::move(action));
  return *this;
}

TweenHandle TweenHandle::InsertCall(float at, Action action) const {
  TweenState* sequence = _state.Get();
  if (!sequence || !CanTake(*sequence, nullptr)) return *this;
  sequence->AddCall(std::max(at, 0.0F), std::move(action));
  return *this;
}

float TweenHandle::Progress() const {
  const TweenState* tween = _state.Get();
  return tween ? tween->Progress() : 1;
}

void TweenHandle::Pause() const {
  if (TweenState* tween = _state.Get()) tween->isPaused = true;
}

void TweenHandle::Resume() const {
  if (TweenState* tween = _state.Get()) tween->isPaused = false;
}

void TweenHandle::Kill() const {
  // The state is only marked as ended here and leaves the list in Advance, so a callback may kill
  // tweens in the middle of a pass.
  if (TweenState* tween = _state.Get()) tween->End();
}

void TweenHandle::Complete() const {
  if (TweenState* tween = _state.Get()) CompleteNow(*tween);
}

void KillTweens(Owner target) {
  ForEachOf(target, [](TweenState& tween) { tween.End(); });
}

void CompleteTweens(Owner target) {
  // Completion callbacks run inside this loop, and the tweens they make for the same target are
  // not completed with the rest.
  ForEachOf(target, [](TweenState& tween) { CompleteNow(tween); });
}

void PauseTweens(Owner target) {
  ForEachOf(target, [](TweenState& tween) { tween.isPaused = true; });
}

void ResumeTweens(Owner target) {
  ForEachOf(target, [](TweenState& tween) { tween.isPaused = false; });
}

bool IsTweening(Owner target) {
  bool isTweening = false;
  // Paused tweens and those still in their delay count too, as only ended ones are passed over.
  ForEachOf(target, [&isTweening](TweenState&) { isTweening = true; });
  return isTweening;
}

namespace Tweens {

void Advance() {
  std::vector<std::unique_ptr<TweenState>>& tweens = detail::Tweens().tweens;
  const int64_t frame = Time::FrameCount();
  const double scaled = Time::Delta();
  const double real = Time::RealDelta();
  // By index: a callback may add tweens, which then begin in this same pass, after the writes before them.
  for (size_t i = 0; i < tweens.size(); ++i) {
    TweenState& tween = *tweens[i];
    // A tween in a sequence is played by that sequence; advancing it here too would move it twice.
    if (tween.hasEnded || tween.isInSequence) continue;
    // Comes before the pause check, so a paused tween still ends when its target goes.
    if (!tween.IsAlive()) {
      tween.End();
      continue;
    }
    if (tween.isPaused) continue;
    // A tween's time starts in the frame in which it was made.
    const double delta = tween.bornFrame == frame ? 0 : tween.isUnscaled ? real : scaled;
    // With a delta of 0 a new tween still plays once, which lets it begin in this pass. Made in
    // frame 10, it first moves in frame 11. An unscaled one adds real time and so ignores the time
    // scale.
    Play(tween, tween.clock + delta);
    if (tween.IsOver()) tween.End();
  }
  // Erasing inside the loop would shift the indexes of this pass and of any loop a callback has
  // running.
  std::erase_if(tweens, [](const std::unique_ptr<TweenState>& tween) { return tween->hasEnded; });
}

}  // namespace Tweens
}  // namespace popcomb
