/*
 * Plays screens in and out by an animator state, a fade, a scale or a slide, and calls the given
 * completion at the end of the run. The animator and the simple fade keep their completion in a
 * field, and a new run first settles the one still pending. The scale and the slide hand theirs to
 * the tween's end, then put the target back to its normal look for its next showing.
 */
#include "framework/ui/screen_transitions.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/transitions.h"

namespace popcomb::Ombrelix {
namespace {

// The fade that the scale and the slide may run beside their motion: towards 0 out, towards 1 in, from
// whatever alpha the target has, on game time.
Ref<AlphaGroup> StartFade(const Component& caller, Ref<Node> target, bool isOut, float seconds) {
  const Ref<AlphaGroup> group = target->GetOrAdd<AlphaGroup>();
  caller.Tween(group).Fade(isOut ? 0 : 1, seconds);
  return group;
}

}  // namespace

void TransitionWithAnimator::Animate(Ref<Node> target, Action completion) {
  // A run cut short still owes its completion, or the frame would keep its touches blocked.
  Finish();
  _completion = std::move(completion);
  const Action done = WhileAlive(this, [this] { Finish(); });
  if (StateName == TransitionWithAnimatorStateNames::Show) {
    Show(target, done);
  } else {
    Hide(target, done);
  }
}

void TransitionWithAnimator::Finish() {
  // Moved out and cleared before the call, so a completion runs once and may itself start a new
  // run.
  Action completion = std::move(_completion);
  _completion = nullptr;
  if (completion) completion();
}

void SimpleFadeTransition::Animate(Ref<Node> target, Action completion) {
  if (_completion) {
    Action previous = std::move(_completion);
    _completion = nullptr;
    // Uses the old run's endValue, so this has to come before the new values are set below.
    if (_canvasGroup) _canvasGroup->alpha = endValue;
    previous();
  }
  _canvasGroup = target->GetOrAdd<AlphaGroup>();
  startValue = fadeOut ? 1 : 0;
  endValue = fadeOut ? 0 : 1;
  _completion = std::move(completion);
  timer = fadeDuration;
  _canvasGroup->alpha = startValue;
  shouldAnimate = true;
}

void SimpleFadeTransition::OnFrame() {
  if (!shouldAnimate) return;
  if (timer > 0) {
    timer -= Time::Delta();
    // With a fadeDuration of 0.5 and 0.2 left, the share is 0.4, so a fade out stands at alpha
    // 0.4. When the time runs out the share is 0 and endValue is set; the completion follows a
    // frame later.
    const float share = fadeDuration > 0 ? std::clamp(timer / fadeDuration, 0.0F, 1.0F) : 0;
    if (_canvasGroup) _canvasGroup->alpha = endValue + (startValue - endValue) * share;
    return;
  }
  // Back to opaque after a fade out too, so the target isn't left invisible for its next showing.
  if (_canvasGroup) _canvasGroup->alpha = 1;
  // Cleared before the completion runs: if that starts a new fade, clearing the flag afterwards
  // would stop it.
  shouldAnimate = false;
  Action completion = std::move(_completion);
  _completion = nullptr;
  if (completion) completion();
}

void ScaleScreenTransition::Animate(Ref<Node> target, Action completion) {
  Ref<AlphaGroup> group;
  if (doFade) group = StartFade(*this, target, isOutAnimation, duration * fadeDurationPercent);
  KillTweens(target);
  const Action finish = [target, group, completion = std::move(completion)] {
    // Runs while a closed target is still at scale 0, so the completion can put it away before its
    // full size returns. The references are checked afterwards, as the call may have destroyed
    // what they point to.
    if (completion) completion();
    if (target) target->SetLocalScale(1);
    if (group) group->alpha = 1;
  };
  if (isOutAnimation) {
    Tween(target).Scale(0, duration).Ease(ease).Unscaled().OnComplete(finish);
    return;
  }
  // Starts as a flat line without width, which first widens and then opens upwards. With a
  // duration of 0.4 and a split of 0.25, widening takes 0.4 × 0.25 = 0.1 seconds and opening 0.4 -
  // 0.25 = 0.15.
  target->SetLocalScale({0, 0.02F, 0});
  // The opening up lasts duration - xYSplit, as the game has always had it; a split above the duration opens
  // at once.
  const float upSeconds = std::max(0.0F, duration - xYSplit);
  Tween(target)
      .Sequence()
      .Then(Tween(target).ScaleX(1, duration * xYSplit).Ease(ease))
      .Then(Tween(target).ScaleY(1, upSeconds).Ease(ease))
      .Unscaled()
      .OnComplete(finish);
}

void SlideScreenTransition::Animate(Ref<Node> target, Action completion) {
  const Ref<RectTransform> rect = RectOf(target);
  // Read before the target is moved, as this is the place it gets back at the end.
  const Vec2 remembered = rect->AnchoredPosition();
  const Vec2 size = rect->Size();
  Vec2 offset(0);
  switch (origin) {
    case Position::Left: offset = {-size.x, 0}; break;
    case Position::Right: offset = {size.x, 0}; break;
    case Position::Top: offset = {0, size.y}; break;
    case Position::Bottom: offset = {0, -size.y}; break;
    case Position::None: break;
  }
  // For a target 1080 wide with origin Left, coming in runs from x = -1080 to 0, and going out
  // from 0 to -1080. With None both ends are 0: nothing moves, but the completion still waits for
  // the duration.
  rect->SetAnchoredPosition(isOutAnimation ? Vec2(0) : offset);
  KillTweens(target);
  Ref<AlphaGroup> group;
  if (doFade) group = StartFade(*this, target, isOutAnimation, duration * fadeDurationPercent);
  Tween(target)
      .AnchoredMove(isOutAnimation ? offset : Vec2(0), duration)
      .Ease(ease)
      .Snapped()
      .Unscaled()
      .OnComplete([rect, remembered, group, completion = std::move(completion)] {
        if (completion) completion();
        if (rect) rect->SetAnchoredPosition(remembered);
        if (group) group->alpha = 1;
      });
}

}  // namespace popcomb::Ombrelix
