// The saga gift box: a parcel that shakes, glows and bursts into up to four cards, each a booster or coins with its
// amount. After the first box a rewarded video opens one more; leaving flies everything won to the nav bar and the
// top bar. The parcel and the cards are made from templates for each box.
#pragma once

#include <array>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "home/gift_rules.h"
#include "kit/button.h"
#include "levels/level_manager.h"

namespace popcomb {

class GiftManager;

// The parcel.
class GiftPrefab final : public Component {
 public:
  static constexpr float kShakeAngle = 5;
  static constexpr float kShakeSwingSeconds = 0.2F;
  static constexpr int kShakeSwings = 4;
  static constexpr float kGlowSeconds = 1;
  static constexpr float kGlowScale = 1.7F;

  // Set by the view.
  Ref<Node> effectglow;
  Ref<Image> effectExtraGlow;
  Ref<Image> parcelGlow;
  Ref<Node> prize;

  // Rocks the parcel from side to side and back to rest.
  void Shake();
  // Brings up both glows and swells the halo.
  void Glow();
};

// One card.
class GiftCard final : public Component {
 public:
  static constexpr float kRestScale = 0.85F;
  static constexpr float kScaleDownSeconds = 0.3F;
  static constexpr float kScaleDownTo = 0.78F;

  // Set by the view.
  Ref<Image> prizeIcon;
  Ref<Label> prizeText;
  Ref<Label> countText;

  // Settles the card smaller, once it has been shown off.
  void ScaleDown();
  // Back to a blank, hidden card at the middle.
  void ResetCard();
};

// The cards in display order.
class CardContainer final : public Component {
 public:
  std::vector<Ref<GiftCard>> cards;
};

class GiftPanal final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // The box on screen; empty once the popup has gone.
  static inline Ref<GiftPanal> Instance;

  static constexpr float kCardSlideX = 330;
  static constexpr float kCardLiftY = 443;
  static constexpr Vec2 kTitleRaisedAt{0, -263};

  // Set by the view.
  Sprite goldIcon1;
  Sprite goldIcon2;
  Sprite goldIcon3;
  int goldIcon2AmountNeeded = 0;
  int goldIcon3AmountNeeded = 0;
  Ref<RectTransform> titleImage;
  Vec2 titleImageOriginalPos{0};
  // Its particles play each time it is shown.
  Ref<Node> openEffect;
  Template giftPrefab;
  Template cardContainerPrefab;
  Ref<Node> prizeLocation;
  Ref<Node> openButton;
  Ref<Node> exitButton;
  Ref<Node> exitButton2;
  Ref<Node> openAgainButton;

  GiftSO currentGiftData;
  int numberOfUsedCards = 0;
  Ref<GiftPrefab> prizeParent;
  Ref<CardContainer> cardParent;
  int totalBooster1Count = 0;
  int totalBooster2Count = 0;
  int totalBooster3Count = 0;
  int totalGoldCount = 0;
  // One more box may be offered by video.
  bool anotherGift = true;
  // The box came through the home popup queue, which waits for ActionFinished.
  bool isHasCloseAction = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  // Starts a box: draws the gift, makes the parcel and the cards, shows the open button.
  void OpenGiftScreen(bool isHasCloseAction);
  GiftSO GetRandomGift() const;
  void GenerateNewPrizeUI();
  Routine LoadDataIntoCardsCo(GiftSO gift);
  void GiveRewards(const GiftSO& gift);
  void ReloadNewPrize();

  void OnClickOpenGift();
  void OnClickOpenAgain();
  void OnClickExitGiftPanal();
  // Tells the home popup queue that the box is over, when it came through it.
  void ActionFinished();

 private:
  Routine OpenGiftCo();
  std::array<int, 3> UnlockLevels() const;
  bool IsUnlocked(InGameBooster booster) const;

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<InventoryManager> _inventoryManager;
  Ref<BoostersManager> _boosterManager;
  Ref<GiftManager> _giftManager;
  Ref<LevelManager> _levelManager;
  RoutineHandle _openRoutine;
  bool _isTitlePosTaken = false;
};

}  // namespace popcomb
