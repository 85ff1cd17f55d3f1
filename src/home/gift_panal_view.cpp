/*
 * Builds the popup's nodes in code and hands them to GiftPanal, which decides when each is shown.
 * GiftPanalTemplate makes the title, the parcel's place, the burst and the buttons once per
 * screen, while BuildParcel and BuildCards are passed on as templates that GiftPanal runs again
 * for each box. The order of creation is also the drawing order, so later siblings lie on top.
 */
#include "home/gift_panal_view.h"

#include <array>

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "engine/ui/ui_particles.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "home/gift_panal.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Three boosters and gold are the most kinds GiftPrizeKinds can return, so each has a card.
constexpr int kCards = 4;
constexpr Vec2 kTitleSize{640, 150};
// The title's centre below the top of the screen; with four cards it rises to make room for the fourth.
constexpr Vec2 kTitleAt{0, -470};
// Anchored to the top edge, as GiftPanal::kTitleRaisedAt expects: the rise from -470 to -263 moves
// the title up by 207.
constexpr Anchors kTitleAnchors{{0.5F, 1}, {0.5F, 1}, {0.5F, 0.5F}};
constexpr float kTitleRim = 14;
constexpr Vec2 kPrizeAt{0, -20};
constexpr Vec2 kParcelSize{420, 420};
constexpr Vec2 kRaysSize{1100, 1100};
constexpr Vec2 kGlowSize{760, 760};
constexpr float kRaysTurnSeconds = 24;
// Tied to the slides in GiftPanal. At the rest scale of 0.85 a card is 255 wide and 340 high, so a
// slide of 330 leaves a gap of 75 beside the middle card, and a lift of 443 leaves 103 above it.
constexpr Vec2 kCardSize{300, 400};
constexpr Vec2 kCardIconSize{180, 180};
constexpr Vec2 kCardIconAt{0, 64};
constexpr Vec2 kCardNameAt{0, -54};
constexpr Vec2 kCardCountAt{0, -118};
constexpr Vec2 kCardTextSize{236, 64};
constexpr float kCardNameTextSize = 52;
constexpr Vec2 kCardCountSize{236, 84};
constexpr float kCardCountTextSize = 76;
constexpr Vec2 kButtonSize{620, 150};
// The open, open-again and second exit buttons share this row because they are shown at different
// times. The next row is 180 lower, which leaves 30 between buttons 150 high.
constexpr float kFirstButtonY = -600;
constexpr float kSecondButtonY = -780;
// Coin amounts above these take the stack, and above the next the heap.
constexpr int kGoldIcon2AmountNeeded = 100;
// Both limits are exclusive: 100 coins still get the first picture, 101 the second, and 301 the
// third.
constexpr int kGoldIcon3AmountNeeded = 300;

// Pictures let clicks through, so a large one such as the rays cannot swallow a click meant for
// something beneath it.
Ref<Image> Picture(Ref<Node> parent, Sprite sprite, Vec2 size, Vec2 at = Vec2(0)) {
  const Ref<Image> image = NewImage(parent, std::move(sprite), Anchors::Center(), size, at);
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

// The rays and the outer glow hang on the root, beside the node that Shake turns. Only the box and
// its own glow rock, while the light behind them stays level.
void BuildParcel(Ref<Node> root) {
  root->SetName("GiftPrefab");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Center());
  RectOf(root)->SetSizeDelta(kParcelSize);
  const Ref<GiftPrefab> parcel = root->Add<GiftPrefab>();
  // The halo of rays turns slowly the whole time and swells when the box is about to burst.
  const Ref<Image> rays = Picture(root, Sprite("kit/rays"), kRaysSize);
  rays->node->SetName("Rays");
  // A full turn in 24 seconds is 15 degrees a second. Linear easing keeps the speed even where one
  // turn joins the next.
  Tween(rays->node).Spin({0, 0, -360}, kRaysTurnSeconds).Ease(Ease::Linear).Loops(kEndless);
  const Ref<Image> extraGlow = Picture(root, Sprite("home/gift_glow"), kGlowSize);
  extraGlow->node->SetName("ExtraGlow");
  // Starts unseen, so that Glow has something to fade up from.
  extraGlow->color = extraGlow->color.WithAlpha(0);
  const Ref<Node> prize = NewPanel(root, Anchors::Center(), kParcelSize, Vec2(0), "Parcel");
  // At 1.25 times the parcel's size it is 525 wide and shows around the box, which is added after
  // it and covers its middle.
  const Ref<Image> parcelGlow = Picture(prize, Sprite("home/gift_glow"), kParcelSize * 1.25F);
  parcelGlow->node->SetName("ParcelGlow");
  parcelGlow->color = parcelGlow->color.WithAlpha(0);
  Picture(prize, Sprite("home/gift_parcel"), kParcelSize)->node->SetName("Box");
  // Shake and Glow skip any of these that is empty, so a missed assignment would show only as a
  // missing effect.
  parcel->effectglow = rays->node;
  parcel->effectExtraGlow = extraGlow;
  parcel->parcelGlow = parcelGlow;
  parcel->prize = prize;
}

void BuildCards(Ref<Node> root) {
  root->SetName("CardContainer");
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Center());
  RectOf(root)->SetSizeDelta(kCardSize);
  // The same point as the parcel, so the cards appear where it stood.
  RectOf(root)->SetAnchoredPosition(kPrizeAt);
  const Ref<CardContainer> container = root->Add<CardContainer>();
  // All cards are stacked at the container's centre; OpenGiftCo later spreads them out from there.
  for (int i = 0; i < kCards; ++i) {
    const Ref<Image> face = NewImage(root, Sprite("home/gift_card"), Anchors::Center(), kCardSize);
    face->node->SetName("Card " + std::to_string(i));
    face->type = ImageType::Sliced;
    face->raycastTarget = false;
    const Ref<GiftCard> card = face->node->Add<GiftCard>();
    // The picture and both texts are placeholders until LoadDataIntoCardsCo fills them.
    card->prizeIcon = Picture(face->node, Sprite(), kCardIconSize, kCardIconAt);
    TextStyle nameStyle = Kit::Body();
    nameStyle.size = kCardNameTextSize;
    card->prizeText = Kit::Text(face->node, "--", nameStyle, kCardTextSize, Anchors::Center(), kCardNameAt);
    card->countText = Kit::Text(face->node, "0", Kit::OnColour(kCardCountTextSize, Kit::Palette::kInk), kCardCountSize,
                                Anchors::Center(), kCardCountAt);
    // The list keeps the order of making, whatever happens to the siblings later: index 0 is the
    // middle card, 1 goes left, 2 right and 3 up.
    container->cards.push_back(card);
  }
  // The first card lies on top of the others until they slide out from under it.
  container->cards.front()->node->MakeLastSibling();
}

// Sparkles and confetti thrown out of the parcel as it bursts.
Ref<Node> Burst(Ref<Node> parent) {
  const Ref<Node> holder = NewPanel(parent, Anchors::Center(), Vec2(10), kPrizeAt, "Burst");
  const Ref<UIParticles> sparkles = holder->Add<UIParticles>();
  ParticleSettings& settings = sparkles->system.settings;
  settings.bursts = {{0, 40}};
  settings.duration = 1.5F;
  settings.lifetime = {0.7F, 1.3F};
  settings.speed = {700, 1500};
  settings.drag = 0.2F;
  settings.startSize = {30, 64};
  settings.spin = {-180, 180};
  settings.startColor = Color::Hex(0xfff2a0);
  // The end colour has zero alpha, so sparkles fade out instead of vanishing at once.
  settings.colorOverLife = Gradient(Color::Hex(0xffffff), Color::Hex(0xffc21e, 0));
  settings.sprite = Sprite("boosters/spark");
  static const std::array<Color, 4> kColours = {Color::Hex(0xff5a9a), Color::Hex(0xffc21e), Color::Hex(0x4ccf3a),
                                                Color::Hex(0x2a9bf2)};
  // With 14 pieces for each of the four colours, 56 are thrown.
  Kit::AddConfetti(holder, {.perColour = 14,
                            .lifetime = {1.2F, 1.8F},
                            .speed = {800, 1500},
                            .spreadAngle = 180,
                            .gravity = -1500,
                            .size = {26, 40},
                            .colours = kColours});
  // Each showing sets it off again.
  holder->SetActive(false);
  return holder;
}

// Places the button and hides it. GiftPanal switches it on when its moment comes, so no button
// shows before a box is ready.
Ref<Node> PlaceButton(const Kit::ButtonParts& button, float y) {
  RectOf(button.node)->SetAnchors(Anchors::Center());
  RectOf(button.node)->SetAnchoredPosition({0, y});
  button.node->SetActive(false);
  return button.node;
}

}  // namespace

Ombrelix::ScreenTemplate GiftPanalTemplate() {
  return Ombrelix::ScreenTemplate::Of<GiftPanal>([](Ref<Node> root) {
    root->SetName("GiftPanal");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    const Ref<Node> plate = NewPanel(root, kTitleAnchors, kTitleSize, kTitleAt, "Title");
    // Negative insets push the plate 14 past the title's area on each side, making it 668 by 178.
    RectOf(NewImage(plate, Sprite("kit/title_plate"), Anchors::Stretch())->node)
        ->SetInsets(-kTitleRim, -kTitleRim, -kTitleRim, -kTitleRim);
    Translated(Kit::Text(plate, "Your Gift!", Kit::Title(Kit::LipOf(Kit::Gold)), kTitleSize - Vec2(80, 20)));

    // Made before the burst and the buttons, because GiftPanal puts the cards right after this
    // node and they must stay below both.
    const Ref<Node> prizeLocation = NewPanel(root, Anchors::Center(), kParcelSize, kPrizeAt, "PrizeLocation");
    const Ref<Node> burst = Burst(root);

    const Ref<Node> open =
        PlaceButton(Translated(Kit::Button(root, Kit::Green, "Open", {}, kButtonSize)), kFirstButtonY);
    const Kit::ButtonParts again = Translated(Kit::Button(root, Kit::Blue, "One More", Kit::Video(), kButtonSize));
    PlaceButton(again, kFirstButtonY);
    // Two collect buttons serve the two endings: this one sits under the video offer after the
    // first box, and the other takes the upper row after the second.
    const Kit::ButtonParts exit = Translated(Kit::Button(root, Kit::Green, "Collect", {}, kButtonSize));
    PlaceButton(exit, kSecondButtonY);
    const Kit::ButtonParts exit2 = Translated(Kit::Button(root, Kit::Green, "Collect", {}, kButtonSize));
    exit2.node->SetName("Collect2");
    PlaceButton(exit2, kFirstButtonY);

    const Ref<GiftPanal> screen = root->Add<GiftPanal>();
    screen->titleImage = RectOf(plate);
    screen->goldIcon1 = Sprite("home/gift_coins_1");
    screen->goldIcon2 = Sprite("home/gift_coins_2");
    screen->goldIcon3 = Sprite("home/gift_coins_3");
    screen->goldIcon2AmountNeeded = kGoldIcon2AmountNeeded;
    screen->goldIcon3AmountNeeded = kGoldIcon3AmountNeeded;
    screen->openEffect = burst;
    // Only the functions are stored here; no parcel or card exists until GenerateNewPrizeUI runs
    // them.
    screen->giftPrefab = BuildParcel;
    screen->cardContainerPrefab = BuildCards;
    screen->prizeLocation = prizeLocation;
    screen->openButton = open;
    screen->openAgainButton = again.node;
    screen->exitButton = exit.node;
    screen->exitButton2 = exit2.node;
    open->Get<popcomb::Button>()->onClick.Add(screen, [screen] { screen->OnClickOpenGift(); });
    again->onClick.Add(screen, [screen] { screen->OnClickOpenAgain(); });
    exit->onClick.Add(screen, [screen] { screen->OnClickExitGiftPanal(); });
    exit2->onClick.Add(screen, [screen] { screen->OnClickExitGiftPanal(); });
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
