// The out-of-moves offer: when the cannon has no moves left the player can take a free revive, pay coins, watch
// a video, or, in the staged variant, watch up to several videos that each add to the reward before playing on.
// Every revive adds moves and, from the booster unlock level on, may add free shots of a random booster. Closing
// it loses the level. The level display opens it; it is never closed by the back key or a touch beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"
#include "levels/grid_vocabulary.h"
#include "levels/level_manager.h"
#include "play/revive_offer.h"
#include "ports/level_shop.h"
#include "ports/race_level.h"
#include "services/save/game_data.h"

namespace popcomb {

class BoostersManager;
class InventoryManager;

class MoreMovesPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable, public ILevelCoinOffer {
 public:
  static constexpr float kStagedLift = 100;
  static constexpr float kStagedLiftSeconds = 0.1F;

  void InjectFields(Ombrelix::Injector& in) override;

  // Set by the view.
  Ref<Label> moreMovesCostText;
  std::vector<Ref<Label>> numberOfMovesToAddText;
  Ref<Label> playercoinsText;
  Ref<Label> freeBoostersText;
  Ref<Node> normalExitBtn;
  Ref<Node> normalBg;
  Ref<Node> streakExitBtn;
  Ref<Node> streakBg;
  // The win-streak panel that a loss would end; none until the win-streak reward exists.
  Ref<Node> _WinStreakRewardPanelManager;
  Ref<Node> normalRevivePanel;
  Ref<Node> freeRevivePanel;
  Ref<Node> movesOnlyPanel;
  Ref<Node> movesAndBoosterPanel;
  Ref<Node> reviveRVBtn;
  std::vector<Ref<Image>> boostersImages;
  InGameBooster boosterToGiveType = InGameBooster::booster1;
  int currentReviveCountIndex = 0;
  Ref<Node> stagedBgPanel;
  Ref<Node> stagedRVRevivesPanel;
  Ref<Node> stagedRevivesButtonsPanel;
  Ref<Node> stagedReviveExitButton;
  Ref<Node> watchAdTitle;
  Ref<Node> rewardCollectedTitle;
  Ref<Node> allRewardsCollectedTitle;
  Ref<Node> stagedGoldBtn;
  Ref<Node> stagedWatchAdbtn;
  Ref<Node> stagedWatchAnotherAdbtn;
  Ref<Label> stagedGoldBtnText;
  Ref<Node> stagedGoldRewardBoosterObj;
  Ref<Label> stagedGoldRewardBoosterCountText;
  Ref<Node> stagedPlayBtn;
  Ref<Row> stagedRevivesLayoutGroup;
  // The row's spacing for 1, 2, ... stages.
  std::vector<float> stagedRevivesLayoutSpacingArray;
  // One per authored stage card (arrows one fewer).
  std::vector<Ref<Node>> stagedReviveMovesAndBoostersPanel;
  std::vector<Ref<AlphaGroup>> stagedReviveMovesAndBoostersCanvasGroups;
  std::vector<Ref<Node>> stagedReviveMovesParents;
  std::vector<Ref<Label>> stagedReviveMovesTexts;
  std::vector<Ref<Node>> stagedReviveBoostersParents;
  std::vector<Ref<Label>> stagedReviveBoostersTexts;
  std::vector<Ref<Node>> stagedReviveAdIcons;
  std::vector<Ref<AlphaGroup>> stagedReviveArrows;
  // The mark put over a watched stage, under the stage's video icon's parent.
  Template claimedMarkTemplate;
  int currentRVStagedIndex = 0;
  int stagedMovesToAdd = 0;
  int stagedBoostersToAdd = 0;
  bool isCanShowBoostersInRevive = false;
  Ref<Node> brraceProgressPanel;
  int targetProgressCounter = 0;
  std::vector<Ref<Node>> targetProgressPanels;
  // The elimination race, when one is active; empty otherwise.
  Ref<IRaceLevel> raceLevel;

  void OnClickFreeRevive();
  void OnClickGetMovesByHardCurrency();
  void OnClickWatchRV();
  void OnClickRVStaged();
  void OnClickPlayStaged();
  void OnClickClose();
  // Refreshes the coins label; the shop calls it when it closes over the level.
  void OnShopScreenClosed();
  void UpdateCoinsText() override;
  bool IsOfferVisible() const override;

  // What this opening offers; for the view's tests and the driver's screenshots.
  const ReviveOffer& Offer() const { return _offer; }

 protected:
  void OnCreated() override;
  void OnOpening() override;

 private:
  void ApplyStagedLayout();
  // The level's side of the opening: its count of openings and its level.
  ReviveSituation GameSituation() const;
  bool HasGame() const;
  // The tower minigame's flow is the game: there is no level's flow.
  bool IsTower() const;
  // "Revive Open:Level 12", or the tower's "Revive Open Tower:Level 3".
  std::string EventName(const std::string& name) const;
  // The video placement, with " Tower" in the tower.
  std::string Placement(const std::string& name) const;
  void Revive(int moves, int boosterCount);
  void LoseLevel();
  bool IsRaceLevel() const;
  std::string LevelText() const;

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<InventoryManager> _inventoryManager;
  Ref<GameData> _gameData;
  Ref<LevelManager> _LevelManager;
  Ref<BoostersManager> _boosterManager;
  ReviveOffer _offer;
  // The display's count at this opening, which names the coin step in the economy report.
  int _openedCount = 0;
  // Where the play button stood before it took the watch button's place.
  bool _isPlayMoved = false;
};

}  // namespace popcomb
