// What the publisher's stand-in services show: the rewarded video's card, the store's sheet, the plain
// interstitial card and banner strip. Each says on screen that it stands in for the real thing. They go on a
// canvas of their own above everything else, and the cards dim the game behind them and take every touch, as a
// phone's own full-screen video, ad, payment sheet and privacy form do.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "kit/button.h"
#include "kit/popup.h"
#include "platform/publisher_services.h"

namespace popcomb {

// A canvas over every screen of the game, under `parent`.
Ref<Node> NewStandInLayer(Ref<Node> parent, std::string name);

struct VideoCardParts {
  Kit::PopupParts popup;
  // "Reward in 2", then "Reward earned".
  Ref<Label> countdown;
};
VideoCardParts BuildVideoCard(Ref<Node> layer, const std::string& placement);
void ShowCountdown(const VideoCardParts& card, int secondsLeft);

struct StoreSheetParts {
  Kit::PopupParts popup;
  Kit::ButtonParts buy;
  Kit::ButtonParts cancel;
};
StoreSheetParts BuildStoreSheet(Ref<Node> layer, const StoreProduct& product);

// A card with a title, a line and its close button: the interstitial, the privacy settings.
Kit::PopupParts BuildPlainCard(Ref<Node> layer, std::string name, std::string title, std::string text);
// A strip along the bottom of the screen.
Ref<Node> BuildBannerStrip(Ref<Node> layer);

}  // namespace popcomb
