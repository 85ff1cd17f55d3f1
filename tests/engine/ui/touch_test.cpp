// Raycasts, presses and clicks through the frame loop, as a player's touches reach them.
#include "engine/render/draw_list.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class TouchTest : public UITest {
 protected:
  // The button covers `size` up and right from `bottomLeft`. The handler holds `clicks` by
  // reference, so the counter must outlive every click the button can get.
  Ref<Button> CountingButton(Ref<Node> parent, Vec2 bottomLeft, Vec2 size, int& clicks) {
    const Ref<Button> button = NewButton(parent, "Button", Anchors::BottomLeft(), size, bottomLeft);
    RectOf(button->node)->SetPivot({0, 0});
    button->onClick.Add(button, [&clicks] { ++clicks; });
    return button;
  }
};

TEST_F(TouchTest, TheRaycastPicksTheTopmostTargetOverAllCanvases) {
  const Ref<Image> below = NewBox(root, kWhite, Anchors::Stretch());
  const Ref<Image> above = NewBox(root, kWhite, Anchors::Center(), {200, 200});
  // It covers its parent completely, so the raycast reaches `above` only by skipping this picture.
  const Ref<Image> seeThrough = NewBox(above->node, kWhite, Anchors::Stretch());
  seeThrough->raycastTarget = false;
  EXPECT_EQ(UI::Raycast({540, 960}), above->node);
  EXPECT_EQ(UI::Raycast({100, 100}), below->node);

  // A later canvas of the same order is over this one; a lower order is under it.
  const Ref<Canvas> lower = NewCanvas("Lower", -1);
  NewBox(lower->node, kWhite, Anchors::Stretch());
  const Ref<Canvas> upper = NewCanvas("Upper", 0);
  const Ref<Image> popup = NewBox(upper->node, kWhite, Anchors::Center(), {100, 100});
  EXPECT_EQ(UI::Raycast({540, 960}), popup->node);
  // The popup covers only 490 to 590 across, so this point misses it and falls through to the
  // canvas beneath.
  EXPECT_EQ(UI::Raycast({100, 100}), below->node);
  canvas->sortingOrder = 5;
  // Order 5 now beats the upper canvas's 0, although that canvas was made later.
  EXPECT_EQ(UI::Raycast({540, 960}), above->node);

  // A canvas that takes no touches lets them through.
  canvas->receivesTouches = false;
  EXPECT_EQ(UI::Raycast({540, 960}), popup->node);
  // The popup is not at this point, so what is hit here is the lower canvas's sheet.
  EXPECT_NE(UI::Raycast({100, 100}), Ref<Node>());
}

TEST_F(TouchTest, APressAndReleaseClickOnceAndMarkTheTouchAsTheInterfaces) {
  int clicks = 0;
  const Ref<Button> button = CountingButton(root, {100, 100}, {200, 200}, clicks);
  // Touch steps a frame after pushing the event, so the checks that follow see the state that
  // frame left.
  Touch(TouchPhase::Down, {150, 150});
  EXPECT_TRUE(UI::IsTouchOverInterface());
  EXPECT_TRUE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->node->LocalScale().x, kPressedScale);  // It dips while held.
  EXPECT_EQ(clicks, 0);
  Touch(TouchPhase::Up, {150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_FLOAT_EQ(button->node->LocalScale().x, 1);

  // A release elsewhere is no click; a touch that misses everything is the game's.
  Touch(TouchPhase::Down, {150, 150});
  // The button ends at (300, 300), so this release is well outside it and the count stays at 1.
  Touch(TouchPhase::Up, {900, 1500});
  EXPECT_EQ(clicks, 1);
  Touch(TouchPhase::Down, {900, 1500});
  EXPECT_FALSE(UI::IsTouchOverInterface());
  Touch(TouchPhase::Up, {900, 1500});
}

TEST_F(TouchTest, AQuickTapWithinOneFrameStillClicks) {
  int clicks = 0;
  CountingButton(root, {100, 100}, {200, 200}, clicks);
  // Both events are queued before a frame runs. Tap would not do here, as it steps a frame between
  // them.
  Input::PushTouch(TouchPhase::Down, Screen::ToWindow({150, 150}));
  Input::PushTouch(TouchPhase::Up, Screen::ToWindow({150, 150}));
  Step(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ASmallButtonIsTouchedWithinItsMinimumTarget) {
  int clicks = 0;
  const Ref<Button> button = NewButton(root, "Small", Anchors::Center(), {40, 40});
  button->onClick.Add(button, [&clicks] { ++clicks; });
  // The picture reaches only 20 from its centre. A tap 55 away on both axes still counts, and one
  // 65 away does not, so the edge of the target lies between the two.
  Tap({540 + 55, 960 - 55});
  EXPECT_EQ(clicks, 1);
  Tap({540 + 65, 960});
  EXPECT_EQ(clicks, 1);
}

// A held button dips, but the finger that pressed it near its edge has not left it: the release still clicks.
TEST_F(TouchTest, ATapNearTheEdgeClicksThoughTheButtonDips) {
  // A button's size and the point where it is tapped.
  struct Case {
    Vec2 size;
    Vec2 offset;  // From the button's centre, inside its target at rest.
  };
  // A button 200 wide reaches 100 from its centre. Tapped at 97, any dip below a scale of 0.97
  // draws its edge in past the finger, so the release must not be tested against the shrunken
  // shape.
  const Case cases[] = {
      {{200, 200}, {97, 0}},
      {{200, 200}, {-60, 98}},
      {{40, 40}, {59, -59}},  // Within the minimum target, not the picture.
  };
  for (const Case& tapped : cases) {
    int clicks = 0;
    const Ref<Button> button = NewButton(root, "Button", Anchors::Center(), tapped.size);
    NewBox(button->node, kWhite, Anchors::Stretch());
    button->onClick.Add(button, [&clicks] { ++clicks; });
    Tap(Vec2(540, 960) + tapped.offset);
    EXPECT_EQ(clicks, 1) << tapped.size.x << " wide, tapped at " << tapped.offset.x << "," << tapped.offset.y;
    // The handler refers to this round's `clicks`, and the next button goes to the same place, so
    // the old one is removed before the round ends.
    Destroy(button->node);
    Step();
  }
}

TEST_F(TouchTest, ADisabledButtonIsGreyAndDoesNotClickButStillStopsTheTouch) {
  int clicks = 0;
  const Ref<Button> button = CountingButton(root, {100, 100}, {200, 200}, clicks);
  // Gives the button something to draw, so that the single batch checked below is this picture.
  NewBox(button->node, kWhite, Anchors::Stretch());
  button->SetInteractable(false);
  Touch(TouchPhase::Down, {150, 150});
  EXPECT_TRUE(UI::IsTouchOverInterface());
  EXPECT_FALSE(button->IsPressed());
  Touch(TouchPhase::Up, {150, 150});
  EXPECT_EQ(clicks, 0);
  // A press target is a control that would take the press. A disabled button is none, even though
  // it still holds the touch back from the game.
  EXPECT_EQ(UI::PressTarget({150, 150}), Ref<Node>());

  DrawList list;
  canvas->DrawTree(list);
  ASSERT_EQ(list.Batches().size(), 1U);
  EXPECT_EQ(list.Batches()[0].effects.greyscale, 1);

  button->SetInteractable(true);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AlphaGroupsFadeTheirTreeAndCanLetTouchesThroughOrShutThemOff) {
  int clicks = 0;
  const Ref<Button> under = CountingButton(root, {100, 100}, {200, 200}, clicks);
  const Ref<Node> overlay = NewPanel(root, Anchors::Stretch());
  const Ref<Image> sheet = NewBox(overlay, kWhite, Anchors::Stretch());
  const Ref<AlphaGroup> group = overlay->Add<AlphaGroup>();
  group->alpha = 0.5F;
  // Fading alone does not let touches through: at half alpha the sheet still covers the button.
  EXPECT_EQ(UI::Raycast({150, 150}), sheet->node);

  DrawList list;
  canvas->DrawTree(list);
  // The sheet comes last in the tree, so the last vertex belongs to it.
  EXPECT_FLOAT_EQ(list.Vertices().back().color.a, 0.5F);

  group->blocksRaycasts = false;
  // The sheet is still drawn, but its group no longer stops the ray, which goes on to the button
  // underneath.
  EXPECT_EQ(UI::Raycast({150, 150}), under->node);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);

  // Not interactable: the controls inside take nothing, but the group still stops touches.
  group->blocksRaycasts = true;
  const Ref<Button> inside = NewButton(overlay, "Inside", Anchors::Center(), {200, 200});
  int insideClicks = 0;
  inside->onClick.Add(inside, [&insideClicks] { ++insideClicks; });
  group->interactable = false;
  Tap({540, 960});
  // This point lies over the first button, but the sheet is above it and blocks again, so `clicks`
  // stays at the 1 from the earlier tap.
  Tap({150, 150});
  EXPECT_EQ(insideClicks, 0);
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  Tap({540, 960});
  EXPECT_EQ(insideClicks, 1);
}

// A group that is switched off does nothing, at the canvas's root as anywhere below it.
TEST_F(TouchTest, ASwitchedOffAlphaGroupOnTheCanvasHidesNothing) {
  NewBox(root, kWhite, Anchors::Stretch());
  NewLabel(root, "Hello", Anchors::Center(), {400, 100});
  const Ref<AlphaGroup> group = root->Add<AlphaGroup>();
  group->alpha = 0;
  // With alpha 0 the group would hide the whole canvas if it still counted, so the full alpha
  // below shows that it is ignored.
  group->SetEnabled(false);
  DrawList list;
  canvas->DrawTree(list);
  ASSERT_FALSE(list.Vertices().empty());
  EXPECT_FLOAT_EQ(list.Vertices().front().color.a, 1);
  EXPECT_EQ(UI::Inspect().size(), 1U);
}

TEST_F(TouchTest, PointerEventsReachTheNearestHandlerAbove) {
  const Ref<Node> panel = PanelAt(root, {0, 0}, {500, 500});
  const Ref<PointerEvents> events = panel->Add<PointerEvents>();
  // The box is what the raycast hits, and it has no handler of its own, so the events have to
  // climb to the panel.
  NewBox(panel, kWhite, Anchors::Stretch());
  std::vector<std::string> seen;
  events->onPress.Add(events, [&seen](const PointerEvent&) { seen.push_back("press"); });
  events->onClick.Add(events, [&seen](const PointerEvent&) { seen.push_back("click"); });
  events->onRelease.Add(events, [&seen](const PointerEvent&) { seen.push_back("release"); });
  events->onDragBegin.Add(events, [&seen](const PointerEvent&) { seen.push_back("drag begin"); });
  events->onDrag.Add(events, [&seen](const PointerEvent&) { seen.push_back("drag"); });
  events->onDragEnd.Add(
      events, [&seen](const PointerEvent& event) { seen.push_back(fmt::format("drag end at {}", event.position.x)); });
  Tap({100, 100});
  // The release is reported before the click, so a handler for the click runs after the press has
  // ended.
  EXPECT_THAT(seen, testing::ElementsAre("press", "release", "click"));
  seen.clear();
  Swipe({100, 100}, {300, 100}, 4);
  // The four moves give one beginning and three drags. The drag ends before the release, and no
  // click follows.
  EXPECT_THAT(seen, testing::ElementsAre("press", "drag begin", "drag", "drag", "drag", "drag end at 300", "release"));
}

TEST_F(TouchTest, APlainNodeBetweenInterfaceNodesOnlyGroupsThem) {
  const Ref<Node> group = NewNode("Group", root);
  // The group has no rectangle to anchor to, so the box's bottom left anchor is taken from the
  // canvas and the box lands at (300, 300).
  const Ref<Image> box = NewBox(group, kWhite, Anchors::BottomLeft(), {100, 100}, {300, 300});
  EXPECT_EQ(UI::Raycast({350, 350}), box->node);
  DrawList list;
  canvas->DrawTree(list);
  ASSERT_EQ(list.Vertices().size(), 4U);
  EXPECT_EQ(list.Vertices()[0].position, Vec3(300, 300, 0));
}

TEST_F(TouchTest, ComponentsAddedOrRemovedLaterCountAtOnce) {
  const Ref<Image> box = NewBox(root, kWhite, Anchors::Center(), {100, 100});
  DrawList list;
  // The tree is drawn and hit once before it changes, so anything remembered from this pass would
  // spoil the checks below.
  canvas->DrawTree(list);
  EXPECT_EQ(UI::Raycast({540, 960}), box->node);

  const Ref<AlphaGroup> group = box->node->Add<AlphaGroup>();
  group->alpha = 0.25F;
  group->blocksRaycasts = false;
  // The list is reused, so it is emptied to count the vertices of one draw only.
  list.Clear();
  canvas->DrawTree(list);
  ASSERT_EQ(list.Vertices().size(), 4U);
  EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.25F);
  EXPECT_EQ(UI::Raycast({540, 960}), Ref<Node>());

  // Kept apart because the box is removed below, and its node is still needed after that.
  const Ref<Node> node = box->node;
  RemoveComponentNow(group);
  RemoveComponentNow(box);
  list.Clear();
  canvas->DrawTree(list);
  EXPECT_TRUE(list.Vertices().empty());
  EXPECT_EQ(UI::Raycast({540, 960}), Ref<Node>());
  // A button takes touches over its node's rectangle even with no picture there.
  node->Add<Button>();
  EXPECT_EQ(UI::Raycast({540, 960}), node);
}

// Hears of touches on its node as press feedback does.
class TouchListener final : public Component {
 public:
  int downs = 0;
  int ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

TEST_F(TouchTest, TheComponentsOfThePressedControlsNodeHearThePressAndItsEnd) {
  int clicks = 0;
  const Ref<Button> button = CountingButton(root, {100, 100}, {200, 200}, clicks);
  const Ref<TouchListener> listener = button->node->Add<TouchListener>();
  // A picture inside the button passes its touches up to it; the picture's own components hear nothing.
  const Ref<Image> picture = NewBox(button->node, kWhite, Anchors::Stretch());
  // Sits on the node the raycast really hits, to show that only the control's node is told.
  const Ref<TouchListener> inside = picture->node->Add<TouchListener>();
  Touch(TouchPhase::Down, {150, 150});
  EXPECT_EQ(listener->downs, 1);
  EXPECT_EQ(listener->ups, 0);
  Touch(TouchPhase::Up, {150, 150});
  EXPECT_EQ(listener->ups, 1);
  EXPECT_EQ(clicks, 1);
  // The counters only ever go up, so a sum of 0 means that neither call came.
  EXPECT_EQ(inside->downs + inside->ups, 0);

  // A press that becomes a list's drag ends for the row too.
  const Ref<ScrollView> list = NewScrollView(root, Anchors::BottomLeft(), {500, 600}, true);
  RectOf(list->node)->SetPivot({0, 0});
  list->content->node->Add<Column>()->fitsContent = true;
  for (int i = 0; i < 20; ++i) NewButton(list->content->node, "Row", Anchors::Center(), {500, 100});
  // The first row lies at the top of the list, from 500 to 600 on the screen, where the swipe
  // below starts.
  const Ref<TouchListener> row = list->content->node->Child(0)->Add<TouchListener>();
  Step();
  Swipe({250, 550}, {250, 300}, 3);
  EXPECT_EQ(row->downs, 1);
  // Exactly one end: the drag ends the press, and lifting the finger afterwards must not report it
  // again.
  EXPECT_EQ(row->ups, 1);
  // This counter belongs to the first button, which the list now covers, so it has not moved.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace popcomb
