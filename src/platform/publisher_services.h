// The publisher's services as the game's SDK facade reaches them: ad mediation, the store, analytics and the
// privacy screen. (The remote configuration, whose start is the SDK's, is services/remote/remote_source.h.) A real
// service implements one of these; the local stand-ins (stand_ins.h) implement them all. Whatever is not bound reads as
// absent: no ad is ready, no price is known, events go nowhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "platform/sdk_types.h"

namespace popcomb {

// A banner takes this strip at the bottom of the safe area, in canvas units; screens keep their buttons above it.
inline constexpr float kBannerStripHeight = 150;

class IAdNetwork {
 public:
  virtual bool IsRewardedVideoReady() const = 0;
  // `done` gets true once the reward is earned, false when the video fails, is closed early or is not ready.
  // It comes on a later frame, never inside the call.
  virtual void ShowRewardedVideo(std::string placement, std::function<void(bool)> done) = 0;
  // `done`, when given, runs once the ad has gone or was not shown.
  virtual void ShowInterstitial(Action done) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowing() const = 0;

 protected:
  ~IAdNetwork() = default;
};

struct StoreProduct {
  std::string id;
  std::string title;
  // As the store writes it for the player's country: "$4.99", "4,99 €".
  std::string price;
};

class IStore {
 public:
  // The product's localised price text; empty for a product the store does not know.
  virtual std::string PriceText(std::string_view productId) const = 0;
  // `done` comes on a later frame, once per request.
  virtual void Purchase(std::string productId, std::function<void(PurchaseResult)> done) = 0;
  // Products charged whose content the game has not yet taken, oldest first, one entry per charge. A phone's store
  // keeps them across runs and hands them over again until the game closes them.
  virtual std::vector<std::string> UnfinishedPurchases() const = 0;
  // Closes the oldest unfinished charge of the product; false when there is none.
  virtual bool FinishPurchase(std::string_view productId) = 0;

 protected:
  ~IStore() = default;
};

class IAnalytics {
 public:
  virtual void GameStarted(const std::string& level) = 0;
  virtual void GameFinished(const std::string& level, bool isWon, float score) = 0;
  virtual void ItemTransactionMade(const ItemTransaction& transaction) = 0;
  // No destinations means all of them.
  virtual void CustomEvent(const std::string& name, const AnalyticsProperties& properties,
                           const std::vector<AnalyticsProvider>& destinations) = 0;
  virtual void DesignEvent(const std::string& name, float value) = 0;

 protected:
  ~IAnalytics() = default;
};

// The SDK's privacy consent.
class IPrivacyConsent {
 public:
  // The privacy settings screen; `closed`, when given, runs once it has gone.
  virtual void ShowPrivacySettings(Action closed) = 0;

 protected:
  ~IPrivacyConsent() = default;
};

namespace Platform {

// The services in use in this run. Each may be empty.
struct Services {
  Ref<IAdNetwork> ads;
  Ref<IStore> store;
  Ref<IAnalytics> analytics;
  Ref<IPrivacyConsent> privacy;
};
Services& Current();

}  // namespace Platform
}  // namespace popcomb
