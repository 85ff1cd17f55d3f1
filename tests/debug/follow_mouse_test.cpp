// The capture footage's hand: it rides on the pointer and, when asked, dips on a press and comes back on release.
#include "debug/cpi_manager.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class FollowMouseTest : public UITest {
 protected:
  Ref<FollowMouse> Hand() {
    const Ref<Node> hand = PanelAt(root, {0, 0}, {100, 100}, "Hand");
    const Ref<FollowMouse> follow = hand->Add<FollowMouse>();
    follow->recttransform = hand->Get<RectTransform>();
    // One frame passes before the hand is returned, so the component has started when the first
    // touch comes.
    Step();
    return follow;
  }
};

TEST_F(FollowMouseTest, TheHandRidesOnThePointerAndDipsWhilePressed) {
  const Ref<FollowMouse> hand = Hand();
  const Ref<Node> node = hand->node;
  Touch(TouchPhase::Down, {300, 400});
  EXPECT_NEAR(node->Position2D().x, 300, 0.5F);
  EXPECT_NEAR(node->Position2D().y, 400, 0.5F);
  // The extra 0.05 seconds puts the check just past the end of the dip.
  StepSeconds(FollowMouse::kPressSeconds + 0.05);
  // kPressScale is the part taken off the full size, not the pressed size itself.
  EXPECT_NEAR(node->LocalScale().x, 1 - FollowMouse::kPressScale, 1e-4F);
  Touch(TouchPhase::Move, {500, 200});
  EXPECT_NEAR(node->Position2D().x, 500, 0.5F);
  Touch(TouchPhase::Up, {500, 200});
  StepSeconds(FollowMouse::kPressSeconds + 0.05);
  EXPECT_NEAR(node->LocalScale().x, 1, 1e-4F);
}

TEST_F(FollowMouseTest, TheCaptureManagerCanKeepTheHandStill) {
  const Ref<CPIManager> capture = NewNode("CPIManager")->Add<CPIManager>();
  // Must come before Hand(), because the new hand takes this setting over from the manager.
  capture->isAnimateHandOnClick = false;
  const Ref<FollowMouse> hand = Hand();
  EXPECT_FALSE(hand->isAnimateHandOnClick);
  Touch(TouchPhase::Down, {300, 400});
  StepSeconds(FollowMouse::kPressSeconds + 0.05);
  // After the full press time the scale is still 1 while the position has followed the pointer, so
  // only the dip is switched off.
  EXPECT_NEAR(hand->node->LocalScale().x, 1, 1e-4F);
  EXPECT_NEAR(hand->node->Position2D().x, 300, 0.5F);
}

}  // namespace
}  // namespace popcomb
