/*
 * Answers ad requests with cards on a layer of its own, or with a deferred callback when no card
 * is to be shown. For each card the caller's callback is held in a member until the card closes,
 * and an empty card node means that nothing is showing. Closing clears that state before calling
 * back, so the callback can start another ad.
 */
#include "platform/local_ads.h"

#include "engine/scene/node.h"
#include "platform/platform_settings.h"

namespace popcomb {

bool LocalAds::IsRewardedVideoReady() const {
  return VideoOutcomeOf(Platform::Settings()) != VideoOutcome::Unavailable;
}

void LocalAds::ShowRewardedVideo(std::string placement, std::function<void(bool)> done) {
  Record("rewardedVideo", placement);
  const VideoOutcome outcome = VideoOutcomeOf(Platform::Settings());
  // One video at a time: a second request while the card shows is a video that failed.
  if (outcome == VideoOutcome::Ask && !IsVideoShowing()) {
    _videoDone = std::move(done);
    _isRewardEarned = false;
    _video = BuildVideoCard(Layer(), placement);
    _video.popup.close->onClick.Add(this, [this] { CloseVideo(); });
    StartRoutine(CountDown());
    return;
  }
  // A second request during a video has the outcome Ask, not Complete, so it reports false. The
  // callback is deferred and does not run inside the caller's own request.
  const bool isEarned = outcome == VideoOutcome::Complete;
  After(0, [done = std::move(done), isEarned] {
    if (done) done(isEarned);
  });
}

Routine LocalAds::CountDown() {
  // Real time: the game may well be paused behind the video.
  for (int secondsLeft = kVideoSeconds; secondsLeft > 0; --secondsLeft) {
    ShowCountdown(_video, secondsLeft);
    co_await RealSeconds(1);
  }
  // Reached only after the full count of 2, then 1. Closing earlier stops this routine, so the
  // flag stays false.
  _isRewardEarned = true;
  ShowCountdown(_video, 0);
}

void LocalAds::CloseVideo() {
  if (!_videoDone && !IsVideoShowing()) return;
  // Without this the countdown would go on after the card is gone and could still mark the reward
  // as earned.
  StopAllRoutines();
  Kit::ClosePopup(_video.popup);
  _video = {};
  // Taken out first, so that a handler may ask for the next video at once.
  const std::function<void(bool)> done = std::exchange(_videoDone, {});
  if (done) done(_isRewardEarned);
}

void LocalAds::ShowInterstitial(Action done) {
  Record("interstitial");
  // A second request while a card shows leaves the first card and its callback alone and finishes
  // by itself, deferred.
  if (Platform::Settings().showAds && !IsInterstitialShowing()) {
    _interstitialDone = std::move(done);
    _interstitial = BuildPlainCard(Layer(), "Interstitial", "Ad", "A stand-in for an interstitial ad.");
    _interstitial.close->onClick.Add(this, [this] { CloseInterstitial(); });
    return;
  }
  if (done) After(0, std::move(done));
}

void LocalAds::CloseInterstitial() {
  Kit::ClosePopup(_interstitial);
  _interstitial = {};
  const Action done = std::exchange(_interstitialDone, {});
  if (done) done();
}

void LocalAds::ShowBanner() {
  Record("banner");
  if (Platform::Settings().showAds && !_banner) _banner = BuildBannerStrip(Layer());
}

void LocalAds::HideBanner() {
  Record("hideBanner");
  if (_banner) Destroy(_banner);
  _banner = {};
}

void LocalAds::Record(std::string_view kind, const std::string& placement) {
  // Ads work the same without analytics; the request just leaves no trace.
  if (!analytics) return;
  AnalyticsProperties fields{{"kind", std::string(kind)}};
  if (!placement.empty()) fields["placement"] = placement;
  analytics->Record("ad", fields);
}

Ref<Node> LocalAds::Layer() {
  if (!_layer) _layer = NewStandInLayer(node, "Ad Stand-in");
  return _layer;
}

}  // namespace popcomb
