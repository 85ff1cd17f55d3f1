/*
 * Turns the remote configuration and the player's situation into plain values that say what a
 * revive offer shows and costs. MakeReviveOffer first settles the step, then the staged, free and
 * paid variants, and last the exits and rewards, as later flags are built from earlier ones. Its
 * result feeds MakeStagedLayout, which adds the progress through the videos. The functions keep no
 * state between calls, so the same input and configuration give the same answer.
 */
#include "play/revive_offer.h"

#include <algorithm>

#include "economy/boosters_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr int kLockCostStep = 50;
constexpr int kLockCostCap = 200;

// An index outside the list reads as 0, so remote lists of unequal length are allowed: a missing
// entry means no video, no moves or no boosters at that step.
int At(const std::vector<int>& values, int index) {
  if (index < 0 || index >= static_cast<int>(values.size())) return 0;
  return values[static_cast<size_t>(index)];
}

}  // namespace

ReviveOffer MakeReviveOffer(const EGPConfig& config, const ReviveSituation& situation) {
  ReviveOffer offer;
  const int steps = static_cast<int>(config.REVIVE_COIN_PRICES.size());
  // Openings count from 1 and steps from 0. With five prices, the third opening gives step 2 and
  // the eighth gives 7, which is cut to 4, so the last step repeats.
  offer.index = situation.openedCount > 0 ? situation.openedCount - 1 : situation.previousIndex;
  if (offer.index >= steps) offer.index = steps - 1;
  // An empty price list makes the line above yield -1; this brings it back to 0, where At gives a
  // price of 0.
  offer.index = std::max(offer.index, 0);
  const int i = offer.index;

  const bool isVideoStep = At(config.REVIVE_RV_AVAILABILITY, i) == 1;
  const bool isLoseStreakMet = situation.loseStreak >= config.LoseStreakToShow_RV;
  // A race that forbids videos on this level forbids the staged videos too.
  const bool raceForbidsVideos = situation.isRaceLevel && !situation.raceAllowsVideos;
  offer.isStaged = config.isUseStagedRV && isLoseStreakMet && isVideoStep && !raceForbidsVideos;

  offer.showFreePanel = !situation.isRaceLevel && situation.usedFreeRevives < situation.freeRevivesCount;
  // Needs both flags settled first. A free revive hides the paid panel even on a staged step, and
  // isStaged can stay true beside showFreePanel.
  offer.showPaidPanel = !offer.showFreePanel && !offer.isStaged;

  // Below the configured level the lose streak is waived, but the step itself must still allow a
  // video.
  offer.showVideoButton =
      isVideoStep && (isLoseStreakMet || situation.levelNumber < config.LevelToActivateLoseStreakToShow_RV);
  if (raceForbidsVideos) offer.showVideoButton = false;

  if (situation.isTower) {
    offer.showNormalExit = !offer.isStaged || offer.showFreePanel;
  } else {
    offer.showNormalExit = !situation.winStreakEnabled && (!offer.isStaged || offer.showFreePanel);
    offer.showStreakExit = situation.winStreakEnabled;
    offer.showStreakPanel = situation.winStreakEnabled && situation.isSagaLevel;
  }

  offer.price = At(config.REVIVE_COIN_PRICES, i);
  offer.moves = At(config.REVIVE_MOVE_COUNTS, i);
  offer.boosterCount = At(config.REVIVE_BOOSTER_COUNTS, i);

  // The tower leaves before the booster rules, so offersBooster keeps its default of false.
  if (situation.isTower) {
    offer.showMovesOnly = true;
    return offer;
  }
  const bool isBoosterUnlocked = situation.currentLevel >= situation.booster1UnlockLevel;
  offer.offersBooster =
      situation.isOfferBoosterInRevive && isBoosterUnlocked && !offer.showFreePanel && offer.boosterCount > 0;
  offer.showMovesOnly = !offer.offersBooster;
  // A staged offer can include a booster and still leave this off; its layout shows the booster
  // through showGoldRewardBooster instead.
  offer.showMovesAndBooster = offer.offersBooster && !offer.isStaged;
  return offer;
}

std::string BoosterCountText(int count) { return count > 1 ? "x" + std::to_string(count) : std::string(); }

// With three stages, 0 watched shows the exit, gold and watch buttons; 1 or 2 shows watch another
// beside play; 3 leaves play alone, in the watch button's place.
StagedLayout MakeStagedLayout(const EGPConfig& config, const ReviveOffer& offer, int watched, int stageCount,
                              bool canShowBoosters) {
  StagedLayout layout;
  layout.showPanels = offer.isStaged && !offer.showFreePanel;
  // An offer that isn't staged gets a layout with every flag off and no cards.
  if (!offer.isStaged) return layout;

  const int s = watched;
  const int n = stageCount;
  layout.showExitButton = s == 0;
  layout.showWatchAdTitle = s == 0;
  layout.showGoldButton = s == 0;
  layout.showRewardCollectedTitle = s > 0 && s < n;
  layout.showAllCollectedTitle = s > 0 && s == n;
  layout.showGoldRewardBooster = canShowBoosters && offer.boosterCount > 0;
  layout.showWatchAd = s == 0 && n > 0;
  layout.showWatchAnother = s > 0 && s < n;
  layout.showPlay = s > 0;
  layout.playTakesWatchPlace = s > 0 && s == n;

  for (int j = 0; j < n; ++j) {
    const int moves = At(config.RV_STAGE_MOVES_COUNTS, j);
    const int boosters = At(config.RV_STAGE_BOOSTERS_COUNTS, j);
    layout.cards.push_back({.watched = j<s, .movesText = "+" + std::to_string(moves),
                                         .boostersText = BoosterCountText(boosters), .showMoves = moves> 0,
                            .showBoosters = boosters > 0 && canShowBoosters});
  }
  return layout;
}

// A negative card count is taken as 0, so the result is never below 0.
int StageCount(const EGPConfig& config, int authoredCards) {
  return std::min(static_cast<int>(config.RV_STAGE_MOVES_COUNTS.size()), std::max(authoredCards, 0));
}

int BoosterUnlockLevel(const BoostersSettingsConfig& config, int slot) {
  if (slot >= 0 && slot < static_cast<int>(config.boostersUnlockLevels.size())) {
    return config.boostersUnlockLevels[static_cast<size_t>(slot)];
  }
  // Slot 0 falls back to level 10 and slot 2 to level 30.
  return slot * 10 + 10;
}

Sprite BoosterIcon(InGameBooster slot) {
  switch (slot) {
    case InGameBooster::booster1: return Sprite("screens/booster_bomb");
    case InGameBooster::booster2: return Sprite("screens/booster_fireball");
    case InGameBooster::booster3: return Sprite("screens/booster_steel");
    case InGameBooster::booster4:
    case InGameBooster::booster5: break;
  }
  return Sprite("screens/booster_star");
}

// The catalogue's icon needs all three: a catalogue, the remote switch on, and a booster in that
// slot. Otherwise the fixed drawing is used.
Sprite ShownBoosterIcon(InGameBooster slot, const BoostersManager* catalogue) {
  if (catalogue && ABManager::BWSettingsConfig().BWEnabled && catalogue->CheckIfHasABooster(slot)) {
    return Sprite(catalogue->GetBoosterIcon(slot));
  }
  return BoosterIcon(slot);
}

int OpenLockCost(int openedCount) { return std::min(kLockCostStep * openedCount, kLockCostCap); }

}  // namespace popcomb
