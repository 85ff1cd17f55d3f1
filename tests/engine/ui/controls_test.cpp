// Toggles, sliders, text inputs and drop-downs under touches and keys.
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

// Touches are given in canvas units on a canvas of 1080 x 1920 with y growing upwards. (540, 960)
// is therefore its middle, where panels anchored at the centre lie.
class ControlsTest : public UITest {};

TEST_F(ControlsTest, TogglesInAGroupAreExclusive) {
  const Ref<ToggleGroup> group = root->Add<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  for (int i = 0; i < 3; ++i) {
    const Ref<Node> node = NewPanel(root, Anchors::BottomLeft(), {200, 200}, {300.0F * i, 0});
    const Ref<Toggle> toggle = node->Add<Toggle>();
    toggle->checkmark = NewBox(node, kWhite, Anchors::Stretch())->node;
    toggle->SetGroup(group);
    toggles.push_back(toggle);
  }
  toggles[0]->SetOn(true);
  // The panels start at x = 0, 300 and 600 and are 200 wide, so this is the centre of the second.
  Tap({400, 100});
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_EQ(group->ActiveToggle(), toggles[1]);
  EXPECT_FALSE(toggles[0]->checkmark->IsActiveSelf());
  // The one that is on stays on unless the group allows none.
  Tap({400, 100});
  EXPECT_TRUE(toggles[1]->IsOn());
  group->allowsNone = true;
  Tap({400, 100});
  EXPECT_EQ(group->ActiveToggle(), Ref<Toggle>());
}

TEST_F(ControlsTest, ASliderFollowsPressesAndDragsAlongItsTrack) {
  const Ref<Node> track = NewPanel(root, Anchors::BottomLeft(), {1000, 100}, {40, 40});
  // With the pivot in its lower left corner the track spans x from 40 to 1040. A press at 340 is
  // 300 / 1000 along it, which gives 3 of 10.
  RectOf(track)->SetPivot({0, 0});
  NewBox(track, kWhite, Anchors::Stretch());
  const Ref<Slider> slider = track->Add<Slider>();
  slider->fill = RectOf(NewBox(track, kWhite, Anchors::StretchLeft())->node);
  slider->max = 10;
  slider->isWholeNumbers = true;
  std::vector<float> changes;
  slider->onChanged.Add(slider, [&changes](float value) { changes.push_back(value); });
  Tap({40 + 300, 90});
  EXPECT_EQ(slider->Value(), 3);
  // The slider shows its value by moving the right anchor of the fill: 3 / 10 of the track.
  EXPECT_EQ(slider->fill->AnchorMax().x, 0.3F);
  // The drag ends 1000 units beyond the track, and the value stops at the maximum.
  Swipe({40 + 300, 90}, {40 + 2000, 90}, 4);
  EXPECT_EQ(slider->Value(), 10);
  EXPECT_EQ(changes.back(), 10);
  // The value is clamped to 0, and passing false keeps the listeners quiet, so the last recorded
  // change is still 10.
  slider->SetValue(-5, false);
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(changes.back(), 10);
}

TEST_F(ControlsTest, ATextInputTakesTypedTextOnceSelected) {
  const Ref<Node> field = NewPanel(root, Anchors::Center(), {600, 120});
  NewBox(field, kWhite, Anchors::Stretch());
  const Ref<TextInput> input = field->Add<TextInput>();
  input->textLabel = NewLabel(field, "", Anchors::Stretch());
  input->placeholder = NewLabel(field, "Your name", Anchors::Stretch());
  input->caret = NewBox(input->textLabel->node, kWhite, Anchors::Center(), {6, 60})->node;
  input->characterLimit = 5;
  std::string submitted;
  input->onSubmit.Add(input, [&submitted](const std::string& text) { submitted = text; });

  // Text typed while nothing is selected is dropped. If it were kept, it would appear in front of
  // the name once the field is tapped.
  Input::PushText("ignored");
  Step();
  EXPECT_EQ(input->Text(), "");
  Tap({540, 960});
  EXPECT_EQ(UI::Selected(), field);
  Input::PushText("Zoë");
  Step();
  EXPECT_EQ(input->Text(), "Zoë");
  EXPECT_FALSE(input->placeholder->node->IsActiveSelf());
  EXPECT_EQ(input->textLabel->text, "Zoë");
  Input::PushKey(Key::Backspace);
  Step();
  // Backspace removes a whole character. The ë takes more than one byte in UTF-8, and removing
  // just one would leave a broken string.
  EXPECT_EQ(input->Text(), "Zo");
  Input::PushText("ëtrope");
  Step();
  // The limit counts characters, not bytes, and text that is too long is cut instead of refused:
  // after "Zo" there is room for three of the six.
  EXPECT_EQ(input->Text(), "Zoëtr");
  Input::PushKey(Key::Enter);
  Step();
  EXPECT_EQ(submitted, "Zoëtr");
  // Enter both submits and lets go of the field, so it has to be tapped again below.
  EXPECT_EQ(UI::Selected(), Ref<Node>());

  // A press elsewhere lets go of it too.
  Tap({540, 960});
  EXPECT_EQ(UI::Selected(), field);
  Tap({100, 100});
  EXPECT_EQ(UI::Selected(), Ref<Node>());
}

// Code beside the interface reads the selection to know that a touch began on a control rather than on the field.
TEST_F(ControlsTest, APressSelectsTheControlItLandsOnAndNothingElse) {
  const Ref<Button> button = NewButton(root, "Play On", Anchors::BottomLeft(), {300, 200}, {100, 100});
  NewBox(PanelAt(root, {600, 100}, {300, 200}), kWhite, Anchors::Stretch());
  // Only the press is sent before the check, because the selection must change on touch down and
  // not wait for the release.
  Touch(TouchPhase::Down, {250, 200});
  EXPECT_EQ(UI::Selected(), button->node);
  Touch(TouchPhase::Up, {250, 200});
  Touch(TouchPhase::Down, {750, 200});
  // The box is drawn but is no control, so pressing it also clears the selection that the button
  // held.
  EXPECT_EQ(UI::Selected(), Ref<Node>());
  Touch(TouchPhase::Up, {750, 200});
}

TEST_F(ControlsTest, ADropdownOpensItsListAndPicksAnEntry) {
  const Ref<Node> node = NewPanel(root, Anchors::Center(), {400, 120});
  const Ref<Dropdown> dropdown = node->Add<Dropdown>();
  dropdown->options = {"English", "Deutsch", "Français"};
  dropdown->caption = NewLabel(node, "", Anchors::Stretch());
  std::vector<int> changes;
  dropdown->onChanged.Add(dropdown, [&changes](int value) { changes.push_back(value); });
  Tap({540, 960});
  EXPECT_TRUE(dropdown->IsOpen());
  // The entries hang below it, 120 high each: the second is centred 180 below its bottom edge.
  Tap({540, 960 - 60 - 180});
  Step();
  EXPECT_FALSE(dropdown->IsOpen());
  // Entries count from 0 in the order of the options.
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(dropdown->caption->text, "Deutsch");
  EXPECT_THAT(changes, testing::ElementsAre(1));
  // A touch beside the list closes it without a choice.
  Tap({540, 960});
  // The list opens again and this tap lands far from it. The recorded changes must still hold just
  // the one earlier choice.
  Tap({100, 1800});
  Step();
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_THAT(changes, testing::ElementsAre(1));
}

}  // namespace
}  // namespace popcomb
