// The tower minigame's two popups: the start popup that the home tab's play button opens while it offers the
// tower (play it, skip it plainly or by a video, close), and the reward popup that the tower's win opens over the
// level-complete screen (the coins and boosters paid, claim, or a video that pays them once more).
//
//   uiFrame->Open<TowerStartGamePopup>();
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "ports/tower_game.h"

namespace popcomb {

class BoostersManager;
class GameData;

// What both popups show of the minigame's reward.
struct TowerRewardPanels {
  Ref<Label> coinsText;
  Ref<Label> booster1text;
  Ref<Label> booster2text;
  Ref<Label> booster3text;
  Ref<Image> booster1image;
  Ref<Image> booster2image;
  Ref<Image> booster3image;
  Ref<Node> coinPanel;
  Ref<Node> booster1Panel;
  Ref<Node> booster2Panel;
  Ref<Node> booster3Panel;
};

// Shows the coins and the three boosters, each `factor` times its configured amount, with the boosters' icons;
// the panels of the amounts that are 0 hide.
void ShowTowerRewards(const TowerRewardPanels& panels, const Ref<BoostersManager>& boosters, int factor);

class TowerStartGamePopup final : public Ombrelix::NavBarScreen,
                                  public Ombrelix::Injectable,
                                  public ITowerMinigamePlay {
 public:
  static constexpr const char* kSkipPlacement = "MinigameSkip";

  // Set by the view.
  Ref<Label> levelTitle;
  TowerRewardPanels rewards;
  Ref<Node> rewardsPanel;
  Ref<Node> normalSkipBtn;
  Ref<Node> RVSkipBtn;
  // The play button with the energy price, and the free one; only one of them shows.
  Ref<Node> playBtn;
  Ref<Node> spendEnergyPlayBtn;

  void OnClickPlayTowerMinigame();
  void OnClickSkipLevelPressed();
  void OnClickSkipByRV();
  void OnSkipLevelByRVEnd(bool isWatched);
  void OnClickClose();
  void PlayPaidTowerMinigame() override;

  void InjectFields(Ombrelix::Injector& in) override;

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClosing() override;

 private:
  Ref<GameData> _gameData;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<BoostersManager> _boostersManager;
};

class TowerMinigameRewardPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr const char* kDoublePlacement = "DoubleTowerMinigameReward";
  static constexpr double kCloseAfterDoubleSeconds = 2.5;
  static constexpr float kFadeSeconds = 0.5F;

  // Set by the view.
  Ref<Label> title;
  TowerRewardPanels rewards;
  Ref<Node> doubleRVBtn;
  Ref<Node> claimBtn;
  Ref<Node> x2Text;

  void InitTowerMinigameRewardPopup(int factor);
  void OnClickDoubleRewardRV();
  void OnClickClose();
  // Closing has begun: every press from then on is ignored.
  bool IsClosing() const { return _isClosing; }

  void InjectFields(Ombrelix::Injector& in) override;

 protected:
  void OnOpening() override;

 private:
  void DoubleRewardRVEnd();

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<BoostersManager> _boostersManager;
  bool _isClosing = false;
  bool _isDoubled = false;
};

}  // namespace popcomb
