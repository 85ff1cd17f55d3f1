/*
 * Builds the little bank in its three looks, the two count pills and the FULL text, and hands them
 * to the PiggyBankIndicatorManager on the counter's root. The looks share one spot, and so do the
 * pills; only the plain bank and its pill start visible, and the manager switches the rest on when
 * the bank is full. The thrown coin is not built here but kept as a template that the manager runs
 * for each credit to a full bank.
 */
#include "economy/piggy_bank_indicator_view.h"

#include "engine/ui/build.h"
#include "engine/ui/ui_particles.h"
#include "kit/kit.h"

namespace popcomb {
namespace {

constexpr Vec2 kCounterSize{250, 180};
constexpr Vec2 kCounterAt{250, 0};
constexpr Vec2 kBankSize{140, 116};
// The bank reaches from -28 to 88 and the pill from -72 to -12, so the pill covers the bank's
// lowest 16 units and both stay within the counter's 90 either way.
constexpr Vec2 kBankAt{0, 30};
constexpr Vec2 kGlowSize{220, 184};
constexpr Vec2 kPillSize{200, 60};
// Inside the stars' row with room to spare, so that the pill keeps clear of the ranking list below it.
constexpr Vec2 kPillAt{0, -42};
constexpr float kTextSize = 40;
constexpr float kFullTextSize = 44;

Ref<Image> Picture(Ref<Node> parent, Sprite sprite, Vec2 size, Vec2 at) {
  const Ref<Image> image = NewImage(parent, std::move(sprite), Anchors::Center(), size, at);
  image->preserveAspect = true;
  // The pictures are for show only and must not catch taps meant for what lies behind them.
  image->raycastTarget = false;
  return image;
}

// Sparkles and coins bursting off the bank, once.
void Burst(Ref<Node> parent, Sprite sprite, int count, bool isDestroyedAfter) {
  const Ref<UIParticles> burst = NewPanel(parent, Anchors::Center(), Vec2(10), kBankAt, "Burst")->Add<UIParticles>();
  burst->destroysWhenDone = isDestroyedAfter;
  ParticleSettings& settings = burst->system.settings;
  // The whole count leaves at time 0, so this is a single puff and not a stream.
  settings.bursts = {{0, count}};
  settings.duration = 0.3F;
  settings.lifetime = {0.5F, 0.8F};
  settings.speed = {350, 700};
  settings.spreadAngle = 80;
  // Strong enough to bring the pieces down within their short life: one shot straight up at 700
  // peaks after about 0.44 seconds, some 153 units up, and then falls while it fades.
  settings.gravity = {0, -1600, 0};
  settings.startSize = {30, 46};
  settings.spin = {-240, 240};
  settings.colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0));
  settings.sprite = std::move(sprite);
}

// Used for both the running count and the full count, which sit in exactly the same place so that
// swapping them does not move the number. The "0" stands until the manager writes a total.
Kit::PillParts CountPill(Ref<Node> parent, const char* name) {
  const Kit::PillParts pill = Kit::Pill(parent, Sprite("icons/coin"), "0", Kit::WithoutPlus, kPillSize, name);
  RectOf(pill.node)->SetAnchoredPosition(kPillAt);
  pill.label->style = Kit::OnColour(kTextSize, Kit::Palette::kInk);
  pill.label->node->SetName(name);
  return pill;
}

}  // namespace

PiggyBankCounterParts PiggyBankCounter(Ref<Node> parent, Ref<Node> starIcon, Ref<Node> starLabel) {
  const Ref<Node> root = NewPanel(parent, Anchors::Center(), kCounterSize, kCounterAt, "PiggyBankCounter");
  const Ref<PiggyBankIndicatorManager> counter = root->Add<PiggyBankIndicatorManager>();
  counter->StarIcon = starIcon;
  counter->StarLabel = starLabel;

  counter->PiggyBankMiniIcon = Picture(root, Sprite("economy/piggy_0"), kBankSize, kBankAt)->node;
  counter->PiggyBankMiniFullIcon = Picture(root, Sprite("economy/piggy_full_0"), kBankSize, kBankAt)->node;
  counter->PiggyBankMiniFullIcon->SetActive(false);
  // The bank that fills on this screen turns full with a glow and a burst of sparkles.
  const Ref<Node> transition = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), "FullTransition");
  const Ref<Image> glow = Picture(transition, Sprite("economy/piggy_full_glow_0"), kGlowSize, kBankAt);
  // Swells the glow to 1.15 and back without end, 0.6 seconds each way.
  Tween(glow).Scale(1.15F, 0.6F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  Picture(transition, Sprite("economy/piggy_full_0"), kBankSize, kBankAt);
  // Belongs to the transition, which stays with the counter, so this burst is not set to destroy
  // itself when done; the thrown coin's burst is.
  Burst(transition, Sprite("kit/rays"), 8, false);
  counter->PiggyBankMiniFullTransitionIcon = transition;
  transition->SetActive(false);

  const Kit::PillParts coins = CountPill(root, "PiggyCoins");
  counter->CoinsLabelParent = coins.node;
  counter->CoinsText = coins.label;
  const Kit::PillParts full = CountPill(root, "PiggyFullCoins");
  counter->FullLabel = full.node;
  counter->FullCoinsText = full.label;
  full.node->SetActive(false);
  const Ref<Label> fullText = Kit::Text(root, "FULL", Kit::OnColour(kFullTextSize, Kit::LipOf(Kit::Red)), {180, 56},
                                        Anchors::Center(), kBankAt);
  fullText->node->SetName("PiggyFull");
  counter->FullText = fullText->node;
  fullText->node->SetActive(false);

  const Vec2 at = kCounterAt;
  // The coin becomes a sibling of the counter, so it is anchored and offset just as the counter
  // is. Its burst then adds kBankAt and starts exactly at the bank.
  counter->FullPiggyBankCoin = [at](Ref<Node> built) {
    built->SetName("FullPiggyBankCoin");
    const Ref<RectTransform> rect = built->GetOrAdd<RectTransform>();
    rect->SetAnchors(Anchors::Center());
    rect->SetSizeDelta(Vec2(10));
    rect->SetAnchoredPosition(at);
    Burst(built, Sprite("icons/coin"), 4, true);
  };
  // The plain bank stays a good target even when the full look has replaced it, since every look
  // is centred on the same point.
  return {counter, counter->PiggyBankMiniIcon};
}

}  // namespace popcomb
