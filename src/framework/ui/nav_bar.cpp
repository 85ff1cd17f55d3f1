/*
 * Makes the buttons on the first opening, one for each screen of the tab layer and a last one for
 * settings, and sets the screens into a pager. A tap lights its button and turns the pager, while
 * OnFrame compares the pager's page with CurrentPage, so that a swipe lights the right button too.
 * Button indices and page numbers are used as the same thing, so the button data must follow the
 * order of the layer's screens.
 */
#include "framework/ui/nav_bar.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace popcomb::Ombrelix {
namespace {

constexpr std::string_view kEventsMark = "Event";

}  // namespace

void NavBar::OnWake() {
  Instance = Ref<NavBar>(this);
  // The resting height, read before any hiding has moved the bar; ShowHideNavbarButtons measures
  // both of its goals from it.
  defaultYPos = RectOf(node)->AnchoredPosition().y;
}

void NavBar::OnOpening() {
  if (!Properties) {
    // Without the frame and the localisation it has nothing to build its buttons from.
    Log::Error("The nav bar opens with its NavBarProps");
    return;
  }
  // The buttons are made once for each created bar: OnCreated clears the flag, and later openings
  // keep the buttons.
  if (!_initCalled) {
    SetUp();
    _initCalled = true;
  }
  const int count = static_cast<int>(_buttons.size());
  const int preSelect = Properties->PreSelectIndex;
  // Any index the bar has opens the home tab; the game has always started there.
  const int first = preSelect >= 0 && preSelect < count ? kStartPage : count / 2;
  // An index outside the bar gives the middle button: with six buttons, -1 gives 6 / 2 = 3. With
  // no buttons, first is 0 and nothing is pressed.
  if (first < count) OnButtonClicked(_buttons[static_cast<size_t>(first)]);
  BuildSwipeView();
}

void NavBar::SetUp() {
  _uiFrame = Properties->MainUI;
  _tabLayer = _uiFrame->GetLayer(_layerNameForNavScreens);
  if (Properties->LocService) Properties->LocService->Init();
  int index = 0;
  for (const Ref<UIScreenBase> screen : _tabLayer->GetAllScreens()) {
    const Ref<NavButton> button = MakeButton(index, screen.As<NavBarScreen>(), index);
    button->OnClicked.Add(this, [this](Ref<NavButton> clicked) { OnButtonClicked(clicked); });
    ++index;
  }
  // The settings entry is the last of _navButtons: with five tabs and six entries its index is 5.
  // The list needs an entry for each screen plus this one, as MakeButton reads it with at(), which
  // throws beyond the end.
  const int settingsIndex = static_cast<int>(_navButtons.size()) - 1;
  const Ref<NavButton> settings = MakeButton(settingsIndex, {}, settingsIndex);
  settings->OnClicked.Add(this, [this](Ref<NavButton> clicked) { OnSettingsClick(clicked); });
}

Ref<NavButton> NavBar::MakeButton(int dataIndex, Ref<NavBarScreen> screen, int index) {
  const Ref<NavButton> button = Instantiate(_navButtonTemplate, _navContainerRect->node)->Get<NavButton>();
  button->Init(_uiFrame, _navButtons.at(static_cast<size_t>(dataIndex)), _navContainerRect, Properties->LocService,
               screen, index);
  _buttons.push_back(button);
  return button;
}

void NavBar::OnButtonClicked(Ref<NavButton> button) {
  // A bar that sinks out of view takes no presses: the page it would turn to would have no bar to come back by.
  if (isHidden) return;
  // Lights the button at once, without waiting for OnFrame to see the pager's page change.
  SelectOnly(button);
  if (H_ScrollSnap) {
    H_ScrollSnap->SetPage(button->Index);
    return;
  }
  // The first selection comes before the pager exists.
  UI::Select(button->node);
}

void NavBar::SelectOnly(Ref<NavButton> selected) {
  for (const Ref<NavButton> button : _buttons) button->SetSelected(button == selected);
}

void NavBar::BuildSwipeView() {
  const Ref<Node> swipeView = Instantiate(scrollParent, _tabLayer->node);
  swipeView->SetLocalPosition({});
  H_ScrollSnap = swipeView->GetInChildren<Pager>();
  const Ref<Node> content = H_ScrollSnap->content->node;
  for (const Ref<UIScreenBase> screen : _tabLayer->GetAllScreens()) {
    if (!isShowEventsTab && screen->node->Name().find(kEventsMark) != std::string::npos) continue;
    screen->node->SetActive(true);
    screen->node->SetParentKeepingLocal(content);
    screen->node->SetLocalPosition({});
    if (const Ref<NavBarScreen> page = screen.As<NavBarScreen>()) OnPagePlaced(page);
  }
  // The listeners find the pages already in the pager, but the pager isn't yet enabled here or set
  // to its first page.
  OnStartHook();
  const Ref<RectTransform> rect = RectOf(swipeView);
  rect->SetAnchors(Anchors::Stretch());
  rect->SetAnchoredPosition(Vec2(0));
  rect->SetSizeDelta(Vec2(0));
  H_ScrollSnap->SetEnabled(true);
  // Takes over a freeze asked for before there was a pager, when FreezeNavBar could only set the
  // flag.
  H_ScrollSnap->isDraggable = !isFreezed;
  H_ScrollSnap->SetPage(kStartPage, false);
}

void NavBar::OnFrame() {
  if (!H_ScrollSnap) return;
  const int page = H_ScrollSnap->Page();
  // CurrentPage begins at 1 and the pager at page 2, so the first opening counts as a change and
  // lights the home button.
  if (page == CurrentPage) return;
  CurrentPage = page;
  for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->SetSelected(static_cast<int>(i) == page);
  if (page == kRanksPage) OnRanksPageShown();
}

// Goes through the button's own Click, so it does nothing for the selected button, and a hidden
// bar ignores it for a tab. The index must be one of the bar's, since at() throws otherwise.
void NavBar::NavigateToScreen(int index) { _buttons.at(static_cast<size_t>(index))->Click(); }

void NavBar::SetNotifications(int index, int count) {
  // Before the first opening there are no buttons, so a count set then is dropped.
  if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
  _buttons[static_cast<size_t>(index)]->SetNotifications(count, false);
}

void NavBar::ShowHideEventsNotification(bool isShow) {
  // The position in the data serves as the button's index, since both lists run in the same order.
  // Only the first matching name counts; with the default buttons that is "Events", at 1.
  for (size_t i = 0; i < _navButtons.size(); ++i) {
    if (_navButtons[i].name.find(kEventsMark) == std::string::npos) continue;
    SetNotifications(static_cast<int>(i), isShow ? 1 : 0);
    return;
  }
}

void NavBar::ShowHideRanksNotification(bool isShow) { SetNotifications(kRanksPage, isShow ? 1 : 0); }

void NavBar::ShowHideNavbarButtons(bool isShow) {
  Log::Info("ShowHideNavbarButtons {}", isShow ? "True" : "False");
  isHidden = !isShow;
  // Ends a move still running, so that hiding and showing don't pull against each other. The goals
  // are fixed heights, not steps from the current one: with a resting y of 0, hiding twice still
  // ends at -400.
  KillTweens(node);
  Tween(node).AnchoredMoveY(isShow ? defaultYPos : defaultYPos - kHideDrop, kShowHideSeconds);
}

void NavBar::FreezeNavBar() {
  isFreezed = true;
  if (H_ScrollSnap) H_ScrollSnap->isDraggable = false;
}

void NavBar::UnFreezeNavBar() {
  isFreezed = false;
  if (H_ScrollSnap) H_ScrollSnap->isDraggable = true;
}

void NavBar::OnSettingsClick(Ref<NavButton> /*button*/) { OnSettingsClicked(); }

void NavBar::OnDestroy() {
  for (const Ref<NavButton> button : _buttons) {
    // A button may be gone before the bar is, hence the check.
    if (button) button->OnClicked.RemoveAllOf(this);
  }
  UIScreen::OnDestroy();
}

}  // namespace popcomb::Ombrelix
