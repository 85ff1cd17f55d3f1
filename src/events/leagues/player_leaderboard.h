// The rank tab's world leaderboard: a short list of rows around the player's own, with ranks, names and, with the
// leagues on, each entry's experience level and points. After points were earned, opening the tab plays a climb:
// the player's row floats, the list scrolls to the top while the rank counts down, and the row settles with
// confetti.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "events/leagues/world_leaderboard_rules.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "services/names/randomize_pseudo.h"
#include "services/save/game_data.h"

namespace popcomb {

// One row of the world list.
class LeaderboardBanner final : public Component {
 public:
  // Set by the view.
  Ref<Label> rankText;
  std::vector<Ref<Node>> Medals;
  Ref<Image> profilePic;
  Ref<Label> nameText;
  Ref<Label> levelText;
  Ref<Image> bannerImage;
  Sprite bannerPlayer;
  Sprite bannerOther;
  Ref<Node> OldAvatarParent;
  Ref<Node> PlayerAvatar;
  Ref<Node> ContestantAvatar;
  Ref<Node> PlayerExperienceLabel;
  Ref<Label> PlayerExperienceText;
  Ref<Node> ContestantExperienceLabel;
  Ref<Label> ContestantExperienceText;
  Ref<Node> ScoreParent;
  Ref<Node> XPParent;
  Ref<Label> XPText;

  void SetRank(int rank);
  void SetData(int rank, int playerLevel, const std::string& nameP, const std::string& countryCode, bool isPlayer,
               int XPLevel, int XPPoints);
};

class PlayerLeaderboard final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<PlayerLeaderboard> Instance;
  static constexpr int BANNER_SPAN = WorldLeaderboard::BANNER_SPAN;
  static constexpr int CONTENT_ABSOLUTE_TOP = WorldLeaderboard::CONTENT_ABSOLUTE_TOP;
  static constexpr int LEAGUES_LEADERBOARD_SCOPE = WorldLeaderboard::LEAGUES_LEADERBOARD_SCOPE;
  static constexpr int kBotNamesCount = 96;
  static constexpr const char* kPastRankKey = "PastRankLeaderboard";
  static constexpr float kFloatGrowth = 0.05F;
  static constexpr float kFloatSeconds = 0.25F;

  // Set by the view.
  Template Banner;
  Ref<Node> BannerList;
  Template PlayerBannerParent;
  Ref<Node> AnimatedBannerParent;
  std::vector<Ref<Node>> Headers;
  Ref<Image> LeagueIcon;
  Ref<Label> LeagueText;
  Ref<ScrollView> ScrollRect;
  // The content's anchored y that the list's own layout calls its top.
  float ContentTopY = 0;
  PseudoPool pseudoPool;

  std::vector<std::string> m_BotsNames;
  Ref<LeaderboardBanner> PlayerEntry;
  std::vector<Ref<Node>> LeaderboardEntries;
  Ref<Node> PlayerBannerParentInstance;
  float AnimatedBannerInitialPosition = 0;
  int InitialChildCount = 0;

  bool AnimateLeaderboard = false;
  int AnimationPadding = 0;
  int AnimationScope = 0;
  float AnimationDuration = 0;
  int AnimatedRank = 0;
  bool LeaguesNotificationBudOn = false;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  void Init();
  void RefreshWorld();
  void DeleteWorld();
  void CreateWorld();
  void CleanExcessLeaderboard();
  void UpdateLeaguesHeader();
  void ToggleNotificationBud(bool IsActive);
  void TryAnimateLeaderboard();
  bool IsClimbing() const { return _isClimbing; }
  const GameData* GetCurrentGameDate() const { return _GameData.Get(); }

 private:
  Ref<LeaderboardBanner> MakeRow(const Template& source, Ref<Node> parent);
  void FinishClimb();
  void StopClimb();

  Ref<GameData> _GameData;
  Ref<Ombrelix::UIFrame> _UIFrame;
  bool _isClimbing = false;
  TweenHandle _float;
  TweenHandle _grow;
  TweenHandle _scroll;
  TweenHandle _count;
};

}  // namespace popcomb
