// Breaking the piggy bank: the purchase, the break panel's burst and the claim of all its coins.
#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "economy/piggy_bank_manager.h"
#include "economy/piggy_bank_rules.h"
#include "economy/purchase_manager.h"
#include "economy/shop_nav_bar_screen.h"
#include "economy/transaction_loading_manager.h"
#include "engine/store/store.h"
#include "engine/ui/transitions.h"
#include "ports/home_screen.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

using namespace PiggyBankRules;

constexpr float kGlowScale = 1.5F;
// Scales the flying coins only, not the credit: a claim of 1000 adds 1000 coins and passes 200 to
// the animation.
constexpr float kClaimedCoinsShare = 0.2F;
constexpr float kCoinLabelStep = 5;

// The frame's screen of that class, or none when the frame does not list it.
template <class T>
Ref<T> ListedScreen(const Ref<Ombrelix::UIFrame>& frame) {
  // The listed types are searched first, so GetScreen is called only for a screen the frame knows.
  // The type has to match exactly; a class derived from T is not found.
  if (!frame) return {};
  for (const Ref<Ombrelix::UILayer>& layer : frame->GetAllLayers()) {
    for (const std::type_index type : layer->GetAllScreenTypes()) {
      if (type == typeid(T)) return frame->GetScreen<T>();
    }
  }
  return {};
}

}  // namespace

// Starts the paid break. The answer arrives later in BreakPiggyBank(isSuccess, productId), so
// until then the loading panel and the transaction overlay cover the screen, and each way out of
// here without a purchase has to take down what it has put up.
void PiggyBankManager::OnBreakButtonClicked() {
  if (!IsBreakable()) return;
  // A break already paid for waits for its claim: the bank opens for it rather than being sold again.
  if (Store::GetInt(kPiggyBankPendingClaimKey) == 1) {
    ToggleProgressPanel(false);
    ToggleBreakPanel(true, true, PiggyBankProductID);
    return;
  }
  ShowIf(loadingPanel, true);
  // Another purchase is on its way and no answer will come for this one: what was just shown goes again.
  if (TransactionLoadingManager::Instance) {
    HideLoadingPanel();
    return;
  }
  TransactionLoadingManager::Show(transactionOverlay);
  // The answer can come after this screen has gone, so the callback is wrapped in WhileAlive and
  // does not touch a destroyed manager.
  const bool isAsked = _purchaseManager->Purchase(
      PiggyBankProductID,
      WhileAlive(this, [this](bool isSuccess, const std::string& productId) { BreakPiggyBank(isSuccess, productId); }),
      "PiggyBank");
  // A purchase that was not asked for brings no answer, so the overlay and the panel are taken
  // down here instead of in the callback.
  if (!isAsked) {
    TransactionLoadingManager::HideAny();
    HideLoadingPanel();
  }
}

void PiggyBankManager::BreakPiggyBank(bool isSuccess, const std::string& productId) {
  // Done before the result is looked at, since a failed or cancelled purchase has to free the
  // screen too. After a failure nothing else changes and the bank keeps its coins.
  TransactionLoadingManager::HideAny();
  HideLoadingPanel();
  if (!isSuccess) return;
  // The pending claim is stored before any panel changes, so a game closed while the break panel
  // is up finds the break again at the next home start.
  TakePaidBreak();
  ToggleProgressPanel(false);
  ToggleBreakPanel(true, true, productId);
}

// Shared by a purchase answered now and by one restored in OnFirstFrame, so it keeps to what both
// need: the pending flag and the ad removal. It opens no panel; the callers see to that.
void PiggyBankManager::TakePaidBreak() {
  // Kept at once, in the same commit as the store's charge, until the coins are claimed.
  Store::SetInt(kPiggyBankPendingClaimKey, 1);
  // The ad removal comes with the bank only when the shop config says packs remove ads, and it is
  // not granted a second time to a player who has it.
  if (!ABManager::ShopOffersConfig().isAnyPackRemovesAds || Orvane::IsNoAdsActive()) return;
  Orvane::GrantNoAds();
  // The shop and the home screen may already be showing an offer to remove ads, so both are told
  // as soon as it is granted.
  if (const Ref<ShopNavBarScreen> shop = ListedScreen<ShopNavBarScreen>(_uiFrame)) {
    shop->RefreshShopOffersData(false, false);
  }
  if (const Ref<IHomeScreen> home = Ports::HomeScreen()) home->HideRemoveAdsButton();
}

// The two directions are not mirror images. Opening only sets the panel to its state before the
// burst, with the reward and the claim button hidden, and ignores the other two arguments. Closing
// is the claim itself: it pays the coins, ends this bank and schedules the next, so it must not be
// used merely to hide the panel.
void PiggyBankManager::ToggleBreakPanel(bool isActive, bool isIAP, const std::string& productID) {
  if (isActive) {
    ShowIf(Background, true);
    Reveal(BreakPanel, true);
    ShowIf(TapBubble, true);
    if (PiggyBankOpenButton) PiggyBankOpenButton->SetInteractable(true);
    if (PiggyBankOpenImage) PiggyBankOpenImage->SetEnabled(true);
    ShowIf(RewardParent, false);
    ShowIf(ClaimButton, false);
    if (ABManager::PiggyBankConfig().PiggyBankUpgrades && PiggyBankUpgradeParent) {
      if (ProgressDescriptionText) ProgressDescriptionText->node->SetActive(true);
      PiggyBankUpgradeParent->SetActive(false);
    }
    return;
  }
  ShowIf(Background, false);
  ShowIf(BreakPanel, false);

  // The claim pays the total and leaves PiggyBankCoins as it is; StartPiggyBank sets it to zero
  // when the next bank begins.
  const int coins = PiggyBankCoins;
  if (isIAP) {
    // The price is spread over the coins to give a value for each: 4.00 for 2000 coins gives
    // 0.002. An empty bank passes 0 instead of dividing by zero.
    const float price = TrackingEconomyManager::GetProductPrice(productID);
    _inventoryManager->AddCoins(coins, CurrencyUsed::iap, TrackingEconomyManager::GetproductIAPLocalCurrency(productID),
                                PlacementType::PiggyBank, {}, false, {}, coins > 0 ? price / coins : 0, 0, false);
  } else {
    _inventoryManager->AddCoins(coins, CurrencyUsed::Non, {}, PlacementType::PiggyBank, {}, true, {}, 0, 0, false);
  }
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  const Ref<ITopBar> topBar = Ports::TopBar();
  if (effects && topBar) {
    const Vec2 from = effects->PositionOf(node);
    effects->DoCoinsAnimation(static_cast<int>(coins * kClaimedCoinsShare), from.x, from.y, topBar->CoinsIcon(),
                              topBar->CoinsCountText(), kCoinLabelStep);
  }
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayRewardShowSFX();

  IsPiggyBankActive = false;
  Store::SetInt(kIsPiggyBankActiveKey, 0);
  IsNotFirstPiggyBank = true;
  Store::SetInt(kIsNotFirstPiggyBankKey, 1);
  Store::SetInt(kPiggyBankPendingClaimKey, 0);
  // Sent before the count goes up, because InstanceId is built from BroughtPiggyBanks and the
  // event has to carry the id this bank was started with.
  TrackPurchased(coins);
  ++BroughtPiggyBanks;
  _gameData->SetPiggyBankBrought(BroughtPiggyBanks);
  ShowIf(PiggyBankIndicator, false);
  // By now the count is raised, so the bank started from this panel gets the capacity of the next
  // one.
  ToggleUnlockPanel(true, kNewBankDelay);
}

// Plays the burst after the tap on the bank; no coins move until the claim. The glow rises for
// kBreakGlowSeconds, at its peak the bank gives way to the reward, the glow fades for
// kBreakFadeSeconds, and only then does the claim button appear. The open button is switched off
// first so that a second tap cannot restart the sequence; ToggleBreakPanel switches it on again
// for the next break.
void PiggyBankManager::BreakPiggyBank() {
  if (PiggyBankOpenButton) PiggyBankOpenButton->SetInteractable(false);
  ShowIf(TapBubble, false);
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayHeavyHaptic();
  // An earlier sequence would go on driving the same glow images and could show the claim button
  // too soon.
  _breakSequence.Kill();
  TweenHandle sequence = Tween(node).Sequence();
  if (ButtonGlowing) {
    ButtonGlowing->color = ButtonGlowing->color.WithAlpha(0);
    sequence.Insert(0, Tween(ButtonGlowing).Fade(1, kBreakGlowSeconds));
  }
  if (PiggyBankGlow) {
    PiggyBankGlow->color = kWhite.WithAlpha(0);
    PiggyBankGlow->node->SetLocalScale(1);
    sequence.Insert(0, Tween(PiggyBankGlow).Tint(kWhite, kBreakGlowSeconds));
    sequence.Insert(0, Tween(PiggyBankGlow->node).Scale(kGlowScale, kBreakGlowSeconds));
  }
  // The swap happens while the glow is at full strength, which hides the change from the bank to
  // the reward.
  sequence.InsertCall(kBreakGlowSeconds, [this] {
    for (const Ref<UIParticles>& effect : PiggyBankBreakEffects) {
      if (effect) effect->Play();
    }
    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayPiggyBankEventLegacy();
    ShowIf(RewardParent, true);
    if (PiggyBankOpenImage) PiggyBankOpenImage->SetEnabled(false);
  });
  if (ButtonGlowing) sequence.Insert(kBreakGlowSeconds, Tween(ButtonGlowing).Fade(0, kBreakFadeSeconds));
  if (PiggyBankGlow) {
    sequence.Insert(kBreakGlowSeconds, Tween(PiggyBankGlow).Tint(kWhite.WithAlpha(0), kBreakFadeSeconds));
  }
  sequence.InsertCall(kBreakGlowSeconds + kBreakFadeSeconds, [this] { ShowIf(ClaimButton, true); });
  _breakSequence = sequence;
}

void PiggyBankManager::OnClickClaim() { ToggleBreakPanel(false, true, PiggyBankProductID); }

// A break earned by video does not pass through TakePaidBreak, so it stores no pending claim and
// grants no ad removal. An unfinished video changes nothing.
void PiggyBankManager::BreakPiggyBankWithRV(bool completed) {
  if (!completed) return;
  ToggleProgressPanel(false);
  ToggleBreakPanel(true, false, PiggyBankProductID);
}

}  // namespace popcomb
