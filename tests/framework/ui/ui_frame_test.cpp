// The frame's layers: opening and closing by class, the blocker under the top popup, the back key, touch
// blocking during transitions, and the errors of wrong calls.
#include <stdexcept>

#include "engine/ui/ui.h"
#include "tests/framework/ui/ui_test_screens.h"

namespace popcomb::Ombrelix {
namespace {

// Builds a frame with one panel layer and one popup layer for each fixture test, then drives it
// with Open, Close, touches and the back key, and checks screen states, the blocker's place and
// the logged errors. A screen without a transition finishes opening or closing inside the call;
// tests that need to stop midway put a ManualTransition on the screen before the call and end it
// with Finish. The settings test at the end uses no fixture and makes its own engine and frames.
class UIFrameTest : public UIFrameTestBase {
 protected:
  UIFrameTest() {
    UISettings settings;
    // The panel allows the back key on purpose: when it stays open after a press, the layer's type
    // is the reason and not a missing flag.
    settings.layers.Add({"Panels", LayerType::Panel})
        .Screens.Add({.Template = TestScreenTemplate<PanelScreen>(), .CloseWithEscape = true});
    LayerInfo& popups = settings.layers.Add({"Popups", LayerType::Popup});
    for (const ScreenTemplate& screen :
         {TestScreenTemplate<PopupA>(), TestScreenTemplate<PopupB>(), TestScreenTemplate<PopupC>()}) {
      popups.Screens.Add({.Template = screen, .CloseWithEscape = true, .CloseWithBgClick = true});
    }
    // Neither close flag is given, so this popup relies on the defaults to refuse both the back
    // key and a touch on the blocker.
    popups.Screens.Add({TestScreenTemplate<StubbornPopup>()});
    popups.Screens.Add({.Template = TestScreenTemplate<OnDemandPopup>(),
                        .LoadOnDemand = true,
                        .DestroyOnClose = true,
                        .CloseWithEscape = true});
    popups.Screens.Add({TestScreenTemplate<CountScreen>()});
    // The settings are moved away here, so the popups reference must not be used after this line.
    Build(std::move(settings));
    layer = frame->GetLayer("Popups");
    blocker = layer->GetBackgroundBlocker()->node;
  }

  // The blocker sits right below this screen.
  void ExpectBlockerBelow(Ref<UIScreenBase> screen) const {
    EXPECT_TRUE(blocker->IsActive());
    // The two must be direct neighbours: with the blocker at index 1 the screen has to be at 2,
    // and nothing may lie between them.
    EXPECT_EQ(blocker->SiblingIndex() + 1, screen->node->SiblingIndex());
    EXPECT_EQ(layer->GetTopVisibleScreen(), screen);
  }

  Ref<UILayer> layer;
  Ref<Node> blocker;
};

TEST_F(UIFrameTest, TheBackKeyClosesTheTopPopupAndLeavesTheBlockerBelowTheNextOne) {
  frame->Open<PopupA>();
  frame->Open<PopupB>();
  ExpectBlockerBelow(frame->GetScreen<PopupB>());
  PressBack();
  EXPECT_FALSE(frame->IsVisible<PopupB>());
  ExpectBlockerBelow(frame->GetScreen<PopupA>());
  PressBack();
  EXPECT_FALSE(frame->IsVisible<PopupA>());
  EXPECT_FALSE(blocker->IsActiveSelf());
}

TEST_F(UIFrameTest, TheOpenScreensAreNamedLayerByLayerAsTheyAreDrawn) {
  EXPECT_TRUE(frame->OpenScreenNames().empty());
  frame->Open<PopupC>();
  frame->Open<PopupA>();
  // Opened last but named first, because the Panels layer was added before Popups. Within a layer
  // the order of opening counts, so C comes before A although the settings list A first.
  frame->Open<PanelScreen>();
  EXPECT_THAT(frame->OpenScreenNames(), testing::ElementsAre("PanelScreen", "PopupC", "PopupA"));
  frame->Close<PopupC>();
  EXPECT_THAT(frame->OpenScreenNames(), testing::ElementsAre("PanelScreen", "PopupA"));
}

TEST_F(UIFrameTest, LivingFramesAreTheOnesMadeAndNotYetDestroyed) {
  EXPECT_THAT(UIFrame::Living(), testing::ElementsAre(frame));
  // This frame is never initialised and still counts: a frame is living from BuildUIFrame on.
  const Ref<UIFrame> second = UISettings().BuildUIFrame();
  EXPECT_THAT(UIFrame::Living(), testing::ElementsAre(frame, second));
  DestroyNow(frame->node);
  EXPECT_THAT(UIFrame::Living(), testing::ElementsAre(second));
}

TEST_F(UIFrameTest, ClosingTheMiddleOfThreePopupsKeepsTheBlockerRightBelowTheTopOne) {
  frame->Open<PopupA>();
  frame->Open<PopupB>();
  frame->Open<PopupC>();
  frame->Close<PopupB>();
  ExpectBlockerBelow(frame->GetScreen<PopupC>());
  // A has to stay under the blocker while C is open, or two popups would take touches at once.
  EXPECT_LT(frame->GetScreen<PopupA>()->node->SiblingIndex(), blocker->SiblingIndex());

  // With the top one gone the bottom one is dimmed no more, and a touch beside it lands on the blocker.
  frame->Close<PopupC>();
  ExpectBlockerBelow(frame->GetScreen<PopupA>());
  Step();
  // With its centre at (540, 960), the 600 by 600 window spans x 240 to 840 and y 660 to 1260, so
  // (100, 100) misses the popup.
  EXPECT_EQ(UI::Raycast({100, 100}), blocker);
  EXPECT_TRUE(UI::Raycast({540, 960})->IsWithin(frame->GetScreen<PopupA>()->node));
}

TEST_F(UIFrameTest, ATouchOnTheBlockerClosesTheTopPopupThatAllowsIt) {
  frame->Open<StubbornPopup>();
  Tap({100, 100});
  EXPECT_TRUE(frame->IsVisible<StubbornPopup>());
  frame->Open<PopupA>();
  Tap({100, 100});
  EXPECT_FALSE(frame->IsVisible<PopupA>());
  EXPECT_TRUE(frame->IsVisible<StubbornPopup>());
  // One tap closes one popup, and the blocker moves back below the stubborn one even though
  // touching it there closes nothing.
  ExpectBlockerBelow(frame->GetScreen<StubbornPopup>());
}

TEST_F(UIFrameTest, TheBackKeyStopsAtATopPopupThatRefusesItAndNeverClosesPanels) {
  frame->Open<PanelScreen>();
  PressBack();
  EXPECT_TRUE(frame->IsVisible<PanelScreen>());
  frame->Open<PopupA>();
  frame->Open<StubbornPopup>();
  // A would accept the key but is not on top; the press ends at the stubborn popup instead of
  // being passed down.
  PressBack();
  EXPECT_TRUE(frame->IsVisible<StubbornPopup>());
  EXPECT_TRUE(frame->IsVisible<PopupA>());
  EXPECT_TRUE(frame->IsVisible<PanelScreen>());
}

TEST_F(UIFrameTest, TouchesAndTheBackKeyWaitForEveryRunningTransition) {
  const Ref<PopupA> a = frame->GetScreen<PopupA>();
  const Ref<PopupB> b = frame->GetScreen<PopupB>();
  const Ref<ManualTransition> slowA = a->node->Add<ManualTransition>();
  const Ref<ManualTransition> slowB = b->node->Add<ManualTransition>();
  // The transitions have to be in place before Open, which would otherwise reach Opened within the
  // call.
  a->animIn = slowA;
  b->animIn = slowB;
  frame->Open<PopupA>();
  frame->Open<PopupB>();
  // Each running transition holds a block of its own: two are held here, A's Finish leaves one,
  // and B's Finish releases the last.
  EXPECT_FALSE(frame->IsInteractable());
  PressBack();
  EXPECT_EQ(b->GetState(), ScreenState::Opening);
  slowA->Finish();
  EXPECT_FALSE(frame->IsInteractable());  // B still holds its block.
  slowB->Finish();
  EXPECT_TRUE(frame->IsInteractable());
  PressBack();
  EXPECT_FALSE(frame->IsVisible<PopupB>());
}

TEST_F(UIFrameTest, AScreenWithoutTransitionsRunsItsWholeOpeningInsideTheCall) {
  std::vector<std::string> order;
  // The listener notes the state it sees at the moment of the event, which shows whether the
  // screen is already Opened when others hear of it.
  frame->OnScreenOpened.Add(frame, [&order](Ref<UIScreenBase> screen) {
    order.push_back(screen->GetState() == ScreenState::Opened ? "event after state" : "event before state");
  });
  const Ref<PopupA> a = frame->GetScreen<PopupA>();
  frame->Open<PopupA>();
  EXPECT_EQ(a->GetState(), ScreenState::Opened);
  EXPECT_TRUE(a->node->IsActive());
  EXPECT_EQ(a->calls, (std::vector<std::string>{"created", "opening", "opened"}));
  EXPECT_EQ(order, std::vector<std::string>{"event after state"});
  frame->Close<PopupA>();
  EXPECT_EQ(a->GetState(), ScreenState::Closed);
  EXPECT_FALSE(a->node->IsActiveSelf());
  EXPECT_EQ(a->calls.back(), "closed");
}

TEST_F(UIFrameTest, WrongCallsAreLoggedAndChangeNothing) {
  const Ref<PopupA> a = frame->GetScreen<PopupA>();
  frame->Open<PopupA>();
  frame->Open<PopupA>();
  // Expects exactly one error, from the second Open. TakeErrors also empties the log, so the later
  // check sees just the error of its own step.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                    "Screen is not in 'Closed' state, can not open: popcomb::Ombrelix::PopupA")));
  EXPECT_EQ(a->GetState(), ScreenState::Opened);
  // The refused opening must not keep a touch block, or the frame would stay deaf to touches.
  EXPECT_TRUE(frame->IsInteractable());

  // A close asked for by the screen itself while it opens.
  frame->Close<PopupA>();
  const Ref<ManualTransition> slow = a->node->Add<ManualTransition>();
  a->animIn = slow;
  frame->Open<PopupA>();
  a->CloseYourself();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Screen is not in 'Opened' state")));
  slow->Finish();
  // The refused close is not kept for later: once the opening ends the screen is Opened, and it
  // takes a new request to close it.
  EXPECT_EQ(a->GetState(), ScreenState::Opened);
  a->CloseYourself();
  EXPECT_EQ(a->GetState(), ScreenState::Closed);
}

// A close button whose own fade ends after the back key closed the screen, or a video that ends after it went: the
// screen is on its way out or gone already, and there is nothing to report.
TEST_F(UIFrameTest, AScreenThatAsksToCloseOnceItIsLeavingOrGoneIsLeftAlone) {
  const Ref<PopupA> a = frame->GetScreen<PopupA>();
  const Ref<ManualTransition> slow = a->node->Add<ManualTransition>();
  a->animOut = slow;
  frame->Open<PopupA>();
  frame->Close<PopupA>();
  ASSERT_EQ(a->GetState(), ScreenState::Closing);
  // UI_Close logs an error while the screen is Opening but keeps silent when it is Closing or
  // Closed. The frame's own Close is stricter and logs an error for a screen that is already
  // closing.
  a->CloseYourself();
  slow->Finish();
  EXPECT_EQ(a->GetState(), ScreenState::Closed);
  a->CloseYourself();
  EXPECT_EQ(a->GetState(), ScreenState::Closed);
  EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(UIFrameTest, AScreenThatLoadsOnDemandComesAndGoesWithItsOpenings) {
  EXPECT_FALSE(frame->GetScreen<OnDemandPopup>());
  frame->Open<OnDemandPopup>();
  const Ref<OnDemandPopup> first = frame->GetScreen<OnDemandPopup>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->node->Name(), "OnDemandPopup");

  // Closing again while the first close runs, then after it has ended.
  const Ref<ManualTransition> slow = first->node->Add<ManualTransition>();
  first->animOut = slow;
  frame->Close<OnDemandPopup>();
  // The repeated call logs an error and leaves the running close as it is, so a single Finish ends
  // it.
  frame->Close<OnDemandPopup>();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Screen is not in 'Opened' state")));
  slow->Finish();
  EXPECT_FALSE(frame->GetScreen<OnDemandPopup>());
  frame->Close<OnDemandPopup>();
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Screen is not instantiated, can not close: ")));
  // The frame forgets the screen as soon as the close ends, but the object itself is checked only
  // after a step, when the old Ref has turned false.
  Step();
  EXPECT_FALSE(first);

  frame->Open<OnDemandPopup>();
  EXPECT_TRUE(frame->IsVisible<OnDemandPopup>());
  EXPECT_NE(frame->GetScreen<OnDemandPopup>(), first);
}

TEST_F(UIFrameTest, PropertiesOfTheWrongTypeGiveTheTouchesBackAndDimNothing) {
  const Ref<CountScreen> screen = frame->GetScreen<CountScreen>();
  // Both property types share the base IScreenProperties, so this compiles and the mismatch shows
  // only at run time.
  frame->Open<CountScreen>(std::make_shared<OtherProps>());
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                    "Properties passed have wrong type! (popcomb::Ombrelix::OtherProps "
                                    "instead of popcomb::Ombrelix::CountProps)")));
  EXPECT_EQ(screen->GetState(), ScreenState::Closed);
  EXPECT_TRUE(frame->IsInteractable());
  EXPECT_FALSE(blocker->IsActiveSelf());

  // An opening without properties keeps the last ones given.
  frame->Open<CountScreen>(std::make_shared<CountProps>(7));
  frame->Close<CountScreen>();
  frame->Open<CountScreen>();
  // CountScreen is not destroyed on closing, so the same instance still holds the 7 from the
  // opening before.
  ASSERT_TRUE(screen->Properties);
  EXPECT_EQ(screen->Properties->count, 7);
}

TEST_F(UIFrameTest, AClassThatNoLayerListsThrowsOnEveryCallButTheSearch) {
  // TestScreen is the base of the listed popups, yet it is not found: the lookup goes by the exact
  // class.
  EXPECT_THROW(frame->Open<TestScreen>(), std::out_of_range);
  EXPECT_THROW(frame->Close<TestScreen>(), std::out_of_range);
  EXPECT_THROW((void)frame->IsVisible<TestScreen>(), std::out_of_range);
  EXPECT_THROW((void)frame->GetLayer("Nowhere"), std::out_of_range);
  EXPECT_FALSE(frame->FindScreen<TestScreen>());
  EXPECT_EQ(frame->FindScreen<PopupA>(), frame->GetScreen<PopupA>());

  UISettings settings;
  settings.layers.Add({"Popups", LayerType::Popup}).Screens.Add({TestScreenTemplate<PopupA>()});
  const Ref<UIFrame> fresh = settings.BuildUIFrame();
  EXPECT_THROW((void)fresh->GetScreen<PopupA>(), std::out_of_range);  // Before Initialize.
  fresh->Initialize();
  EXPECT_TRUE(fresh->GetScreen<PopupA>());
}

TEST(UISettingsTest, AClassListedTwiceIsClearedAfterItsFirstEntryAndFailsTheFrameOtherwise) {
  UISettings settings;
  settings.layers.Add({"One", LayerType::Panel})
      .Screens.Add({.Template = TestScreenTemplate<PopupA>(), .CloseWithEscape = true});
  settings.layers.Add({"Two", LayerType::Popup})
      .Screens.Add({.Template = TestScreenTemplate<PopupA>(), .CloseWithEscape = true});
  // Validates a copy, so the original keeps its duplicate for the frame that has to throw below.
  UISettings validated = settings;
  validated.Validate();
  EXPECT_FALSE(validated.layers[0].Screens[0].Template.IsEmpty());
  EXPECT_TRUE(validated.layers[1].Screens[0].Template.IsEmpty());
  // The whole second entry is reset, flags included, and not just its template.
  EXPECT_FALSE(validated.layers[1].Screens[0].CloseWithEscape);

  // Declared before the frames, so it exists when they are built and is destroyed after the Refs
  // to them.
  const Engine engine;
  const Ref<UIFrame> frame = settings.BuildUIFrame();
  EXPECT_THROW(frame->Initialize(), std::invalid_argument);
  const Ref<UIFrame> mended = validated.BuildUIFrame();
  mended->Initialize();
  EXPECT_EQ(mended->GetLayer<PopupA>(), mended->GetLayer("One"));
}

}  // namespace
}  // namespace popcomb::Ombrelix
