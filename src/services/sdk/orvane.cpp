/*
 * Passes the game's calls for ads, analytics, purchases and privacy on to the current platform
 * services, any of which may be absent. Calls then fall back to a plain answer, and the callbacks
 * of ads, purchases and privacy settings still run, so a waiting game flow goes on. The remote
 * source and the game data are handed in through UseRemoteSource and UseGameData and kept in one
 * shared state. That state also holds the no-ads grant, which is checked before interstitials and
 * banners.
 */
#include "services/sdk/orvane.h"

#include "engine/core/per_run.h"
#include "platform/publisher_services.h"
#include "services/save/game_data.h"

namespace popcomb {
namespace {

struct FacadeState {
  bool isNoAdsGranted = false;
  Ref<RemoteSource> remoteSource;
  Ref<GameData> gameData;
};

// Returns a reference, so changes made through it last for the later calls of the run.
FacadeState& State() { return PerRun<FacadeState>(); }

Platform::Services& Services() { return Platform::Current(); }

}  // namespace

int Orvane::SubscribeOnInitFinishedEvent(Owner owner, InitCallback callback) {
  const Ref<RemoteSource> source = Source();
  // Without an SDK nothing ever starts.
  if (!source) return 0;
  // The callback is moved into the wrapper, which outlives this call and turns the source's event
  // without arguments into one with a result.
  return source->SubscribeOnInitFinishedEvent(owner, [callback = std::move(callback)] {
    // The stand-in's start always succeeds.
    callback(OrvaneInitCallbackResult{});
  });
}

void Orvane::UnSubscribeOnInitFinishedEvent(int subscription) {
  if (const Ref<RemoteSource> source = Source()) source->UnSubscribeOnInitFinishedEvent(subscription);
}

std::string Orvane::GetPlayerCohortName() {
  const Ref<RemoteSource> source = Source();
  return source ? source->GetPlayerCohortName() : std::string();
}

bool Orvane::IsRewardedVideoAvailable() {
  const Ref<IAdNetwork> ads = Services().ads;
  // A missing network counts as no video, so callers need no test of their own.
  return ads && ads->IsRewardedVideoReady();
}

void Orvane::ShowRewardedVideo(std::function<void(bool)> onDone, std::string placement) {
  const Ref<IAdNetwork> ads = Services().ads;
  // Some callers do not ask first; the network answers false when no video is ready.
  if (ads) {
    // onDone is moved away here, so the return below must stay: the fallback after it would test
    // an emptied function.
    ads->ShowRewardedVideo(std::move(placement), std::move(onDone));
    return;
  }
  // Without a network the answer comes before this call returns, so a caller must be ready for its
  // callback at once.
  if (onDone) onDone(false);
}

void Orvane::ShowInterstitial(Action onDone, bool /*ignoreConditions*/, std::string /*interstitialType*/) {
  const Ref<IAdNetwork> ads = Services().ads;
  const Ref<GameData> gameData = State().gameData;
  // Either the lasting no-ads or the timed window skips the ad. onDone still runs, since the game
  // may be waiting for it to continue.
  if (!ads || IsNoAdsActive() || (gameData && gameData->GetTemporaryNoAdsActive())) {
    if (onDone) onDone();
    return;
  }
  ads->ShowInterstitial(std::move(onDone));
}

void Orvane::ShowBanner(Action onDone) {
  const Ref<IAdNetwork> ads = Services().ads;
  if (ads && !IsNoAdsActive()) ads->ShowBanner();
  // Runs right after the request, whether or not a banner was asked for; it does not mean that one
  // is visible.
  if (onDone) onDone();
}

void Orvane::HideBanner() {
  if (const Ref<IAdNetwork> ads = Services().ads) ads->HideBanner();
}

bool Orvane::IsBannerShowing() {
  const Ref<IAdNetwork> ads = Services().ads;
  return ads && ads->IsBannerShowing();
}

void Orvane::OnGameStarted(const std::string& level) {
  if (const Ref<IAnalytics> analytics = Services().analytics) analytics->GameStarted(level);
}

void Orvane::OnGameFinished(bool levelComplete, float score, const std::string& level) {
  if (const Ref<IAnalytics> analytics = Services().analytics) analytics->GameFinished(level, levelComplete, score);
}

void Orvane::OnItemTransaction(const ItemTransaction& transaction) {
  if (const Ref<IAnalytics> analytics = Services().analytics) analytics->ItemTransactionMade(transaction);
}

void Orvane::TrackCustomEvent(const std::string& eventName, const AnalyticsProperties& properties,
                              const std::vector<AnalyticsProvider>& destinations) {
  if (const Ref<IAnalytics> analytics = Services().analytics)
    analytics->CustomEvent(eventName, properties, destinations);
}

void Orvane::TrackDesignEvent(const std::string& name, float value) {
  if (const Ref<IAnalytics> analytics = Services().analytics) analytics->DesignEvent(name, value);
}

std::string Orvane::GetProductPriceText(const std::string& productId) {
  const Ref<IStore> store = Services().store;
  return store ? store->PriceText(productId) : std::string();
}

void Orvane::Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone) {
  const Ref<IStore> store = Services().store;
  if (store) {
    store->Purchase(productId, std::move(onDone));
    return;
  }
  // With no store the purchase is reported as Failed at once, so a shop waiting for the result is
  // not left hanging.
  if (onDone) onDone(PurchaseResult::Failed);
}

std::vector<std::string> Orvane::UnfinishedPurchases() {
  const Ref<IStore> store = Services().store;
  return store ? store->UnfinishedPurchases() : std::vector<std::string>();
}

bool Orvane::FinishPurchase(const std::string& productId) {
  const Ref<IStore> store = Services().store;
  // False also when there is no store, so a caller cannot take the purchase as finished.
  return store && store->FinishPurchase(productId);
}

void Orvane::ShowGDPRSettings(Action onClose) {
  const Ref<IPrivacyConsent> privacy = Services().privacy;
  if (privacy) {
    privacy->ShowPrivacySettings(std::move(onClose));
    return;
  }
  if (onClose) onClose();
}

void Orvane::GrantNoAds() {
  FacadeState& state = State();
  // Set apart from the saved flag, so the grant works in this run even when no game data has been
  // handed in.
  state.isNoAdsGranted = true;
  if (state.gameData) state.gameData->SetIsPurchasedNoAds(true);
  // A banner up now goes too.
  HideBanner();
}

bool Orvane::IsNoAdsActive() {
  const FacadeState& state = State();
  // The grant of this run or the saved purchase is enough. After a restart the saved flag alone
  // carries it, once UseGameData has been called.
  return state.isNoAdsGranted || (state.gameData && state.gameData->isNoAdsPurchased);
}

void Orvane::UseRemoteSource(Ref<RemoteSource> source) { State().remoteSource = source; }

// Replaces the earlier record; until this is called, the saved purchase and the timed no-ads
// window count as absent.
void Orvane::UseGameData(Ref<GameData> gameData) { State().gameData = gameData; }

Ref<RemoteSource> Orvane::Source() { return State().remoteSource; }

}  // namespace popcomb
