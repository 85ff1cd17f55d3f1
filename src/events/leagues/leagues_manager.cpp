/*
 * Adds experience to the player's record and shows what came of it: a level-up panel with coins to
 * claim, or a rank-up panel that leads on to the league ladder. AddExperiencePoints is where gains
 * enter; it updates the record first, because the panels read their level and league back from it.
 * In a level scene the points are also summed in the store, and the next enabled manager takes
 * that sum for its notice. The notice itself belongs to the top bar, so small routines wait for
 * the bar to exist and be in view.
 */
#include "events/leagues/leagues_manager.h"

#include <fmt/format.h>

#include "economy/effects_panel.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "events/leagues/player_leaderboard.h"
#include "home/avatar_customization_manager.h"
#include "home/inventory_panel.h"
#include "home/rank_nav_bar_screen.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

constexpr float kTakeNotificationDelay = 1;
constexpr float kLevelBumpDelay = 1;
constexpr float kLevelBumpScale = 1.325F;
constexpr float kLevelBumpSeconds = 0.5F;
constexpr float kCoinFlyShare = 0.2F;
constexpr float kCoinFlyStep = 5;
constexpr float kNotificationSeconds = 2.5F;
constexpr float kNotificationPop = 0.3F;
constexpr float kLadderSeconds = 1;
constexpr float kIconBumpScale = 1.125F;
constexpr float kIconBumpSeconds = 0.5F;
constexpr float kBadgeGrowSeconds = 1;
constexpr const char* kRewardPlacement = "ClaimLeagueLevelUpReward";

const LeagueSystemConfig& Config() { return ABManager::LeagueSystemConfig(); }

void Haptic(HapticTypes type) {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlaySpecificHaptic(type);
}

// Accepts an empty reference, so callers can pass view parts that a scene doesn't have.
void Show(Ref<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// The clamp lets AnimateLeaguesInfoPanel ask for the league before the first: -1 reads the entry
// of league 0.
std::string PercentageOf(int league) {
  return WithValue(
      Localized("Top {0}% Players"),
      std::to_string(
          Leagues::TopPlayersPercentages[static_cast<size_t>(std::clamp(league, 0, Leagues::LEAGUES_COUNT - 1))]));
}

// The notice hangs under the top bar, so it waits while the bar is slid away.
bool IsTopBarShown() {
  // With no top bar at all this answers true, so the bar's absence alone never holds a notice
  // back.
  const Ref<InventoryPanel> topBar = InventoryPanel::Instance;
  return !topBar || topBar->IsInventoryShown();
}

}  // namespace

// The controller sits on the rank-up panel's layer, so showing that layer starts the play from its
// beginning and hiding it cancels whatever is left, the opening of the ladder included.
void RankUpPanelController::OnEnable() {
  _play.Stop();
  _play = StartRoutine(Play());
}

void RankUpPanelController::OnDisable() { _play.Stop(); }

Routine RankUpPanelController::Play() {
  if (LeagueIcon) LeagueIcon->fillAmount = 1;
  if (NextLeagueIcon) NextLeagueIcon->fillAmount = 0;
  co_await Seconds(kFillDelay);
  if (LeagueIcon) Tween(LeagueIcon).Fill(0, kFillSeconds);
  if (NextLeagueIcon) Tween(NextLeagueIcon).Fill(1, kFillSeconds);
  // The first second is already spent, so this waits 5 - 1 = 4 more, and the ladder opens five
  // seconds after the panel. The fills run meanwhile and end at two seconds.
  co_await Seconds(kLadderDelay - kFillDelay);
  if (const Ref<LeaguesManager> leagues = LeaguesManager::Instance) {
    // The order matters: opening lays the ladder out at rest on the new league and kills any
    // running climb. The animation then steps it back one league and climbs, so the reverse order
    // would cancel the climb.
    leagues->ToggleLeaguesInfoPanel(true);
    leagues->AnimateLeaguesInfoPanel();
  }
}

void LeaguesPanels::OnCreated() { Open({}, {}); }

void LeaguesManager::InjectFields(Ombrelix::Injector& in) {
  in(_GameData);
  in(_InventoryManager);
  in(_UIFrame);
}

// Without a save record the changes go to _noRecord, which lives only as long as this manager and
// is not saved.
PlayerData& LeaguesManager::Player() { return _GameData ? _GameData->playerData : _noRecord; }

void LeaguesManager::OnEnable() {
  if (!Config().leagueSystemEnabled) {
    // With the leagues switched off the node goes inactive before anything is registered, so other
    // code finds no manager through Instance.
    node->SetActive(false);
    return;
  }
  Instance = Ref<LeaguesManager>(this);
  Ports::Leagues() = Ref<ILeagues>(this);
  // The scene's rank tab, when it has one, carries the title that the leagues name; it may not be shown yet.
  if (!NavbarTitleText) {
    const std::vector<Ref<RankNavBarScreen>> ranks = FindComponents<RankNavBarScreen>(Hidden::Include);
    if (!ranks.empty()) NavbarTitleText = ranks.front()->TitleText;
  }
  SetTranslated(NavbarTitleText, "Leagues");
  // These points were already applied to the level when they were earned; only the notice is
  // outstanding. Clearing the key below therefore takes no experience away, and keeps the same sum
  // from being announced twice.
  if (Store::HasKey(kInGameExperiencePointsKey) && Store::GetInt(kInGameExperiencePointsKey) > 0) {
    ShowXPNotification(Store::GetInt(kInGameExperiencePointsKey));
  }
  Store::SetInt(kInGameExperiencePointsKey, 0);
}

void LeaguesManager::OnFirstFrame() {
  _takeNotification.Stop();
  _takeNotification = StartRoutine(TakeTopBarNotification());
}

void LeaguesManager::OnDisable() {
  // Each entry is cleared only while it still points here, so a manager that has already taken
  // over keeps its registration.
  if (Instance.Get() == this) Instance = {};
  if (Ports::Leagues().Get() == this) Ports::Leagues() = {};
}

// The label stays unset for at least this first second, so a notice asked for in OnEnable waits in
// ShowXPNotificationWhenReady until the fields are filled here.
Routine LeaguesManager::TakeTopBarNotification() {
  co_await Seconds(kTakeNotificationDelay);
  if (isInGame) co_return;
  if (const Ref<InventoryPanel> topBar = InventoryPanel::Instance) {
    XPNotification = topBar->XPNotification;
    XPNotificationText = topBar->XPNotificationText;
  }
}

int LeaguesManager::GetCurrentLeague() const {
  const PlayerData& player = _GameData ? _GameData->playerData : _noRecord;
  return Leagues::LeagueOfLevel(player.ExperienceLevel);
}

Sprite LeaguesManager::GetLeagueIcon(int league) const {
  // An empty list must return here: the clamp below would get an upper bound of -1, under its
  // lower bound of 0, which std::clamp doesn't allow.
  if (LeaguesIcons.empty()) return {};
  return LeaguesIcons[static_cast<size_t>(std::clamp(league, 0, static_cast<int>(LeaguesIcons.size()) - 1))];
}

Color LeaguesManager::GetLeagueColor(int league) const {
  if (LeaguesColors.empty()) return kWhite;
  return LeaguesColors[static_cast<size_t>(std::clamp(league, 0, static_cast<int>(LeaguesColors.size()) - 1))];
}

float LeaguesManager::GetLevelProgress() const {
  const PlayerData& player = _GameData ? _GameData->playerData : _noRecord;
  // The last level has no end: it shows as full.
  if (player.ExperienceLevel >= MAXIMUM_LEVEL) return 1;
  // Both sides are cast so that the division keeps its fraction: 30 points of 120 give 0.25, where
  // whole numbers would give 0.
  return static_cast<float>(player.ExperiencePoints) /
         static_cast<float>(Leagues::GetExperienceByLevel(player.ExperienceLevel));
}

// One gain opens at most one panel: a level-up that also changes the league shows the rank-up
// panel in place of the coin panel. Everything after the panels, from the stored sums to the save,
// runs for each gain, level-up or not.
void LeaguesManager::AddExperiencePoints(int ExperiencePoints) {
  PlayerData& player = Player();
  const Leagues::ExperienceGain gain =
      Leagues::ApplyExperience(player.ExperienceLevel, player.ExperiencePoints, ExperiencePoints);
  // The record has to be written before the panels open, since ToggleLevelUpPanel and
  // ToggleRankUpPanel read the new level from it.
  player.ExperienceLevel = gain.ExperienceLevel;
  player.ExperiencePoints = gain.ExperiencePoints;
  if (gain.isLevelUp) {
    if (gain.isRankUp) {
      ToggleRankUpPanel(true);
      Orvane::TrackCustomEvent("leagues_rank_up", {{"current_league", GetLeagueName(GetCurrentLeague(), true)}},
                               {AnalyticsProvider::TalvexAnalytics});
    } else {
      ToggleLevelUpPanel(true);
    }
    if (const Ref<AvatarCustomizationManager> avatars = AvatarCustomizationManager::Instance) {
      avatars->UpdateLeaguesHeader();
      avatars->UpdatePlayerAvatars();
    }
    Store::SetInt(kNotificationBudKey, 1);
    if (const Ref<PlayerLeaderboard> leaderboard = PlayerLeaderboard::Instance)
      leaderboard->ToggleNotificationBud(true);
    Orvane::TrackCustomEvent("leagues_level_up", {{"experience_level", player.ExperienceLevel}},
                             {AnalyticsProvider::TalvexAnalytics});
  }
  Store::SetInt(kAnimationThresholdKey, Store::GetInt(kAnimationThresholdKey) + ExperiencePoints);
  if (const Ref<PlayerLeaderboard> leaderboard = PlayerLeaderboard::Instance) leaderboard->RefreshWorld();
  if (IsGameScene) {
    InGameExperiencePoints += ExperiencePoints;
    // The sum grows over the whole level: gains of 20 and 30 leave 50 in the store, which OnEnable
    // later announces as one "+50XP".
    Store::SetInt(kInGameExperiencePointsKey, Store::GetInt(kInGameExperiencePointsKey) + ExperiencePoints);
  } else {
    ShowXPNotification(ExperiencePoints);
  }
  SavePlayerData();
}

// Adds the full need of the current level, not just what is missing: with 30 of 100 points held,
// 100 more are added. At the last level it does nothing.
void LeaguesManager::ForceExperienceLevelUp() {
  const PlayerData& player = Player();
  if (player.ExperienceLevel >= MAXIMUM_LEVEL) return;
  AddExperiencePoints(Leagues::GetExperienceByLevel(player.ExperienceLevel));
}

void LeaguesManager::SavePlayerData() {
  if (_GameData) _GameData->SavePlayerData(_GameData->playerData);
}

void LeaguesManager::ShowXPNotification(int ExperiencePoints) {
  if (isInGame) return;
  if (!XPNotificationText || !IsTopBarShown()) {
    // One request waits at a time. A newer one replaces the older, and its amount is the one
    // shown.
    _pendingNotification.Stop();
    _pendingNotification = StartRoutine(ShowXPNotificationWhenReady(ExperiencePoints));
    return;
  }
  XPNotificationText->text = WithValue(Localized("+{0}XP"), std::to_string(ExperiencePoints));
  if (!XPNotification) return;
  const Ref<Node> notice = XPNotification;
  // An earlier notice may still have its delayed shrink pending, which would hide this one too
  // soon.
  KillTweens(notice);
  notice->SetActive(true);
  // The last shrink left the scale at 0. It must be back at 1 first, because the pop runs from 0.6
  // up to the scale set here.
  notice->SetLocalScale(Vec3(1));
  Tween(notice).Scale(0.6F, kNotificationPop).From().Ease(Ease::OutBack);
  // The shrink starts after 2.5 seconds and takes 0.3, so the notice is gone 2.8 seconds after it
  // appeared. Only then is the node switched off, which also ends the watch in
  // RepeatXPNotificationIfHidden.
  Tween(notice).Scale(0, kNotificationPop).Delay(kNotificationSeconds).Ease(Ease::InBack).OnComplete([notice] {
    if (notice) notice->SetActive(false);
  });
  // When the call comes from ShowXPNotificationWhenReady, this handle is that routine's own; the
  // call is its last step, so nothing is cut short.
  _pendingNotification.Stop();
  _pendingNotification = StartRoutine(RepeatXPNotificationIfHidden(ExperiencePoints));
}

Routine LeaguesManager::ShowXPNotificationWhenReady(int ExperiencePoints) {
  while (!XPNotificationText || !IsTopBarShown()) co_await NextFrame();
  ShowXPNotification(ExperiencePoints);
}

Routine LeaguesManager::RepeatXPNotificationIfHidden(int ExperiencePoints) {
  // A bar that slides away while the notice is up takes it out of sight: it comes again with the bar.
  const Ref<Node> notice = XPNotification;
  while (notice && notice->IsActiveSelf()) {
    if (!IsTopBarShown()) {
      // The shrink is killed along with the hiding, so that it can't run on and close the notice
      // once it is shown again. The repeat starts over with its full time.
      KillTweens(notice);
      notice->SetActive(false);
      _pendingNotification = StartRoutine(ShowXPNotificationWhenReady(ExperiencePoints));
      co_return;
    }
    co_await NextFrame();
  }
}

// Opening at level 8 shows 7 for a second, grows the number for half a second, swaps it to 8 at
// its largest and releases the confetti, then shrinks it back. Closing only hides the panel.
void LeaguesManager::ToggleLevelUpPanel(bool IsActive) {
  if (IsActive) {
    const int level = Player().ExperienceLevel;
    if (LevelText) LevelText->text = std::to_string(level - 1);
    for (const Ref<Node>& confetti : LevelUpConfettis) Show(confetti, false);
    // A sequence left from an earlier level-up would otherwise still run its callback and write
    // its older level over this one.
    _levelUpSequence.Kill();
    if (LevelText) {
      LevelText->node->SetLocalScale(Vec3(1));
      _levelUpSequence = Tween(node).Sequence();
      _levelUpSequence.Wait(kLevelBumpDelay)
          .Then(Tween(LevelText->node).Scale(kLevelBumpScale, kLevelBumpSeconds))
          .Call([this, level] {
            if (LevelText) LevelText->text = std::to_string(level);
            for (const Ref<Node>& confetti : LevelUpConfettis) Show(confetti, true);
          })
          .Then(Tween(LevelText->node).Scale(1, kLevelBumpSeconds));
    }
    if (RewardText) RewardText->text = std::to_string(Config().coinRewardForLevelingUp);
    if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
    Haptic(HapticTypes::Success);
  }
  Show(LevelUpPanel, IsActive);
}

// Pays the reward times the multiplier, so a reward of 50 doubled gives 100 coins. The payment
// doesn't depend on the fly-in, which needs the effects panel and the reward label and is skipped
// in a level scene.
void LeaguesManager::ClaimReward(int Multiplier) {
  const int amount = Multiplier * Config().coinRewardForLevelingUp;
  if (_InventoryManager) {
    _InventoryManager->AddCoins(amount, CurrencyUsed::Non, "", PlacementType::LeagueSystem, "", false, "", 0, 0, false);
  }
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (!isInGame && effects && RewardText) {
    // The start point is taken while the level-up panel is still open; it closes at the end of
    // this method.
    const Vec2 from = effects->PositionOf(RewardText->node);
    const Ref<ITopBar> topBar = Ports::TopBar();
    // Only a fifth of the amount is passed to the animation: 100 coins give 20.
    effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(amount) * kCoinFlyShare), from.x, from.y,
                              topBar ? topBar->CoinsIcon() : Ref<Node>(),
                              topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
  ToggleLevelUpPanel(false);
}

// When no video is ready the level-up panel stays open, so the plain claim is still there to take.
void LeaguesManager::TryClaimReward() {
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
    return;
  }
  Orvane::ShowRewardedVideo(WhileAlive(this, [this](bool isWatched) { ClaimRewardWithAd(isWatched); }),
                            kRewardPlacement);
}

// A video that wasn't watched to its reward changes nothing, and the panel keeps waiting for a
// claim.
void LeaguesManager::ClaimRewardWithAd(bool isWatched) {
  if (isWatched) ClaimReward(2);
}

// Expects the record to hold the new league already: it takes the draining icon from league - 1
// and the filling one from league. Making the panel active then starts RankUpPanelController, so
// the icons are set before that.
void LeaguesManager::ToggleRankUpPanel(bool IsActive) {
  if (IsActive) {
    const int league = GetCurrentLeague();
    if (LeagueIcon) LeagueIcon->sprite = GetLeagueIcon(league - 1);
    if (NextLeagueIcon) NextLeagueIcon->sprite = GetLeagueIcon(league);
    if (LeagueText) {
      LeagueText->text = Localized(Leagues::BareLeagueName(league));
      LeagueText->style.color = GetLeagueColor(league);
    }
    if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
    Haptic(HapticTypes::Success);
  } else {
    Haptic(HapticTypes::MediumImpact);
  }
  Show(RankUpPanel, IsActive);
}

void LeaguesManager::ToggleLeaguesInfoPanel(bool IsActive) {
  if (IsActive) UpdateLeaguesInfoPanel();
  Show(LeaguesInfoPanel, IsActive);
}

// Takes the height above the first rung and adds LadderBaseY itself. League 2 passes 2 * 196 =
// 392, which stands at 492 over a base of 100. Each indicator keeps its own x.
void LeaguesManager::PlaceIndicators(float y) {
  for (const Ref<Node>& indicator : {HighlightIndicator, InfoAvatarIndicator}) {
    if (!indicator) continue;
    const Ref<RectTransform> rect = RectOf(indicator);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, LadderBaseY + y});
  }
}

// Lays the ladder out at rest. In league 2, rungs 0 and 1 carry a check, rung 2 carries neither
// mark, and the rungs above are locked.
void LeaguesManager::UpdateLeaguesInfoPanel() {
  const int league = GetCurrentLeague();
  _ladderSequence.Kill();
  if (PercentageText) PercentageText->text = PercentageOf(league);
  for (int i = 0; i < static_cast<int>(UnlockBadges.size()); ++i)
    Show(UnlockBadges[static_cast<size_t>(i)], i > league);
  for (int i = 0; i < static_cast<int>(CheckBadges.size()); ++i) {
    Show(CheckBadges[static_cast<size_t>(i)], i < league);
    // A climb that was cut off can leave a badge anywhere between 0 and full size.
    if (CheckBadges[static_cast<size_t>(i)]) CheckBadges[static_cast<size_t>(i)]->SetLocalScale(Vec3(1));
  }
  PlaceIndicators(static_cast<float>(league) * AVATAR_INDICATOR_STEP);
}

// Starts from the picture of the league before and moves to the current one. Entering league 2, it
// shows league 1's percentage, a check on rung 0 alone and the indicators at rung 1, while the
// lock on rung 2 is already gone. The check for rung 1 comes when the indicators arrive.
void LeaguesManager::AnimateLeaguesInfoPanel() {
  const int league = GetCurrentLeague();
  if (PercentageText) PercentageText->text = PercentageOf(league - 1);
  for (int i = 0; i < static_cast<int>(UnlockBadges.size()); ++i)
    Show(UnlockBadges[static_cast<size_t>(i)], i > league);
  for (int i = 0; i < static_cast<int>(CheckBadges.size()); ++i)
    Show(CheckBadges[static_cast<size_t>(i)], i < league - 1);
  PlaceIndicators(static_cast<float>(league - 1) * AVATAR_INDICATOR_STEP);
  Haptic(HapticTypes::LightImpact);
  _ladderSequence.Kill();
  _ladderSequence = Tween(node).Sequence();
  // The tween takes an absolute height, so the base is added here, whereas PlaceIndicators adds it
  // by itself.
  const float to = LadderBaseY + static_cast<float>(league) * AVATAR_INDICATOR_STEP;
  bool isFirst = true;
  for (const Ref<Node>& indicator : {HighlightIndicator, InfoAvatarIndicator}) {
    if (!indicator) continue;
    const TweenHandle move = Tween(indicator).AnchoredMoveY(to, kLadderSeconds).Ease(Ease::InBack);
    // The first indicator present opens the step and the other joins it, so both climb in the same
    // second. The flag changes only after a present one, so a missing highlight still leaves the
    // avatar marker to open the step.
    if (isFirst) {
      _ladderSequence.Then(move);
    } else {
      _ladderSequence.With(move);
    }
    isFirst = false;
  }
  _ladderSequence.Call([this, league] {
    if (league >= 0 && league < static_cast<int>(LeagueIcons.size()) && LeagueIcons[static_cast<size_t>(league)]) {
      const Ref<Node> icon = LeagueIcons[static_cast<size_t>(league)]->node;
      Tween(icon)
          .Sequence()
          .Then(Tween(icon).Scale(kIconBumpScale, kIconBumpSeconds).Ease(Ease::InQuad))
          .Then(Tween(icon).Scale(1, kIconBumpSeconds).Ease(Ease::OutQuad));
    }
    const int passed = league - 1;
    // In league 0 there is no rung behind, so passed is -1 and this check skips the badge.
    if (passed >= 0 && passed < static_cast<int>(CheckBadges.size()) && CheckBadges[static_cast<size_t>(passed)]) {
      const Ref<Node> badge = CheckBadges[static_cast<size_t>(passed)];
      badge->SetActive(true);
      badge->SetLocalScale(Vec3(0));
      Tween(badge).Scale(1, kBadgeGrowSeconds).Ease(Ease::OutBack);
    }
    if (PercentageText) {
      const Ref<Node> text = PercentageText->node;
      Tween(text)
          .Sequence()
          .Then(Tween(text).Scale(kIconBumpScale, kIconBumpSeconds))
          .Call([this, league] {
            // The text changes at the peak of its bump, as the level number does in the level-up
            // panel.
            if (PercentageText) PercentageText->text = PercentageOf(league);
          })
          .Then(Tween(text).Scale(1, kIconBumpSeconds));
    }
    Haptic(HapticTypes::MediumImpact);
  });
}

}  // namespace popcomb
