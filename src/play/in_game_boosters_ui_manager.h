// The booster bar at the bottom of the level: one button per catalogued slot with its count, lock, free-shot
// badge and add-more marker, the hint panel that activates a booster, the buy panel that pays from the wallet,
// the first-use tutorial that gives free boosters, the cancel button of a loaded booster and the party-ball
// gauge. Free shots are level-local and are spent before the saved count.
//
//   InGameBoostersUIManager::sharedInstance->BoosterShotDone();
//   InGameBoostersUIManager::sharedInstance->ShowHideBoosters(false);
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/ui_frame.h"
#include "levels/grid_vocabulary.h"
#include "ports/level_shop.h"

namespace popcomb {

class GameData;
class BoostersManager;
class LevelManager;
class InventoryManager;

// One button of the bar.
class BoosterButtonManager final : public Component {
 public:
  Ref<Image> boosterImage;
  Ref<Image> boosterBgImage;
  Ref<Image> lockIcon;
  Ref<Node> boosterUnlockedObj;
  Ref<Node> boosterFreeShotsObj;
  Ref<Node> boosterFreeInfiniteObj;
  Ref<Node> boosterLockedObj;
  Ref<Node> boosterAddMoreObj;
  Ref<Node> boosterFreeHighlighter;
  Ref<Node> boosterAvailableCountPanel;
  Ref<Label> boosterUsageText;
  Ref<Label> boosterFreeUsageText;
  Ref<Label> boosterUnlockLevelText;
  // The unlocked object's touch area.
  Ref<Button> clickArea;

  void ToggleClicking(bool val);
  void ShowHideInfiniteSign(bool val);
};

// The first-use tutorial overlay: it lifts the bar above its dim and points at one button.
class BoosterTutorial final : public Component, public Ombrelix::Injectable {
 public:
  Ref<BoostersManager> _boosterManager;
  InGameBooster currentTutorialBooster = InGameBooster::booster1;
  Ref<Node> step1;
  Ref<Label> boosterName;
  float tutorialShiftInCollectorsAB = -182;
  float tutorialShiftInNormalControl = 0;
  Ref<Node> boostersOldParent;
  Ref<Node> myArrow;

  void Initialize(InGameBooster booster);
  void SwitchStep();
  void InjectFields(Ombrelix::Injector& in) override;
};

class InGameBoostersUIManager final : public Component, public Ombrelix::Injectable, public ILevelBoosterBar {
 public:
  // Awake before the level's flow, which prepares it.
  static constexpr int kOrder = 50;
  static constexpr float kFadeSeconds = 0.2F;
  static constexpr float kGaugeSeconds = 0.1F;
  static constexpr int kInfiniteFreeShots = 2000;
  static constexpr int kMaxFlyInIcons = 50;
  static constexpr float kTutorialPanelLift = 15;
  static constexpr const char* kTutorialKeyFormat = "Booster{}Tutorial";

  static inline Ref<InGameBoostersUIManager> sharedInstance;

  Ref<GameData> _gameData;
  Ref<BoostersManager> _boosterManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _levelManager;
  Ref<InventoryManager> _inventoryManager;
  // A panel of the bar is open (hint, buy panel or tutorial); the cannon does not shoot meanwhile.
  bool inUse = false;
  Ref<Node> myBoostersBtnPanel;
  Ref<AlphaGroup> myBottomPanel;
  Ref<AlphaGroup> myNeroOrbPanel;
  Ref<Image> boostersBg;
  Ref<Label> movesText;
  Ref<AlphaGroup> cancelBoosterBtn;
  Ref<Node> boosters3Panel;
  Ref<Node> boosters4Panel;
  Ref<Node> boosters5Panel;
  std::vector<Ref<BoosterButtonManager>> boostersManagerArray;
  Ref<Node> hintPanel;
  Ref<Node> hintPanelCloseButton;
  Ref<Node> booster1HintPanel;
  Ref<Label> boosterHintTitle;
  Ref<Label> boosterHintBody;
  Ref<Image> booster1HintImage;
  Ref<Label> buyPanelTitle;
  Ref<Node> buyMorePanel;
  Ref<Image> buyBooster1Icon;
  Ref<Label> buyPriceText;
  Ref<Label> currentMoneyText;
  InGameBooster currentChosenBooster = InGameBooster::booster1;
  bool isGeneratedBombReady = false;
  Ref<Node> tutorialsParent;
  Ref<BoosterTutorial> boosterTutorial;
  float boostersPanelPositionInCollectorsAB = 103;
  float boostersPanelPositionInNormalControl = 103;
  float referenceBoosterResolution = 0.46205357F;
  float referenceBoosterDownShiftFactor = 500;
  float maxBoosterUIDownShift = 51;
  Sprite normalBoosterIconBg;
  Sprite freeBoosterIconBg;
  std::vector<Ref<Slider>> partyBallFillers;
  bool hasTutorial = false;
  InGameBooster currentTutorial = InGameBooster::booster1;
  std::map<InGameBooster, int> boostersFreeShotsDictionary;
  std::map<InGameBooster, Ref<BoosterButtonManager>> boostersDictionary;
  bool isUsingInfiniteBooster = false;
  bool isKeepAdaptingBoosterUI = false;

  void InitInGameBoostersUIManager() override;
  // 1 to 5.
  void OnClickBooster(int clickedBoosterInt);
  void OnClickActivateBooster(InGameBooster booster);
  void OnClickUsePowerUp(InGameBooster booster) { OnClickActivateBooster(booster); }
  void OnClickHintTutorialEnd();
  void OnClickBuyBooster();
  void OnClickExitBooster() override;
  void OnClickCancelBooster();
  void BoosterShotDone();
  void UpdateBoostersUI() override;
  // Sets the slot's free shots; the revive and the win streak add to what the slot has (AddFreeBooster).
  void ShowHideFreeBooster(InGameBooster boosterType, int currentCount);
  void AddFreeBooster(InGameBooster boosterType, int count);
  void DoBoosterAnimation(InGameBooster boosterType, int count);
  void ShowHideBoosters(bool val);
  void ShowHideBoostersCancel(bool val, bool isAnimate);
  void ShowHideBoostersBg(bool val);
  void ShowHideMoves(bool val);
  void SwitchHintDim(bool val);
  void ToggleNeroOrb(bool val);
  void OnClickNeroOrb();
  void UpdateNeroFill(float val, bool isAnimate);
  void ShowHideNeroOrbFiller(bool val);
  float GetExtraDownShiftInUI() const;
  int GetFreeShots(InGameBooster booster) const;
  // The settings key of a slot's first-use tutorial.
  static std::string TutorialKey(InGameBooster booster);

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

 private:
  void ShowBoosterTutorial();
  void ShowBuyPanel(InGameBooster booster);
  void FillHint(InGameBooster booster);
  void ApplyLockState();
};

// The aspect shift of the bar: 0 up to the reference ratio, then growing with it, capped.
float BoosterBarDownShift(float ratio, float referenceRatio, float factor, float maxShift);

}  // namespace popcomb
