// One pack of the shop (and the content that the remove-ads popup and the banner button sell): what it gives, read
// from the remote pack record, the panels that show it, and the grant when the pack has been bought.
//
//   offer->RefreshLoadedData(true, isShowMoreOffers);
//   offer->GiveOfferContent(productId, buyButton);  // after a successful purchase
#pragma once

#include <string>

#include "economy/shop_rules.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "services/save/game_data.h"

namespace popcomb {

class BoostersManager;
class InventoryManager;
class LivesManager;

// The services a grant writes to. A grant with nothing on screen (a purchase taken on a later start) uses these
// alone.
struct OfferGrantServices {
  Ref<BoostersManager> boosters;
  Ref<InventoryManager> inventory;
  Ref<LivesManager> lives;
  // Takes the energy when the energy manager is not there yet.
  Ref<GameData> gameData;
};

// Everything a pack gives, written in this frame: no ads, boosters 1 to 3, infinite lives or energy, coins, each
// reported to analytics with the pack's price. Only the energy flies, from `energyFrom`, when one is given.
void GrantOfferContent(const OfferContent& content, const std::string& productId, const OfferGrantServices& services,
                       Ref<Node> energyFrom = {});

class ShopOffer final : public Component, public Ombrelix::Injectable {
 public:
  enum class OfferType { Package = 0, Gold = 1 };

  ShopOfferConfigEnum myConfigEnum = ShopOfferConfigEnum::MANUAL;
  OfferType offerType = OfferType::Package;
  std::string offerTitle;
  // The pack's product id.
  std::string offerID;

  int goldCount = 0;
  int booster1Count = 0;
  int booster2Count = 0;
  int booster3Count = 0;
  int heartsDaysCount = 0;
  int energyCount = 0;
  bool noAds = false;

  // Off for an offer that only describes content (the banner button's): it then fills and hides nothing.
  bool isShowUIData = true;
  bool isAnimateCoinsToActualTargets = true;
  // The more-offers state last applied.
  bool isShowMoreOffers = false;

  // Set by the view; any may be empty.
  Ref<Node> goldPanal;
  Ref<Node> booster1Panal;
  Ref<Node> booster2Panal;
  Ref<Node> booster3Panal;
  Ref<Node> noAdsPanal;
  Ref<Node> heartsPanel;
  Ref<Node> energyPanel;
  Ref<Label> booster1CountText;
  Ref<Label> booster2CountText;
  Ref<Label> booster3CountText;
  Ref<Label> goldCountText;
  Ref<Label> heartsDaysText;
  Ref<Label> energyCountText;
  Ref<Label> offerTitleText;
  Ref<Image> booster1Image;
  Ref<Image> booster2Image;
  Ref<Image> booster3Image;
  Ref<Image> energyImage;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnFirstFrame() override;

  void Initialize();
  void RefreshLoadedData(bool isByButton, bool isShowMoreOffers);
  void LoadConfigData();
  void LoadOfferData();
  // Grants the content and flies it from `source` (or from the offer) to its counters. Always true.
  bool GiveOfferContent(const std::string& productId, Ref<Node> source);
  void HideOffer();

  OfferContent Content() const;

 private:
  void SetContent(const OfferContent& content);
  void FlyContent(const OfferContent& content, Ref<Node> source);

  Ref<BoostersManager> _boosterManager;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<GameData> _GameData;
  Ref<LivesManager> _LivesManager;
};

}  // namespace popcomb
