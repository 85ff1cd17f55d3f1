// The leagues: experience from won levels and rewards fills an experience level from 1 to 50, every tenth level
// is a new league. The manager keeps the rules' entry point, the level-up panel with its coin reward, the rank-up
// panel that goes on to the league ladder, the ladder itself, and the top bar's "+XP" notification. One lives in
// each scene that grants experience; in a level scene it holds the points for the next main menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/inventory_manager.h"
#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/leagues/leagues_rules.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"
#include "ports/leagues.h"
#include "services/save/game_data.h"
#include "services/save/player_data.h"

namespace popcomb {

// The two league icons of the rank-up panel: the old one drains while the new one fills.
class RankUpPanelController final : public Component {
 public:
  static constexpr float kFillDelay = 1;
  static constexpr float kFillSeconds = 1;
  static constexpr float kLadderDelay = 5;

  // Set by the view.
  Ref<Image> LeagueIcon;
  Ref<Image> NextLeagueIcon;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Play();
  RoutineHandle _play;
};

class LeaguesManager final : public Component, public Ombrelix::Injectable, public ILeagues {
 public:
  static inline Ref<LeaguesManager> Instance;
  static constexpr int LEAGUES_COUNT = Leagues::LEAGUES_COUNT;
  static constexpr int MAXIMUM_LEVEL = Leagues::MAXIMUM_LEVEL;
  static constexpr float AVATAR_INDICATOR_STEP = 196;

  static constexpr const char* kInGameExperiencePointsKey = "InGameExperiencePoints";
  static constexpr const char* kNotificationBudKey = "LeaguesNotificationBudOn";
  static constexpr const char* kAnimationThresholdKey = "LeaderboardAnimationThreshold";

  // Set by the scene: a level scene shows no notifications or fly-ins, and holds its points for the main menu.
  bool isInGame = false;
  bool IsGameScene = false;
  // The direct claim button's multiplier.
  int ClaimMultiplier = 1;

  // Set by the view, one entry per league.
  std::vector<Sprite> LeaguesIcons;
  std::vector<Color> LeaguesColors;
  // The league information panel: the ladder.
  Ref<Node> LeaguesInfoPanel;
  Ref<Label> PercentageText;
  std::vector<Ref<Image>> LeagueIcons;
  std::vector<Ref<Node>> UnlockBadges;
  std::vector<Ref<Node>> CheckBadges;
  Ref<Node> HighlightIndicator;
  Ref<Node> InfoAvatarIndicator;
  // Where the ladder's first rung sits; the indicators stand AVATAR_INDICATOR_STEP above it per league.
  float LadderBaseY = 0;
  // The level-up panel.
  Ref<Node> LevelUpPanel;
  Ref<Label> LevelText;
  Ref<Label> RewardText;
  std::vector<Ref<Node>> LevelUpConfettis;
  // The rank-up panel.
  Ref<Node> RankUpPanel;
  Ref<Image> LeagueIcon;
  Ref<Image> NextLeagueIcon;
  Ref<Label> LeagueText;
  // The rank tab's title, which the leagues name.
  Ref<Label> NavbarTitleText;
  // Borrowed from the top bar.
  Ref<Node> XPNotification;
  Ref<Label> XPNotificationText;

  int InGameExperiencePoints = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  // The tables, for the current record.
  int GetCurrentLeague() const;
  Sprite GetLeagueIcon(int league) const;
  Color GetLeagueColor(int league) const;
  static std::string GetLeagueName(int league, bool WithSuffix) { return Leagues::GetLeagueName(league, WithSuffix); }
  float GetLevelProgress() const;

  void AddExperiencePoints(int ExperiencePoints) override;
  void ForceExperienceLevelUp();
  void ShowXPNotification(int ExperiencePoints);

  void ToggleLevelUpPanel(bool IsActive);
  void ClaimReward(int Multiplier);
  void TryClaimReward();
  void ClaimRewardWithAd(bool isWatched);
  void ToggleRankUpPanel(bool IsActive);
  void ToggleLeaguesInfoPanel(bool IsActive);
  void UpdateLeaguesInfoPanel();
  void AnimateLeaguesInfoPanel();

 private:
  // The profile inside the save record; a fresh one when the scene has no save record.
  PlayerData& Player();
  void SavePlayerData();
  Routine TakeTopBarNotification();
  Routine ShowXPNotificationWhenReady(int ExperiencePoints);
  Routine RepeatXPNotificationIfHidden(int ExperiencePoints);
  void PlaceIndicators(float y);

  Ref<GameData> _GameData;
  Ref<InventoryManager> _InventoryManager;
  Ref<Ombrelix::UIFrame> _UIFrame;
  RoutineHandle _takeNotification;
  RoutineHandle _pendingNotification;
  TweenHandle _levelUpSequence;
  TweenHandle _ladderSequence;
  PlayerData _noRecord;
};

// The screen that carries a scene's leagues manager and its panels. It opens itself once made, so that experience
// arriving at any moment finds its panels ready; the panels themselves stay hidden until they are needed.
class LeaguesPanels final : public Ombrelix::UIScreen<> {
 protected:
  void OnCreated() override;
};

}  // namespace popcomb
