/*
 * Lays out the world leaderboard on a page: the league card, two alternative column headers, the
 * scrolling list and a panel floating over it. It then adds a PlayerLeaderboard and hands it these
 * pieces. BuildBanner and BuildPlaceholder are not run here but passed on as templates, from which
 * the board makes its rows. The list stays empty until the board's Init, and the info button is
 * returned for the caller to connect.
 */
#include "events/leagues/player_leaderboard_view.h"

#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "events/leagues/player_leaderboard.h"
#include "framework/injection/installer.h"
#include "kit/confetti.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kRowHeight = 160;
// Derived so that a row and the gap after it add up to BANNER_SPAN, the step in which the climb
// counts rows. Changing the row height therefore keeps that step, as long as the height stays
// below the span.
constexpr float kRowSpacing = PlayerLeaderboard::BANNER_SPAN - kRowHeight;
constexpr float kListSide = 60;
// The vertical numbers build on one another: the card's 420 plus its height of 150 is 570, the
// columns follow at 575, and their 60 brings that to 635, just before the list at 640. A change to
// one height has to be carried through the others.
constexpr float kListTop = 640;
constexpr float kListBottom = 250;
constexpr Vec2 kHeaderCardSize{900, 150};
constexpr float kHeaderCardY = -420;
constexpr Vec2 kHeaderIconSize{110, 128};
constexpr float kHeaderIconX = 90;
constexpr Vec2 kHeaderNameSize{480, 90};
constexpr float kHeaderNameX = 170;
constexpr Vec2 kInfoSize{130, 130};
constexpr float kInfoX = -80;
constexpr float kColumnsY = -575;
constexpr Vec2 kColumnsSize{960, 60};
// Within a row, from its left end.
constexpr Vec2 kRankSize{190, 80};
// This is the shared centre of the rank number and the medals. Pieces anchored left are given
// their left end, so half the width is taken off: 107 - 95 = 12 for the number, 107 - 48 = 59 for
// a medal.
constexpr float kRankX = 107;
constexpr Vec2 kMedalSize{96, 112};
// Also a centre, shared by the flag and the avatar: the 130 wide avatar runs from 210 to 340,
// which leaves 15 before the name at 355.
constexpr float kPictureX = 275;
constexpr Vec2 kFlagSize{104, 78};
constexpr Vec2 kFlagFrameSize{114, 90};
constexpr Vec2 kAvatarSize{130, 130};
constexpr Vec2 kNameSize{360, 64};
constexpr float kNameX = 355;
constexpr float kNameY = 22;
constexpr Vec2 kXPSize{300, 50};
constexpr float kXPY = -32;
constexpr float kXPNumberWidth = 120;
constexpr Vec2 kLevelBadgeSize{110, 110};
constexpr float kLevelBadgeX = -80;
constexpr Vec2 kStarSize{70, 70};
constexpr float kStarX = -190;
constexpr Vec2 kScoreSize{140, 70};
constexpr float kScoreX = -80;

// Rows and their pictures lie from the left.
Ref<Image> Picture(Ref<Node> parent, const char* name, Sprite sprite, Vec2 size, Vec2 at,
                   const Anchors& anchors = Anchors::Left()) {
  return Kit::Picture(std::move(parent), name, std::move(sprite), size, at, anchors);
}

// Works on its own copy, so the style passed in stays unchanged for other texts.
TextStyle LeftAligned(TextStyle style) {
  style.align = TextAlign::Left;
  return style;
}

// Returns the badge's node and hands its label back through `text`, since the row switches the one
// and writes to the other. The badge starts hidden; SetData shows it only when both leagues and
// avatars are on.
Ref<Node> LevelBadge(Ref<Node> parent, const char* name, Ref<Label>& text) {
  const Ref<Image> badge =
      Picture(parent, name, Sprite("leagues/level_badge"), kLevelBadgeSize, {kLevelBadgeX, 0}, Anchors::Right());
  text = Kit::Text(badge->node, "1", Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Gold)), kLevelBadgeSize * 0.7F,
                   Anchors::Center(), {0, -4});
  badge->node->SetActive(false);
  return badge->node;
}

// Runs once for each row made from the template. The pieces for both settings and both kinds of
// entry are all built, partly on top of one another, so a row is not fit to be seen until SetData
// has picked among them.
void BuildBanner(Ref<Node> root) {
  root->SetName("Banner");
  // The width is left at 0 because the list's column stretches its children; only the height
  // counts.
  root->GetOrAdd<RectTransform>()->SetSizeDelta({0, kRowHeight});
  const Ref<LeaderboardBanner> banner = root->Add<LeaderboardBanner>();
  banner->bannerPlayer = Sprite("leagues/banner_player");
  banner->bannerOther = Sprite("leagues/banner_other");
  const Ref<Image> back = NewImage(root, banner->bannerOther, Anchors::Stretch());
  back->type = ImageType::Sliced;
  back->raycastTarget = false;
  banner->bannerImage = back;

  banner->rankText = Kit::Text(root, "1", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Violet)), kRankSize,
                               Anchors::Left(), {kRankX - kRankSize.x / 2, 0});
  // The order matters: SetRank shows Medals[0] for rank 1, so medal_1 has to be added first.
  for (int i = 1; i <= 3; ++i) {
    banner->Medals.push_back(
        Picture(root, "Medal", Sprite("leagues/medal_" + std::to_string(i)), kMedalSize, {kRankX - kMedalSize.x / 2, 4})
            ->node);
  }
  const Ref<Node> old =
      NewPanel(root, Anchors::Left(), kFlagFrameSize, {kPictureX - kFlagFrameSize.x / 2, 0}, "OldAvatarParent");
  banner->profilePic = Picture(old, "Flag", Sprite("flags/generic"), kFlagSize, Vec2(0), Anchors::Center());
  // The flag fills its box whatever the sprite's own proportions, so that it always meets the
  // frame drawn over it.
  banner->profilePic->preserveAspect = false;
  Picture(old, "FlagFrame", Sprite("leagues/flag_frame"), kFlagFrameSize, Vec2(0), Anchors::Center())->preserveAspect =
      false;
  banner->OldAvatarParent = old;
  // Both avatar holders have the same place and start empty; SetData shows one of them and has the
  // avatar port fill it.
  banner->PlayerAvatar =
      NewPanel(root, Anchors::Left(), kAvatarSize, {kPictureX - kAvatarSize.x / 2, 0}, "PlayerAvatar");
  banner->ContestantAvatar =
      NewPanel(root, Anchors::Left(), kAvatarSize, {kPictureX - kAvatarSize.x / 2, 0}, "ContestantAvatar");

  banner->nameText = Kit::Text(root, "", LeftAligned(Kit::Body()), kNameSize, Anchors::Left(), {kNameX, kNameY});
  const Ref<Node> xp = NewPanel(root, Anchors::Left(), kXPSize, {kNameX, kXPY}, "XPParent");
  // The unit stands right after room for five digits, not at the far end of the row.
  banner->XPText = Kit::Text(xp, "0", LeftAligned(Kit::OnColour(Kit::kMinTextSize + 4, Kit::LipOf(Kit::Violet))),
                             {kXPNumberWidth, kXPSize.y}, Anchors::Left());
  Translated(Kit::Text(xp, "XP", LeftAligned(Kit::OnColour(Kit::kMinTextSize, Kit::LipOf(Kit::Green))), {80, kXPSize.y},
                       Anchors::Left(), {kXPNumberWidth + 6, 0}));
  banner->XPParent = xp;
  // The two badges share one spot as well, and SetData shows at most one.
  banner->PlayerExperienceLabel = LevelBadge(root, "PlayerExperienceLabel", banner->PlayerExperienceText);
  banner->ContestantExperienceLabel = LevelBadge(root, "ContestantExperienceLabel", banner->ContestantExperienceText);

  // Stands in for the experience block: SetData shows this one with the leagues off and XPParent
  // with them on.
  const Ref<Node> score = NewPanel(root, Anchors::Right(), {300, kRowHeight}, {-150, 0}, "ScoreParent");
  Picture(score, "Star", Sprite("icons/star"), kStarSize, {kStarX + 150, 0}, Anchors::Center());
  banner->levelText = Kit::Text(score, "0", Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Gold)), kScoreSize,
                                Anchors::Center(), {kScoreX + 70, 0});
  banner->ScoreParent = score;
}

void BuildPlaceholder(Ref<Node> root) {
  root->SetName("PlayerBannerParent");
  // The same height as a banner, so the list keeps a gap of exactly one row while the player's
  // banner floats.
  root->GetOrAdd<RectTransform>()->SetSizeDelta({0, kRowHeight});
  // FinishClimb finds this node by the name "Confetti"; under another name the climb would end
  // without it.
  const Ref<Node> confetti = NewPanel(root, Anchors::Center(), Vec2(10), Vec2(0), "Confetti");
  Kit::AddConfetti(confetti, {.perColour = 14, .speed = {700, 1400}, .spreadAngle = 80});
  // Kept off until the banner has settled, when FinishClimb switches it on.
  confetti->SetActive(false);
}

// Both headers are built at the same position and differ only in the last column; Init shows one
// of them, depending on whether the leagues are on.
Ref<Node> ColumnHeader(Ref<Node> page, const char* name, const char* last) {
  const Ref<Node> header = NewPanel(page, Anchors::Top(), kColumnsSize, {0, kColumnsY}, name);
  const TextStyle style = Kit::OnColour(Kit::kSmallSize, Kit::LipOf(Kit::Violet));
  Translated(Kit::Text(header, "Rank", style, {160, kColumnsSize.y}, Anchors::Left(), {20, 0}));
  Translated(Kit::Text(header, "Player", LeftAligned(style), {300, kColumnsSize.y}, Anchors::Left(), {kNameX + 20, 0}));
  Translated(Kit::Text(header, last, style, {200, kColumnsSize.y}, Anchors::Right(), {-120, 0}), last);
  return header;
}

}  // namespace

Ref<popcomb::Button> BuildWorldLeaderboard(Ref<Node> page) {
  const Ref<Image> card = NewImage(page, Sprite("kit/sheet"), Anchors::Top(), kHeaderCardSize, {0, kHeaderCardY});
  card->node->SetName("LeagueHeader");
  card->type = ImageType::Sliced;
  card->raycastTarget = false;
  const Ref<Image> icon =
      Picture(card->node, "LeagueIcon", Sprite("leagues/league_0"), kHeaderIconSize, {kHeaderIconX - 55, 0});
  TextStyle nameStyle = LeftAligned(Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Violet)));
  // The name and the icon above are only starting values. UpdateLeaguesHeader replaces them, but
  // without a LeaguesManager they stay.
  const Ref<Label> name =
      Kit::Text(card->node, "Bronze", nameStyle, kHeaderNameSize, Anchors::Left(), {kHeaderNameX, 0});
  const Ref<popcomb::Button> info = NewButton(card->node, "LeagueInfo", Anchors::Right(), kInfoSize, {kInfoX, 0});
  Picture(info->node, "Icon", Sprite("leagues/info"), kInfoSize * 0.7F, Vec2(0), Anchors::Center());

  const Ref<Node> plainHeader = ColumnHeader(page, "PlainHeader", "Score");
  const Ref<Node> leagueHeader = ColumnHeader(page, "LeagueHeader", "Level");

  const Ref<ScrollView> scroll = NewScrollView(page, Anchors::Stretch());
  scroll->node->SetName("WorldList");
  RectOf(scroll->node)->SetInsets(kListSide, kListBottom, kListSide, kListTop);
  // Anchored to the top edge, the content has its top at y 0, which is the ContentTopY given to
  // the board below.
  scroll->content->SetAnchors(Anchors::StretchTop());
  const Ref<Node> list = scroll->content->node;
  const Ref<Column> column = list->Add<Column>();
  column->spacing = kRowSpacing;
  // Gives the rows their width, as both templates set it to 0.
  column->stretchesChildren = true;
  // Lets the content grow and shrink with its rows, whose number changes with each plan and again
  // after a climb.
  column->fitsContent = true;
  column->alignment = Align::kTop;

  // Over the list, at the player's row while the list stands at its top: the player's banner floats here.
  const Ref<Node> floating =
      NewPanel(scroll->node, Anchors::StretchTop(), {0, kRowHeight},
               {0, -(WorldLeaderboard::kLeaguePlayerRow * PlayerLeaderboard::BANNER_SPAN + kRowHeight / 2)},
               "AnimatedBannerParent");

  // The board takes its game data and frame through InjectFields, so the page needs an injector,
  // which is added ahead of it.
  page->Add<Ombrelix::AutoInjector>();
  const Ref<PlayerLeaderboard> board = page->Add<PlayerLeaderboard>();
  board->Banner = BuildBanner;
  board->BannerList = list;
  board->PlayerBannerParent = BuildPlaceholder;
  board->AnimatedBannerParent = floating;
  // Init goes by position: the first header is for the leagues being off, the second for them
  // being on.
  board->Headers = {plainHeader, leagueHeader};
  board->LeagueIcon = icon;
  board->LeagueText = name;
  board->ScrollRect = scroll;
  board->ContentTopY = 0;
  // Has to be in place before Init, which draws the bot names from it.
  board->pseudoPool = PseudoPool::Load("bot_names");
  return info;
}

}  // namespace popcomb
