// The main menu's bottom bar and its tab pages. The pages are the screens of one layer of the frame, taken out
// of that layer's open and close flow and set side by side in a pager; the bar holds one button per page and a
// settings button at the end. A tap or a swipe changes the page, and the bar lights the button of the page shown.
//
// The game plugs in through events: what the settings button opens, what runs when the pages are in place (the
// meta features' start, in their order), and what a page needs once it sits in the pager.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "framework/localization/localization_service.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"

namespace popcomb::Ombrelix {

class NavButton;

struct NavBarProps : IScreenProperties {
  Ref<UIFrame> MainUI;
  Ref<ILocalizationService> LocService;
  int PreSelectIndex = 0;

  NavBarProps(Ref<UIFrame> mainUI, Ref<ILocalizationService> locService, int preSelectIndex)
      : MainUI(mainUI), LocService(locService), PreSelectIndex(preSelectIndex) {}
};

// One button of the bar: the localisation id of its name (the events tab is found by it) and its icon.
struct NavButtonData {
  std::string name;
  Sprite icon;
};

// The base of the tab pages and of many popups.
class NavBarScreen : public UIScreen<> {
 public:
  // When the page's button is made.
  virtual void OnScreenInit(Ref<UIFrame> /*frame*/, Ref<NavButton> /*button*/) {}
};

class NavButton final : public Component {
 public:
  // Set by its view.
  Ref<Label> _label;
  Ref<Image> _icon;
  // The notification bubble, and its text.
  Ref<Node> _notifications;
  Ref<Label> _notificationsNumber;
  // How much wider the selected button is, and where its icon stands.
  float _focusedGrowth = 0;
  float _focusedYPos = 0;
  float _normalYPos = 0;
  float _animDuration = 0.2F;
  // The selected icon breathes: up to this scale and back, each way in this time. 1 keeps it still.
  float _breathScale = 1;
  float _breathSeconds = 0.9F;
  bool _hideLabel = false;
  Ref<Image> _background;
  // The two backgrounds: _not_BgColor is the one a selected button wears.
  Sprite _sel_BgColor;
  Sprite _not_BgColor;
  Ref<popcomb::Button> _button;

  Event<Ref<NavButton>> OnClicked;
  int Index = 0;

  void Init(Ref<UIFrame> frame, const NavButtonData& data, Ref<RectTransform> row,
            Ref<ILocalizationService> localization, Ref<NavBarScreen> screen, int index);
  // What a tap does: nothing on the selected button, else OnClicked.
  void Click();
  void SetSelected(bool on);
  bool IsSelected() const { return _selected; }
  // The bubble shows when `count` is above 0: the count itself, or "!".
  void SetNotifications(int count, bool showNumber);
  // The class of its tab page; void for the settings button.
  std::type_index ScreenID() const;
  Ref<NavBarScreen> ScreenController() const { return _screenController; }
  void SetAnimIn(Ref<UITransition> transition);
  void SetAnimOut(Ref<UITransition> transition);
  void ClearAnims();

  void OnWake() override;

 private:
  void RefreshLabel();
  void Breathe(bool on);

  std::string _labelLocID;
  Ref<ILocalizationService> _localizationManager;
  bool _selected = false;
  Ref<NavBarScreen> _screenController;
  Ref<RectTransform> _rectTransform;
  Ref<RectTransform> _iconRectTransform;
  // What the button measured when it was made: the selected width adds _focusedGrowth to it.
  float _initWidth = 0;
  TweenHandle _iconTween;
  TweenHandle _sizeTween;
  TweenHandle _breathTween;
};

class NavBar final : public UIScreen<NavBarProps> {
 public:
  // The newest bar.
  static inline Ref<NavBar> Instance;
  // The pager starts at the home tab; button 3 is the ranks tab.
  static constexpr int kStartPage = 2;
  static constexpr int kRanksPage = 3;
  // How far the hidden bar sinks, and how long it takes.
  static constexpr float kHideDrop = 400;
  static constexpr float kShowHideSeconds = 0.5F;

  // Set by its view.
  Template _navButtonTemplate;
  Ref<RectTransform> _navContainerRect;
  std::string _layerNameForNavScreens;
  // One per tab page in the tab layer's order, then the settings button's.
  std::vector<NavButtonData> _navButtons;
  Ref<UITransition> animInLeft;
  Ref<UITransition> animOutLeft;
  Ref<UITransition> animInRight;
  Ref<UITransition> animOutRight;
  // The swipe view; its pager once it is made.
  Template scrollParent;
  Ref<Pager> H_ScrollSnap;
  int CurrentPage = 1;
  bool isShowEventsTab = true;

  // What the settings button asks for.
  Event<> OnSettingsClicked;
  // Each tab page as it is set into the pager.
  Event<Ref<NavBarScreen>> OnPagePlaced;
  // Once the pages are in place, on every opening: the meta features start here.
  Event<> OnStartHook;
  // The ranks page has come into view.
  Event<> OnRanksPageShown;

  void NavigateToScreen(int index);
  void SetNotifications(int index, int count);
  void ShowHideEventsNotification(bool isShow);
  void ShowHideRanksNotification(bool isShow);
  void ShowHideNavbarButtons(bool isShow);
  void FreezeNavBar();
  void UnFreezeNavBar();
  void OnSettingsClick(Ref<NavButton> button);
  const std::vector<Ref<NavButton>>& Buttons() const { return _buttons; }
  bool IsFreezed() const { return isFreezed; }

  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

 protected:
  void OnCreated() override { _initCalled = false; }
  void OnOpening() override;

 private:
  void SetUp();
  Ref<NavButton> MakeButton(int dataIndex, Ref<NavBarScreen> screen, int index);
  void OnButtonClicked(Ref<NavButton> button);
  void SelectOnly(Ref<NavButton> selected);
  void BuildSwipeView();

  Ref<NavButton> _lastSelected;
  std::vector<Ref<NavButton>> _buttons;
  bool _initCalled = false;
  Ref<UIFrame> _uiFrame;
  Ref<UILayer> _tabLayer;
  float defaultYPos = 0;
  bool isFreezed = false;
  // From ShowHideNavbarButtons(false) until it shows again.
  bool isHidden = false;
};

}  // namespace popcomb::Ombrelix
