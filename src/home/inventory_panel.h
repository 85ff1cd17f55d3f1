// The top bar of the main menu: the coin balance, the lives (count, countdown or the infinite sign) and the ways
// to settings, the lives popup and the shop. Every coin and heart fly-in of the main menu lands on it; its coin
// label counts up from the old balance to the new one whenever the wallet announces a change.
#pragma once

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"
#include "kit/button.h"
#include "ports/top_bar.h"
#include "services/save/game_data.h"

namespace popcomb {

class InventoryManager;
class LivesManager;

class InventoryPanel final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable, public ITopBar {
 public:
  static constexpr float kCountUpSeconds = 0.5F;
  static constexpr float kHideRise = 400;
  static constexpr float kShowHideSeconds = 0.5F;

  // The newest panel.
  static inline Ref<InventoryPanel> Instance;

  // Set by the view.
  Ref<Node> coinsIcon;
  Ref<Label> coinsCountText;
  Ref<Label> livesCountText;
  Ref<Label> livesTimerText;
  Ref<Node> livesPanel;
  Ref<Node> livesinfiniteSign;
  Ref<Node> bar;
  Ref<popcomb::Button> coinsButton;
  Ref<popcomb::Button> livesButton;
  Ref<popcomb::Button> settingsButton;
  // Shown by the leagues with the points a win or a reward brought.
  Ref<Node> XPNotification;
  Ref<Label> XPNotificationText;
  float defaultInventoryPanelYPos = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;

  // ITopBar.
  void UpdateLivesUI() override;
  Ref<Node> CoinsIcon() const override { return coinsIcon; }
  Ref<Label> CoinsCountText() const override { return coinsCountText; }
  Ref<Label> LivesCountText() const override { return livesCountText; }

  void OnInventoryChanged(int before, int after);
  void OnClickAddMoreLives();
  void OnClickOpenSettings();
  void OnCoinsPanelClicked();
  void ShowHideInventory(bool isShow);
  // False while the bar is slid out of the way (the diorama's build view).
  bool IsInventoryShown() const { return _isInventoryShown; }

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnDestroyed() override;

 private:
  Routine CheckInitialCoinsWhenReady();

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<Ombrelix::SignalHub> _signalHub;
  Ref<InventoryManager> _inventoryManager;
  Ref<LivesManager> _LivesManager;
  TweenHandle _coinLabelTweener;
  TweenHandle _moveTweener;
  bool _isInventoryShown = true;
};

// Any other coin label that simply mirrors the saved balance, ten times a second.
class KeepReadingCoinsData final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr double kReadSeconds = 0.1;

  Ref<Label> myCoinsText;

  void InjectFields(Ombrelix::Injector& in) override { in(_gameData); }
  void OnFirstFrame() override { StartRoutine(KeepReading()); }

 private:
  Routine KeepReading();

  Ref<GameData> _gameData;
};

}  // namespace popcomb
