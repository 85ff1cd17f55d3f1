// The one way into the publisher's SDK: ads, analytics, the store, remote items, the start event and the
// privacy screen. It takes calls at any time, before the SDK has started too, and with nothing bound (a test of
// lower code) it answers as a phone without a network would: no video, no price, a failed purchase.
//
// It also keeps the game's rule on ads: once ads are removed for the player, no banner and no interstitial show,
// and no interstitial shows while the save record's temporary no-ads window is open.
//
//   Orvane::OnGameFinished(true, stars, std::to_string(level));
//   Orvane::ShowInterstitial();
//   WatchRewardedVideo(this, "AddMoreMovesRV", [this] { AddMoves(5); });  // every video button (rewarded_video.h)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/sdk_types.h"
#include "services/remote/remote_source.h"

namespace popcomb {

class GameData;

class Orvane {
 public:
  using InitCallback = std::function<void(const OrvaneInitCallbackResult&)>;
  using AnalyticsProvider = popcomb::AnalyticsProvider;

  // Runs the callback once the SDK has started: inside the call when it has. Returns the number for
  // unsubscribing. The SDK has started when its remote configuration has.
  static int SubscribeOnInitFinishedEvent(Owner owner, InitCallback callback);
  static void UnSubscribeOnInitFinishedEvent(int subscription);

  // The remote item of the record's type laid over the record's defaults; the defaults when there is none.
  template <class T>
  static T GetItemOrDefault() {
    const Ref<RemoteSource> source = Source();
    return source ? popcomb::GetItemOrDefault<T>(*source) : T();
  }
  // The remote list of the record's type, possibly empty.
  template <class T>
  static std::vector<T> GetItemsOrDefaults() {
    const Ref<RemoteSource> source = Source();
    return source ? popcomb::GetItemsOrDefaults<T>(*source) : std::vector<T>();
  }
  static std::string GetPlayerCohortName();

  static bool IsRewardedVideoAvailable();
  // `onDone` gets true once the reward is earned and false otherwise, also when no video is ready.
  static void ShowRewardedVideo(std::function<void(bool)> onDone, std::string placement);
  // The SDK's own conditions decide whether one shows; the game's no-ads rule comes first. `onDone`, when
  // given, runs once it has gone or was not shown.
  static void ShowInterstitial(Action onDone = {}, bool ignoreConditions = false, std::string interstitialType = {});
  static void ShowBanner(Action onDone = {});
  static void HideBanner();
  static bool IsBannerShowing();

  static void OnGameStarted(const std::string& level);
  static void OnGameFinished(bool levelComplete, float score, const std::string& level);
  static void OnItemTransaction(const ItemTransaction& transaction);
  // No destinations: all of them.
  static void TrackCustomEvent(const std::string& eventName, const AnalyticsProperties& properties,
                               const std::vector<AnalyticsProvider>& destinations = {});
  // A name and a value, for the analytics package's design events.
  static void TrackDesignEvent(const std::string& name, float value);

  // The store's price text for the product, whole; empty when it is not known.
  static std::string GetProductPriceText(const std::string& productId);
  // `onDone` comes on a later frame when a store is bound, and at once otherwise.
  static void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone);
  // Charges the store holds for the game, oldest first; none without a store.
  static std::vector<std::string> UnfinishedPurchases();
  // Tells the store that the content of one charge of the product has been granted; false when it held none.
  static bool FinishPurchase(const std::string& productId);

  static void ShowGDPRSettings(Action onClose = {});

  // Removes ads for good: kept in the save record, and from now on no banner and no interstitial show.
  static void GrantNoAds();
  // Granted in this run, or kept in the save record from an earlier one.
  static bool IsNoAdsActive();

  // What the facade stands on, bound at start-up: the remote configuration and the save record.
  static void UseRemoteSource(Ref<RemoteSource> source);
  static void UseGameData(Ref<GameData> gameData);

 private:
  static Ref<RemoteSource> Source();
};

}  // namespace popcomb
