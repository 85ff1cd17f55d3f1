// The stand-in for ad mediation. A rewarded video is a card that counts down two seconds and can be closed at
// any time: closed after the count it earns the reward, before it not. Interstitials and the banner are
// recorded and, only when the settings ask for ads, shown as a plain card and a plain strip. The settings'
// other outcomes for a video arrive on the next frame without a card.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/local_analytics.h"
#include "platform/publisher_services.h"
#include "platform/stand_in_view.h"

namespace popcomb {

inline constexpr int kVideoSeconds = 2;

class LocalAds final : public Component, public IAdNetwork {
 public:
  // Where the requests are recorded; may be empty.
  Ref<LocalAnalytics> analytics;

  bool IsRewardedVideoReady() const override;
  void ShowRewardedVideo(std::string placement, std::function<void(bool)> done) override;
  void ShowInterstitial(Action done) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShowing() const override { return static_cast<bool>(_banner); }

  // For tests and the driver: what is on screen.
  bool IsVideoShowing() const { return static_cast<bool>(_video.popup.node); }
  bool IsInterstitialShowing() const { return static_cast<bool>(_interstitial.node); }

 private:
  void Record(std::string_view kind, const std::string& placement = {});
  Ref<Node> Layer();
  Routine CountDown();
  void CloseVideo();
  void CloseInterstitial();

  Ref<Node> _layer;
  VideoCardParts _video;
  std::function<void(bool)> _videoDone;
  bool _isRewardEarned = false;
  Kit::PopupParts _interstitial;
  Action _interstitialDone;
  Ref<Node> _banner;
};

}  // namespace popcomb
