/*
 * Builds the node tree of the leagues screen: the level-up panel, the rank-up panel and the
 * ladder, each a hidden full-screen layer under one root. The builders hand the parts that change
 * to LeaguesManager, which from then on sets their texts, sprites and visibility. Buttons call
 * back into the manager, so no game rule is kept here. Lists with an entry per league are filled
 * from the lowest league up, because the manager indexes them by league number.
 */
#include "events/leagues/leagues_manager_view.h"

#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "events/leagues/leagues_manager.h"
#include "framework/injection/installer.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// The six leagues' colours, bronze to diamond: the names are written in them.
constexpr Color kLeagueColours[] = {Color::Hex(0xd9843f), Color::Hex(0x9aa6bd), Color::Hex(0xf2b01e),
                                    Color::Hex(0x1fb56c), Color::Hex(0xe0304a), Color::Hex(0x3fb8f0)};
constexpr float kPanelWidth = 860;
constexpr Vec2 kBadgeSize{300, 300};
constexpr float kBadgeRowHeight = 330;
constexpr Vec2 kRewardPillSize{320, 100};
constexpr float kRowHeight = 120;
constexpr Vec2 kClaimSize{360, 130};
constexpr Vec2 kIconsRowSize{0, 300};
constexpr Vec2 kRankIconSize{220, 256};
constexpr float kRankIconX = 200;
constexpr Vec2 kArrowSize{110, 76};
constexpr float kLeagueNameHeight = 110;
// The ladder: six rungs, AVATAR_INDICATOR_STEP apart, Bronze at the bottom.
constexpr float kLadderHeight = 1240;
constexpr Vec2 kRungSize{560, 170};
// The height of rung 0; the highest of the six stands at 100 + 5 * 196 = 1080, which has to stay
// within kLadderHeight if the step or the number of leagues changes.
constexpr float kLadderBottom = 100;
constexpr Vec2 kLadderIconSize{130, 150};
constexpr float kLadderIconX = -190;
constexpr Vec2 kLadderNameSize{300, 80};
constexpr float kLadderNameX = 30;
constexpr Vec2 kBadgeMarkSize{70, 70};
constexpr float kBadgeMarkX = 220;
constexpr Vec2 kHighlightSize{640, 226};
constexpr Vec2 kYouMarkerSize{150, 100};
constexpr float kYouMarkerX = -380;
constexpr Vec2 kPercentSize{0, 90};
constexpr int kConfettiPerColour = 16;

TextStyle Coloured(float size, Color color) {
  TextStyle style = Kit::OnColour(size, Kit::LipOf(Kit::Violet));
  style.color = color;
  return style;
}

using Kit::Picture;

Ref<Node> Row(Ref<Node> body, const char* name, float height) {
  return NewPanel(body, Anchors::Top(), {0, height}, Vec2(0), name);
}

// A full-screen layer of its own, dimmed, with the popup frame on it; hidden until the manager shows it.
Kit::PopupParts PanelLayer(Ref<Node> root, const char* name, std::string title) {
  // The layer is the popup's parent, which is how the builders reach it from the returned parts.
  const Ref<Node> layer = NewPanel(root, Anchors::Stretch(), Vec2(0), Vec2(0), name);
  Kit::Dim(layer);
  Kit::PopupParts popup = Translated(Kit::Popup(layer, std::move(title), kPanelWidth));
  popup.node->SetName(name);
  layer->SetActive(false);
  return popup;
}

void BuildLevelUpPanel(Ref<Node> root, LeaguesManager& leagues) {
  const Kit::PopupParts popup = PanelLayer(root, "LevelUpPanel", "Level Up!");
  // A level-up waits for its claim: no close but the two claim buttons.
  popup.close->node->SetActive(false);
  // The manager switches the layer and not the popup alone, so the dimmed backdrop comes and goes
  // with it.
  leagues.LevelUpPanel = popup.node->Parent();
  const Ref<Node> badgeRow = Row(popup.body, "Badge", kBadgeRowHeight);
  const Ref<Image> rays = Picture(badgeRow, "Rays", Sprite("kit/rays"), kBadgeSize * 1.4F);
  // Linear speed keeps the 20-second turn from slowing at the point where one loop meets the next.
  Tween(rays->node).Rotate({0, 0, -360}, 20).Ease(Ease::Linear).Relative().Loops(kEndless);
  const Ref<Image> badge = Picture(badgeRow, "LevelBadge", Sprite("leagues/level_badge"), kBadgeSize);
  // The number is a filler; ToggleLevelUpPanel writes the real level each time the panel opens.
  leagues.LevelText = Kit::Text(badge->node, "1", Kit::OnColour(Kit::kTitleSize * 1.4F, Kit::LipOf(Kit::Gold)),
                                kBadgeSize * 0.6F, Anchors::Center(), {0, -10});
  const Ref<Node> confetti = NewPanel(badgeRow, Anchors::Center(), Vec2(10), Vec2(0), "Confetti");
  Kit::AddConfetti(confetti, {.perColour = kConfettiPerColour, .speed = {900, 1700}, .spreadAngle = 75});
  confetti->SetActive(false);
  // Kept hidden until the manager's sequence swaps the level number. The manager takes a list, so
  // further bursts can be added here without a change there.
  leagues.LevelUpConfettis = {confetti};
  Translated(Kit::Text(popup.body, "Your experience reached a new level!", Kit::Body(), {0, kRowHeight}));
  const Ref<Node> rewardRow = Row(popup.body, "Reward", kRowHeight);
  const Kit::PillParts reward =
      Kit::Pill(rewardRow, Sprite("icons/coin"), "50", Kit::WithoutPlus, kRewardPillSize, "RewardPill");
  RectOf(reward.node)->SetAnchors(Anchors::Center());
  // The "50" above is replaced by the configured reward when the panel opens; the label's place is
  // also where the coins start their flight.
  leagues.RewardText = reward.label;
  const Ref<Node> buttons = Row(popup.body, "Buttons", kClaimSize.y + 40);
  // The qualified name is needed: inside this unnamed namespace a plain Row means the helper
  // function above, not the layout component.
  buttons->Add<popcomb::Row>()->spacing = 30;
  const Kit::ButtonParts claim = Translated(Kit::Button(buttons, Kit::Green, "Claim", {}, kClaimSize));
  claim.node->SetName("Claim");
  // The label must agree with the multiplier that ClaimRewardWithAd passes, which is a fixed 2 and
  // doesn't follow ClaimMultiplier.
  const Kit::ButtonParts twice = Kit::Button(buttons, Kit::Blue, "x2", Kit::Video(), kClaimSize);
  twice.node->SetName("ClaimDouble");
  const Ref<LeaguesManager> manager(&leagues);
  // The multiplier is read at the click, so a scene may still change it after the panel is built.
  claim->onClick.Add(manager, [manager] { manager->ClaimReward(manager->ClaimMultiplier); });
  twice->onClick.Add(manager, [manager] { manager->TryClaimReward(); });
}

void BuildRankUpPanel(Ref<Node> root, LeaguesManager& leagues) {
  const Kit::PopupParts popup = PanelLayer(root, "RankUpPanel", "New League!");
  popup.close->node->SetActive(false);
  leagues.RankUpPanel = popup.node->Parent();
  const Ref<Node> icons = Row(popup.body, "Icons", kIconsRowSize.y);
  const auto leagueIcon = [&icons](const char* name, float x) {
    const Ref<Image> icon = Picture(icons, name, Sprite("leagues/league_0"), kRankIconSize, {x, 0});
    // RankUpPanelController animates fillAmount, which needs a filled image. With a vertical fill
    // from the bottom, an amount of 0.25 shows the lowest quarter: the old icon empties downwards
    // while the new one rises.
    icon->type = ImageType::Filled;
    icon->fillMethod = FillMethod::Vertical;
    icon->fillOrigin = FillOrigin::Bottom;
    return icon;
  };
  // The old crest drains while the new one fills; their faint copies show what is coming.
  Picture(icons, "OldShade", Sprite("leagues/league_0"), kRankIconSize, {-kRankIconX, 0})->color =
      Color{1, 1, 1, 0.25F};
  Picture(icons, "NewShade", Sprite("leagues/league_0"), kRankIconSize, {kRankIconX, 0})->color = Color{1, 1, 1, 0.25F};
  // Both icons start with the first league's sprite; ToggleRankUpPanel puts in the right pair
  // before the panel is shown.
  leagues.LeagueIcon = leagueIcon("LeagueIcon", -kRankIconX);
  leagues.NextLeagueIcon = leagueIcon("NextLeagueIcon", kRankIconX);
  Picture(icons, "Arrow", Sprite("leagues/arrow"), kArrowSize);
  leagues.LeagueText =
      Kit::Text(popup.body, "Silver", Coloured(Kit::kTitleSize * 1.2F, kLeagueColours[1]), {0, kLeagueNameHeight});
  Translated(Kit::Text(popup.body, "You climbed into a new league!", Kit::Body(), {0, kRowHeight}));
  const Kit::ButtonParts next = Translated(Kit::Button(popup.body, Kit::Green, "Continue", {}, kClaimSize));
  next.node->SetName("Continue");
  const Ref<LeaguesManager> manager(&leagues);
  // Works before and after the ladder has opened. Pressed within the first five seconds, it hides
  // the rank-up layer, which disables the controller and stops its routine, so the ladder doesn't
  // appear later by itself. Pressed after that, it closes both layers.
  next->onClick.Add(manager, [manager] {
    manager->ToggleLeaguesInfoPanel(false);
    manager->ToggleRankUpPanel(false);
  });
  // Added to the layer, which PanelLayer has already hidden, so the play begins when the manager
  // shows the panel and not while it is being built.
  const Ref<RankUpPanelController> controller = popup.node->Parent()->Add<RankUpPanelController>();
  controller->LeagueIcon = leagues.LeagueIcon;
  controller->NextLeagueIcon = leagues.NextLeagueIcon;
}

void BuildLeaguesInfoPanel(Ref<Node> root, LeaguesManager& leagues) {
  const Kit::PopupParts popup = PanelLayer(root, "LeaguesInfoPanel", "Leagues");
  leagues.LeaguesInfoPanel = popup.node->Parent();
  const Ref<LeaguesManager> manager(&leagues);
  // Closes the ladder alone. After a rank-up the panel that opened it is still up and waits for
  // its own button.
  popup.close->onClick.Add(manager, [manager] { manager->ToggleLeaguesInfoPanel(false); });
  leagues.PercentageText =
      Kit::Text(popup.body, "Top 90% Players", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Green)), kPercentSize);
  const Ref<Node> ladder = Row(popup.body, "Ladder", kLadderHeight);
  // Must be the height of rung 0, since the manager measures the indicators' positions from it.
  leagues.LadderBaseY = kLadderBottom;
  const Ref<Image> highlight =
      NewImage(ladder, Sprite("leagues/highlight"), Anchors::Bottom(), kHighlightSize, {0, kLadderBottom});
  highlight->node->SetName("HighlightIndicator");
  highlight->type = ImageType::Sliced;
  highlight->raycastTarget = false;
  // The pulse changes only the scale, so it can run all the time beside the manager's moves, which
  // change only the position.
  Tween(highlight->node).Scale(1.03F, 0.8F).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  leagues.HighlightIndicator = highlight->node;
  for (int i = 0; i < Leagues::LEAGUES_COUNT; ++i) {
    // Uses the same step as the manager's indicators, so that they line up with the rungs: rung 3
    // stands at 100 + 3 * 196 = 688.
    const float y = kLadderBottom + static_cast<float>(i) * LeaguesManager::AVATAR_INDICATOR_STEP;
    const Ref<Image> rung = NewImage(ladder, Sprite("leagues/rung"), Anchors::Bottom(), kRungSize, {0, y});
    rung->node->SetName(Leagues::LeaguesNames[static_cast<size_t>(i)]);
    rung->type = ImageType::Sliced;
    rung->raycastTarget = false;
    const Ref<Image> icon =
        Picture(rung->node, "Icon", Sprite("leagues/league_" + std::to_string(i)), kLadderIconSize, {kLadderIconX, 0});
    // This list and the two badge lists below grow by one per pass, so entry i belongs to league i
    // in all three.
    leagues.LeagueIcons.push_back(icon);
    TextStyle nameStyle = Coloured(Kit::kBodySize, kLeagueColours[i]);
    nameStyle.align = TextAlign::Left;
    const char* leagueName = Leagues::LeaguesNames[static_cast<size_t>(i)];
    Translated(Kit::Text(rung->node, leagueName, nameStyle, kLadderNameSize, Anchors::Center(), {kLadderNameX, 0}),
               leagueName);
    // The lock and the check share one spot. That works because the manager locks only rungs above
    // the current league and checks only rungs below it, so a rung never shows both.
    leagues.UnlockBadges.push_back(
        Picture(rung->node, "Unlock", Sprite("leagues/lock"), kBadgeMarkSize, {kBadgeMarkX, 0})->node);
    leagues.CheckBadges.push_back(
        Picture(rung->node, "Check", Sprite("leagues/check"), kBadgeMarkSize, {kBadgeMarkX, 0})->node);
  }
  // A child of the ladder and not of a rung, so it can climb from one to the next. A rung reaches
  // 280 to each side of the middle, so an x of -380 puts the marker to the left of it.
  const Ref<Image> you = Picture(ladder, "InfoAvatarIndicator", Sprite("leagues/you_marker"), kYouMarkerSize,
                                 {kYouMarkerX, kLadderBottom}, Anchors::Bottom());
  Translated(Kit::Text(you->node, "You", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Green)), kYouMarkerSize * 0.8F,
                       Anchors::Center(), {8, 0}));
  leagues.InfoAvatarIndicator = you->node;
}

}  // namespace

Ombrelix::ScreenTemplate LeaguesManagerTemplate(LeaguesScene scene) {
  // The scene is captured by value, because the builder may run after this function has returned.
  return Ombrelix::ScreenTemplate::Of<LeaguesPanels>([scene](Ref<Node> root) {
    root->SetName("LeaguesManager");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();
    const Ref<LeaguesManager> leagues = root->Add<LeaguesManager>();
    // The two flags are set alike here but do different work: isInGame silences notices and coin
    // flights, while IsGameScene makes the manager store the points for later.
    leagues->isInGame = scene != LeaguesScene::MainMenu;
    leagues->IsGameScene = scene != LeaguesScene::MainMenu;
    leagues->ClaimMultiplier = 1;
    for (int i = 0; i < Leagues::LEAGUES_COUNT; ++i) {
      leagues->LeaguesIcons.emplace_back("leagues/league_" + std::to_string(i));
      // The colour table is indexed without a check, so it needs an entry for each league.
      leagues->LeaguesColors.push_back(kLeagueColours[i]);
    }
    BuildLevelUpPanel(root, *leagues);
    BuildRankUpPanel(root, *leagues);
    BuildLeaguesInfoPanel(root, *leagues);
    root->Add<LeaguesPanels>();
    // Woken only when the screen opens itself, so that it starts once, with the scene's bindings in place.
    root->SetActive(false);
  });
}

}  // namespace popcomb
