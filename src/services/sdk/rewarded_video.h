// What every rewarded-video button does: with no video ready it tells the player so and gives nothing;
// otherwise it plays the video and gives the reward only when the video was watched to its end.
//
//   WatchRewardedVideo(this, "AddMoreMovesRV", [this] { AddMoves(5); });
#pragma once

#include <string>

#include "engine/core/event.h"

namespace popcomb {

// `onEarned` runs only for a reward earned while `owner` lives.
void WatchRewardedVideo(Owner owner, std::string placement, Action onEarned);

// What the player is shown when no video is ready: the effects panel's "Try again Ads is loading".
void SetNoVideoNotice(Action notice);

}  // namespace popcomb
