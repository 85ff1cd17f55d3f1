// The pool duel's button on the home tab, and the rows of its ticket shop. The button wears a dot while an
// attempt is left and opens the lobby; until the duel unlocks it stands on the saga map at the duel's level, or
// shows a locked look. A pack row shows what a pack of the ticket shop holds and sells it for tickets.
#pragma once

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "services/save/game_data.h"

namespace popcomb {

class PvPMetaIndicator final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<PvPMetaIndicator> Instance;

  // Set by the view.
  Ref<Node> NotificationBud;
  Ref<Node> myClouds;
  Ref<Image> myButtonImage;
  // The icon's idle sway, and the node it moves.
  Ref<Node> idleAnimationObject;
  Ref<Node> sagamapTitle;
  Ref<Node> lockedStatePanel;
  Ref<Label> lockedStateText;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  void UpdatePvPMetaIndicator(bool isShow, bool isAttemptsAvailable);
  void ShowOnSagaMap();
  void ShowAsLockedState();
  // Opens the lobby, or says at which level the duel unlocks.
  void OnClickPvPMetaIndicator();

 private:
  void StartIdle();

  Ref<Ombrelix::UIFrame> _uiFrame;
  TweenHandle _idle;
};

class PvPTicketsPackButton final : public Component, public Ombrelix::Injectable {
 public:
  // Set by the view. Each count label's parent is its reward line.
  Ref<Label> coinsCountText;
  Ref<Label> booster1CountText;
  Ref<Label> booster2CountText;
  Ref<Label> booster3CountText;
  Ref<Label> ticketsCountText;
  Ref<Image> booster1Image;
  Ref<Image> booster2Image;
  Ref<Image> booster3Image;
  Ref<Node> noAdsPanel;
  Ref<popcomb::Button> buyBtn;
  Ref<Node> doneBtn;
  // Copied beside the row on every purchase.
  Template confettiEffect;

  int coinsCount = 0;
  int booster1Count = 0;
  int booster2Count = 0;
  int booster3Count = 0;
  bool isNoAds = false;
  int ticketsCount = 0;

  void InjectFields(Ombrelix::Injector& in) override;

  void InitPvPTicketsPackButton(int configPriceIndex);
  void OnClickBuy();
  void GivePackContent();
  void HideBuyButton();

 private:
  Ref<BoostersManager> _boostersManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _gameData;
};

}  // namespace popcomb
