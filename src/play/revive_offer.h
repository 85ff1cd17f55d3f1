// What the out-of-moves offer shows and gives at one opening, worked out from the revive ladder of the remote
// record and the player's state: which revive step it is, whether it is free, paid or staged, which buttons and
// panels show and what each choice adds. The popup only shows what these say.
//
//   const ReviveOffer offer = MakeReviveOffer(ABManager::EGPConfig(), situation);
//   moreMovesCostText->text = std::to_string(offer.price);
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "levels/grid_vocabulary.h"
#include "services/remote/level_play_configs.h"

namespace popcomb {

class BoostersManager;

// The player's side of one opening.
struct ReviveSituation {
  // The display's count of openings in this level, 1 for the first; 0 or less when no game runs.
  int openedCount = 1;
  // The step of the last opening, kept when no game runs.
  int previousIndex = 0;
  // The tower minigame's level rather than the main game's.
  bool isTower = false;
  // The active elimination race is on and this level counts for it.
  bool isRaceLevel = false;
  // The race lets this level offer videos.
  bool raceAllowsVideos = true;
  int usedFreeRevives = 0;
  int freeRevivesCount = 2;
  int loseStreak = 0;
  // The level manager's level number, and the game flow's own level (the day on daily levels).
  int levelNumber = 1;
  int currentLevel = 1;
  int booster1UnlockLevel = 0;
  bool isOfferBoosterInRevive = true;
  bool winStreakEnabled = false;
  // A saga level, the only kind whose loss ends the win streak: the others show no streak at stake.
  bool isSagaLevel = true;
};

struct ReviveOffer {
  // The revive step: the row of the ladder.
  int index = 0;
  bool isStaged = false;
  bool showFreePanel = false;
  bool showPaidPanel = false;
  bool showVideoButton = false;
  bool showNormalExit = false;
  bool showStreakExit = false;
  bool showStreakPanel = false;
  bool showMovesOnly = false;
  bool showMovesAndBooster = false;
  // A booster comes with a paid revive (the booster is then drawn).
  bool offersBooster = false;
  int price = 0;
  int moves = 0;
  int boosterCount = 0;
};

ReviveOffer MakeReviveOffer(const EGPConfig& config, const ReviveSituation& situation);

// "x3" for more than one, else nothing: one booster needs no count.
std::string BoosterCountText(int count);

// One card of the staged variant's row.
struct StageCard {
  bool watched = false;
  std::string movesText;
  std::string boostersText;
  bool showMoves = false;
  bool showBoosters = false;
};

// What the staged panels show after `watched` videos of `stageCount`.
struct StagedLayout {
  bool showPanels = false;
  bool showExitButton = false;
  bool showWatchAdTitle = false;
  bool showGoldButton = false;
  bool showRewardCollectedTitle = false;
  bool showAllCollectedTitle = false;
  bool showGoldRewardBooster = false;
  bool showWatchAd = false;
  bool showWatchAnother = false;
  bool showPlay = false;
  // Every stage watched: the play button stands where the watch button was.
  bool playTakesWatchPlace = false;
  // One per stage; the cards beyond them hide.
  std::vector<StageCard> cards;
};

StagedLayout MakeStagedLayout(const EGPConfig& config, const ReviveOffer& offer, int watched, int stageCount,
                              bool canShowBoosters);

// The number of stages the popup can show: the remote list's, no more than the cards the popup has.
int StageCount(const EGPConfig& config, int authoredCards);

// The level from which a booster slot is unlocked: the remote list's entry, else 10 more for each slot.
int BoosterUnlockLevel(const BoostersSettingsConfig& config, int slot);
// The picture of a booster slot's ball.
Sprite BoosterIcon(InGameBooster slot);
// The same as the screens show it: their own drawings of the normal catalogue's balls, or, while the nero-orb
// catalogue fills the slots, the catalogue's icon (as on the booster bar).
Sprite ShownBoosterIcon(InGameBooster slot, const BoostersManager* catalogue);

// The coin price of opening a zone's lock at its n-th offer: 50 a time, at most 200.
int OpenLockCost(int openedCount);

}  // namespace popcomb
