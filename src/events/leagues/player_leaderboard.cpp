/*
 * Builds the rows of the world list from a plan computed by PlanWorld and plays the player's climb
 * over them. Init draws the bot names and then calls RefreshWorld, which stops a running climb,
 * removes the old rows, builds new ones and updates the league header. CreateWorld only prepares a
 * climb, leaving its numbers, the floating banner and an empty placeholder in fields;
 * TryAnimateLeaderboard starts it later from those. FinishClimb puts the banner into the
 * placeholder and marks the climb as played in the store.
 */
#include "events/leagues/player_leaderboard.h"

#include <cmath>

#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "events/leagues/leagues_manager.h"
#include "framework/ui/nav_bar.h"
#include "ports/country_flags.h"
#include "ports/seeded_avatar.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

bool IsLeagueSystemOn() { return ABManager::LeagueSystemConfig().leagueSystemEnabled; }
bool IsAvatarSystemOn() { return ABManager::_AvatarSystemConfig().avatarSystemEnabled; }

// The parts of a row are optional, so a missing one is skipped here rather than checked at each
// call.
void Show(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// A banner that stands in a holder of a row's size rather than in the list.
void FillParent(Ref<Node> banner) {
  const Ref<RectTransform> rect = RectOf(banner);
  rect->SetAnchors(Anchors::Stretch());
  rect->SetSizeDelta(Vec2(0));
  rect->SetAnchoredPosition(Vec2(0));
}

void RemoveRow(Ref<Node> row) {
  if (!row) return;
  // Hidden first, so the row is out of sight whatever moment Destroy takes effect.
  row->SetActive(false);
  Destroy(row);
}

}  // namespace

// Ranks 1 to 3 show a medal in place of the number: rank 2 shows Medals[1] alone, rank 4 the
// number alone. The climb calls this again for each new value, so each call sets both the number
// and the medals, on or off.
void LeaderboardBanner::SetRank(int rank) {
  if (rankText) {
    rankText->text = std::to_string(rank);
    rankText->node->SetActive(rank > 3);
  }
  for (int i = 0; i < static_cast<int>(Medals.size()); ++i) Show(Medals[static_cast<size_t>(i)], rank == i + 1);
}

void LeaderboardBanner::SetData(int rank, int playerLevel, const std::string& nameP, const std::string& /*countryCode*/,
                                bool isPlayer, int XPLevel, int XPPoints) {
  const bool isAvatarOn = IsAvatarSystemOn();
  const bool isLeagueOn = IsLeagueSystemOn();
  const Ref<PlayerLeaderboard> board = PlayerLeaderboard::Instance;
  // Without a board or its game data, the player's name and the seeded avatar are left as they
  // are.
  const GameData* gameData = board ? board->GetCurrentGameDate() : nullptr;
  Show(ScoreParent, !isLeagueOn);
  Show(XPParent, isLeagueOn);
  // Player and contestant have separate holders for avatar and level. All are hidden first, so
  // that at most the one matching this row comes back on below.
  Show(PlayerAvatar, false);
  Show(ContestantAvatar, false);
  Show(PlayerExperienceLabel, false);
  Show(ContestantExperienceLabel, false);
  if (isAvatarOn) {
    Show(OldAvatarParent, false);
    const Ref<Node> holder = isPlayer ? PlayerAvatar : ContestantAvatar;
    Show(holder, true);
    if (holder && gameData && Ports::SeededAvatar()) Ports::SeededAvatar()(holder, isPlayer, nameP, *gameData);
    if (isLeagueOn) {
      Show(isPlayer ? PlayerExperienceLabel : ContestantExperienceLabel, true);
      const Ref<Label> level = isPlayer ? PlayerExperienceText : ContestantExperienceText;
      if (level) level->text = std::to_string(XPLevel);
    }
  } else {
    Show(OldAvatarParent, true);
  }
  if (XPText) XPText->text = std::to_string(XPPoints);
  const Ref<ICountryFlags> flags = Ports::CountryFlags();
  if (!isPlayer) {
    if (bannerImage) bannerImage->sprite = bannerOther;
    if (nameText) nameText->text = nameP;
    // The contestant's flag is drawn afresh on each call, so it is not tied to the name and can
    // change when the list is rebuilt.
    if (!isAvatarOn && profilePic && flags) profilePic->sprite = flags->GetRandomFlag();
  } else {
    if (bannerImage) bannerImage->sprite = bannerPlayer;
    if (!isAvatarOn) {
      if (nameText && gameData) nameText->text = gameData->playerData.PlayerName;
      if (profilePic && flags)
        profilePic->sprite = flags->GetPlayerCountrySprite(gameData ? gameData->GetPlayerCountry() : "");
    } else if (nameText && gameData) {
      nameText->text = gameData->playerData.PlayerName;
    }
  }
  SetRank(rank);
  // CreateWorld passes the row's score as playerLevel, so this label shows the score; the
  // experience level arrives as XPLevel.
  if (levelText) levelText->text = std::to_string(playerLevel);
}

void PlayerLeaderboard::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_UIFrame);
}

void PlayerLeaderboard::OnWake() {
  Instance = Ref<PlayerLeaderboard>(this);
  // The resting height is noted before a climb moves the parent; TryAnimateLeaderboard measures
  // from it, and FinishClimb and StopClimb return to it.
  if (AnimatedBannerParent) AnimatedBannerInitialPosition = RectOf(AnimatedBannerParent)->AnchoredPosition().y;
  if (BannerList) InitialChildCount = BannerList->ChildCount();
}

void PlayerLeaderboard::OnDestroy() {
  // Cleared only while it still points here, so a board that has since taken the place keeps it.
  if (Instance.Get() == this) Instance = {};
}

void PlayerLeaderboard::Init() {
  // The names must be drawn before RefreshWorld, since CreateWorld looks them up by index.
  m_BotsNames = RandomizePseudo::GetRandomPseudos(&pseudoPool, kBotNamesCount, false, 1, -1);
  const bool isLeagueOn = IsLeagueSystemOn();
  if (isLeagueOn) {
    LeaguesNotificationBudOn = Store::GetInt(LeaguesManager::kNotificationBudKey) == 1;
    // Showing the bud also resets the stored flag to 0, so one request shows it once;
    // LeaguesNotificationBudOn remembers it for this board.
    if (LeaguesNotificationBudOn) ToggleNotificationBud(true);
  }
  if (!Headers.empty()) Show(Headers[0], !isLeagueOn);
  if (Headers.size() > 1) Show(Headers[1], isLeagueOn);
  LeaderboardEntries.clear();
  RefreshWorld();
}

void PlayerLeaderboard::RefreshWorld() {
  // A climb in flight uses the rows that a rebuild replaces; the new build plans its own while points wait.
  StopClimb();
  DeleteWorld();
  CreateWorld();
  UpdateLeaguesHeader();
}

void PlayerLeaderboard::DeleteWorld() {
  for (const Ref<Node>& row : LeaderboardEntries) RemoveRow(row);
  LeaderboardEntries.clear();
  if (AnimatedBannerParent) {
    // The floating banner is not in LeaderboardEntries, which holds its placeholder instead, so it
    // has to be removed from its own parent.
    for (const Ref<Node>& floating : AnimatedBannerParent->Children()) RemoveRow(floating);
  }
  // Dropping both references keeps TryAnimateLeaderboard from starting on rows that are gone.
  PlayerEntry = {};
  PlayerBannerParentInstance = {};
}

Ref<LeaderboardBanner> PlayerLeaderboard::MakeRow(const Template& source, Ref<Node> parent) {
  const Ref<Node> row = Instantiate(source, parent);
  row->SetActive(true);
  return row->Get<LeaderboardBanner>();
}

void PlayerLeaderboard::CreateWorld() {
  if (!Banner || !BannerList) return;
  WorldLeaderboard::WorldInputs inputs;
  inputs.isLeagueSystemOn = IsLeagueSystemOn();
  inputs.animationThreshold = Store::GetInt(LeaguesManager::kAnimationThresholdKey);
  inputs.pastRank = Store::GetInt(kPastRankKey, WorldLeaderboard::kDefaultPastRank);
  if (_GameData) {
    inputs.leaderboardScore = _GameData->leaderboardScore;
    inputs.experienceLevel = _GameData->playerData.ExperienceLevel;
    inputs.experiencePoints = _GameData->playerData.ExperiencePoints;
  }
  // The invented world is decoration: its draws leave the stream of the game's rules alone.
  const WorldLeaderboard::WorldPlan plan = WorldLeaderboard::PlanWorld(inputs, Random::Looks());
  // Copied into fields because the climb starts in a later call, when the plan no longer exists.
  AnimateLeaderboard = plan.AnimateLeaderboard;
  AnimationScope = plan.AnimationScope;
  AnimationDuration = plan.AnimationDuration;
  AnimationPadding = plan.AnimationPadding;
  if (ScrollRect) {
    ScrollRect->StopMovement();
    // Dragging is locked from the moment a climb is planned, not from its start, and FinishClimb
    // unlocks it. Otherwise the player could move the list away from the position the climb starts
    // at.
    ScrollRect->isVertical = !AnimateLeaderboard;
  }
  if (const Ref<RectTransform> content = RectOf(BannerList)) {
    // The plan counts from CONTENT_ABSOLUTE_TOP and the content from ContentTopY, so a planned y
    // equal to CONTENT_ABSOLUTE_TOP lands exactly on ContentTopY.
    content->SetAnchoredPosition(
        {content->AnchoredPosition().x, ContentTopY + plan.contentY - static_cast<float>(CONTENT_ABSOLUTE_TOP)});
  }

  const int level = inputs.experienceLevel;
  for (const WorldLeaderboard::WorldRow& row : plan.rows) {
    // For a climb the player's row is split in two: a banner that floats above the list and a
    // placeholder that keeps its gap in the list. If either piece cannot be made, the row is built
    // like the others.
    if (row.isPlayer && AnimateLeaderboard && AnimatedBannerParent && PlayerBannerParent) {
      const Ref<LeaderboardBanner> floating = MakeRow(Banner, AnimatedBannerParent);
      if (floating) FillParent(floating->node);
      // The banner starts at the plan's AnimatedRank rather than at row.rank; the climb counts on
      // from there.
      AnimatedRank = plan.AnimatedRank;
      PlayerEntry = floating;
      if (floating) floating->SetData(AnimatedRank, row.score, "", "", true, level, row.xpPoints);
      const Ref<Node> placeholder = Instantiate(PlayerBannerParent, BannerList);
      placeholder->SetActive(true);
      PlayerBannerParentInstance = placeholder;
      // The placeholder takes the row's turn in the entries, so its index tells
      // TryAnimateLeaderboard how many rows stand above it.
      LeaderboardEntries.push_back(placeholder);
      continue;
    }
    const Ref<LeaderboardBanner> banner = MakeRow(Banner, BannerList);
    if (!banner) continue;
    LeaderboardEntries.push_back(banner->node);
    if (row.isPlayer) {
      banner->SetData(row.rank, row.score, "", "", true, level, row.xpPoints);
      PlayerEntry = banner;
      continue;
    }
    // An index outside the drawn names, such as a negative one, gives an empty name instead of a
    // bad read.
    const std::string name = row.nameIndex >= 0 && row.nameIndex < static_cast<int>(m_BotsNames.size())
                                 ? m_BotsNames[static_cast<size_t>(row.nameIndex)]
                                 : std::string();
    banner->SetData(row.rank, row.score, name, "", false, row.xpLevel, row.xpPoints);
  }
}

// Removes from the bottom up. FinishClimb calls it once the list has scrolled to its top, away
// from the rows that go.
void PlayerLeaderboard::CleanExcessLeaderboard() {
  while (static_cast<int>(LeaderboardEntries.size()) > LEAGUES_LEADERBOARD_SCOPE) {
    RemoveRow(LeaderboardEntries.back());
    LeaderboardEntries.pop_back();
  }
}

void PlayerLeaderboard::UpdateLeaguesHeader() {
  const Ref<LeaguesManager> leagues = LeaguesManager::Instance;
  if (!leagues) return;
  const int league = leagues->GetCurrentLeague();
  if (LeagueIcon) LeagueIcon->sprite = leagues->GetLeagueIcon(league);
  if (LeagueText) {
    // The bare name is the localization key, for example "Gold" and not "Gold League".
    LeagueText->text = Localized(Leagues::BareLeagueName(league));
    LeagueText->style.color = leagues->GetLeagueColor(league);
  }
}

void PlayerLeaderboard::ToggleNotificationBud(bool IsActive) {
  // Only showing uses up the stored request; hiding leaves the store as it is.
  if (IsActive) Store::SetInt(LeaguesManager::kNotificationBudKey, 0);
  if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) navBar->ShowHideRanksNotification(IsActive);
}

void PlayerLeaderboard::TryAnimateLeaderboard() {
  // Leaving and coming back during the climb must not start a second count-down from where the first stands.
  if (!AnimateLeaderboard || _isClimbing || !PlayerEntry || !PlayerBannerParentInstance || !AnimatedBannerParent) {
    return;
  }
  _isClimbing = true;
  int placeholderIndex = 0;
  for (int i = 0; i < static_cast<int>(LeaderboardEntries.size()); ++i) {
    if (LeaderboardEntries[static_cast<size_t>(i)] == PlayerBannerParentInstance) placeholderIndex = i;
  }
  // The floating parent rests at row kLeaguePlayerRow. If the placeholder has two rows fewer above
  // it, the parent must rise by two BANNER_SPANs to end over it; with enough rows above it stays
  // where it is.
  const int rowsMissingAbove = WorldLeaderboard::kLeaguePlayerRow - placeholderIndex;
  if (rowsMissingAbove > 0) {
    _float = Tween(AnimatedBannerParent)
                 .AnchoredMoveY(AnimatedBannerInitialPosition + static_cast<float>(rowsMissingAbove * BANNER_SPAN),
                                AnimationDuration);
  }
  const float baseScale = AnimatedBannerParent->LocalScale().x;
  _grow = Tween(AnimatedBannerParent).Scale(baseScale * (1 + kFloatGrowth), kFloatSeconds);

  const Ref<RectTransform> content = RectOf(BannerList);
  const float from = content->AnchoredPosition().y;
  const float to = ContentTopY;
  // Shared so that the position of the last tick survives from one call of the tween to the next,
  // after this method has returned.
  auto lastTick = std::make_shared<float>(from);
  _scroll = Tween(this).Value(from, to, AnimationDuration, [content, lastTick](float y) {
    if (!content) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
    // Sound and haptic play once the list has moved a full row since the last tick, so their pace
    // follows the scroll speed and not the frame rate. A jump of several rows in one frame still
    // gives one tick.
    if (std::abs(y - *lastTick) < static_cast<float>(BANNER_SPAN)) return;
    *lastTick = y;
    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayLeaderboardScrollEvent();
    if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayLightHaptic();
  });
  // The end of the scroll alone leads to FinishClimb; the count runs for the same
  // AnimationDuration.
  _scroll.OnComplete([this] { FinishClimb(); });
  const int start = AnimatedRank;
  // From rank 120 with a padding of 20 the count ends at 100. Both ends are fixed before the tween
  // starts, because its callback overwrites AnimatedRank.
  const int end = AnimatedRank - AnimationPadding;
  _count = Tween(this).Value(static_cast<float>(start), static_cast<float>(end), AnimationDuration, [this](float rank) {
    AnimatedRank = static_cast<int>(std::lround(rank));
    if (PlayerEntry) PlayerEntry->SetRank(AnimatedRank);
  });
  _count.Ease(Ease::Linear);
}

void PlayerLeaderboard::FinishClimb() {
  if (!AnimatedBannerParent) return;
  // The rest waits until the banner has shrunk back. _isClimbing stays true meanwhile, and the
  // tween reuses _grow, so StopClimb can still cut this stage short.
  _grow = Tween(AnimatedBannerParent).Scale(1, kFloatSeconds).OnComplete([this] {
    if (PlayerEntry && PlayerBannerParentInstance) {
      // From here the banner belongs to the placeholder and scrolls with the list. It goes first
      // among the children and the confetti last, which keeps the confetti in front.
      PlayerEntry->node->SetParentKeepingLocal(PlayerBannerParentInstance);
      PlayerEntry->node->MakeFirstSibling();
      FillParent(PlayerEntry->node);
      PlayerEntry->SetRank(AnimatedRank);
      if (const Ref<Node> confetti = PlayerBannerParentInstance->Find("Confetti")) {
        confetti->MakeLastSibling();
        confetti->SetActive(true);
      }
    }
    if (ScrollRect) ScrollRect->isVertical = true;
    AnimateLeaderboard = false;
    _isClimbing = false;
    // This is the only place here that clears the threshold, so a climb cut short by StopClimb
    // leaves it for the next build to plan from.
    Store::SetInt(LeaguesManager::kAnimationThresholdKey, 0);
    CleanExcessLeaderboard();
    if (AnimatedBannerParent) {
      const Ref<RectTransform> rect = RectOf(AnimatedBannerParent);
      // The banner has moved out by now, so the parent can return to its resting height without
      // taking it along.
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, AnimatedBannerInitialPosition});
    }
    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayLeaderboardScrollStopEvent();
    if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayMeduimHaptic();
  });
}

// Leaves the floating parent as it was before the climb, in scale and height, so the next one
// starts from the same place. The rows are left to DeleteWorld, which RefreshWorld calls next.
void PlayerLeaderboard::StopClimb() {
  if (!_isClimbing) return;
  _float.Kill();
  _grow.Kill();
  _scroll.Kill();
  _count.Kill();
  _isClimbing = false;
  if (AnimatedBannerParent) {
    AnimatedBannerParent->SetLocalScale(1);
    const Ref<RectTransform> rect = RectOf(AnimatedBannerParent);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, AnimatedBannerInitialPosition});
  }
}

}  // namespace popcomb
