// The diorama's overlay on the home tab: the city's number, name and progress, the stars held, the build button,
// the gallery's arrows and exit, the city-complete and next-city banners and the gift icon, each shown as the
// diorama's view asks. It also maps points of the 3D view onto the overlay, so flying stars find their building.
#pragma once

#include <cstdint>
#include <string>

#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/nav_bar.h"
#include "kit/progress_bar.h"

namespace popcomb {

class KeepReadingTicketsData;
class TextureImage;

class DioramaCanvasManager final : public Component {
 public:
  static constexpr float kTopPanelRaisedYPos = 175;
  static constexpr float kTopPanelMoveSeconds = 0.2F;
  static constexpr float kBuildButtonFadeSeconds = 0.25F;
  static constexpr double kBannerSeconds = 3;

  static inline Ref<DioramaCanvasManager> Instance;

  // Set by the view.
  Ref<Node> topPanel;
  float topPanelDefaulYPos = 0;
  float topPanelRaisedYPos = kTopPanelRaisedYPos;
  Ref<Label> cityNameText;
  Ref<Label> transitionCityNameText;
  Ref<Label> transitionCityNumberText;
  Ref<Kit::Progress> citySlider;
  Ref<Node> exitZoomedInButton;
  Ref<Node> leftButton;
  Ref<Node> rightButton;
  Ref<Node> buildPanel;
  Ref<Node> cityFinishedPanel;
  Ref<Label> currencyAvailableText;
  Ref<Image> currencyToBuildImage;
  Ref<Node> transitionPanel;
  Ref<Node> currencyEffectsParent;
  Ref<AlphaGroup> holdToBuildButtonVisual;
  Ref<Node> holdToBuildButtonActualButton;
  Ref<Label> lockedPanelText;
  Ref<Node> giftIconObj;
  // The menu's stars counter.
  Ref<KeepReadingTicketsData> starsCounter;
  // Where the diorama's camera is shown on the overlay.
  Ref<TextureImage> cityView;

  // Run time: the city whose line and progress show; in the gallery it may be the coming-soon city.
  int currentCityVisualIndex = 0;

  void OnWake() override;
  void OnDestroy() override;

  void InitDioramaCanvasManager();
  void ViewUpdated();
  void ReadCityData();
  void UpdateCurrencyAvailableText(int64_t val);
  void ResetOrRaiseTopPanel(bool isReset);
  void ShowCityCompletePanel();
  void ShowTransitionPanel();
  Routine HighlightGiftIcon();
  void UpdateBuildButtonVisibility();
  void UpdateGallerySwitchingButtonsVisibility();
  void ShowHideGalleryViewPanels(bool val);
  void ShowHideBuildViewPanels(bool val);
  void ShowHideMenuViewPanels(bool val);
  void ShowHideFinishViewPanels(bool val);

  // Controls.
  void OnHoldBuild();
  void OnReleaseBuild() {}
  void OnClickCity();
  void OnClickChangeCityButton(int direction);
  void OnClickExitZoomedInButton();

  void UpdateCityName(const std::string& val);
  void UpdateCitySlider(float val);
  Routine WaitForValidStateToLeaveBuilding();

  // A world point as the diorama's camera shows it, in the units of `parent` (about its pivot).
  Vec2 OverlayPointOfWorld(Vec3 worldPoint, Ref<Node> parent) const;
  // The centre of an overlay node in the units of `parent`.
  static Vec2 OverlayPointOfNode(Ref<Node> target, Ref<Node> parent);

 private:
  TweenHandle _topPanelTween;
  TweenHandle _buildVisualTween;
  CallHandle _cityFinishedHide;
  CallHandle _transitionHide;
};

// A label that shows the diorama's stars as plain digits, read when it starts; it can also keep reading them or
// count up to a new value.
class KeepReadingTicketsData final : public Component {
 public:
  static constexpr float kDuration = 0.5F;
  static constexpr double kReadInterval = 0.1;

  float duration = kDuration;
  bool isAnimatingText = false;
  int64_t currentValue = 0;
  int64_t firstValue = 0;
  int64_t targetValue = 0;
  Ref<Label> myTicketsText;

  void OnFirstFrame() override { ReadOnce(); }

  void ReadOnce();
  void StartReading();
  void StopReading();
  void ContinueReading();
  void AnimateTextToValue(int64_t value);

 private:
  Routine ReadingCR();
  Routine AnimateCR();
};

// The two tutorial popups of the diorama. Nothing opens them yet; closing fades them out first, and the stars
// tutorial gives the diorama back its build view.
class DioramaBuildTutorialPopup final : public Ombrelix::NavBarScreen {
 public:
  Ref<AlphaGroup> myCanvasGroup;

  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;
  void OnClickClose();

 private:
  Ref<Ombrelix::NavButton> _button;
};

class DioramaStarsTutorialPopup final : public Ombrelix::NavBarScreen {
 public:
  Ref<AlphaGroup> myCanvasGroup;

  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;
  void OnClickClose();

 private:
  Ref<Ombrelix::NavButton> _button;
};

}  // namespace popcomb
