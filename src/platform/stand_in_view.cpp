#include "platform/stand_in_view.h"

#include "engine/ui/build.h"
#include "engine/ui/safe_area.h"
#include "kit/palette.h"
#include "kit/text_styles.h"
#include "platform/publisher_services.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Over the game's screens, the debug tools' canvases included.
constexpr int kStandInSortingOrder = 30000;
constexpr float kIconSize = 200;

// A phone's own video, ad, payment sheet and privacy form fill the screen: nothing of the game behind the card
// takes a touch while it shows.
void CoverTheGame(const Kit::PopupParts& card) { Kit::Dim(card.node)->node->MakeFirstSibling(); }

}  // namespace

Ref<Node> NewStandInLayer(Ref<Node> parent, std::string name) {
  // The canvas's node is returned, not the canvas, because the builders below take a node as their
  // parent.
  return NewCanvas(std::move(name), kStandInSortingOrder, parent)->node;
}

VideoCardParts BuildVideoCard(Ref<Node> layer, const std::string& placement) {
  VideoCardParts card;
  card.popup = Kit::Popup(layer, "Video");
  Translated(card.popup.title, "Video");
  card.popup.node->SetName("Rewarded Video");
  CoverTheGame(card.popup);
  const Ref<Image> play = NewImage(card.popup.body, Sprite("icons/play"), Anchors::Center(), Vec2(0, kIconSize));
  play->preserveAspect = true;
  Translated(Kit::Text(card.popup.body, "", Kit::Body()), "A stand-in for a rewarded video. No ad plays here.");
  // Localized is given the pattern with {0} still in it, so one entry serves every placement; the
  // name goes in afterwards.
  Kit::Text(card.popup.body, WithValue(Localized("For: {0}"), placement), Kit::Small());
  card.countdown = Kit::Text(card.popup.body, "", Kit::Title(Kit::LipOf(Kit::Blue)));
  card.countdown->node->SetName("Countdown");
  Translated(Kit::Text(card.popup.body, "", Kit::Small()), "Close early and there is no reward.");
  return card;
}

void ShowCountdown(const VideoCardParts& card, int secondsLeft) {
  // Nothing happens when the label's handle is empty, as in a VideoCardParts that was never
  // filled.
  if (!card.countdown) return;
  // 2 gives "Reward in 2"; 0 or less gives "Reward earned". The words follow the number alone, so
  // whether the reward is granted is for the caller to decide.
  card.countdown->text =
      secondsLeft > 0 ? WithValue(Localized("Reward in {0}"), std::to_string(secondsLeft)) : Localized("Reward earned");
}

StoreSheetParts BuildStoreSheet(Ref<Node> layer, const StoreProduct& product) {
  StoreSheetParts sheet;
  sheet.popup = Kit::Popup(layer, "Store");
  Translated(sheet.popup.title, "Store");
  sheet.popup.node->SetName("Store Sheet");
  CoverTheGame(sheet.popup);
  // A product without a title is headed by its id, so the buyer still sees which one it is. Title,
  // id and price are shown as they come, not passed through Translated.
  Kit::Text(sheet.popup.body, product.title.empty() ? product.id : product.title, Kit::Title(Kit::LipOf(Kit::Gold)));
  Kit::Text(sheet.popup.body, product.price, Kit::Body());
  Translated(Kit::Text(sheet.popup.body, "", Kit::Body()), "A stand-in for the store: nothing is charged.");
  // Both buttons come without an action; the caller attaches what buying and cancelling do through
  // the returned parts.
  sheet.buy = Kit::Button(sheet.popup.body, Kit::Gold, "Buy");
  Translated(sheet.buy.label, "Buy");
  sheet.cancel = Kit::Button(sheet.popup.body, Kit::Red, "Cancel");
  Translated(sheet.cancel.label, "Cancel");
  return sheet;
}

Kit::PopupParts BuildPlainCard(Ref<Node> layer, std::string name, std::string title, std::string text) {
  // The title is passed on here unmoved because the next line still needs it; moving it already
  // here could leave Translated with an empty text.
  Kit::PopupParts card = Kit::Popup(layer, title);
  Translated(card.title, std::move(title));
  card.node->SetName(std::move(name));
  CoverTheGame(card);
  Translated(Kit::Text(card.body, "", Kit::Body()), std::move(text));
  return card;
}

// Unlike the cards, the strip does not call CoverTheGame, so the game is not dimmed behind it. The
// returned node is the full-size area that holds the strip, so removing it takes both away.
Ref<Node> BuildBannerStrip(Ref<Node> layer) {
  const Ref<Node> area = NewPanel(layer, Anchors::Stretch(), Vec2(0), Vec2(0), "Banner Area");
  area->Add<SafeArea>();
  const Ref<Image> strip = NewBox(area, Kit::Palette::kInk, Anchors::StretchBottom(), {0, kBannerStripHeight});
  strip->node->SetName("Banner");
  Translated(Kit::Text(strip->node, "", Kit::OnColour(Kit::kSmallSize, Kit::Palette::kInk)), "Stand-in banner ad");
  return area;
}

}  // namespace popcomb
