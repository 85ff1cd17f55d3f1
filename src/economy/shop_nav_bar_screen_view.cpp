/*
 * Builds the node trees of the shop, the transaction overlay and the no-coins popup, and hands
 * their parts to the components that run them. The shop's template turns the entries of
 * ShopProducts into cards through Pack or CoinPack, in list order. Both put a ShopOffer and an
 * IAPButtonVisual on the same card node, and the screen relies on that to find the offer behind a
 * button. Texts and counts set here are first values: prices, the video's reward and the wallet
 * are written later by the screen's refreshes.
 */
#include "economy/shop_nav_bar_screen_view.h"

#include <string>

#include "economy/energy_buttons.h"
#include "economy/energy_view.h"
#include "economy/shop_nav_bar_screen.h"
#include "economy/shop_offer.h"
#include "economy/transaction_loading_manager.h"
#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Beyond the game's centred part, so a wide window shows no bare edges.
constexpr float kBackdropOverhang = 180;
// Clear of the top bar above and the nav bar below (and, over a level, of the shop's own coins and close button).
constexpr float kListTop = 190;
constexpr float kListBottom = 230;
constexpr float kListSide = 36;
// More than the 18 by which a ribbon rises above its card, so 16 stay free below the card before
// it.
constexpr float kListSpacing = 34;
constexpr float kListPadding = 30;

constexpr float kPackHeight = 400;
constexpr float kCoinPackHeight = 250;
constexpr float kBannerHeight = 190;
constexpr float kVideoHeight = 210;
constexpr Vec2 kPackPicture{250, 250};
constexpr Vec2 kCoinPicture{190, 190};
// Left and right edges, from the card's sides: a Left or Right anchor pins a node by that edge.
constexpr float kPictureX = 30;
constexpr Vec2 kRibbonSize{520, 92};
constexpr float kRibbonAbove = 18;
constexpr Vec2 kPriceButton{260, 130};
constexpr float kPriceButtonX = -30;
constexpr Vec2 kBadgeSize{104, 104};
// From the picture's centre. Half the picture is 125 and half the badge 52, so the badge hangs
// over the lower right corner by 23 to the side (96 + 52 - 125) and 19 below (92 + 52 - 125).
constexpr Vec2 kBadgeAt{96, -92};
constexpr Vec2 kItemIcon{76, 76};
// Two of these and the gap of 8 take 408 of the row's 420.
constexpr Vec2 kItemSize{200, 86};
// Narrower, so that three boosters fit one row: 3 * 134 + 2 * 8 = 418 of 420.
constexpr Vec2 kBoosterItemSize{134, 86};
// Just right of the pack's picture, which ends at 30 + 250 = 280. A larger picture needs this
// moved too.
constexpr float kItemsX = 296;
constexpr float kItemsWidth = 420;
constexpr float kItemRowHeight = 96;
// The rows' middles, measured from the card's middle. They are 114 apart for rows 96 high, which
// leaves 18 between them.
constexpr float kItemsTopRow = 52;
constexpr float kItemsBottomRow = -62;
constexpr float kItemTextSize = 44;
constexpr float kCoinsTextSize = 64;
constexpr Vec2 kMoreButton{560, 130};

// The close button ends 40 + 130 = 170 below the top and the wallet 62 + 84 = 146, both above the
// list's start at 190.
constexpr Vec2 kCloseSize{130, 130};
constexpr Vec2 kCloseAt{-30, -40};
constexpr Vec2 kCoinsPillSize{300, 84};
constexpr Vec2 kCoinsPillAt{70, -62};
// The energy held stands beside the wallet, clear of the coin's overhang.
constexpr float kEnergyBesideCoins = 70;

constexpr Vec2 kSpinnerSize{180, 180};
constexpr float kSpinnerTurnSeconds = 1.1F;
constexpr int kOverlaySortingOrder = 20000;

TextStyle ItemText(float size = kItemTextSize) { return Kit::OnColour(size, Kit::Palette::kInk); }

// An icon with its count beside it: one thing a pack gives.
Ref<Node> Item(Ref<Node> row, const char* name, Sprite icon, Ref<Image>* image, Ref<Label>* label,
               Vec2 size = kItemSize) {
  const Ref<Node> item = NewPanel(row, Anchors::Center(), size, Vec2(0), name);
  const Ref<Image> picture = NewImage(item, std::move(icon), Anchors::Left(), kItemIcon);
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // The count gets what the icon leaves, less a gap of 4: 120 in a wide item, 54 in a booster's. A
  // change to either item size changes the room for digits.
  const Ref<Label> count = Kit::Text(item, "x0", ItemText(), {size.x - kItemIcon.x - 4, size.y}, Anchors::Right());
  // Either out pointer may be null, for a caller that has no use for that part.
  if (image) *image = picture;
  if (label) *label = count;
  return item;
}

// Items are packed from the left by the layout, so they are created without a position of their
// own.
Ref<Node> ItemRow(Ref<Node> card, float y) {
  const Ref<Node> row = NewPanel(card, Anchors::Left(), {kItemsWidth, kItemRowHeight}, {kItemsX, y});
  const Ref<Row> layout = row->Add<Row>();
  layout->spacing = 8;
  layout->alignment = Align::kLeft;
  return row;
}

// The width is 0 because the list's column stretches its children; just the height counts here.
// `isBest` changes the picture and nothing else.
Ref<Image> Card(Ref<Node> list, const std::string& name, float height, bool isBest) {
  const Ref<Image> card = NewImage(list, Sprite(isBest ? "shop/card_best" : "shop/card"), Anchors::Top(), {0, height});
  card->type = ImageType::Sliced;
  card->node->SetName(name);
  return card;
}

// Named after the pack ("Buy Master Pack"), so a script finds each one.
Kit::ButtonParts PriceButton(Ref<Node> card, std::string_view title) {
  // The dots stand until IAPButtonVisual::Init writes the price.
  Kit::ButtonParts buy = Kit::Button(card, Kit::Gold, "...", {}, kPriceButton);
  buy.node->SetName("Buy " + std::string(title));
  // Anchored to the right side first, so that the -30 below is measured from there.
  RectOf(buy.node)->SetAnchors(Anchors::Right());
  RectOf(buy.node)->SetAnchoredPosition({kPriceButtonX, 0});
  return buy;
}

// Builds a card for a pack with mixed content. The item panels, pictures and counts are handed to
// the ShopOffer, and the button and its price label to the IAPButtonVisual. Just the remove-ads
// pack gets the highlighted card.
Ref<IAPButtonVisual> Pack(Ref<Node> list, const ShopProduct& product) {
  const bool isRemoveAds = product.config == ShopOfferConfigEnum::REMOVE_ADS_PACK;
  const Ref<Image> card = Card(list, std::string(product.title), kPackHeight, isRemoveAds);
  const Ref<Node> node = card->node;

  const Ref<Image> ribbon = NewImage(node, Sprite("shop/ribbon"), Anchors::Top(), kRibbonSize, {0, kRibbonAbove});
  ribbon->type = ImageType::Sliced;
  ribbon->raycastTarget = false;
  const Ref<Label> title = Translated(
      Kit::Text(ribbon->node, std::string(product.title), ItemText(Kit::kBodySize), Vec2(0), Anchors::Stretch()));
  // Keeps the title off the ribbon's ends: 520 by 92 leaves 448 by 68 for the text.
  RectOf(title->node)->SetInsets(36, 10, 36, 14);

  const Ref<Image> picture =
      NewImage(node, Sprite(std::string(product.picture)), Anchors::Left(), kPackPicture, {kPictureX, -10});
  picture->preserveAspect = true;
  // The pictures on a card are no targets for touches, so they do not take those meant for what
  // lies under them.
  picture->raycastTarget = false;
  const Ref<Image> badge = NewImage(picture->node, Sprite("shop/no_ads"), Anchors::Center(), kBadgeSize, kBadgeAt);
  badge->node->SetName("NoAds");
  badge->raycastTarget = false;

  const Ref<ShopOffer> offer = node->Add<ShopOffer>();
  const Ref<Node> top = ItemRow(node, kItemsTopRow);
  // Coins and lives pass no image pointer, so the offer receives just their panel and count;
  // energy and the boosters below hand over their picture as well.
  offer->goldPanal = Item(top, "Coins", Sprite("icons/coin"), nullptr, &offer->goldCountText);
  offer->heartsPanel = Item(top, "Lives", Sprite("shop/infinite_heart"), nullptr, &offer->heartsDaysText);
  offer->energyPanel = Item(top, "Energy", Sprite("icons/lightning"), &offer->energyImage, &offer->energyCountText);
  const Ref<Node> bottom = ItemRow(node, kItemsBottomRow);
  offer->booster1Panal = Item(bottom, "Booster1", Sprite("icons/lightning"), &offer->booster1Image,
                              &offer->booster1CountText, kBoosterItemSize);
  offer->booster2Panal = Item(bottom, "Booster2", Sprite("icons/bomb"), &offer->booster2Image,
                              &offer->booster2CountText, kBoosterItemSize);
  offer->booster3Panal = Item(bottom, "Booster3", Sprite("icons/rocket"), &offer->booster3Image,
                              &offer->booster3CountText, kBoosterItemSize);
  // The badge acts as the offer's no-ads panel, although it hangs on the picture and not in an
  // item row.
  offer->noAdsPanal = badge->node;
  offer->offerTitleText = title;
  offer->myConfigEnum = product.config;
  offer->offerType = ShopOffer::OfferType::Package;
  offer->offerTitle = std::string(product.title);
  // This id ties the card together: the screen's refresh copies it to the button, the purchase is
  // asked for with it, and the grant looks for the offer that carries it.
  offer->offerID = std::string(product.id);

  const Kit::ButtonParts buy = PriceButton(node, product.title);
  const Ref<IAPButtonVisual> visual = node->Add<IAPButtonVisual>();
  visual->button = buy.button;
  visual->price = buy.label;
  return visual;
}

// The smaller card for coins alone. The offer gets just the gold panel and its count, and its
// panels for lives, energy, boosters and no ads are left unset.
Ref<IAPButtonVisual> CoinPack(Ref<Node> list, const ShopProduct& product) {
  const Ref<Image> card = Card(list, std::string(product.title), kCoinPackHeight, false);
  const Ref<Node> node = card->node;
  const Ref<Image> picture =
      NewImage(node, Sprite(std::string(product.picture)), Anchors::Left(), kCoinPicture, {kPictureX, 0});
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // Starts at 256, past the coin picture's end at 30 + 190 = 220. It holds the title as well, so
  // hiding this panel would hide the name with the amount.
  const Ref<Node> gold =
      NewPanel(node, Anchors::Left(), {kItemsWidth, kCoinPackHeight - 40}, {kItemsX - 40, 0}, "Coins");
  const Ref<Label> name = Translated(
      Kit::Text(gold, std::string(product.title), Kit::Small(), {kItemsWidth, 60}, Anchors::Top(), {0, -20}));
  name->node->SetName("Title");
  const Ref<Image> coin = NewImage(gold, Sprite("icons/coin"), Anchors::Left(), kItemIcon, {40, -24});
  coin->raycastTarget = false;
  // The coin ends at 40 + 76 = 116 and the amount starts at 130; its 280 of width ends at 410,
  // within the panel's 420.
  const Ref<Label> amount =
      Kit::Text(gold, "0", ItemText(kCoinsTextSize), {kItemsWidth - 140, 100}, Anchors::Left(), {130, -24});
  amount->style.align = TextAlign::Left;

  const Ref<ShopOffer> offer = node->Add<ShopOffer>();
  offer->goldPanal = gold;
  offer->goldCountText = amount;
  offer->myConfigEnum = product.config;
  offer->offerType = ShopOffer::OfferType::Gold;
  offer->offerTitle = std::string(product.title);
  offer->offerID = std::string(product.id);

  const Kit::ButtonParts buy = PriceButton(node, product.title);
  const Ref<IAPButtonVisual> visual = node->Add<IAPButtonVisual>();
  visual->button = buy.button;
  visual->price = buy.label;
  return visual;
}

}  // namespace

// Gives a recipe and builds nothing yet: the overlay is made when the template is run on a root.
Template TransactionOverlayTemplate() {
  return [](Ref<Node> root) {
    root->SetName("TransactionOverlay");
    const Ref<Node> canvas = NewCanvas("Transaction", kOverlaySortingOrder, root)->node;
    const Ref<Image> dim = NewBox(canvas, Kit::Palette::kDim, Anchors::Stretch());
    RectOf(dim->node)->SetInsets(-kBackdropOverhang, 0, -kBackdropOverhang, 0);
    // Takes the touches over the whole area, so the shop beneath cannot be tapped while a purchase
    // is on its way.
    dim->raycastTarget = true;
    const Ref<Image> spinner = NewImage(canvas, Sprite("shop/spinner"), Anchors::Center(), kSpinnerSize);
    spinner->node->SetName("Spinner");
    spinner->raycastTarget = false;
    // A full turn at even speed ends where it began, so the endless loop shows no jump or pause.
    Tween(spinner->node).Spin({0, 0, -360}, kSpinnerTurnSeconds).Ease(Ease::Linear).Loops(kEndless);
    Translated(Kit::Text(canvas, "Purchasing...", Kit::Title(), {800, 120}, Anchors::Center(), {0, -170}));
    root->Add<TransactionLoadingManager>();
  };
}

Ombrelix::ScreenTemplate ShopNavBarScreenTemplate() {
  return Ombrelix::ScreenTemplate::Of<ShopNavBarScreen>([](Ref<Node> root) {
    root->SetName("ShopNavBarScreen");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    // Over a level the game dims behind the shop; the backdrop then covers it.
    const Ref<Image> fade = NewBox(root, Kit::Palette::kDim, Anchors::Stretch());
    fade->node->SetName("Fade");
    // Negative insets push the left and right edges outwards, which makes the fade 360 wider than
    // the screen's root.
    RectOf(fade->node)->SetInsets(-kBackdropOverhang, 0, -kBackdropOverhang, 0);
    const Ref<Image> backdrop = NewImage(root, Sprite("kit/backdrop"), Anchors::Stretch());
    RectOf(backdrop->node)->SetInsets(-kBackdropOverhang, 0, -kBackdropOverhang, 0);
    // A page of the pager moves off the screen and back, so it keeps clear of notches by its margins alone.
    const Ref<ScrollView> scroll = NewScrollView(root, Anchors::Stretch());
    scroll->node->SetName("Offers");
    // Insets go left, bottom, right, top.
    RectOf(scroll->node)->SetInsets(kListSide, kListBottom, kListSide, kListTop);
    const Ref<Node> list = scroll->content->node;
    scroll->content->SetAnchors(Anchors::StretchTop());
    const Ref<Column> column = list->Add<Column>();
    column->spacing = kListSpacing;
    column->padding = {0, 2 * kListPadding, 0, kListPadding + kRibbonAbove};
    column->stretchesChildren = true;
    // The content grows with its cards, so packs can be added to ShopProducts without setting a
    // height here.
    column->fitsContent = true;
    column->alignment = Align::kTop;

    // Any purchase removes ads: said once here, in place of a badge on every pack.
    const Ref<Image> anyPurchase = Card(list, "AnyPurchaseRemovesAds", kBannerHeight, true);
    const Ref<Image> anyIcon = NewImage(anyPurchase->node, Sprite("shop/no_ads"), Anchors::Left(), {130, 130}, {50, 0});
    anyIcon->raycastTarget = false;
    Translated(
        Kit::Text(anyPurchase->node, "Any purchase removes ads!", Kit::Body(), {760, 80}, Anchors::Left(), {200, 26}));
    const Ref<Label> noAdsPrice =
        Kit::Text(anyPurchase->node, "", Kit::Small(), {760, 60}, Anchors::Left(), {200, -42});
    noAdsPrice->node->SetName("NoAdsPrice");
    // Asks for the price until the store knows it, and greys this whole card meanwhile. The
    // screen's RefreshAll writes to the same label.
    const Ref<GetPriceTextShop> noAdsPriceSource = noAdsPrice->node->Add<GetPriceTextShop>();
    noAdsPriceSource->productId = std::string(kRemoveAdsItemId);
    noAdsPriceSource->label = noAdsPrice;
    noAdsPriceSource->parentImage = anyPurchase;

    // A few coins for a video.
    const Ref<Image> video = Card(list, "FreeCoins", kVideoHeight, false);
    const Ref<Image> videoCoins =
        NewImage(video->node, Sprite("shop/coins_pile"), Anchors::Left(), {170, 170}, {kPictureX + 40, 0});
    videoCoins->raycastTarget = false;
    Translated(Kit::Text(video->node, "Free Coins", Kit::Small(), {300, 60}, Anchors::Left(), {kItemsX, 40}));
    // The coin ends at 296 + 76 = 372 and the amount starts at 386. The "100" is replaced by
    // rvCoins in RefreshAll.
    const Ref<Image> rvCoin = NewImage(video->node, Sprite("icons/coin"), Anchors::Left(), kItemIcon, {kItemsX, -30});
    rvCoin->raycastTarget = false;
    const Ref<Label> rvAmount =
        Kit::Text(video->node, "100", ItemText(kCoinsTextSize), {200, 90}, Anchors::Left(), {kItemsX + 90, -30});
    rvAmount->style.align = TextAlign::Left;
    const Kit::ButtonParts watch = Translated(Kit::Button(video->node, Kit::Blue, "Free", Kit::Video(), kPriceButton));
    watch.node->SetName("CoinsVideo");
    RectOf(watch.node)->SetAnchors(Anchors::Right());
    RectOf(watch.node)->SetAnchoredPosition({kPriceButtonX, 0});

    std::vector<Ref<IAPButtonVisual>> offers;
    for (const ShopProduct& product : ShopProducts()) {
      // The order of ShopProducts is the order on screen and also the order of `offers`.
      offers.push_back(product.isPackage ? Pack(list, product) : CoinPack(list, product));
    }

    const Ref<Node> moreRow = NewPanel(list, Anchors::Top(), {0, kMoreButton.y + 40}, Vec2(0), "MoreLess");
    // Both buttons share one place in the row, which works because the screen never shows the two
    // together.
    const Kit::ButtonParts more = Translated(Kit::Button(moreRow, Kit::Violet, "More Offers", {}, kMoreButton));
    const Kit::ButtonParts less = Translated(Kit::Button(moreRow, Kit::Violet, "Fewer Offers", {}, kMoreButton));

    // Shown only over a level or a popup: the wallet, and the way back.
    const Ref<Node> coinsParent = NewPanel(root, Anchors::TopLeft(), kCoinsPillSize, kCoinsPillAt, "InGameCoins");
    const Kit::PillParts coins =
        Kit::Pill(coinsParent, Sprite("icons/coin"), "0", Kit::WithoutPlus, kCoinsPillSize, "ShopCoins");
    // The energy held, beside the wallet; it shows only over a level, since the main menu's top bar counts it.
    const Ref<EnergyInventoryButton> energy =
        EnergyCounter(coinsParent, EnergyButtonPlacementType::InnerShop, kCoinsPillSize, "ShopEnergy");
    // 300 + 70 = 370 from the wallet's left, so a wider pill moves the energy along with it.
    RectOf(energy->node)->SetAnchoredPosition({kCoinsPillSize.x + kEnergyBesideCoins, 0});
    const Ref<popcomb::Button> close = NewButton(root, "CloseShop", Anchors::TopRight(), kCloseSize, kCloseAt);
    const Ref<Image> closePicture = NewImage(close->node, Sprite("kit/close"), Anchors::Stretch());
    // The picture covers the whole button, so the touch has to pass through it to the button's own
    // node.
    closePicture->raycastTarget = false;

    // The references below have to be in place before OnCreated runs, since it binds the taps
    // through them and passes over those that are empty.
    const Ref<ShopNavBarScreen> screen = root->Add<ShopNavBarScreen>();
    screen->fadeImage = fade->node;
    screen->closeButton = close->node;
    screen->coinsInGame = coins.label;
    screen->coinIconTransform = coins.icon->node;
    screen->coinsRvText = rvAmount;
    screen->coinsRvButton = watch.node;
    screen->_noAdsPriceText = noAdsPrice;
    screen->noAdsWithAnyPurchasePanel = anyPurchase->node;
    screen->moreOffersButton = more.node;
    screen->lessOffersButton = less.node;
    screen->transactionOverlay = TransactionOverlayTemplate();
    screen->offers = offers;
    // The two transitions are separate components on the same root: the first keeps its default
    // state name, the second is set to Hide.
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

Ombrelix::ScreenTemplate NoCoinsPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<NoCoinsPopup>([](Ref<Node> root) {
    root->SetName("NoCoinsPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "No Coins"));
    popup.node->SetName("No Coins");
    // Turns off the picture on the popup's own node and leaves the node active, so the body inside
    // still shows.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    const Ref<Image> pile = NewImage(popup.body, Sprite("shop/coins_pile"), Anchors::Center(), {0, 200});
    pile->preserveAspect = true;
    pile->raycastTarget = false;
    Translated(Kit::Text(popup.body, "You need more coins for that.", Kit::Body()));
    const Ref<Node> row = NewPanel(popup.body, Anchors::Top(), {0, 175}, Vec2(0), "OkRow");
    const Kit::ButtonParts ok = Translated(Kit::Button(row, Kit::Green, "OK", {}, {520, 136}));
    const Ref<NoCoinsPopup> screen = root->Add<NoCoinsPopup>();
    screen->okButton = ok.button;
    // With the popup's own close button hidden, OK is the one button left, and
    // NoCoinsPopup::OnCreated binds it to closing.
    popup.close->node->SetActive(false);
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
