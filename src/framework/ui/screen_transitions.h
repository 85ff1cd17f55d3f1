// The transitions a screen template can use for its in and out animations. The canned show and hide, a plain
// fade, a scale and a slide; each calls its completion once, when it has finished.
//
//   auto in = root->Add<ScaleScreenTransition>();
//   in->duration = 0.4F;
//   screen->animIn = in;
#pragma once

#include "engine/motion/ease.h"
#include "engine/ui/alpha_group.h"
#include "framework/ui/ui_screen.h"

namespace popcomb::Ombrelix {

enum class TransitionWithAnimatorStateNames { Show = 0, Hide = 1 };

// Plays the toolkit's canned clip of that name on the target, on real time: Show springs it in, Hide shrinks it
// away.
class TransitionWithAnimator final : public UITransition {
 public:
  TransitionWithAnimatorStateNames StateName = TransitionWithAnimatorStateNames::Show;

  void Animate(Ref<Node> target, Action completion) override;

 private:
  void Finish();

  Action _completion;
};

// Fades the target's alpha group on game time. Either way it ends fully opaque: a closing screen is hidden by
// its completion right after, and must not come back see-through when it is next shown without a transition.
class SimpleFadeTransition final : public UITransition {
 public:
  float fadeDuration = 0.5F;
  bool fadeOut = false;

  void Animate(Ref<Node> target, Action completion) override;
  void OnFrame() override;

 private:
  Ref<AlphaGroup> _canvasGroup;
  float timer = 0;
  Action _completion;
  float startValue = 0;
  float endValue = 1;
  bool shouldAnimate = false;
};

// Shrinks the target to nothing, or opens it out: first across, then up. The scale runs on real time, the
// optional fade on game time.
class ScaleScreenTransition final : public UITransition {
 public:
  bool isOutAnimation = false;
  float duration = 0.5F;
  bool doFade = false;
  float fadeDurationPercent = 0.5F;
  popcomb::Ease ease = popcomb::Ease::Linear;
  // The opening across takes duration x xYSplit, the opening up duration - xYSplit.
  float xYSplit = 0.25F;

  void Animate(Ref<Node> target, Action completion) override;
};

// Slides the target in from an edge, or out to it, by its own width or height, on real time.
class SlideScreenTransition final : public UITransition {
 public:
  enum class Position { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

  Position origin = Position::Left;
  bool isOutAnimation = false;
  float duration = 0.5F;
  bool doFade = false;
  float fadeDurationPercent = 0.5F;
  popcomb::Ease ease = popcomb::Ease::Linear;

  void Animate(Ref<Node> target, Action completion) override;
};

}  // namespace popcomb::Ombrelix
