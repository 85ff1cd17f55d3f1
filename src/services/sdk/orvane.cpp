#include "services/sdk/orvane.h"

#include "engine/core/per_run.h"
#include "platform/publisher_services.h"

namespace popcomb {
namespace {

struct FacadeState {
  bool isNoAdsGranted = false;
  NoAdsRecord record;
};

FacadeState& State() { return PerRun<FacadeState>(); }

Platform::Services& Services() { return Platform::Current(); }

}  // namespace

int Orvane::SubscribeOnInitFinishedEvent(Owner owner, InitCallback callback) {
  const Ref<ISdkCore> sdk = Services().sdk;
  // Without an SDK nothing ever starts.
  if (!sdk) return 0;
  if (sdk->HasStarted()) {
    callback(sdk->StartResult());
    return 0;
  }
  return sdk->Started().Add(owner, std::move(callback));
}

void Orvane::UnSubscribeOnInitFinishedEvent(int subscription) {
  if (const Ref<ISdkCore> sdk = Services().sdk) sdk->Started().Remove(subscription);
}

std::string Orvane::GetPlayerCohortName() {
  const Ref<IRemoteConfig> remote = Services().remoteConfig;
  return remote ? remote->CohortName() : std::string();
}

bool Orvane::IsRewardedVideoAvailable() {
  const Ref<IAdNetwork> ads = Services().ads;
  return ads && ads->IsRewardedVideoReady();
}

void Orvane::ShowRewardedVideo(std::function<void(bool)> onDone, std::string placement) {
  const Ref<IAdNetwork> ads = Services().ads;
  // Some callers do not ask first; the network answers false when no video is ready.
  if (ads) {
    ads->ShowRewardedVideo(std::move(placement), std::move(onDone));
    return;
  }
  if (onDone) onDone(false);
}

void Orvane::ShowInterstitial(Action onDone, bool /*ignoreConditions*/, std::string /*interstitialType*/) {
  const Ref<IAdNetwork> ads = Services().ads;
  if (!ads || IsNoAdsActive() || IsTemporaryNoAdsActive()) {
    if (onDone) onDone();
    return;
  }
  ads->ShowInterstitial(std::move(onDone));
}

void Orvane::ShowBanner(Action onDone) {
  const Ref<IAdNetwork> ads = Services().ads;
  if (ads && !IsNoAdsActive()) ads->ShowBanner();
  if (onDone) onDone();
}

void Orvane::HideBanner() {
  if (const Ref<IAdNetwork> ads = Services().ads) ads->HideBanner();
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
  if (onDone) onDone(PurchaseResult::Failed);
}

void Orvane::ShowGDPRSettings(Action onClose) {
  const Ref<ISdkCore> sdk = Services().sdk;
  if (sdk) {
    sdk->ShowPrivacySettings(std::move(onClose));
    return;
  }
  if (onClose) onClose();
}

void Orvane::GrantNoAds() {
  FacadeState& state = State();
  state.isNoAdsGranted = true;
  if (state.record.storeNoAdsPurchased) state.record.storeNoAdsPurchased();
  // A banner up now goes too.
  HideBanner();
}

bool Orvane::IsNoAdsActive() {
  const FacadeState& state = State();
  return state.isNoAdsGranted || (state.record.isNoAdsPurchased && state.record.isNoAdsPurchased());
}

void Orvane::UseNoAdsRecord(NoAdsRecord record) { State().record = std::move(record); }

std::optional<std::string> Orvane::RemoteItem(const std::string& typeName) {
  const Ref<IRemoteConfig> remote = Services().remoteConfig;
  return remote ? remote->Item(typeName) : std::nullopt;
}

std::vector<std::string> Orvane::RemoteItems(const std::string& typeName) {
  const Ref<IRemoteConfig> remote = Services().remoteConfig;
  return remote ? remote->Items(typeName) : std::vector<std::string>();
}

bool Orvane::IsTemporaryNoAdsActive() {
  const NoAdsRecord& record = State().record;
  return record.isTemporaryNoAdsActive && record.isTemporaryNoAdsActive();
}

}  // namespace popcomb
