// Scroll views and pagers under swipes, flings and the wheel.
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class ScrollTest : public UITest {
 protected:
  // A list 600 high of `rows` rows 100 high, at the bottom left of the screen, 500 wide.
  Ref<ScrollView> NewList(Ref<Node> parent, int rows, int* clicks = nullptr) {
    const Ref<ScrollView> list = NewScrollView(parent, Anchors::BottomLeft(), {500, 600}, true);
    RectOf(list->node)->SetPivot({0, 0});
    const Ref<Column> column = list->content->node->Add<Column>();
    column->fitsContent = true;
    column->stretchesChildren = true;
    for (int i = 0; i < rows; ++i) {
      const Ref<Button> row = NewButton(list->content->node, fmt::format("Row {}", i), Anchors::Center(), {0, 100});
      if (clicks) row->onClick.Add(row, [clicks] { ++*clicks; });
    }
    return list;
  }

  // How far the list has scrolled down from its top.
  static float Scrolled(const ScrollView& list) { return list.content->AnchoredPosition().y; }
};

TEST_F(ScrollTest, AFlingCoastsToAStopAndSpringsBackInsideTheEnds) {
  int clicks = 0;
  const Ref<ScrollView> list = NewList(root, 20, &clicks);
  Step();
  EXPECT_EQ(list->content->Size(), Vec2(500, 2000));
  // A quick swipe up: the list follows, then coasts on after the finger lifts.
  Swipe({250, 100}, {250, 400}, 3);
  EXPECT_EQ(clicks, 0);
  const float released = Scrolled(*list);
  EXPECT_GT(released, 250);
  EXPECT_GT(list->Velocity().y, 0);
  StepSeconds(0.2);
  EXPECT_GT(Scrolled(*list), released);
  StepSeconds(5);
  EXPECT_FALSE(list->IsMoving());
  EXPECT_LE(Scrolled(*list), 1400);

  // A hard fling towards the end overshoots and settles exactly on it.
  for (int i = 0; i < 3; ++i) Swipe({250, 50}, {250, 590}, 2);
  StepSeconds(5);
  EXPECT_FALSE(list->IsMoving());
  EXPECT_FLOAT_EQ(Scrolled(*list), 1400);
  EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);

  // Dragged past the top it stretches less than the finger moves, and comes back to 0.
  list->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(Scrolled(*list), 0);
  Touch(TouchPhase::Down, {250, 500});
  Touch(TouchPhase::Move, {250, 300});
  Touch(TouchPhase::Move, {250, 100});
  EXPECT_LT(Scrolled(*list), 0);
  EXPECT_GT(Scrolled(*list), -400);
  Touch(TouchPhase::Up, {250, 100});
  StepSeconds(2);
  EXPECT_NEAR(Scrolled(*list), 0, 1e-3);
}

TEST_F(ScrollTest, TheWheelScrollsTheListUnderTheTouchWithinItsEnds) {
  const Ref<ScrollView> list = NewList(root, 10);
  Step();
  Input::PushTouch(TouchPhase::Move, Screen::ToWindow({250, 300}));
  Input::PushWheel(-2);
  Step();
  EXPECT_FLOAT_EQ(Scrolled(*list), 2 * list->wheelStep);
  Input::PushWheel(5);
  Step();
  EXPECT_FLOAT_EQ(Scrolled(*list), 0);
  Input::PushWheel(-50);
  Step();
  EXPECT_FLOAT_EQ(Scrolled(*list), 400);
}

TEST_F(ScrollTest, ATapOnARowStillClicks) {
  int clicks = 0;
  NewList(root, 10, &clicks);
  Tap({250, 550});
  EXPECT_EQ(clicks, 1);
}

class PagerTest : public ScrollTest {
 protected:
  PagerTest() {
    pager = NewPager(root, Anchors::Stretch());
    for (int i = 0; i < 3; ++i)
      pages.push_back(NewPanel(pager->content->node, Anchors::Stretch(), {}, {}, fmt::format("Page {}", i)));
    list = NewList(pages[1], 20, &clicks);
    pager->SetPage(1, false);
    pager->onPageChanged.Add(pager, [this](int page) { changes.push_back(page); });
    Step();
  }

  Ref<Pager> pager;
  std::vector<Ref<Node>> pages;
  Ref<ScrollView> list;
  int clicks = 0;
  std::vector<int> changes;
};

TEST_F(PagerTest, PagesLieSideBySideTheWidthOfTheView) {
  EXPECT_EQ(pager->PageCount(), 3);
  EXPECT_EQ(RectOf(pages[1])->ScreenRect(), (Rect{{0, 0}, {1080, 1920}}));
  EXPECT_EQ(RectOf(pages[2])->ScreenRect(), (Rect{{1080, 0}, {2160, 1920}}));
  pager->SetPage(2);
  StepSeconds(1);
  EXPECT_TRUE(pager->IsSettled());
  EXPECT_EQ(RectOf(pages[2])->ScreenRect(), (Rect{{0, 0}, {1080, 1920}}));
  EXPECT_THAT(changes, testing::ElementsAre(2));
  // Only what lies in the view takes touches.
  EXPECT_EQ(UI::PressTarget({250, 300}), Ref<Node>());
}

TEST_F(PagerTest, ASidewaysSwipeThatBeginsOnANestedListTurnsThePage) {
  Swipe({250, 300}, {-300, 320}, 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(Scrolled(*list), 0, 1e-3);
  EXPECT_EQ(pager->Page(), 2);
  StepSeconds(1);
  EXPECT_TRUE(pager->IsSettled());
  EXPECT_FLOAT_EQ(pager->content->AnchoredPosition().x, -2160);
  EXPECT_THAT(changes, testing::ElementsAre(2));

  // Past the last page it gives a little and comes back.
  Swipe({900, 900}, {100, 900}, 6);
  StepSeconds(1);
  EXPECT_EQ(pager->Page(), 2);
  EXPECT_FLOAT_EQ(pager->content->AnchoredPosition().x, -2160);
}

TEST_F(PagerTest, AVerticalSwipeStaysWithTheListAndAShortSidewaysOneSnapsBack) {
  Swipe({250, 100}, {260, 400}, 6);
  EXPECT_EQ(pager->Page(), 1);
  StepSeconds(3);
  EXPECT_GT(Scrolled(*list), 250);
  EXPECT_FLOAT_EQ(pager->content->AnchoredPosition().x, -1080);

  // Slowly, less than half a page: it stays.
  Touch(TouchPhase::Down, {600, 1200});
  for (int i = 1; i <= 30; ++i) Touch(TouchPhase::Move, {600 - 10.0F * i, 1200});
  Touch(TouchPhase::Up, {300, 1200});
  StepSeconds(1);
  EXPECT_EQ(pager->Page(), 1);
  EXPECT_FLOAT_EQ(pager->content->AnchoredPosition().x, -1080);
  EXPECT_TRUE(changes.empty());

  // A frozen pager takes no swipes.
  pager->isDraggable = false;
  Swipe({900, 1200}, {100, 1200}, 4);
  StepSeconds(1);
  EXPECT_EQ(pager->Page(), 1);
}

}  // namespace
}  // namespace popcomb
