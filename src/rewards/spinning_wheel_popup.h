// The wheel of luck's popup: a spin turns the eight-slot wheel to a slot drawn by its odds, the pointer flicks
// at each slot edge, and the reward panel offers the slot's prize plainly or doubled for a video. The first spin
// of the day is free, the other three each cost a video.
#pragma once

#include <array>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "rewards/wheel_rules.h"

namespace popcomb {

class LevelManager;

// The lights around the wheel: frame 0 at rest, the others blink in turn while the wheel spins.
class LightsCompositionController final : public Component {
 public:
  static constexpr double kFrameSeconds = 0.25;

  // Set by the view.
  Ref<popcomb::Image> lightsImage;
  std::vector<Sprite> LightsCompositions;
  int FrameIndex = 0;

  void StartLightsComposition();
  void StopLightsComposition();

 private:
  Routine Blink();
  RoutineHandle _blink;
};

class SpinningWheelPopupManager final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static inline Ref<SpinningWheelPopupManager> Instance;
  static constexpr float FULL_SPIN_ANGLE = WheelRules::kFullSpinAngle;
  static constexpr int MANDATORY_SPINS = WheelRules::kMandatorySpins;
  static constexpr float SEGMENT_ANGLE = WheelRules::kSegmentAngle;
  static constexpr float TICK_THRESHOLD_ANGLE = 40;
  static constexpr float DURATION_PER_FULL_SPIN = 1.0F;
  static constexpr float kFlipperDegreesPerDegree = -15;
  static constexpr float kFlipperRestBelow = 10;
  static constexpr float kCoinFlyShare = 0.2F;
  static constexpr float kCoinFlyStep = 5;
  static constexpr int kIconsLimit = 50;
  static constexpr const char* kSpinPlacement = "SpinWheelOfLuck";
  static constexpr const char* kClaimPlacement = "ClaimWheelOfLuck";

  // Set by the view.
  Ref<Node> SpinningWheelPanel;
  Ref<Node> Wheel;
  Ref<Node> WheelFlipper;
  Ref<LightsCompositionController> LightsComposition;
  Ref<Node> SpinButton;
  Ref<Node> RVSpinButton;
  Ref<Node> SkipButton;
  Ref<Node> NoSpinsLabel;
  std::vector<Ref<popcomb::Button>> AllButtons;
  std::vector<Ref<Node>> SpinBuds;
  std::vector<Ref<Node>> Checkmarks;
  Ref<Node> SpinsLeftParent;
  Ref<Node> NoSpinsParent;
  Ref<Label> mytimerText;
  std::array<Ref<popcomb::Image>, WheelRules::kSlotCount> RewardImages;
  std::array<Ref<Label>, WheelRules::kSlotCount> RewardTexts;
  Ref<Node> RewardsPanel;
  Ref<Node> CoinsParent;
  Ref<popcomb::Image> CoinsImage;
  Ref<Label> CoinsText;
  Ref<Node> BoostersParent;
  Ref<popcomb::Image> BoostersImage;
  Ref<Label> BoostersText;
  Sprite bigCoinsIcon;
  Sprite smallCoinsIcon;
  Ref<Node> rewardsSpawnPoint;

  WheelRules::WheelTable table;
  std::vector<Sprite> RewardSprites;
  int currentLevel = 0;
  float SpinAngle = 0;
  int RewardIndex = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;
  void OnOpening() override;

  void InitSpinningWheelPopupManager();
  void UpdateRewards();
  void UpdateSpinBuds();
  void UpdateSpinningWheelPanel();

  void Spin();
  void TrySpin();
  void Skip();
  void ClaimReward(int multiplier);
  void TryClaimReward();
  void OnClickClose();

 private:
  void SpinWithAd(bool completed);
  void OnWheelUpdate();
  void OnSpinFinished();
  void ShowRewardPanel();
  void SetButtonsInteractable(bool on);
  Routine UpdateTimer();

  TweenHandle WheelSpinTween;
  RoutineHandle _timer;
  Ref<BoostersManager> _boosterManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LevelManager> _levelManager;
};

}  // namespace popcomb
