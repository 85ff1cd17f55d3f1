/*
 * Runs the duel's entry button and sells ticket packs. PvPMetaManager decides which look the
 * button takes and calls the matching method here; a click goes back to the manager to learn
 * whether the lobby may open. A pack row must first be filled by InitPvPTicketsPackButton, because
 * buying and granting work from the counts and price it stores. A purchase then runs in one
 * direction: check the balance, take the tickets, grant the content, tell the shop screen, and
 * play the effects.
 */
#include "minigames/pool/pvp_meta_indicator.h"

#include <string>

#include "economy/effects_panel.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "framework/ui/nav_bar.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_meta_rules.h"
#include "minigames/pool/pvp_screens.h"
#include "ports/home_screen.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

// The sway's start is put off by a random 0.1 to 1 second, and one swing then takes 1.2 seconds.
constexpr float kIdleMinDelay = 0.1F;
constexpr float kIdleMaxDelay = 1;
constexpr float kIdleSwayDegrees = 6;
constexpr float kIdleSwaySeconds = 1.2F;
// A fifth of the coins is passed to the coin animation, while the balance gets the full amount.
constexpr float kCoinFlyShare = 0.2F;
constexpr float kCoinFlyStep = 5;

void Show(const Ref<Node>& node, bool isShow) {
  if (node) node->SetActive(isShow);
}

// Hiding the label alone would leave its icon and the rest of the line behind, so the parent is
// switched instead.
template <class T>
void ShowParentOf(const Ref<T>& part, bool isShow) {
  if (part && part->node->Parent()) part->node->Parent()->SetActive(isShow);
}

void SetCount(const Ref<Label>& label, int count) {
  if (label) label->text = "x" + std::to_string(count);
}

const PvPMetaConfig& Config() { return ABManager::PvPMetaConfig(); }

// Fly-ins from the shop land on the nav bar's home button, where the boosters are used.
Ref<Node> NavBarTarget() {
  // No nav bar gives an empty target. A bar with too few buttons to hold the start page falls back
  // to the bar's own node, which avoids indexing past the end.
  const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance;
  if (!navBar) return {};
  const std::vector<Ref<Ombrelix::NavButton>>& buttons = navBar->Buttons();
  if (buttons.size() > static_cast<size_t>(Ombrelix::NavBar::kStartPage)) {
    return buttons[Ombrelix::NavBar::kStartPage]->node;
  }
  return navBar->node;
}

}  // namespace

void PvPMetaIndicator::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void PvPMetaIndicator::OnWake() {
  // A second indicator that fails to claim the slot stops here and starts no sway.
  if (!ClaimInstance(Instance, this)) return;
  StartIdle();
}

void PvPMetaIndicator::OnDestroy() {
  // Only the holder clears the slot; otherwise the end of a duplicate would unregister the live
  // button.
  if (Instance == this) Instance = nullptr;
}

// Swings to 6 degrees and back without end. The old handle is killed first, so that repeated calls
// do not leave two loops turning the same node.
void PvPMetaIndicator::StartIdle() {
  if (!idleAnimationObject) return;
  _idle.Kill();
  _idle = Tween(idleAnimationObject)
              .LocalRotate(Vec3(0, 0, kIdleSwayDegrees), kIdleSwaySeconds)
              .Ease(Ease::InOutSine)
              .Loops(-1, Loop::Yoyo);
}

void PvPMetaIndicator::UpdatePvPMetaIndicator(bool isShow, bool isAttemptsAvailable) {
  node->SetActive(isShow);
  Show(NotificationBud, isAttemptsAvailable);
}

// The manager hides the button just before calling this, and it is up to the map to take it. The
// title and the hidden dot and clouds are set before the map is asked, so they change even when it
// declines.
void PvPMetaIndicator::ShowOnSagaMap() {
  const Ref<IHomeScreen> home = Ports::HomeScreen();
  if (!home) return;
  Show(sagamapTitle, true);
  Show(NotificationBud, false);
  Show(myClouds, false);
  // The map shows the button only where the duel's stage is among its stages.
  if (!home->ShowMetaOnSagaMap(node, Config().PvPMetaStartLevel - 1)) return;
  // Icons side by side on the map would sway in step: each starts after its own pause.
  _idle.Kill();
  After(Random::Range(kIdleMinDelay, kIdleMaxDelay), [this] { StartIdle(); });
}

// Undoes the hiding that the manager does just before this call, then covers the button with the
// locked panel. The image stops taking pointer input while it wears this look.
void PvPMetaIndicator::ShowAsLockedState() {
  node->SetActive(true);
  Show(lockedStatePanel, true);
  Show(NotificationBud, false);
  Show(myClouds, false);
  if (myButtonImage) myButtonImage->raycastTarget = false;
  if (lockedStateText)
    lockedStateText->text = WithValue(Localized("Level {0}"), std::to_string(Config().PvPMetaStartLevel));
  Show(idleAnimationObject, false);
}

void PvPMetaIndicator::OnClickPvPMetaIndicator() {
  // With the lobby already on screen, a second click or the manager's own call after a match does
  // nothing.
  if (_uiFrame && _uiFrame->IsVisible<PvPScreenManager>()) return;
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  // A missing manager is treated as locked. While locked, the message follows the config: the saga
  // map text wins if both flags are set, and with neither set the click is silent.
  if (manager && manager->GetIsPvPModeUnlocked()) {
    if (_uiFrame) _uiFrame->Open<PvPScreenManager>();
    return;
  }
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!effects) return;
  const std::string level = std::to_string(Config().PvPMetaStartLevel);
  if (Config().isShowOnSagaMap) {
    effects->DoNotifyMessageAnimation(WithValue(Localized("Minigames Arena unlocks at level {0}"), level));
  } else if (Config().isShowAsLockedState) {
    effects->DoNotifyMessageAnimation(WithValue(Localized("Feature unlocks at level {0}"), level));
  }
}

void PvPTicketsPackButton::InjectFields(Ombrelix::Injector& in) {
  in(_boostersManager);
  in(_inventoryManager);
  in(_uiFrame);
  in(_gameData);
}

// Copies the pack into the row's fields, which OnClickBuy and GivePackContent use later, so the
// index must be settled before the row can be clicked.
void PvPTicketsPackButton::InitPvPTicketsPackButton(int configPriceIndex) {
  const PvPMetaRules::TicketPack pack = PvPMetaRules::PackAt(Config(), configPriceIndex);
  coinsCount = pack.coins;
  booster1Count = pack.booster1;
  booster2Count = pack.booster2;
  booster3Count = pack.booster3;
  isNoAds = pack.isNoAds;
  // The price of a pack is in tickets, so ticketsCount is what the buyer pays and not part of the
  // reward.
  ticketsCount = pack.price;
  if (_boostersManager) {
    const std::pair<Ref<Image>, InGameBooster> images[] = {{booster1Image, InGameBooster::booster1},
                                                           {booster2Image, InGameBooster::booster2},
                                                           {booster3Image, InGameBooster::booster3}};
    for (const auto& [image, booster] : images) {
      if (image) image->sprite = Sprite(_boostersManager->GetBoosterIcon(booster));
    }
  }
  SetCount(coinsCountText, coinsCount);
  SetCount(booster1CountText, booster1Count);
  SetCount(booster2CountText, booster2Count);
  SetCount(booster3CountText, booster3Count);
  SetCount(ticketsCountText, ticketsCount);
  // A pack with ad removal has nothing new to give in that respect once ads are off, so the row
  // shows as done.
  if (isNoAds && Orvane::IsNoAdsActive()) HideBuyButton();
  // Reward lines with a count of zero disappear: a pack of 500 coins and no boosters shows the
  // coin line alone.
  ShowParentOf(coinsCountText, coinsCount != 0);
  ShowParentOf(booster1CountText, booster1Count != 0);
  ShowParentOf(booster2CountText, booster2Count != 0);
  ShowParentOf(booster3CountText, booster3Count != 0);
  Show(noAdsPanel, isNoAds);
}

void PvPTicketsPackButton::OnClickBuy() {
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  if (!manager) return;
  // A balance equal to the price is enough: 50 tickets buy a pack of 50 and leave 0, while 49
  // bring up the message and change nothing.
  if (manager->GetPlayerTickets() < ticketsCount) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance)
      effects->DoErrorMessageAnimation(Localized("Need More Tickets!"));
    return;
  }
  // Payment comes before the content, and the shop is told after both, so that it reads a balance
  // that has already been reduced.
  manager->ModifyPlayerTickets(-ticketsCount);
  GivePackContent();
  if (_uiFrame) {
    if (const Ref<PvPTicketRewardsScreenManager> shop = _uiFrame->GetScreen<PvPTicketRewardsScreenManager>()) {
      shop->TicketsPaid();
    }
  }
  // The copy stands on the row, so that the shop's column does not lay it out as a row of its own.
  if (confettiEffect) Instantiate(confettiEffect, node)->SetActive(true);
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
}

// Grants from the stored counts and takes no payment itself; the check and the charge are in
// OnClickBuy.
void PvPTicketsPackButton::GivePackContent() {
  if (isNoAds) {
    Orvane::GrantNoAds();
    HideBuyButton();
    if (const Ref<IHomeScreen> home = Ports::HomeScreen()) home->HideRemoveAdsButton();
  }
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  // The flights start at this row, expressed in the effects panel's coordinates. Without that
  // panel the goods are still granted and just the flights are left out.
  const Vec2 from = effects ? effects->PositionOf(node) : Vec2(0);
  const Ref<Node> navTarget = NavBarTarget();
  const std::pair<InGameBooster, int> boosters[] = {{InGameBooster::booster1, booster1Count},
                                                    {InGameBooster::booster2, booster2Count},
                                                    {InGameBooster::booster3, booster3Count}};
  for (const auto& [booster, count] : boosters) {
    if (_boostersManager) {
      _boostersManager->EditBoosterCount(booster, count, 0, CurrencyUsed::PvPTickets, "",
                                         PlacementType::PvPTicketRewards, "", false, "");
    }
    if (effects) {
      // The panel is shared by all three boosters, so its sprite is changed before each flight
      // starts.
      if (_boostersManager) effects->ChangeElementsSprite(Sprite(_boostersManager->GetBoosterIcon(booster)));
      effects->DoMovingElementsAnimation(count, from.x, from.y, navTarget, {}, 1, effects->element,
                                         EffectsPanel::kIconsLimit, true, true);
    }
  }
  if (_inventoryManager) {
    _inventoryManager->AddCoins(coinsCount, CurrencyUsed::PvPTickets, "", PlacementType::PvPTicketRewards, "", false,
                                "", 0, 0, true);
  }
  if (effects) {
    const Ref<ITopBar> topBar = Ports::TopBar();
    // The cast drops the fraction: 500 coins give 100 for the animation, and 103 give 20.
    effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(coinsCount) * kCoinFlyShare), from.x, from.y,
                              topBar ? topBar->CoinsIcon() : Ref<Node>(),
                              topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
}

void PvPTicketsPackButton::HideBuyButton() {
  if (buyBtn) buyBtn->node->SetActive(false);
  Show(doneBtn, true);
}

}  // namespace popcomb
