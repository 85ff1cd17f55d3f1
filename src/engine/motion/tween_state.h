// What a running tween or sequence knows: its timing, its motion, its callbacks and, for a sequence, what it
// plays. Private to the tweens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween_motion.h"

namespace popcomb::detail {

struct TweenState final : Entity {
  Owner target;
  Owner caller;
  bool endsWithCaller = false;
  std::unique_ptr<TweenMotion> motion;  // None for a sequence.

  float duration = 0;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  popcomb::Ease ease = popcomb::Ease::OutQuad;
  float strength = kDefaultEaseStrength;
  std::optional<Curve> curve;
  bool isUnscaled = false;
  bool isPaused = false;

  Action onStart;
  Action onUpdate;
  Action onLoop;
  Action onComplete;

  // Its own time, delay included; in a sequence, counted from its place there.
  double clock = 0;
  int64_t bornFrame = 0;
  bool hasBegun = false;
  bool hasWritten = false;
  bool hasEnded = false;
  bool isInSequence = false;

  // A sequence's tweens and calls, in order of their time.
  struct Entry {
    double at = 0;
    Ref<TweenState> tween;
    Action call;
    bool isCall = false;
    // Kept for a tween that has ended, so that the rest keep their times.
    double knownEnd = 0;
  };
  std::vector<Entry> entries;
  double lastThenAt = 0;
  double waitEnd = 0;
  // Where the sequence stands within one run; below 0 before the run has begun.
  double playhead = -1;

  bool IsSequence() const { return !motion; }
  bool IsAlive() const { return target && (!endsWithCaller || caller); }
  // One run; for a sequence, up to the end of all that is in it.
  double RunLength() const;
  int LoopCount() const;
  // All runs after the delay; infinite when it is endless.
  double Span() const;
  bool IsOver() const { return hasBegun && clock - delay >= Span(); }
  float Progress() const;

  // Plays forwards or backwards to this point of its own time, and calls what it passes.
  void GoTo(double time);
  // Empties its handles and those of all it plays; the memory goes at the next tween stage.
  void End();
  void Run(const Action& action) const;
  void Add(double at, TweenState& tween);
  void AddCall(double at, Action action);

 private:
  // Reads or writes the value; false when the tween has ended instead.
  template <class Function>
  bool Touch(Function function);
  void PlayRun(int64_t run, double within);
  void Sweep(double to);
};

struct TweenList {
  std::vector<std::unique_ptr<TweenState>> tweens;
};
TweenList& Tweens();

// A new tween that its list owns; it plays from the next tween stage on, or from this one when it is under way.
TweenState& NewTween(Owner target, Owner caller, std::unique_ptr<TweenMotion> motion, float seconds,
                     popcomb::Ease ease);

}  // namespace popcomb::detail
