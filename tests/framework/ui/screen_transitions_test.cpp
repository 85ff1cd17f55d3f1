// The transitions' timing and what they leave behind, each run through the frame loop.
#include "framework/ui/screen_transitions.h"
#include "engine/core/time.h"
#include "engine/ui/transitions.h"
#include "tests/framework/ui/ui_test_screens.h"

namespace popcomb::Ombrelix {
namespace {

class TransitionTest : public EngineTest {
 protected:
  TransitionTest() : canvas(NewCanvas("Canvas")), target(NewPanel(canvas->node, Anchors::Center(), {400, 300})) {}

  // Every action made here adds to the same counter, so a test with several runs reads completions
  // as a running total.
  Action Counting() {
    return [this] { ++completions; };
  }

  // Must stay above target, whose initialiser uses the canvas node.
  Ref<Canvas> canvas;
  Ref<Node> target;
  int completions = 0;
};

TEST_F(TransitionTest, ASecondFadeCompletesTheFirstAtItsEndAndEveryFadeEndsOpaque) {
  const Ref<SimpleFadeTransition> fade = target->Add<SimpleFadeTransition>();
  fade->fadeOut = true;
  // No fade leaves -1, so the value shows whether the callback ran at all.
  float alphaAtFirstEnd = -1;
  const Ref<AlphaGroup> group = target->GetOrAdd<AlphaGroup>();
  fade->Animate(target, [&] { alphaAtFirstEnd = group->alpha; });
  Step(6);
  EXPECT_GT(group->alpha, 0.5F);
  EXPECT_LT(group->alpha, 1);

  fade->fadeOut = false;
  // Finishes the running fade-out before starting: its callback sees alpha 0 during this call,
  // without another frame.
  fade->Animate(target, Counting());
  EXPECT_FLOAT_EQ(alphaAtFirstEnd, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0);  // The fade-in starts from 0.
  StepSeconds(0.6);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);

  // A fade-out too comes to rest opaque, on game time.
  Time::SetScale(0.5F);
  fade->fadeOut = true;
  fade->Animate(target, Counting());
  // At half speed 0.6 seconds count as 0.3, too few to finish. Another 0.5 makes 1.1 x 0.5 = 0.55,
  // and the fade completes.
  StepSeconds(0.6);
  EXPECT_EQ(completions, 1);
  StepSeconds(0.5);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  Time::SetScale(1);
}

TEST_F(TransitionTest, TheScaleOpensAcrossThenUpForDurationMinusTheSplit) {
  struct Case {
    float duration;
    float xYSplit;
    double acrossSeconds;
    double wholeSeconds;
  };
  // 0.5 x 0.25 across, then 0.5 - 0.25 up; a split above the duration opens up at once.
  for (const Case& c : {Case{0.5F, 0.25F, 0.125, 0.375}, Case{0.2F, 0.5F, 0.1, 0.1}}) {
    SCOPED_TRACE(c.duration);
    const Ref<ScaleScreenTransition> scale = target->Add<ScaleScreenTransition>();
    scale->duration = c.duration;
    scale->xYSplit = c.xYSplit;
    completions = 0;
    scale->Animate(target, Counting());
    EXPECT_FLOAT_EQ(target->LocalScale().y, 0.02F);
    // The 0.02 is a margin past the expected moment. In the first case x is checked at 0.145
    // seconds, after 0.125, and the end at 0.395, after 0.375. In the second both checks fall at
    // 0.12, after 0.1.
    StepSeconds(c.acrossSeconds + 0.02);
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1);
    StepSeconds(c.wholeSeconds - c.acrossSeconds);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target->LocalScale(), Vec3(1));
    // Removed so that the next case runs with a single, new transition on the target.
    RemoveComponentNow(scale);
  }

  // Out shrinks to nothing, and puts the scale back once done.
  const Ref<ScaleScreenTransition> out = target->Add<ScaleScreenTransition>();
  out->isOutAnimation = true;
  out->doFade = true;
  // The callback runs while the target is still shrunk; the scale returns to 1 only afterwards.
  out->Animate(target, [&] { EXPECT_LT(target->LocalScale().x, 0.01F); });
  StepSeconds(0.55);
  EXPECT_EQ(target->LocalScale(), Vec3(1));
  EXPECT_FLOAT_EQ(target->Get<AlphaGroup>()->alpha, 1);
}

TEST_F(TransitionTest, TheSlideComesInFromItsEdgeAndLeavesTheTargetWhereItWas) {
  RectOf(target)->SetAnchoredPosition({30, 40});
  const Ref<SlideScreenTransition> slide = target->Add<SlideScreenTransition>();
  slide->origin = SlideScreenTransition::Position::Bottom;
  slide->Animate(target, Counting());
  // The slide starts on its own axis with x at 0, ignoring the resting place (30, 40), which comes
  // back only at the end.
  EXPECT_EQ(RectOf(target)->AnchoredPosition(), Vec2(0, -300));
  StepSeconds(0.25);
  const Vec2 halfway = RectOf(target)->AnchoredPosition();
  EXPECT_GT(halfway.y, -300);
  EXPECT_LT(halfway.y, 0);
  EXPECT_EQ(halfway.y, std::round(halfway.y));  // Whole units only.
  StepSeconds(0.3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(RectOf(target)->AnchoredPosition(), Vec2(30, 40));
}

TEST_F(TransitionTest, TheCannedClipsCompleteEvenWhenARunIsCutShort) {
  const Ref<TransitionWithAnimator> show = target->Add<TransitionWithAnimator>();
  show->Animate(target, Counting());
  Step(3);
  // Cuts the first run short, and its callback still fires at once, making 1. The second run
  // brings the total to 2.
  show->Animate(target, Counting());
  EXPECT_EQ(completions, 1);
  // On real time: a paused game still opens its popups.
  Time::SetScale(0);
  StepSeconds(kShowSeconds + 0.05);
  EXPECT_EQ(completions, 2);
  // Time runs again before the hide clip, which ends by making the target inactive.
  Time::SetScale(1);

  const Ref<TransitionWithAnimator> hide = target->Add<TransitionWithAnimator>();
  hide->StateName = TransitionWithAnimatorStateNames::Hide;
  hide->Animate(target, Counting());
  StepSeconds(kHideSeconds + 0.05);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(target->IsActiveSelf());
}

}  // namespace
}  // namespace popcomb::Ombrelix
