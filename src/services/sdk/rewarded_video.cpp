/*
 * Turns a press on a video button into either a notice or a rewarded video; the notice is kept per
 * run, so SetNoVideoNotice and later presses share it.
 */
#include "services/sdk/rewarded_video.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

struct NoVideoNotice {
  Action notice;
};

}  // namespace

void WatchRewardedVideo(Owner owner, std::string placement, Action onEarned) {
  if (!Orvane::IsRewardedVideoAvailable()) {
    const Action& notice = PerRun<NoVideoNotice>().notice;
    if (notice) {
      notice();
    } else {
      Log::Info("Try again Ads is loading");
    }
    return;
  }
  Orvane::ShowRewardedVideo(
      [owner, onEarned = std::move(onEarned)](bool isEarned) {
        // The owner is tested when the result comes, since it may have gone while the video
        // played.
        if (isEarned && owner && onEarned) onEarned();
      },
      std::move(placement));
}

void SetNoVideoNotice(Action notice) { PerRun<NoVideoNotice>().notice = std::move(notice); }

}  // namespace popcomb
