// The lives popup: the hearts left, the countdown to the next one, a refill of every missing life for coins and one
// life for a rewarded video. It opens from the top bar, from the play button when no life is left, and in a level
// from the fail popup, which hands it a close action.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "kit/button.h"
#include "levels/level_manager.h"

namespace popcomb {

class InventoryManager;
class LivesManager;

class MoreLivesNavBarScreen final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // The newest popup.
  static inline Ref<MoreLivesNavBarScreen> Instance;

  // Set by the view.
  Ref<Label> fullHeartsRefillAmount;
  Ref<Label> fullHeartsCostText;
  Ref<Label> timerText;
  Ref<Node> lifeRefillRVBtn;
  Ref<Node> refillTitile;
  Ref<Node> outOfLivesTitile;
  // One heart image per life, in order.
  Ref<Node> imagesParent;
  Color disabledColor;
  Kit::ButtonParts refillButton;
  Kit::ButtonParts videoButton;
  Ref<popcomb::Button> closeButton;

  // The label that `timerText` copies every frame, when there is one.
  Ref<Label> referenceTimerText;
  // Run when the popup closes; kept until the popup goes.
  std::function<void()> onCloseAction;
  int currentRefillCost = 0;
  int currentAmountToRefill = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;

  void UpdateData();
  void SetOnCloseAction(std::function<void()> action) { onCloseAction = std::move(action); }
  void OnClickRefillLivesByHardCurrency();
  void OnClickWatchRVForOneLife();
  void DidWatchRV(bool success);
  void OnClickClose();

  void OnWake() override;
  void OnFrame() override;

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClosing() override;

 private:
  // ":Sagamap" in the main menu, ":InGame" in a level.
  static std::string PlaceSuffix();
  void FlyHearts(int count);

  Ref<Ombrelix::NavButton> _button;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<LivesManager> _LivesManager;
  Ref<LevelManager> _LevelManager;
};

}  // namespace popcomb
