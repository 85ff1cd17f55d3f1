// The nav bar over five small tab pages: which button it starts on, taps and swipes, the settings button with
// two stacked popups, and what its buttons do when the language changes.
#include <string>

#include "engine/ui/transitions.h"
#include "framework/ui/nav_bar_view.h"
#include "framework/ui/screen_transitions.h"
#include "tests/framework/ui/ui_test_screens.h"

namespace popcomb::Ombrelix {

// Records what the bar passes to a page at initialisation: the button it belongs to and how often
// it was called.
class NavTestTab : public NavBarScreen {
 public:
  Ref<NavButton> button;
  int inits = 0;
  void OnScreenInit(Ref<UIFrame> /*frame*/, Ref<NavButton> owner) override {
    button = owner;
    ++inits;
  }
};
// Each tab needs a class of its own, because the frame looks screens up by class and a button's
// ScreenID is the type of its page.
class NavTestShopTab final : public NavTestTab {};
class NavTestEventsTab final : public NavTestTab {};
class NavTestHomeTab final : public NavTestTab {};
class NavTestRankTab final : public NavTestTab {};
class NavTestTeamTab final : public NavTestTab {};
class NavTestSettingsPopup final : public UIScreen<> {};
class NavTestLanguagePopup final : public UIScreen<> {};

namespace {

// Says each id in the language of the moment, and counts how often it is asked.
class TestLocalization final : public Entity, public ILocalizationService {
 public:
  void Init() override { ++inits; }
  // Puts the language in front of the id, so Home reads EN:Home and then FR:Home, and a label
  // shows which language it was last written in.
  std::string Localize(std::string_view id) override {
    ++lookups;
    return language + ":" + std::string(id);
  }
  // Only raises the event. Set language first, or the buttons will ask again and get the old text.
  void ChangeLanguage() override { OnLanguageChange(); }

  std::string language = "EN";
  int inits = 0;
  int lookups = 0;
};

// Builds a page that fills its parent: stretched anchors with a size delta of 0 leave no margin on
// either axis.
template <class T>
ScreenTemplate TabTemplate() {
  return ScreenTemplate::Of<T>([](Ref<Node> root) {
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    NewBox(root, kWhite, Anchors::Stretch());
    root->Add<T>();
  });
}

// A popup that springs in and out, as the game's do.
template <class T>
ScreenTemplate SpringingPopup() {
  return ScreenTemplate::Of<T>([](Ref<Node> root) {
    root->GetOrAdd<RectTransform>()->SetSizeDelta({700, 700});
    NewBox(root, kWhite, Anchors::Stretch());
    const Ref<T> screen = root->Add<T>();
    screen->animIn = root->Add<TransitionWithAnimator>();
    // A second transition on the same node. It needs its own StateName, while the one for opening
    // keeps the default.
    const Ref<TransitionWithAnimator> out = root->Add<TransitionWithAnimator>();
    out->StateName = TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

class NavBarTest : public UIFrameTestBase {
 protected:
  NavBarTest() {
    UISettings settings;
    LayerInfo& tabs = settings.layers.Add({"NavScreens", LayerType::Panel});
    // The order of these five sets the button indices: Shop 0, Events 1, Home 2, Rank 3 and Team
    // 4. The settings button follows as 5 and has no page.
    tabs.Screens.Add({.Template = TabTemplate<NavTestShopTab>()});
    tabs.Screens.Add({.Template = TabTemplate<NavTestEventsTab>()});
    tabs.Screens.Add({.Template = TabTemplate<NavTestHomeTab>()});
    tabs.Screens.Add({.Template = TabTemplate<NavTestRankTab>()});
    tabs.Screens.Add({.Template = TabTemplate<NavTestTeamTab>()});
    // The name given here must be that of the layer holding the pages.
    settings.layers.Add({"Bar", LayerType::Panel}).Screens.Add({.Template = NavBarTemplate("NavScreens")});
    LayerInfo& popups = settings.layers.Add({"Popups", LayerType::Popup});
    popups.Screens.Add({.Template = SpringingPopup<NavTestSettingsPopup>(), .CloseWithEscape = true});
    popups.Screens.Add({.Template = SpringingPopup<NavTestLanguagePopup>(), .CloseWithEscape = true});
    Build(std::move(settings));
    localization = std::make_unique<TestLocalization>();
    // The bar exists once the frame is built, before it is opened, so tests can add hooks and set
    // flags ahead of OpenBar.
    bar = frame->GetScreen<NavBar>();
  }

  // The props get a plain reference to the localization. The fixture keeps ownership, so it can
  // outlive the bar.
  void OpenBar(int preSelectIndex = 0) {
    frame->Open<NavBar>(
        std::make_shared<NavBarProps>(frame, Ref<TestLocalization>(localization.get()), preSelectIndex));
  }
  Ref<NavButton> ButtonAt(int index) const { return bar->Buttons().at(static_cast<size_t>(index)); }
  void TapButton(int index) { Tap(CentreOf(ButtonAt(index)->node)); }
  // Gives -1 when no button is selected. If several are, it records a failure, carries on and
  // returns the last of them.
  int SelectedButton() const {
    int selected = -1;
    for (size_t i = 0; i < bar->Buttons().size(); ++i) {
      if (bar->Buttons()[i]->IsSelected()) {
        EXPECT_EQ(selected, -1) << "two buttons are selected";
        selected = static_cast<int>(i);
      }
    }
    return selected;
  }
  std::vector<float> Widths() const {
    std::vector<float> widths;
    for (const Ref<NavButton> button : bar->Buttons()) widths.push_back(RectOf(button->node)->SizeDelta().x);
    return widths;
  }

  std::unique_ptr<TestLocalization> localization;
  Ref<NavBar> bar;
};

TEST_F(NavBarTest, OpeningMakesAButtonPerPageAndStartsOnTheHomeTab) {
  std::vector<std::string> order;
  // Both hooks go in before the bar opens, since the pages are placed and the start is announced
  // during opening.
  bar->OnPagePlaced.Add(frame, [&order](Ref<NavBarScreen> page) { order.push_back(page->node->Name()); });
  bar->OnStartHook.Add(frame, [&order] { order.push_back("start"); });
  // Asking for 0 does not select Shop: the bar still starts on Home, index 2.
  OpenBar(0);
  EXPECT_EQ(bar->Buttons().size(), 6U);
  EXPECT_EQ(SelectedButton(), 2);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), NavBar::kStartPage);
  EXPECT_EQ(order, (std::vector<std::string>{"NavTestShopTab", "NavTestEventsTab", "NavTestHomeTab", "NavTestRankTab",
                                             "NavTestTeamTab", "start"}));
  EXPECT_EQ(localization->inits, 1);

  // Each page knows its button, and the pages stay Closed while they are shown.
  const Ref<NavTestRankTab> rank = frame->GetScreen<NavTestRankTab>();
  EXPECT_EQ(rank->inits, 1);
  EXPECT_EQ(rank->button, ButtonAt(3));
  EXPECT_EQ(ButtonAt(3)->ScreenID(), std::type_index(typeid(NavTestRankTab)));
  // The settings button has no page, which shows as the type void.
  EXPECT_EQ(ButtonAt(5)->ScreenID(), std::type_index(typeid(void)));
  EXPECT_EQ(rank->GetState(), ScreenState::Closed);
  EXPECT_TRUE(rank->node->IsActive());
  EXPECT_EQ(ButtonAt(2)->_label->text, "EN:Home");
  EXPECT_EQ(ButtonAt(2)->node->Name(), "Home");
  EXPECT_TRUE(ButtonAt(2)->_label->node->IsActiveSelf());
  EXPECT_FALSE(ButtonAt(1)->_label->node->IsActiveSelf());

  // Gives the widths time to settle. The selected button ends at 280 and the other five at 160,
  // together 1080.
  StepSeconds(0.5);
  EXPECT_EQ(SelectedButton(), 2);
  EXPECT_EQ(Widths(), (std::vector<float>{160, 160, 280, 160, 160, 160}));
}

TEST_F(NavBarTest, AnIndexOutsideTheButtonsSelectsTheMiddleOne) {
  // Of the six buttons, 0 to 5, this selects 3, which is Rank and not the home tab.
  OpenBar(-1);
  EXPECT_EQ(SelectedButton(), 3);
}

TEST_F(NavBarTest, SettingsAndTwoPopupsThenQuickTapsEndWhereTheyBegan) {
  // The bar only reports the tap on settings; opening the popup is left to whoever listens.
  bar->OnSettingsClicked.Add(frame, [this] { frame->Open<NavTestSettingsPopup>(); });
  OpenBar();
  StepSeconds(0.5);
  const std::vector<float> widthsBefore = Widths();
  const Ref<Node> blocker = frame->GetLayer("Popups")->GetBackgroundBlocker()->node;

  // The settings button opens a popup without turning the page, so page and selection both stay at
  // 2.
  TapButton(5);
  StepSeconds(0.5);
  EXPECT_TRUE(frame->IsVisible<NavTestSettingsPopup>());
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 2);
  EXPECT_EQ(SelectedButton(), 2);

  frame->Open<NavTestLanguagePopup>();
  PressBack();  // During its spring: nothing.
  EXPECT_EQ(frame->GetScreen<NavTestLanguagePopup>()->GetState(), ScreenState::Opening);
  StepSeconds(0.5);
  // Once the spring is over, back closes the top popup alone. The blocker stays up because
  // Settings is still open beneath, and goes with the second press.
  PressBack();
  StepSeconds(0.5);
  EXPECT_FALSE(frame->IsVisible<NavTestLanguagePopup>());
  EXPECT_TRUE(frame->IsVisible<NavTestSettingsPopup>());
  EXPECT_TRUE(blocker->IsActiveSelf());
  PressBack();
  StepSeconds(0.5);
  EXPECT_FALSE(frame->IsVisible<NavTestSettingsPopup>());
  EXPECT_FALSE(blocker->IsActiveSelf());
  // With both popups closed, one more press has nothing to close and must not bring Settings back.
  PressBack();
  EXPECT_FALSE(frame->IsVisible<NavTestSettingsPopup>());

  // The taps come without waiting for a page turn to finish. Whatever they interrupt, page,
  // selection and widths must settle on the last one, 2.
  for (const int tab : {0, 4, 0, 2}) TapButton(tab);
  StepSeconds(1);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 2);
  EXPECT_EQ(SelectedButton(), 2);
  EXPECT_EQ(Widths(), widthsBefore);
}

TEST_F(NavBarTest, TapsAndSwipesTurnThePageAndTheBarFollows) {
  int ranksShown = 0;
  bar->OnRanksPageShown.Add(frame, [&ranksShown] { ++ranksShown; });
  OpenBar();
  StepSeconds(0.5);

  // A tap on the selected button does nothing.
  TapButton(2);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 2);

  // Six moves of 120 take the finger from 900 to 900 - 720 = 180, where it lifts. Swiping left
  // goes to the next page, from 2 to 3.
  Touch(TouchPhase::Down, {900, 1000});
  for (int i = 1; i <= 6; ++i) Touch(TouchPhase::Move, {900 - 120.0F * i, 1000});
  Touch(TouchPhase::Up, {180, 1000});
  StepSeconds(0.5);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 3);
  EXPECT_EQ(SelectedButton(), 3);
  EXPECT_EQ(ranksShown, 1);

  // Frozen, it swipes no more, but its buttons still turn the page.
  bar->FreezeNavBar();
  // The same swipe as before, which would now leave page 3 if the bar were not frozen.
  Touch(TouchPhase::Down, {900, 1000});
  for (int i = 1; i <= 6; ++i) Touch(TouchPhase::Move, {900 - 120.0F * i, 1000});
  Touch(TouchPhase::Up, {180, 1000});
  StepSeconds(0.5);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 3);
  bar->NavigateToScreen(0);
  StepSeconds(0.5);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 0);
  EXPECT_EQ(SelectedButton(), 0);
  // Still 1: neither the blocked swipe nor the move to page 0 shows the ranks page again.
  EXPECT_EQ(ranksShown, 1);
}

TEST_F(NavBarTest, HidingTwiceSinksTheBarOnceAndItTurnsNoPageUntilItShows) {
  OpenBar();
  // Read before hiding, as the height from which the drop is measured and to which the bar must
  // return.
  const float rest = RectOf(bar->node)->AnchoredPosition().y;
  bar->ShowHideNavbarButtons(false);
  StepSeconds(0.2);
  // On its way down, and once down, neither a press nor a call turns the page.
  TapButton(0);
  // Asked again while the bar is already sinking. It must end one kHideDrop below rest, not two.
  bar->ShowHideNavbarButtons(false);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(RectOf(bar->node)->AnchoredPosition().y, rest - NavBar::kHideDrop);
  bar->NavigateToScreen(0);
  StepSeconds(0.5);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 2);
  EXPECT_EQ(SelectedButton(), 2);

  // Showing the bar also lifts the block on navigation: the same call that did nothing while it
  // was hidden now reaches page 0.
  bar->ShowHideNavbarButtons(true);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(RectOf(bar->node)->AnchoredPosition().y, rest);
  bar->NavigateToScreen(0);
  StepSeconds(0.5);
  EXPECT_EQ(bar->H_ScrollSnap->Page(), 0);
}

TEST_F(NavBarTest, BubblesGoOnTheButtonsTheyName) {
  OpenBar();
  bar->SetNotifications(6, 1);  // Past the last button: nothing.
  bar->ShowHideEventsNotification(true);
  bar->ShowHideRanksNotification(true);
  // Events is button 1 and Ranks is button 3. The other four, settings included, must show no
  // bubble.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ButtonAt(i)->_notifications->IsActiveSelf(), i == 1 || i == 3) << i;
  EXPECT_EQ(ButtonAt(1)->_notificationsNumber->text, "!");
  bar->ShowHideEventsNotification(false);
  EXPECT_FALSE(ButtonAt(1)->_notifications->IsActiveSelf());
  // Given a number to show, the bubble reads 5, where the events bubble above reads an exclamation
  // mark.
  ButtonAt(4)->SetNotifications(5, true);
  EXPECT_EQ(ButtonAt(4)->_notificationsNumber->text, "5");
}

TEST_F(NavBarTest, TheButtonsFollowTheLanguageUntilTheirSceneGoes) {
  OpenBar();
  localization->language = "FR";
  localization->ChangeLanguage();
  EXPECT_EQ(ButtonAt(2)->_label->text, "FR:Home");

  // Destroys the bar with the frame while the localization lives on in the fixture, so a
  // subscription left behind would still be called.
  DestroyNow(frame->node);
  EXPECT_FALSE(NavBar::Instance);
  // Taken after the destruction, so that only lookups caused by the next language change could
  // raise it.
  const int lookups = localization->lookups;
  localization->ChangeLanguage();
  EXPECT_EQ(localization->lookups, lookups);
}

TEST_F(NavBarTest, WithoutTheEventsTabItsPageStaysOutOfThePager) {
  // Has to be set before opening, when the pages are placed. Without Events, 5 - 1 = 4 pages
  // remain, and the page left out is inactive.
  bar->isShowEventsTab = false;
  OpenBar();
  EXPECT_EQ(bar->H_ScrollSnap->PageCount(), 4);
  EXPECT_FALSE(frame->GetScreen<NavTestEventsTab>()->node->IsActiveSelf());
}

}  // namespace
}  // namespace popcomb::Ombrelix
