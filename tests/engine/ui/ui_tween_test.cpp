// The interface's tween verbs and the Show and Hide transitions.
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/transitions.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class UITweenTest : public UITest {};

TEST_F(UITweenTest, RectanglesImagesAndSlidersTweenAndBelongToTheirTargets) {
  const Ref<Node> panel = NewPanel(root, Anchors::Center(), {100, 100});
  const Ref<RectTransform> rect = RectOf(panel);
  // This tween and the next share a node and run side by side, since they change different
  // properties.
  Tween(panel).AnchoredMove({200, 300}, 0.5F);
  Tween(panel).Size({400, 50}, 0.5F);
  const Ref<Image> bar = NewImage(root, Sprite(), Anchors::Center(), {10, 10});
  Tween(bar).Fill(0.25F, 0.5F);
  const Ref<Slider> slider = NewPanel(root, Anchors::Center(), {100, 10})->Add<Slider>();
  Tween(slider->node).SliderValue(0.75F, 0.5F);
  StepSeconds(1);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(200, 300));
  EXPECT_EQ(rect->SizeDelta(), Vec2(400, 50));
  // The centre moves to (540 + 200, 960 + 300) = (740, 1260), and a size of 400 by 50 reaches 200
  // and 25 to each side.
  EXPECT_EQ(rect->ScreenRect(), (Rect{{540, 1235}, {940, 1285}}));
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.25F);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75F);

  // One axis leaves the other alone, and a node's rectangle tweens stop with KillTweens on it.
  Tween(panel).AnchoredMoveY(0, 1);
  Tween(panel).AnchoredMoveX(-100, 1);
  StepSeconds(0.5);
  KillTweens(panel);
  // Half way through, y is between 300 and 0 and x between 200 and -100. The later comparison
  // shows that neither tween goes on after the kill.
  const Vec2 stopped = rect->AnchoredPosition();
  EXPECT_GT(stopped.y, 0);
  EXPECT_LT(stopped.x, 200);
  StepSeconds(1);
  EXPECT_EQ(rect->AnchoredPosition(), stopped);
}

TEST_F(UITweenTest, ShowSpringsInAndHideFadesOutAndHides) {
  const Ref<Node> popup = NewPanel(root, Anchors::Center(), {600, 600});
  popup->SetActive(false);
  int shown = 0;
  Show(popup, [&shown] { ++shown; });
  EXPECT_TRUE(popup->IsActive());
  // The test adds no group itself, so Show has to provide the one it fades.
  const Ref<AlphaGroup> group = popup->Get<AlphaGroup>();
  ASSERT_TRUE(group);
  // The starting state is set within the call, before a frame runs, so the popup is never drawn at
  // full size first.
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(popup->LocalScale(), Vec3(kShowFromScale));
  Step(3);
  EXPECT_GT(group->alpha, 0);
  EXPECT_EQ(shown, 0);
  StepSeconds(kShowSeconds + 0.1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(popup->LocalScale(), Vec3(1));

  // Paused game time does not hold a transition up.
  Time::SetScale(0);
  int hidden = 0;
  Hide(popup, [&hidden, popup] {
    // The node is already hidden when the callback runs.
    EXPECT_FALSE(popup->IsActiveSelf());
    ++hidden;
  });
  StepSeconds(kHideSeconds + 0.1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(popup->IsActiveSelf());
  // Hide puts alpha and scale back once the node is hidden, so a plain SetActive(true) would show
  // it whole.
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(popup->LocalScale(), Vec3(1));
  // The time scale is shared by everything that runs, so it is not left at 0.
  Time::SetScale(1);
}

}  // namespace
}  // namespace popcomb
