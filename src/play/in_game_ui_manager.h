// The level's head-up display: the objective at the start, the moves left with their low-moves warning, the
// star, bird and coin counters with their fly-ins, the zone slider, two video offers (a bigger cup, a longer aim
// line), and the one door through which the level opens its screens (level complete, the fail popups, the
// out-of-moves and zone-lock offers, the away bonus, the win streak, the level's settings). It counts how often
// the two offers opened in this level; a restart reloads the scene and starts them at 0.
//
//   InGameUIManager::sharedInstance->UpdateMovesText(movesCount);
//   InGameUIManager::sharedInstance->ShowMoreMovesPopup();
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/ui_frame.h"
#include "levels/grid_vocabulary.h"

namespace popcomb {

class LevelManager;
class RectTransform;
class Camera;

class InGameUIManager final : public Component, public Ombrelix::Injectable {
 public:
  // Awake before the level's flow, which prepares it.
  static constexpr int kOrder = 50;
  static constexpr float kOfferSlideDistance = 1000;
  static constexpr float kOfferSlideSeconds = 1;
  static constexpr float kBigCupOfferDelay = 2.5F;
  static constexpr float kLongAimOfferDelay = 2;
  static constexpr float kOfferStaySeconds = 4;
  static constexpr float kMovesFadeSeconds = 0.2F;
  static constexpr float kTopPanelFadeSeconds = 0.1F;
  static constexpr float kWarningSeconds = 0.75F;
  static constexpr float kWarningScaleUp = 0.25F;
  static constexpr float kWarningResetSeconds = 0.25F;
  static constexpr double kRewardPopupDelay = 0.6;
  static constexpr double kWinStreakPanelDelay = 0.6;
  static constexpr double kRestingBonusDelay = 1.3;
  static constexpr double kTextEffectSeconds = 2;
  static constexpr const char* kCupSizePlacement = "CupSizeRV";
  static constexpr const char* kLongProjectilePlacement = "LongProjectileRV";

  static inline Ref<InGameUIManager> sharedInstance;

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _levelmanager;

  std::vector<std::string> winningWordsLevel1;
  Ref<Node> effectsPanel;
  Ref<Node> hudPanel;
  Ref<Node> starTransform;
  Ref<Node> starsPanel;
  Ref<Node> coinsCollectedPanel;
  Ref<Node> gemTransform;
  Ref<Node> coinsCollectedTransform;
  Ref<Node> gemsPanel;
  Ref<Label> starText;
  Ref<Label> gemText;
  Ref<Label> coinsCollectedText;
  Ref<Label> movesText;
  Ref<AlphaGroup> myMovesPanel;
  Ref<Node> settingsButton;
  // May be absent.
  Ref<Node> handUI;
  Ref<Node> zoningFillerPanel;
  Ref<Label> zoningFillerText;
  Ref<Slider> zoningSlider;
  Ref<Node> bigCupBtn;
  Ref<Node> longProjectileBtn;
  // Copied for each floating text in the world.
  Ref<Node> textEffectIngame;
  Ref<Node> screenCenter;
  int currentMoreMovesOpenedCount = 0;
  int currentOpenLockReviveOpenedCount = 0;
  Ref<Node> startObjectivesPanel;
  Ref<Node> clearTheBubblesPanel;
  Ref<Node> leadThePlanePanel;
  Ref<Node> collectTheGemsPanel;
  Ref<Node> startObjectivesDim;
  Ref<AlphaGroup> starsPanelCanvasGroup;
  Ref<AlphaGroup> topRightPanelCanvasGroup;

  void InitInGameUIManager(bool isAdditive);
  void UpdateMovesText(int val);
  void ShowHideMoves(bool val);
  void FadeStarsPanel(bool isShow);
  void FadeTopRightPanel(bool isShow);
  void StartBonusStage();
  void DoStarAnimation(Vec3 pos, bool convertFromWorld, bool isMakeHaptic);
  void DoGemAnimation(Vec3 pos, bool convertFromWorld, bool isMakeHaptic);
  void DoCoinAnimation(int count, Vec3 pos, bool convertFromWorld, bool isMakeHaptic);
  void ShowHideGemsPanel(bool val);
  void ShowHideStartObjectiveDim(bool val);
  void UpdateGemsText(const std::string& val);
  void UpdateZoningSliderText(int currentCount, int totalCount);
  void MakeInGameTextEffect(const std::string& value, Vec3 pos);
  void ShowMovesAddedWord(int value);
  void ShowWinningWord();
  void ShowHideHand(bool val);

  // The level's screens.
  void ShowWinPanel();
  void ShowLosePanel();
  void ShowMoreMovesPopup();
  void ShowOpenLockPopup();
  // The win-streak meter, 0.6 s later on unscaled time, and the away-bonus popup, 1.3 s later.
  void ShowWinStreakRewardPanel();
  void ShowRestingBonusPanel();
  void OnClickSettings();
  void OnClickLowQuality();
  void OnClickMidQuality();
  void OnClickHighQuality();
  void OnClickCupSizeRV();
  void OnClickLongProjectileRV();

  // The point of `worldPos` seen by `cam` in the local space of `area`; the screen point itself when that fails.
  static Vec3 WorldToScreenSpace(Vec3 worldPos, Ref<Camera> cam, Ref<RectTransform> area);

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Slides an offer button in from the left after `delay`, lets it stay, and slides it out again.
  void SlideOffer(Ref<Node> button, float delay);

  bool _isFirstEnable = true;
};

// Opens the level's settings screen.
class SettingButton final : public Component, public Ombrelix::Injectable {
 public:
  Ref<Ombrelix::UIFrame> _uiFrame;

  void OnClick();
  void InjectFields(Ombrelix::Injector& in) override;
};

// Keeps only the decoration that matches the current level's difficulty.
class ArtDifficultCustomizer final : public Component, public Ombrelix::Injectable {
 public:
  Ref<LevelManager> _levelManager;
  std::vector<Ref<Node>> normal;
  std::vector<Ref<Node>> hard;
  std::vector<Ref<Node>> supper_hard;

  void Setup(LevelDifficultyTypes type);
  void InjectFields(Ombrelix::Injector& in) override;
  void OnEnable() override;

 private:
  bool _isSetUp = false;
};

}  // namespace popcomb
