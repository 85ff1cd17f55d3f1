#include "economy/piggy_bank_manager_view.h"

#include <string>

#include "economy/effects_panel.h"
#include "economy/piggy_bank_manager.h"
#include "economy/transaction_loading_manager.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// The bank's six generations; the first stands on every panel.
constexpr int kGenerations = 6;
// Becomes the manager's PiggyBankProductID, so it has to match the id under which the store sells
// the break.
constexpr char kProductId[] = "piggy_bank";

// Used as a negative inset on two opposite sides, so a dimmer grows past its parent instead of
// shrinking: over a parent 1080 wide it becomes 1080 + 2 * 180 = 1440. The loading overlay uses
// the same value and covers the same width.
constexpr float kBackdropOverhang = 180;
constexpr float kDescriptionHeight = 150;
constexpr float kBankRowHeight = 400;
constexpr Vec2 kBankSize{340, 300};
constexpr Vec2 kGlowSize{520, 460};
constexpr Vec2 kRaysSize{560, 560};
constexpr Vec2 kCountPillSize{300, 80};
constexpr Vec2 kCountPillAt{0, -170};
constexpr Vec2 kBubbleSize{200, 130};
constexpr Vec2 kBubbleAt{270, 110};
constexpr Vec2 kNextArrowSize{90, 70};
constexpr Vec2 kNextBankSize{150, 130};
constexpr float kRemoveAdsHeight = 84;
constexpr Vec2 kNoAdsIcon{76, 76};
constexpr float kButtonRowHeight = 170;
constexpr Vec2 kWideButton{640, 140};
// Two of these and the spacing take 380 + 24 + 380 = 784, so the row with both buttons is wider
// than the single 640 button. Check that sum against the popup's body before widening either.
constexpr Vec2 kHalfButton{380, 140};
constexpr float kHalfButtonSpacing = 24;
constexpr float kUnlockArtHeight = 380;
constexpr float kBreakArtHeight = 560;
constexpr Vec2 kBreakBankSize{430, 370};
constexpr Vec2 kBreakGlowSize{600, 600};
constexpr Vec2 kTapBubbleSize{380, 120};
constexpr Vec2 kTapBubbleAt{0, 235};
constexpr Vec2 kRewardCoin{150, 150};
constexpr float kRewardTextSize = 110;
constexpr float kBigTextSize = 64;
// The indicator in the home tab's left column.
constexpr Vec2 kIndicatorSize{170, 210};
// Icon and plate are measured from opposite edges of the 210 high indicator. The icon ends 8 + 140
// = 148 below the top and the plate begins at 210 - 6 - 62 = 142, so the plate covers the icon's
// lowest 6 units.
constexpr Vec2 kIndicatorIcon{160, 140};
constexpr Vec2 kIndicatorPlate{166, 62};
constexpr Vec2 kIndicatorCoin{46, 46};
constexpr float kIndicatorTextSize = 40;
constexpr Vec2 kCloudsSize{190, 95};
constexpr float kIndicatorTop = 8;
constexpr float kIndicatorBottom = 6;
constexpr Vec2 kLoadingCoin{140, 140};
constexpr Vec2 kToastSize{820, 130};
constexpr float kToastInset = 56;
constexpr Vec2 kErrorAt{0, -120};

// Index counts from zero and goes into the asset name unpadded: "piggy_full" and 2 give
// "economy/piggy_full_2".
Sprite Generation(const char* list, int index) {
  return Sprite(std::string("economy/") + list + "_" + std::to_string(index));
}

// Fills the four lists in one loop, so one index means the same generation in each of them. The
// panels read entries 0 and 1 directly, so there must be at least two generations.
PiggyBankSpritesDictionary Sprites() {
  PiggyBankSpritesDictionary sprites;
  for (int i = 0; i < kGenerations; ++i) {
    sprites.PiggyBankSprites.push_back(Generation("piggy", i));
    sprites.PiggyBankFullSprites.push_back(Generation("piggy_full", i));
    sprites.PiggyBankGlowSprites.push_back(Generation("piggy_glow", i));
    sprites.PiggyBankFullGlowSprites.push_back(Generation("piggy_full_glow", i));
  }
  return sprites;
}

// Only the height is given. Most contents are anchored to the row's centre and placed by offset,
// so they may reach past its edges without changing the space it asks for.
Ref<Node> BodyRow(Ref<Node> parent, const char* name, float height) {
  return NewPanel(parent, Anchors::Top(), {0, height}, Vec2(0), name);
}

// For decoration only: it keeps the sprite's proportions within the given size and lets taps
// through. The second matters where a picture lies over a button, as the flash on the bank in the
// break panel does; a picture that caught taps would block it.
Ref<Image> Picture(Ref<Node> parent, Sprite sprite, Vec2 size, Vec2 at = Vec2(0)) {
  const Ref<Image> image = NewImage(parent, std::move(sprite), Anchors::Center(), size, at);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

void Breathe(Ref<Node> node, float scale = 1.05F, float seconds = 0.8F) {
  Tween(node).Scale(scale, seconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
}

TextStyle Big(Color colour) {
  TextStyle style = Kit::Body();
  style.size = kBigTextSize;
  style.color = colour;
  return style;
}

// A popup of the bank's own: the frame without its dimmer, which the panels share.
Kit::PopupParts Panel(Ref<Node> root, const char* name, bool hasClose) {
  // All three panels carry the same translated title; only the node name tells them apart.
  const Kit::PopupParts popup = Translated(Kit::Popup(root, "Piggy Bank"));
  popup.node->SetName(name);
  // Left enabled, the popup's own dimmer would darken the screen a second time on top of the
  // shared one.
  if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
  // The unlock and break panels pass false, so the player leaves them through Start or Claim and
  // cannot dismiss a bank that waits to be broken.
  popup.close->node->SetActive(hasClose);
  popup.node->SetActive(false);
  return popup;
}

// Builds a one-shot burst that stays silent until the manager plays it. The whole count leaves at
// time zero, flies out in a 100 degree spread, falls back under gravity and fades to clear over
// its life.
Ref<UIParticles> Burst(Ref<Node> parent, const char* name, Sprite sprite, int count, Spread speed, Spread size) {
  const Ref<UIParticles> burst = NewPanel(parent, Anchors::Center(), Vec2(10), Vec2(0), name)->Add<UIParticles>();
  // The panels are switched on and off, and a burst that played on enable would go off each time
  // its panel opened.
  burst->playsOnEnable = false;
  ParticleSettings& settings = burst->system.settings;
  settings.bursts = {{0, count}};
  settings.duration = 1.5F;
  settings.lifetime = {0.9F, 1.4F};
  settings.speed = speed;
  settings.spreadAngle = 100;
  settings.gravity = {0, -2200, 0};
  settings.drag = 0.5F;
  settings.startSize = size;
  settings.startRotation = {0, 360};
  settings.spin = {-300, 300};
  settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  settings.sprite = std::move(sprite);
  return burst;
}

// A pill of coins: the coin icon and a count.
Kit::PillParts CountPill(Ref<Node> parent, const char* name) {
  const Kit::PillParts pill = Kit::Pill(parent, Sprite("icons/coin"), "0", Kit::WithoutPlus, kCountPillSize, name);
  RectOf(pill.node)->SetAnchoredPosition(kCountPillAt);
  // The name goes to the label's node, not the pill's, so a search by name finds the text itself.
  pill.label->node->SetName(name);
  return pill;
}

// Introduces the first bank, hence the fixed use of generation 0. Glow is added before the bank so
// that it lies behind it.
void UnlockPanel(Ref<Node> root, const Ref<PiggyBankManager>& manager) {
  const Kit::PopupParts popup = Panel(root, "Piggy Bank Unlock", false);
  manager->UnlockPanel = popup.node;
  manager->UnlockText = Kit::Text(popup.body, "Piggy Bank Unlocked!", Big(Kit::Palette::kBrown));
  manager->UnlockText->node->SetName("UnlockText");

  const Ref<Node> art = BodyRow(popup.body, "Art", kUnlockArtHeight);
  const Ref<Image> rays = Picture(art, Sprite("kit/rays"), kRaysSize);
  // A full relative turn at linear speed ends where it began, so the endless loop shows no jump or
  // pause at its seam.
  Tween(rays).Spin({0, 0, -360}, 14).Relative().Loops(kEndless).Ease(Ease::Linear);
  Picture(art, manager->piggyBankSpritesDictionary.PiggyBankGlowSprites[0], kGlowSize);
  Breathe(Picture(art, manager->piggyBankSpritesDictionary.PiggyBankSprites[0], kBankSize)->node);
  Translated(Kit::Text(popup.body, "Win levels to fill it with coins!", Kit::Body()));

  const Ref<Node> row = BodyRow(popup.body, "StartRow", kButtonRowHeight);
  const Kit::ButtonParts start = Translated(Kit::Button(row, Kit::Green, "Start", {}, kWideButton));
  // The bank is started before ActionFinished reports that this popup is done.
  start->onClick.Add(manager, [manager] {
    manager->StartPiggyBank();
    manager->ActionFinished();
  });
}

// A gold break button with the bank's price; its body greys while the bank cannot be broken.
Kit::ButtonParts BreakButton(Ref<Node> parent, Vec2 size, const Ref<PiggyBankManager>& manager) {
  // Called once for each row that offers a break, and both buttons lead to the same handler.
  // "Break" is not translated because the label is handed over to carry the store's price.
  const Kit::ButtonParts button =
      Kit::Button(parent, Kit::Gold, "Break", Kit::WithIcon(Sprite("economy/piggy_hammer")), size);
  button.node->SetName("Break");
  button->onClick.Add(manager, [manager] { manager->OnBreakButtonClicked(); });
  // Body and label are pushed together, so an index names the same button in both lists: 0 is the
  // wide one, 1 the half one, in the order ProgressPanel builds them.
  manager->BreakButtons.push_back(button.body);
  manager->BreakPriceTexts.push_back(button.label);
  return button;
}

// Unlike BreakButton it does not register its label; the caller does, since the wide and the half
// button's labels belong to different lists of the manager. "+300" is only the starting text.
Kit::ButtonParts VideoButton(Ref<Node> parent, Vec2 size, const Ref<PiggyBankManager>& manager) {
  const Kit::ButtonParts button = Kit::Button(parent, Kit::Blue, "+300", Kit::Video(), size);
  button.node->SetName("AddCoins");
  button->onClick.Add(manager, [manager] { manager->OnRVButtonClicked(); });
  return button;
}

// Builds every form of the panel at once, filling and full bank, bubble, next bank and the sets of
// buttons, and leaves it to the manager to show those that fit the bank's state.
void ProgressPanel(Ref<Node> root, const Ref<PiggyBankManager>& manager) {
  const PiggyBankSpritesDictionary& sprites = manager->piggyBankSpritesDictionary;
  const Kit::PopupParts popup = Panel(root, "Piggy Bank Progress", true);
  manager->ProgressPanel = popup.node;
  // The indicator opens this same panel on a tap, so ActionFinished also runs for a panel the
  // player opened himself and not just for one from the popup queue.
  popup.close->onClick.Add(manager, [manager] {
    manager->ToggleProgressPanel(false);
    manager->ActionFinished();
  });

  manager->ProgressDescriptionText = Kit::Text(popup.body, "", Kit::Body(), {0, kDescriptionHeight});
  manager->ProgressDescriptionText->node->SetName("Description");
  // The text changes with the bank's state and the language while the height stays fixed, so a
  // long text gets smaller, down to minSize, instead of running into the bank below.
  manager->ProgressDescriptionText->style.isShrunkToFit = true;
  manager->ProgressDescriptionText->style.minSize = Kit::kMinTextSize;

  const Ref<Node> bank = BodyRow(popup.body, "Bank", kBankRowHeight);
  // 560 * 0.8 = 448, so the rays reach 24 units past the 400 high row at top and bottom.
  const Ref<Image> rays = Picture(bank, Sprite("kit/rays"), kRaysSize * 0.8F);
  Tween(rays).Spin({0, 0, -360}, 14).Relative().Loops(kEndless).Ease(Ease::Linear);

  // Filling: the bank and the coins in it.
  const Ref<Node> filling = NewPanel(bank, Anchors::Stretch(), Vec2(0), Vec2(0), "Filling");
  manager->ProgressPiggyBank = Picture(filling, sprites.PiggyBankSprites[0], kBankSize, {0, 30})->node;
  manager->ProgressPiggyBankCoinsText = CountPill(filling, "Coins").label;

  // Full: the bank heaped with coins, glowing, and its capacity.
  const Ref<Node> full = NewPanel(bank, Anchors::Stretch(), Vec2(0), Vec2(0), "Full");
  // The manager gets the whole group, so switching this one node shows or hides glow, bank and
  // count together.
  manager->ProgressPiggyBankFull = full;
  // Glow and bank breathe at different rates, 2 s and 1.6 s for a full cycle, so they fall in step
  // only every 8 s and the motion looks less mechanical.
  Breathe(Picture(full, sprites.PiggyBankFullGlowSprites[0], kGlowSize, {0, 30})->node, 1.1F, 1);
  Breathe(Picture(full, sprites.PiggyBankFullSprites[0], kBankSize, {0, 30})->node);
  manager->ProgressPiggyBankFullCoinsText = CountPill(full, "FullCoins").label;
  full->SetActive(false);

  // An empty anchor 60 units above the row's centre, under which the coin bursts are to be placed.
  manager->PiggyBankCoinParticleParent = NewPanel(bank, Anchors::Center(), Vec2(10), {0, 60}, "CoinBursts");
  // A recipe, not a node: it runs on a fresh node for each burst, so several can overlap while
  // coins are counted up. It captures nothing from this builder, so it can be run long after the
  // panel is built.
  manager->PiggyBankCoinParticle = [](Ref<Node> built) {
    built->SetName("CoinBurst");
    built->GetOrAdd<RectTransform>()->SetSizeDelta(Vec2(10));
    const Ref<UIParticles> burst = built->Add<UIParticles>();
    // Each burst is a node of its own and removes itself when done; without this they would pile
    // up under the parent.
    burst->destroysWhenDone = true;
    ParticleSettings& settings = burst->system.settings;
    settings.bursts = {{0, 3}};
    settings.duration = 0.2F;
    settings.lifetime = {0.5F, 0.7F};
    settings.speed = {500, 800};
    settings.spreadAngle = 50;
    settings.gravity = {0, -2400, 0};
    settings.startSize = {44, 60};
    settings.spin = {-200, 200};
    settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
    settings.sprite = Sprite("icons/coin");
  };
  // One lasting burst, built once and replayed, in contrast to the throwaway coin bursts above.
  manager->PiggyBankConfetti = Burst(bank, "Confetti", Sprite("icons/coin"), 30, {900, 1500}, {50, 70});

  // The next bank holds more.
  const Ref<Image> bubble = NewImage(bank, Sprite("economy/piggy_bubble"), Anchors::Center(), kBubbleSize, kBubbleAt);
  bubble->raycastTarget = false;
  bubble->node->SetName("CapacityBubble");
  manager->CapacityBubble = bubble->node;
  manager->ExtraCapacityText = Kit::Text(bubble->node, "+500", Big(Kit::LipOf(Kit::Green)), kBubbleSize - Vec2(40, 40),
                                         Anchors::Center(), {0, 12});
  Breathe(bubble->node, 1.08F, 0.6F);
  bubble->node->SetActive(false);

  // The next bank's picture, when banks grow.
  const Ref<Node> upgrade = NewPanel(bank, Anchors::Center(), {260, 140}, {260, -20}, "Upgrade");
  manager->PiggyBankUpgradeParent = upgrade;
  Picture(upgrade, Sprite("economy/piggy_next"), kNextArrowSize, {-80, 0});
  // Entry 1 follows the first bank, the generation the panel is built with. The Image is kept, not
  // just its node, so that its sprite can be changed for later banks.
  manager->PiggyBankNextIcon = Picture(upgrade, sprites.PiggyBankSprites[1], kNextBankSize, {50, 0});
  upgrade->SetActive(false);

  const Ref<Node> noAds = BodyRow(popup.body, "RemoveAds", kRemoveAdsHeight);
  manager->removeAdsPanel = noAds;
  // The row sets its children side by side, so they are given no offsets: 76 + 16 + 560 = 652
  // units in all.
  noAds->Add<popcomb::Row>()->spacing = 16;
  Picture(noAds, Sprite("economy/no_ads"), kNoAdsIcon);
  Translated(Kit::Text(noAds, "Breaking it removes ads!", Kit::Body(), {560, kRemoveAdsHeight}));

  // Three sets of buttons, of which the panel shows one.
  const Ref<Node> breakRow = BodyRow(popup.body, "BreakRow", kButtonRowHeight);
  manager->BreakButtonParent = breakRow;
  BreakButton(breakRow, kWideButton, manager);

  const Ref<Node> bothRow = BodyRow(popup.body, "BreakOrVideoRow", kButtonRowHeight);
  manager->BreakButtonOptimizedParent = bothRow;
  bothRow->Add<popcomb::Row>()->spacing = kHalfButtonSpacing;
  BreakButton(bothRow, kHalfButton, manager);
  // This label and the wide video button's go to separate lists, so the two can carry different
  // wording.
  manager->ProgressPiggyRVButtonTexts.push_back(VideoButton(bothRow, kHalfButton, manager).label);

  const Ref<Node> videoRow = BodyRow(popup.body, "VideoRow", kButtonRowHeight);
  manager->ButtonRVParent = videoRow;
  manager->ButtonRVCoinsText.push_back(VideoButton(videoRow, kWideButton, manager).label);
}

// Plays in two steps: the player taps the full bank, which calls the BreakPiggyBank without
// arguments, and then claims the coins. Reward and claim button are therefore built hidden, while
// bank and tap bubble are ready from the start.
void BreakPanel(Ref<Node> root, const Ref<PiggyBankManager>& manager) {
  const PiggyBankSpritesDictionary& sprites = manager->piggyBankSpritesDictionary;
  const Kit::PopupParts popup = Panel(root, "Piggy Bank Break", false);
  manager->BreakPanel = popup.node;

  const Ref<Node> art = BodyRow(popup.body, "Art", kBreakArtHeight);
  const Ref<Image> rays = Picture(art, Sprite("kit/rays"), kRaysSize * 1.1F);
  Tween(rays).Spin({0, 0, -360}, 10).Relative().Loops(kEndless).Ease(Ease::Linear);
  manager->PiggyBankGlow = Picture(art, Sprite("economy/piggy_flash_glow"), kBreakGlowSize);
  // Clear but active: the glow is there to be faded in by its colour when the bank breaks, as is
  // the flash over the bank.
  manager->PiggyBankGlow->color = kWhite.WithAlpha(0);

  const Ref<popcomb::Button> open = NewButton(art, "OpenPiggyBank", Anchors::Center(), kBreakBankSize, {0, -10});
  manager->PiggyBankOpenButton = open;
  // Made with NewImage rather than Picture, since Picture would switch off the taps that this
  // image has to catch for its button.
  manager->PiggyBankOpenImage = NewImage(open->node, sprites.PiggyBankFullSprites[0], Anchors::Stretch());
  manager->PiggyBankOpenImage->preserveAspect = true;
  Breathe(open->node);
  open->onClick.Add(manager, [manager] { manager->BreakPiggyBank(); });
  // A child of the button and of the same size, so it follows the bank's breathing and covers it
  // exactly.
  manager->ButtonGlowing = Picture(open->node, Sprite("economy/piggy_flash"), kBreakBankSize);
  manager->ButtonGlowing->color = kWhite.WithAlpha(0);

  const Ref<Image> tap = NewImage(art, Sprite("economy/piggy_tap"), Anchors::Center(), kTapBubbleSize, kTapBubbleAt);
  tap->raycastTarget = false;
  tap->node->SetName("TapBubble");
  Translated(
      Kit::Text(tap->node, "Tap to break it!", Kit::Body(), kTapBubbleSize - Vec2(40, 30), Anchors::Center(), {0, 8}));
  manager->TapBubble = tap->node;
  // The target is absolute, so the bubble bobs between 235 and 249; taking it from kTapBubbleAt
  // keeps the swing at 14 units if the bubble is moved.
  Tween(tap->node).AnchoredMoveY(kTapBubbleAt.y + 14, 0.5F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);

  // Each shard picture needs its own particle system, as a system has one sprite; two systems of 8
  // give 16 pieces.
  for (const char* shard : {"economy/piggy_shard_1", "economy/piggy_shard_2"}) {
    manager->PiggyBankBreakEffects.push_back(Burst(art, "Shards", Sprite(shard), 8, {700, 1300}, {60, 90}));
  }
  manager->PiggyBankBreakEffects.push_back(Burst(art, "Coins", Sprite("icons/coin"), 40, {900, 1800}, {50, 80}));
  const Ref<UIParticles> sparkle = Burst(art, "Sparkle", Sprite("kit/rays"), 6, {100, 300}, {120, 220});
  // Cancels the pull that Burst sets, so the sparkles drift outward while shards and coins fall.
  sparkle->system.settings.gravity = Vec3(0);
  manager->PiggyBankBreakEffects.push_back(sparkle);

  // Sits at the same offset as the bank, so the coins appear where it stood. Its row takes 150 +
  // 20 + 380 = 550 of the 560 units.
  const Ref<Node> reward = NewPanel(art, Anchors::Center(), {560, 180}, {0, -10}, "Reward");
  manager->RewardParent = reward;
  reward->Add<popcomb::Row>()->spacing = 20;
  Picture(reward, Sprite("icons/coin"), kRewardCoin);
  manager->RewardText = Kit::Text(reward, "0", Kit::OnColour(kRewardTextSize, Kit::LipOf(Kit::Gold)), {380, 150});
  manager->RewardText->node->SetName("Reward");
  reward->SetActive(false);

  const Ref<Node> row = BodyRow(popup.body, "ClaimRow", kButtonRowHeight);
  const Kit::ButtonParts claim = Translated(Kit::Button(row, Kit::Green, "Claim", {}, kWideButton));
  claim->onClick.Add(manager, [manager] { manager->OnClickClaim(); });
  Breathe(claim.node);
  manager->ClaimButton = claim.node;
  claim.node->SetActive(false);
}

// The home tab's button: the bank over a cloud, the coins on a plate under it, or "FULL" with a glow once full.
void Indicator(Ref<Node> root, const Ref<PiggyBankManager>& manager) {
  const PiggyBankSpritesDictionary& sprites = manager->piggyBankSpritesDictionary;
  // Built under the screen's root only for now. Its parts are placed relative to the indicator
  // itself, so they stay together when it is moved into the home tab.
  const Ref<Node> indicator = NewPanel(root, Anchors::Top(), kIndicatorSize, Vec2(0), "PiggyBankIndicator");
  manager->PiggyBankIndicator = indicator;
  manager->myClouds = Picture(indicator, Sprite("home/cloud"), kCloudsSize, {0, -10})->node;
  manager->PiggyBankIndicatorGlow =
      Picture(indicator, sprites.PiggyBankFullGlowSprites[0], kIndicatorSize * 1.2F, {0, 20})->node;
  Breathe(manager->PiggyBankIndicatorGlow, 1.12F, 0.7F);

  const Ref<popcomb::Button> button = NewButton(indicator, "PiggyBank", Anchors::Stretch(), Vec2(0));
  manager->PiggyBankIndicatorButton = button;
  const Ref<Node> icon = NewPanel(button->node, Anchors::Top(), kIndicatorIcon, {0, -kIndicatorTop}, "Icon");
  manager->PiggyBankIndicatorButtonImage = NewImage(icon, sprites.PiggyBankSprites[0], Anchors::Stretch());
  manager->PiggyBankIndicatorButtonImage->preserveAspect = true;
  manager->PiggyBankIcon = manager->PiggyBankIndicatorButtonImage->node;
  // Both icons are children of the holder, not of each other, so either can be hidden without
  // taking the other along.
  manager->PiggyBankFullIcon = Picture(icon, sprites.PiggyBankFullSprites[0], kIndicatorIcon)->node;
  // The holder is scaled, not an icon, so the idle motion carries on whichever of the two is
  // shown. The handle is kept so that the manager can stop it.
  manager->indicatorIdleTween = Tween(icon).Scale(1.06F, 0.9F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  button->onClick.Add(manager, [manager] { manager->ToggleProgressPanel(true); });

  const Ref<Image> plate =
      NewImage(button->node, Sprite("kit/pill"), Anchors::Bottom(), kIndicatorPlate, {0, kIndicatorBottom});
  // Slicing keeps the pill's round ends in shape when it is stretched to the plate's size.
  plate->type = ImageType::Sliced;
  plate->raycastTarget = false;
  manager->IndicatorCoinsLabel = plate;
  // The coin spans -79 to -33 on a plate that reaches from -83 to 83, and the text box beside it
  // spans -35 to 75, so a longer count has little room to spare.
  manager->IndicatorCoinsIcon = Picture(plate->node, Sprite("icons/coin"), kIndicatorCoin, {-56, 0})->node;
  manager->IndicatorCoinsText = Kit::Text(plate->node, "0", Kit::OnColour(kIndicatorTextSize, Kit::Palette::kInk),
                                          {110, 56}, Anchors::Center(), {20, 0});
  manager->IndicatorCoinsText->node->SetName("PiggyCoins");
  // Shares the plate with the coin and the count. None of them is hidden here; the manager chooses
  // between them.
  const Ref<Label> fullText = Kit::Text(plate->node, "FULL", Kit::OnColour(kIndicatorTextSize, Kit::LipOf(Kit::Red)),
                                        kIndicatorPlate - Vec2(10, 6));
  fullText->node->SetName("PiggyFull");
  manager->IndicatorFullText = fullText->node;

  const Ref<Label> title = Kit::Text(indicator, "Piggy Bank", Kit::OnColour(kIndicatorTextSize, Kit::Palette::kInk),
                                     {220, 56}, Anchors::Top(), {0, 20});
  manager->sagamapTitle = title->node;
  title->node->SetActive(false);
  indicator->SetActive(false);
}

void Effects(Ref<Node> root, const Ref<PiggyBankManager>& manager) {
  // Has no size: it only marks the place, 120 units below the centre, where messages appear.
  manager->errorMessageLocation = NewPanel(root, Anchors::Center(), Vec2(0), kErrorAt, "ErrorMessageLocation");
  manager->errorMessageEffect = [](Ref<Node> built) {
    built->SetName("PiggyMessage");
    const Ref<RectTransform> rect = built->GetOrAdd<RectTransform>();
    rect->SetAnchors(Anchors::Center());
    rect->SetSizeDelta(kToastSize);
    // The effect works on the picture and label assigned to it below; the text is filled in for
    // each message.
    const Ref<MessageEffect> effect = built->Add<MessageEffect>();
    const Ref<Image> bg = NewImage(built, Sprite("economy/toast"), Anchors::Stretch());
    bg->type = ImageType::Sliced;
    bg->raycastTarget = false;
    effect->bg = bg;
    effect->text =
        Kit::Text(built, "", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Red)), Vec2(0), Anchors::Stretch());
    // Leaves 820 - 2 * 56 = 708 units for the text, clear of the toast's rounded ends; longer
    // messages shrink to fit.
    RectOf(effect->text->node)->SetInsets(kToastInset, 0, kToastInset, 0);
    effect->text->style.isShrunkToFit = true;
  };

  // Over the panels while the store answers: the game dimmed, a coin turning and the word.
  const Ref<Image> loading = NewBox(root, Kit::Palette::kDim, Anchors::Stretch());
  RectOf(loading->node)->SetInsets(-kBackdropOverhang, 0, -kBackdropOverhang, 0);
  loading->node->SetName("PiggyLoading");
  const Ref<Image> coin = Picture(loading->node, Sprite("icons/coin"), kLoadingCoin, {0, 60});
  // Turning about the vertical axis makes the flat picture look like a spinning coin, where the
  // rays turn in the plane of the screen.
  Tween(coin).Spin({0, 360, 0}, 1).Relative().Loops(kEndless).Ease(Ease::Linear);
  Translated(Kit::Text(loading->node, "Loading...", Kit::Title(), {600, 100}, Anchors::Center(), {0, -70}));
  manager->loadingPanel = loading->node;
  loading->node->SetActive(false);
}

}  // namespace

// The builder runs for each screen made from the template, so each gets its own nodes, manager and
// sprite lists.
Ombrelix::ScreenTemplate PiggyBankManagerTemplate() {
  return Ombrelix::ScreenTemplate::Of<PiggyBankManager>([](Ref<Node> root) {
    root->SetName("PiggyBankManager");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    const Ref<PiggyBankManager> manager = root->Add<PiggyBankManager>();
    manager->PiggyBankProductID = kProductId;
    manager->transactionOverlay = TransactionOverlayTemplate();
    // Has to come before the panels and the indicator, which read entries 0 and 1 of these lists
    // without a check; on empty lists that would be undefined behaviour.
    manager->piggyBankSpritesDictionary = Sprites();

    // Added before the panels so that it lies behind them; one dimmer serves all three, so
    // changing from one panel to another need not dim the screen anew.
    const Ref<Image> background = NewBox(root, Kit::Palette::kDim, Anchors::Stretch());
    RectOf(background->node)->SetInsets(-kBackdropOverhang, 0, -kBackdropOverhang, 0);
    background->node->SetName("PiggyBackground");
    background->node->SetActive(false);
    manager->Background = background->node;

    UnlockPanel(root, manager);
    ProgressPanel(root, manager);
    BreakPanel(root, manager);
    Indicator(root, manager);
    // Comes last so that the loading overlay covers the panels and the indicator built before it.
    Effects(root, manager);
  });
}

}  // namespace popcomb
