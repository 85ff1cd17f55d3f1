// The energy popup: the day's top-ups, for coins and for rewarded videos, how many of each are left, and, once
// both are used up, the way to the shop. It opens from every energy counter and from a spend button that cannot
// be paid, in the main menu and in a level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "levels/level_manager.h"

namespace popcomb {

class InventoryManager;

class MoreEnergyNavBarScreen final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // The newest popup.
  static inline Ref<MoreEnergyNavBarScreen> Instance;

  // Set by the view. The coin top-up:
  Ref<Label> energyByCoinsRefillCountText;
  Ref<Label> energyByCoinsRefillPriceText;
  Ref<Label> energyByCoinsRefillRemainingAttempts;
  // What turns grey once the day's top-ups of a kind are used: the toolkit greys a control that cannot be used
  // and everything on it.
  std::vector<Ref<Selectable>> energyByCoinsRefillStateImages;
  Ref<Node> coinsBtn;
  // The video top-up:
  Ref<Label> energyByRVRefillCountText;
  Ref<Label> energyByRVRefillRemainingAttempts;
  std::vector<Ref<Selectable>> energyByRVRefillStateImages;
  Ref<Node> rvBtn;
  std::vector<Ref<Image>> energyIcons;
  Ref<Node> openShopButton;
  Ref<popcomb::Button> coinsButton;
  Ref<popcomb::Button> rvButton;
  Ref<popcomb::Button> shopButton;
  Ref<popcomb::Button> closeButton;

  int currentRefillCost = 0;
  // Run when the popup closes; nothing in the game sets it.
  std::function<void()> onCloseAction;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;

  void UpdateData();
  void SetOnCloseAction(std::function<void()> action) { onCloseAction = std::move(action); }
  void OnClickRefillEnergyByHardCurrency();
  void OnClickWatchRVForEnergyRefill();
  void RVForEnergyRefillEnd(bool success);
  void OnClickOpenShop();
  void OnClickClose();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClosing() override;

 private:
  // ":Sagamap" in the main menu, ":InGame" in a level.
  static std::string PlaceSuffix();
  // To the shop tab in the main menu, or the shop over a level.
  void ToTheShop();

  Ref<Ombrelix::NavButton> _button;
  Ref<LevelManager> _LevelManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<InventoryManager> _inventoryManager;
};

}  // namespace popcomb
