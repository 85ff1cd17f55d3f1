/*
 * Builds the remove-ads popup's node tree and connects it to its screen. The rows of content
 * belong to a ShopOffer, whose panel, icon and count fields are filled as each item is made. The
 * RemoveAdsPopup added at the end receives that offer and the buttons, and works through these
 * references.
 */
#include "economy/remove_ads_popup_view.h"

#include "economy/remove_ads_popup.h"
#include "economy/shop_offer.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kPictureHeight = 300;
constexpr float kRowHeight = 110;
constexpr Vec2 kItemSize{200, 100};
constexpr Vec2 kItemIcon{84, 84};
constexpr float kItemSpacing = 16;
constexpr float kItemTextSize = 48;
constexpr float kButtonRowHeight = 175;
constexpr Vec2 kBuyButtonSize{620, 140};

// Builds an icon with a count beside it and returns the item's node. The image and label are
// handed back through the pointers, either of which may be null when the caller has no use for it.
Ref<Node> Item(Ref<Node> row, const char* name, Sprite icon, Ref<Image>* image, Ref<Label>* label) {
  const Ref<Node> item = NewPanel(row, Anchors::Center(), kItemSize, Vec2(0), name);
  // A Left or Right anchor pins the node by that edge.
  const Ref<Image> picture = NewImage(item, std::move(icon), Anchors::Left(), kItemIcon);
  picture->preserveAspect = true;
  // The picture is decoration and must not catch taps.
  picture->raycastTarget = false;
  // What the icon leaves of the item, less a gap of 4: 200 - 84 - 4 = 112. Icon and text are
  // pinned to opposite edges, so they do not overlap.
  const float textWidth = kItemSize.x - kItemIcon.x - 4;
  const Ref<Label> count = Kit::Text(item, "x0", Kit::OnColour(kItemTextSize, Kit::Palette::kInk),
                                     {textWidth, kItemSize.y}, Anchors::Right());
  if (image) *image = picture;
  if (label) *label = count;
  return item;
}

// Three items of 200 with two gaps of 16 take 632 of the row's width.
Ref<Node> ItemRow(Ref<Node> body, const char* name) {
  const Ref<Node> row = NewPanel(body, Anchors::Top(), {0, kRowHeight}, Vec2(0), name);
  row->Add<popcomb::Row>()->spacing = kItemSpacing;
  return row;
}

}  // namespace

Ombrelix::ScreenTemplate RemoveAdsPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<RemoveAdsPopup>([](Ref<Node> root) {
    root->SetName("RemoveAdsPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    const Kit::PopupParts popup = Translated(Kit::Popup(root, "No More Ads"));
    popup.node->SetName("Remove Ads");
    // Turns off only the image; the popup's node and its children stay active.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);

    const Ref<Image> picture = NewImage(popup.body, Sprite("shop/pack_no_ads"), Anchors::Center(), {0, kPictureHeight});
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    Translated(Kit::Text(popup.body, "Play with no ads, for good, and get:", Kit::Body()));

    // The pack's content, as the shop's remove-ads pack shows it.
    const Ref<Node> content = NewPanel(popup.body, Anchors::Top(), {0, 2 * kRowHeight}, Vec2(0), "Content");
    content->Add<Column>()->stretchesChildren = true;
    const Ref<ShopOffer> offer = content->Add<ShopOffer>();
    const Ref<Node> top = ItemRow(content, "Top");
    // Coins and lives pass no image pointer, so the offer gets no hold on their icons. Energy and
    // the boosters do pass one, which lets the offer change the picture set here.
    offer->goldPanal = Item(top, "Coins", Sprite("icons/coin"), nullptr, &offer->goldCountText);
    offer->heartsPanel = Item(top, "Lives", Sprite("shop/infinite_heart"), nullptr, &offer->heartsDaysText);
    offer->energyPanel = Item(top, "Energy", Sprite("icons/lightning"), &offer->energyImage, &offer->energyCountText);
    const Ref<Node> bottom = ItemRow(content, "Boosters");
    offer->booster1Panal =
        Item(bottom, "Booster1", Sprite("icons/lightning"), &offer->booster1Image, &offer->booster1CountText);
    offer->booster2Panal =
        Item(bottom, "Booster2", Sprite("icons/bomb"), &offer->booster2Image, &offer->booster2CountText);
    offer->booster3Panal =
        Item(bottom, "Booster3", Sprite("icons/rocket"), &offer->booster3Image, &offer->booster3CountText);
    offer->myConfigEnum = ShopOfferConfigEnum::REMOVE_ADS_PACK;
    offer->offerType = ShopOffer::OfferType::Package;
    // The popup uses this id both to look up the price and to buy, so the two refer to the same
    // product.
    offer->offerID = std::string(kRemoveAdsPackId);
    offer->offerTitle = "No Ads Pack";

    const Ref<Node> buyRow = NewPanel(popup.body, Anchors::Top(), {0, kButtonRowHeight}, Vec2(0), "BuyRow");
    // The dots stand in until OnOpening writes the store's price over them.
    const Kit::ButtonParts buy = Kit::Button(buyRow, Kit::Gold, "...", {}, kBuyButtonSize);
    buy.node->SetName("BuyNoAds");

    const Ref<RemoveAdsPopup> screen = root->Add<RemoveAdsPopup>();
    screen->offer = offer;
    screen->price = buy.label;
    screen->buyButton = buy.node;
    // OnCreated attaches a click handler only to buttons that are set, so one left out here would
    // ignore clicks.
    screen->buy = buy.button;
    screen->closeButton = popup.close;
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // A second transition on the same node: the first keeps its default state for opening, this
    // one is switched to Hide for closing.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
