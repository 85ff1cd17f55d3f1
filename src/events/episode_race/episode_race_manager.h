// The episode race: a short race on the saga map against four simulated contestants. From the level where it
// starts, the player wins the race's saga levels before the bots' finish times run out; back on the main menu
// after the last one, the place among the bots pays coins and experience for the first three. It all runs on the
// home screen: a start panel, a progress panel with five bars, a minimap in the right column, an end panel and a
// lost panel, the saga map's flags and two turns of the home popup queue. Its state lives in settings-store keys.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/inventory_manager.h"
#include "engine/assets/sprite.h"
#include "engine/clock/date_time.h"
#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/episode_race/episode_race_rules.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"
#include "kit/progress_bar.h"
#include "services/names/pseudo_pool.h"
#include "services/save/game_data.h"

namespace popcomb {

// One bar of the progress panel; entry 0 is the player's.
class ContestantProgressSliderController final : public Component {
 public:
  bool IsPlayerSlider = false;
  Ref<Image> ContestantAvatar;
  Ref<Image> ContestantMedal;
  Ref<Image> ContestantPrizeIcon;
  Ref<Image> CompletionCheckMark;
  Ref<Label> ContestantNameText;
  Ref<Label> ContestantPrizeText;
  Ref<Kit::Progress> ContestantSlider;
  Ref<Node> SeededAvatar;
  int ContestantFinishTime = 0;
  Ref<Node> packs;
};

// One bar of the minimap.
class ContestantMinimapSliderController final : public Component {
 public:
  Ref<Kit::Progress> Slider;
  Ref<Image> ContestantMedal;
  int ContestantFinishTime = 0;
};

// The small race view in the home screen's right column; a tap opens the progress panel.
class RaceMinimapController final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<RaceMinimapController> Instance;

  Ref<Node> RaceMinimap;
  std::vector<Ref<ContestantMinimapSliderController>> ContestantSliders;
  std::vector<Ref<Image>> ContestantAvatars;
  std::vector<Ref<Node>> SeededAvatars;
  std::vector<Ref<Image>> ContestantMedals;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Routine MoveToRightColumn();
  Ref<Ombrelix::UIFrame> _uiFrame;
  RoutineHandle _move;
};

class EpisodeRaceManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<EpisodeRaceManager> Instance;
  static constexpr float kRefreshSeconds = 5;
  static constexpr float kFlagsDelay = 0.5F;
  static constexpr float kStartRefreshDelay = 1.6F;
  static constexpr float kCoinFlyShare = 0.2F;
  static constexpr float kCoinFlyStep = 5;
  static constexpr int kRevealLoopsMin = 8;
  static constexpr int kRevealLoopsMax = 16;
  static constexpr float kRevealLoopSeconds = 0.2F;

  static constexpr const char* kIsRaceStartedKey = "IsRaceStarted";
  static constexpr const char* kRaceStartingLevelKey = "RaceStartingLevel";
  static constexpr const char* kRaceStartingTimeKey = "RaceStartingTime";
  static constexpr const char* kLastEpisodeRaceDayKey = "LastEpisodeRaceDay";
  // The place (1 to 3) won at a finish and not yet claimed; 0 or absent when nothing waits.
  static constexpr const char* kUnclaimedPlaceKey = "EpisodeRaceUnclaimedPlace";
  static std::string ContestantNameKey(int bot);
  static std::string ContestantAvatarKey(int bot);
  static std::string ContestantFinishTimeKey(int bot);

  int Level = 0;
  bool IsRaceStarted = false;
  int RaceStartingLevel = 0;
  DateTime RaceStartingTime;
  int LastEpisodeRaceDay = 0;
  int RACE_COOLDOWN_LEVELS = 0;
  int RACE_LENGTH_LEVELS = 0;
  int EndRewardValue = 0;

  // Set by the view.
  popcomb::PseudoPool pseudoPool;
  Ref<Image> Background;
  Ref<Node> StartPanel;
  std::string StartDescriptionString;
  Ref<Label> StartDescriptionText;
  Ref<Label> TargetLevelText;
  Ref<Label> StartRewardText;
  std::vector<Ref<Image>> StartContestantAvatars;
  std::vector<Ref<Image>> StartContestantSecondaryAvatars;
  std::vector<Ref<Label>> StartContestantNames;
  Ref<Node> StartNoThanksButton;
  Ref<Node> StartButton;
  Ref<Node> StartButtonIcon;
  Ref<Node> StartButtonAdsIcon;
  Ref<Node> ProgressPanel;
  std::string ProgressDescriptionString;
  Ref<Label> ProgressDescriptionText;
  std::vector<Ref<ContestantProgressSliderController>> ContestantProgressSliders;
  Ref<Label> ProgressTargetLevelText;
  Ref<Node> EndPanel;
  Ref<Image> TrophyIcon;
  Ref<Image> RewardIcon;
  Ref<Label> TrophyText;
  Ref<Label> DescriptionText;
  Ref<Label> EndRewardText;
  Ref<Node> EndLostPanel;
  Ref<Image> TrophyLostIcon;
  Ref<Label> TrophyLostText;
  std::vector<Sprite> TrophySprites;
  std::vector<Sprite> RewardSprites;
  std::vector<Sprite> MedalSprites;
  std::vector<std::string> EndPanelDescriptions;
  std::vector<Ref<Node>> TweakOptimizationFirstPrizeEffects;
  std::vector<Ref<Node>> OldAvatarParents;
  std::vector<Ref<Node>> NewAvatarParents;
  std::vector<Ref<Node>> StartSeededAvatars;
  std::vector<Ref<Node>> ProgressSeededAvatars;
  std::vector<Ref<Node>> MinimapSeededAvatars;
  // Where the player's own avatar stands on the start panel, the progress panel and the minimap.
  std::vector<Ref<Node>> PlayerAvatarHolders;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void SetupStartPanel(int targetLevel);
  void ShuffleAvatars(int bot);
  void TryStartRace();
  void StartRace();
  void StartRaceWithAd(bool isWatched);
  void ClaimRaceReward();
  int GetRewardByRank(int placeIndex) const;
  static int MinutesToSeconds(float minutes) { return EpisodeRace::MinutesToSeconds(minutes); }
  void UpdateContestantsProgress(float delay);

  void ToggleStartPanel(bool isActive);
  void ToggleProgressPanel(bool isActive);
  void ToggleEndPanel(bool isActive);
  void ToggleEndLostPanel(bool isActive);
  bool GetIsAnyRaceVisible() const;
  void UpdateRaceFlags(float delay);
  void UpdateRaceFlags();
  void ActionFinished();

 private:
  void DecideOnArrival();
  void ShowRunningRace();
  void FinishRace();
  void QueueEndPanel(int place);
  void ShowContestantLook(int bot, const std::string& name, int flagIndex);
  Sprite FlagOf(int flagIndex) const;
  Routine RefreshProgress(float delay);
  long long ElapsedSeconds() const;
  std::array<int, EpisodeRace::kBotsCount> StoredFinishTimes() const;

  Ref<popcomb::GameData> _GameData;
  Ref<InventoryManager> _inventoryManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  RoutineHandle _refresh;
  CallHandle _flags;
  std::vector<TweenHandle> _reveals;
};

// The screen that carries the race's panels over the home screen; it opens itself once made, and each panel
// shows itself when the race wants it.
class EpisodePanels final : public Ombrelix::UIScreen<> {
 protected:
  void OnCreated() override;
};

}  // namespace popcomb
