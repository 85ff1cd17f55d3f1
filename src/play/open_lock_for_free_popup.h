// The zone-lock offer of zoned levels: a zone has ended with its lock not yet filled, and the player can open the
// lock for coins (50 more at each offer, at most 200) or a video. Closing it loses the level.
#pragma once

#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "ports/level_shop.h"
#include "services/save/game_data.h"

namespace popcomb {

class InventoryManager;

class OpenLockForFreePopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable, public ILevelCoinOffer {
 public:
  void InjectFields(Ombrelix::Injector& in) override;

  // Set at every opening.
  int openFreeCost = 100;
  // Set by the view.
  Ref<Label> openFreeCostText;
  Ref<Label> playercoinsText;

  void OnClickOpenGateByHardCurrency();
  void OnClickWatchRV();
  void OnClickClose();
  void OnShopScreenClosed();
  void UpdateCoinsText() override;
  bool IsOfferVisible() const override;

 protected:
  void OnCreated() override;
  void OnOpening() override;

 private:
  void OpenLock();
  int Coins() const;

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<InventoryManager> _inventoryManager;
  Ref<GameData> _gameData;
};

}  // namespace popcomb
