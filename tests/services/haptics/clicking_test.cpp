#include "services/haptics/clicking.h"

#include "engine/ui/button.h"
#include "services/haptics/haptic_manager.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class ClickingTest : public UITest {
 protected:
  ClickingTest() {
    haptics = NewNode("Haptics")->Add<HapticManager>();
    button = NewButton(root, "Building", Anchors::Center(), {300, 300});
    // The button dips a picture of its own, so what scales the node is the feedback alone.
    button->visual = NewPanel(button->node, Anchors::Stretch());
    clicking = button->node->Add<Clicking>();
  }

  size_t Haptics() const { return Haptics::Recorded().size(); }
  float Scale() const { return button->node->LocalScale().x; }

  static constexpr Vec2 kCentre{540, 960};
  Ref<HapticManager> haptics;
  Ref<Button> button;
  Ref<Clicking> clicking;
};

TEST_F(ClickingTest, APressShrinksTheElementAndTheReleaseSpringsItBackWithAHaptic) {
  const size_t before = Haptics();
  Touch(TouchPhase::Down, kCentre);
  StepSeconds(0.25);
  EXPECT_NEAR(Scale(), Clicking::kPressedFactor, 1e-4);
  EXPECT_EQ(Haptics(), before);
  Touch(TouchPhase::Up, kCentre);
  EXPECT_EQ(Haptics(), before + 1);
  StepSeconds(0.35);
  EXPECT_NEAR(Scale(), 1, 1e-4);

  clicking->haveHaptic = false;
  Tap(kCentre);
  EXPECT_EQ(Haptics(), before + 1);

  // Switched off, it gives no feedback at all.
  clicking->SetEnabled(false);
  Touch(TouchPhase::Down, kCentre);
  StepSeconds(0.25);
  EXPECT_NEAR(Scale(), 1, 1e-4);
  Touch(TouchPhase::Up, kCentre);
}

TEST_F(ClickingTest, AScaleOfZeroAtTheFirstPressIsRecordedAgainAtTheNext) {
  // A zero-sized element takes no touch, so the presses come straight to it, as they would through a collider.
  button->node->SetLocalScale(0);
  clicking->OnPointerDown();
  clicking->OnPointerUp();
  StepSeconds(0.35);
  EXPECT_EQ(clicking->defaultScale, Vec3(0));
  button->node->SetLocalScale(2);
  clicking->OnPointerDown();
  EXPECT_EQ(clicking->defaultScale, Vec3(2));
  StepSeconds(0.25);
  EXPECT_NEAR(Scale(), 2 * Clicking::kPressedFactor, 1e-4);
  // Recorded once it is not zero: a later press keeps it.
  button->node->SetLocalScale(1);
  clicking->OnPointerDown();
  EXPECT_EQ(clicking->defaultScale, Vec3(2));
}

}  // namespace
}  // namespace popcomb
