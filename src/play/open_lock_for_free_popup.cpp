/*
 * Prices the lock at each opening, shows that price with the player's balance, and ends in
 * payment, a video or a loss. Both ways of opening the lock go through OpenLock and then close the
 * popup. Coins reads the inventory manager if there is one and the game data otherwise, and the
 * payment picks its target in the same order, so the balance tested is the balance charged.
 */
#include "play/open_lock_for_free_popup.h"

#include "economy/effects_panel.h"
#include "economy/inventory_manager.h"
#include "kit/button.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "play/revive_offer.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {

void OpenLockForFreePopup::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  // May stay null, so each use tests it before falling back on _gameData.
  in.Optional(_inventoryManager);
  in(_gameData);
}

int OpenLockForFreePopup::Coins() const {
  if (_inventoryManager) return _inventoryManager->GetCoins();
  return _gameData ? _gameData->coins : 0;
}

void OpenLockForFreePopup::OnOpening() {
  const int opened =
      InGameUIManager::sharedInstance ? InGameUIManager::sharedInstance->currentOpenLockReviveOpenedCount : 1;
  // Without a UI manager the count is 1, which gives a price of 50.
  openFreeCost = OpenLockCost(opened);
  Kit::SetButtonText(openFreeCostText, std::to_string(openFreeCost));
  UpdateCoinsText();
}

void OpenLockForFreePopup::UpdateCoinsText() {
  if (playercoinsText) playercoinsText->text = std::to_string(Coins());
}

void OpenLockForFreePopup::OnShopScreenClosed() { UpdateCoinsText(); }

// Registers this popup in the port, through which its ILevelCoinOffer overrides can be reached.
void OpenLockForFreePopup::OnCreated() { Ports::ZoneLockOffer() = Ref<ILevelCoinOffer>(this); }

bool OpenLockForFreePopup::IsOfferVisible() const {
  return GetState() != Ombrelix::ScreenState::Closed && node->IsActive();
}

void OpenLockForFreePopup::OpenLock() {
  if (const Ref<GameManager> game = GameManager::Instance) game->ForceOpenLockByRV();
}

void OpenLockForFreePopup::OnClickOpenGateByHardCurrency() {
  // A balance equal to the price is enough.
  if (Coins() < openFreeCost) {
    if (EffectsPanel::Instance) EffectsPanel::Instance->ShowNotEnoughCoinsMessage();
    return;
  }
  OpenLock();
  if (_inventoryManager) {
    // Spending is an addition of a negative amount.
    _inventoryManager->AddCoins(-openFreeCost, CurrencyUsed::Coin, "", PlacementType::ZoningLock, "", false, "", 0, 0,
                                true);
  } else if (_gameData) {
    _gameData->AddCoinsWithTracking(-openFreeCost, 0, CurrencyUsed::Coin, "", PlacementType::ZoningLock, "", "", 0);
  }
  UI_Close();
}

void OpenLockForFreePopup::OnClickWatchRV() {
  WatchRewardedVideo(this, "OpenLockRV", [this] {
    OpenLock();
    UI_Close();
  });
}

void OpenLockForFreePopup::OnClickClose() {
  UI_Close();
  if (const Ref<GameManager> game = GameManager::Instance) game->Lose();
}

}  // namespace popcomb
