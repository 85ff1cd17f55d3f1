// The piggy bank on the home screen. Every star of a won level drops coins into the bank (the level-complete
// counter does that); here the player sees it fill on its indicator, may add coins by video, breaks a full bank
// by buying it and claims all its coins at once, after which a new, empty bank is offered. Its three panels (the
// unlock panel, the progress panel, the break panel) share one dimmer and come up through the home popup queue.
//
// A paid break is written down at once ("PiggyBankPendingClaim"), so that a game ended before the claim opens
// the break panel again on the next start instead of losing what was paid for.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"
#include "services/save/game_data.h"

namespace popcomb {

class InventoryManager;
class PurchaseManager;

// The bank's pictures, one per bank generation: the bank broken so far picks the entry.
struct PiggyBankSpritesDictionary {
  std::vector<Sprite> PiggyBankSprites;
  std::vector<Sprite> PiggyBankFullSprites;
  std::vector<Sprite> PiggyBankGlowSprites;
  std::vector<Sprite> PiggyBankFullGlowSprites;
};

class PiggyBankManager final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  static constexpr int PIGGY_BANK_POPUPS_COOLDOWN = 5;
  static constexpr int MAXIMUM_PIGGY_BANK_UPGRADES = 5;
  // The video coins added from the cheat panel.
  static constexpr int kCheatCoins = 165;
  static constexpr double kNewBankDelay = 2.75;
  static constexpr double kBreakGlowSeconds = 1;
  static constexpr double kBreakFadeSeconds = 0.25;
  static constexpr double kCountUpStepSeconds = 0.1;
  static constexpr double kBreakButtonsRecheckSeconds = 0.1;

  // The newest manager.
  static inline Ref<PiggyBankManager> Instance;

  // Copies of the saved values and of the capacity rule.
  bool IsPiggyBankActive = false;
  bool IsNotFirstPiggyBank = false;
  int PiggyBankCoins = 0;
  int PiggyBankExcessCoins = 0;
  int PiggyBankRVPopupLevel = 0;
  int PiggyBankFullPopupLevel = 0;
  int BroughtPiggyBanks = 0;
  int PiggyBankBreakableCapacity = 0;
  int PiggyBankMaximumCapacity = 0;
  // The progress panel opens in its video form.
  bool IsRVPanel = false;

  // The product bought to break the bank.
  std::string PiggyBankProductID;

  // Set by the view. The dimmer behind every panel.
  Ref<Node> Background;
  // The unlock panel.
  Ref<Node> UnlockPanel;
  Ref<Label> UnlockText;
  // The progress panel.
  Ref<Node> ProgressPanel;
  Ref<Label> ProgressDescriptionText;
  Ref<Node> ProgressPiggyBank;
  Ref<Label> ProgressPiggyBankCoinsText;
  Ref<Node> ProgressPiggyBankFull;
  Ref<Label> ProgressPiggyBankFullCoinsText;
  std::vector<Ref<Image>> BreakButtons;
  // The break buttons' labels, which show the store's price.
  std::vector<Ref<Label>> BreakPriceTexts;
  Ref<Node> BreakButtonParent;
  Ref<Node> BreakButtonOptimizedParent;
  Ref<Node> ButtonRVParent;
  std::vector<Ref<Label>> ButtonRVCoinsText;
  std::vector<Ref<Label>> ProgressPiggyRVButtonTexts;
  Ref<Node> PiggyBankUpgradeParent;
  Ref<Image> PiggyBankNextIcon;
  Ref<Node> CapacityBubble;
  Ref<Label> ExtraCapacityText;
  Ref<Node> removeAdsPanel;
  // The break panel.
  Ref<Node> BreakPanel;
  Ref<Node> RewardParent;
  Ref<Label> RewardText;
  Ref<Image> PiggyBankGlow;
  Ref<popcomb::Button> PiggyBankOpenButton;
  Ref<Image> PiggyBankOpenImage;
  Ref<Image> ButtonGlowing;
  Ref<Node> TapBubble;
  Ref<Node> ClaimButton;
  std::vector<Ref<UIParticles>> PiggyBankBreakEffects;
  // The indicator, which the home start moves into the home tab's left column.
  Ref<Node> PiggyBankIndicator;
  Ref<Node> PiggyBankIndicatorGlow;
  Ref<Node> PiggyBankIcon;
  Ref<Node> PiggyBankFullIcon;
  Ref<popcomb::Button> PiggyBankIndicatorButton;
  Ref<Image> PiggyBankIndicatorButtonImage;
  Ref<Image> IndicatorCoinsLabel;
  Ref<Node> IndicatorCoinsIcon;
  Ref<Label> IndicatorCoinsText;
  Ref<Node> IndicatorFullText;
  Ref<Node> myClouds;
  Ref<Node> sagamapTitle;
  TweenHandle indicatorIdleTween;
  // Effects.
  Template PiggyBankCoinParticle;
  Ref<Node> PiggyBankCoinParticleParent;
  Ref<UIParticles> PiggyBankConfetti;
  Template errorMessageEffect;
  Ref<Node> errorMessageLocation;
  Ref<Node> loadingPanel;
  // The transaction overlay shown while the store answers.
  Template transactionOverlay;
  PiggyBankSpritesDictionary piggyBankSpritesDictionary;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void UpdatePiggyBankCoins(int delta);
  void UpdatePiggyBankIndicator();
  void ToggleUnlockPanel(bool isActive);
  void ToggleUnlockPanel(bool isActive, double delay);
  void StartPiggyBank();

  void ToggleProgressPanel(bool isActive);
  void UpdateProgressPanel();
  void UpdateBreakButtons();

  void OnBreakButtonClicked();
  // The purchase's outcome.
  void BreakPiggyBank(bool isSuccess, const std::string& productId);
  // The tap on the bank in the break panel: it glows, bursts and shows the coins.
  void BreakPiggyBank();
  void ToggleBreakPanel(bool isActive, bool isIAP, const std::string& productID);
  void OnClickClaim();

  void OnRVButtonClicked();
  void AddPiggyBankRVCoins(bool completed);
  void OnAddPiggyBankCheatCoins();
  void BreakPiggyBankWithRV(bool completed);

  bool GetIsAnyPiggyPopupVisible() const;
  void HideLoadingPanel();
  void ActionFinished();
  void DoErrorMessageAnimation(const std::string& message);
  void ShowOnSagaMap();
  // Kept for the scene's old bindings; it reports nothing.
  void TrackPiggyBank(const std::string& /*name*/, float /*value*/, bool /*flag*/) {}

  // The capacity of the running bank.
  int Capacity() const;
  bool IsFull() const;
  bool IsBreakable() const;

 private:
  static void ShowIf(Ref<Node> node, bool isShown);
  // A panel springs in as it opens, and goes at once.
  static void Reveal(Ref<Node> panel, bool isShown);
  void ReadKeys();
  // A paid break, from its purchase or from a charge the game never took: kept until its coins are claimed.
  void TakePaidBreak();
  Routine PlaceIndicator();
  void QueueHomePopups();
  void AddCoinsByVideo(bool completed, int amount);
  void ShowOnlyButtons(Ref<Node> shown);
  void ApplyBreakButtonsLook();
  void TrackStarted();
  void TrackPurchased(int coins);
  int CurrentLevel() const;
  std::string InstanceId() const;

  Ref<GameData> _gameData;
  Ref<PurchaseManager> _purchaseManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<InventoryManager> _inventoryManager;
  // Counted up on the progress panel while a video's coins drop in.
  int _shownCoins = 0;
  TweenHandle _breakSequence;
};

}  // namespace popcomb
