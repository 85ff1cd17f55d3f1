// The home tab: the play button and what it says (the next level, or the tower minigame), the remove-ads button,
// the two columns of meta-feature buttons and the special-currency counter. It owns the one sequence that starts
// a level from the main menu: clear the popup queue, take the life, count the calendar cooldowns, go to "Game".
#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_manager.h"
#include "levels/levels_difficulty.h"
#include "ports/home_screen.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class LivesManager;
class NewSagaMap;

class HomeNavBarScreen final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable, public IHomeScreen {
 public:
  static constexpr int kFirstLevelToShowAutomaticPopUp = 12;
  static constexpr float kMetaButtonsSlide = 400;
  static constexpr float kMetaButtonsSeconds = 0.5F;
  static constexpr int kSpecialCurrencyIconsLimit = 20;

  // The live home screen.
  static inline Ref<HomeNavBarScreen> Instance;

  int firstLevelToShowAutomaticPopUp = kFirstLevelToShowAutomaticPopUp;
  // Which levels the play button marks hard or super hard.
  LevelsDifficulty levelsDifficulty;

  // Set by the view.
  Ref<Node> noAdsBtn;
  Ref<Node> playButton;
  Ref<Node> playButtonWithLevel;
  // With energy on, the spend button of a normal level stands in for both play buttons.
  Ref<Node> spendEnergyPlayButton;
  Ref<Node> playButtonWithLevelHardLabel;
  Ref<Node> playButtonWithLevelSuperHardLabel;
  Ref<Label> playButtonText;
  Ref<Label> playButtonDioramaText;
  Ref<Node> levelCurrencyEarnPosition;
  Ref<Node> specialCurrency1Icon;
  Ref<Node> specialCurrency1Counter;
  Ref<Label> specialCurrency1Text;
  Ref<Node> LeftHUD;
  Ref<Node> RightHUD;
  // The saga map in use (the nav bar builds it when it places this tab), and the horizontal one kept for the
  // gallery.
  Ref<NewSagaMap> _sagamap;
  Ref<NewSagaMap> _sagamapHorizontal;

  std::string playButtonDefaultText;
  float leftHUDDefaultX = 0;
  float rightHUDDefaultX = 0;
  bool isShowingMinigameStatus = false;
  bool IsOfferingMinigame() const override { return isShowingMinigameStatus; }

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;

  // The main scene's call once the top bar, the nav bar and the effects overlay are open.
  void InitializeHomeScreenAfterSagaMap() override;
  void CheckIfTowerMinigameNext();
  void TogglePlayBtnText(bool isMinigame);

  void OnClickMainPlayButton() override;
  // The play sequence; with true it leads to the tower minigame.
  void OnClickLoadGameScene(bool isTowerMinigame);
  // Tells the race whether the level about to load counts for it; side levels and the minigame never do.
  void MarkLevelForRace(bool isSideLevel);

  void HideRemoveAdsButton() override;
  Ref<Node> LeftColumn() const override { return LeftHUD; }
  bool ShowMetaOnSagaMap(Ref<Node> metaIcon, int levelIndex) override;
  void ShowHidePlayButton(bool val);
  // Any of the home popups that the gallery's pour waits behind is open, opening or closing: the saga gift, the
  // piggy bank's panels, the remove-ads offer, the daily challenge, the wheel of luck and the special level.
  bool CheckIfAnyPopupVisible() const;
  void HideMetaButtons();
  void ShowMetaButtons();

  // The collected-bubbles counter.
  void MakeSpecialCurrencyAnimation();
  void MakeSpecialCurrencyAnimation(int from, int amountToAdd);
  // Grants 100 collected bubbles at once, flying in from the saga map's current stage.
  void ForceAddSpecialCurrency1();
  void OnClickSpecialCurrency1();
  // Opens the remove-ads popup.
  void OnClickNoAds();

 private:
  static bool IsEnergyOn();
  static bool IsDioramaOn();

  Ref<BlackoutFader> _BlackoutFader;
  Ref<LevelManager> _LevelManager;
  Ref<LivesManager> _LivesManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _gameData;
  Ref<Ombrelix::NavButton> _button;
  TweenHandle _leftTween;
  TweenHandle _rightTween;
};

}  // namespace popcomb
