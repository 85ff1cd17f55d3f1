// The saga map: the strip of level stages on the home tab while the diorama is off. It shows the three levels
// passed, the current one and the next thirty-nine, each marked passed, current or to come, with a gift marker on
// every tenth level ahead, difficulty art, theme backdrops, first-try badges, the episode race's flags and a holder
// where a locked feature shows its icon on the level that unlocks it. Building it hands out the gift box of a tenth
// level and records the current level's difficulty.
//
//   if (const Ref<NewSagaMap> map = NewSagaMap::Instance()) map->ShowMetaOnSagaMap(icon, startLevel - 1);
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/delayed_call.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "framework/util/singleton.h"
#include "home/saga_map_rules.h"
#include "levels/level_manager.h"
#include "levels/levels_difficulty.h"

namespace popcomb {

class GiftManager;

// One stage of the map. Every object field comes from the stage template.
class SagaStage final : public Component {
 public:
  static constexpr int kThemeIconRepetion = 6;
  static constexpr float kThemeIconWidth = 1080;
  static constexpr float kThemeIconHeight = 1920;

  int StageNumber = 0;
  Ref<Label> label;
  // Not written by the game.
  Ref<Label> starsLabel;
  Ref<Slider> loading;
  Ref<Node> gift;
  Ref<Node> hard;
  Ref<Node> superHard;
  Ref<Node> confi;
  Ref<Node> next;
  Ref<Node> current;
  Ref<Node> passed;
  Ref<Node> EpisodeRaceStartFlag;
  Ref<Node> EpisodeRaceEndFlag;
  Ref<Node> firstTry;
  Ref<Node> themeParent;
  Ref<Image> themeIcon;
  int themeIconRepetion = kThemeIconRepetion;
  float themeIconWidth = kThemeIconWidth;
  float themeIconHeight = kThemeIconHeight;
  Ref<RectTransform> myClouds;
  Ref<RectTransform> metaIconParent;

  // Moves a feature's icon into this stage's holder, centred.
  void ShowMetaIcon(Ref<Node> metaIcon);
  // The race's end flag drops in after `delay`.
  void AnimateRaceEndMark(float delay);
  // The theme backdrop of `level`, with its copies running up the screen.
  void UpdateThemeIcon(int level);
  // A stage is not a way into a level.
  void GoToGameScene() {}
};

// The popup that celebrates a level won at the first try. Its content and close button come from its view.
class FirstAttemptWinPopup final : public Ombrelix::NavBarScreen {
 public:
  void OnClickClose() { UI_Close(); }
};

class NewSagaMap final : public Ombrelix::SingletonMB<NewSagaMap>, public Ombrelix::Injectable {
 public:
  static constexpr float kFirstTryPopupDelay = 2.6F;
  // The race animation's resting place of a stage below the top of the vertical map.
  static constexpr float kRaceStageRestY = -901;
  // Where the map settles, as a share of the screen, once it has snapped to the current stage.
  static constexpr float kSnapSettleShare = 0.125F;

  // Set by the view.
  Ref<ScrollView> scrollView;
  Ref<Node> scrollContent;
  Template stageTemplate;
  Ref<Node> anchTopMid;
  // Puts a new stage at its slot along the path (0 for the first of the 43).
  std::function<void(Ref<Node> stage, int slot)> placeStage;

  int levelNumber = 0;
  Ref<SagaStage> currentStage;
  std::vector<Ref<SagaStage>> Stages;
  // The pending call that opens the first-try popup.
  CallHandle firstTryWinPopUpTweener;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  // Places the episode race's flags once the map stands, while the race is switched on.
  void OnFirstFrame() override;

  // Builds the map around the current level; with the diorama on it removes itself instead.
  void InitSagaMap();
  // Removes every stage, one a frame.
  void ClearSagaMap();
  // Moves a feature's icon onto the stage of level `levelIndex` + 1; nothing when that stage is not on the map.
  void ShowMetaOnSagaMap(Ref<Node> metaIcon, int levelIndex);
  void UpdateRaceFlags();
  // Scrolls to the stage of `TargetLevel` and back to the current one.
  void SagaMapAnimation(int TargetLevel, float Delay, float ClimbingDuration, float DescendingDuration);
  // Cancels the first-try popup while it is still pending.
  void StopFirstAttemptWinPopup();

  LevelDifficultyTypes GetLevelType(int level) const;
  void CheckForGift(int level);
  void CreateItem(int offset);
  void SnapTo(Ref<RectTransform> target, Ref<RectTransform> content, float h);
  void AddHardArtToStage(int level, Ref<SagaStage> stage) const;

 private:
  bool IsVertical() const;
  void RunFirstTryAnimation(Ref<SagaStage> stage);
  Routine ClearSagaMapCo();

  Ref<LevelManager> _LevelManager;
  Ref<GiftManager> _giftManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  LevelsDifficulty _levelsDifficulty;
};

}  // namespace popcomb
