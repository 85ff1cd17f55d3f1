/*
 * Checks how the out-of-moves offer is decided, with no popup involved. A ReviveSituation and the
 * remote EGPConfig go into MakeReviveOffer, which picks the price step and the panels to show; for
 * a staged offer its result goes on into MakeStagedLayout together with the number of videos
 * watched. The last test covers the step before that, in which Check repairs remote lists that do
 * not fit together. Most situations start from Paid and change a field or two.
 */
#include "play/revive_offer.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

// Both free revives used, level 40, lose streak 0: the paid ladder.
ReviveSituation Paid(int openedCount) {
  // Fields not named here take the defaults of ReviveSituation, so a test sets just what it
  // varies.
  return {.openedCount = openedCount,
          .usedFreeRevives = 2,
          .levelNumber = 40,
          .currentLevel = 40,
          .booster1UnlockLevel = 5};
}

TEST(ReviveOfferTest, WalksThePaidLadderAndStaysOnItsLastStep) {
  const EGPConfig config;
  struct Case {
    int opened;
    int index;
    int price;
    bool video;
  };
  // The opened count starts at 1 and the index at 0, so the second opening is step 1. From the
  // fourth opening on, the index stays at 3 and the price at 200. The video comes with the first
  // step alone.
  for (const Case& c : {Case{1, 0, 100, true}, Case{2, 1, 100, false}, Case{3, 2, 150, false}, Case{4, 3, 200, false},
                        Case{5, 3, 200, false}, Case{9, 3, 200, false}}) {
    const ReviveOffer offer = MakeReviveOffer(config, Paid(c.opened));
    EXPECT_EQ(offer.index, c.index) << c.opened;
    EXPECT_EQ(offer.price, c.price) << c.opened;
    EXPECT_EQ(offer.showVideoButton, c.video) << c.opened;
    EXPECT_EQ(offer.moves, 5);
    EXPECT_TRUE(offer.showPaidPanel);
    EXPECT_FALSE(offer.showFreePanel);
    // One shot of a booster comes with each paid step.
    EXPECT_TRUE(offer.offersBooster);
    EXPECT_TRUE(offer.showMovesAndBooster);
    EXPECT_FALSE(offer.showMovesOnly);
    EXPECT_EQ(offer.boosterCount, 1);
  }
}

TEST(ReviveOfferTest, AFreeReviveHidesThePriceAndTheBoosterButNotOnARaceLevel) {
  const EGPConfig config;
  ReviveSituation situation = Paid(1);
  // One of the two free revives is left.
  situation.usedFreeRevives = 1;
  ReviveOffer offer = MakeReviveOffer(config, situation);
  EXPECT_TRUE(offer.showFreePanel);
  EXPECT_FALSE(offer.showPaidPanel);
  EXPECT_FALSE(offer.offersBooster);
  EXPECT_TRUE(offer.showMovesOnly);
  EXPECT_FALSE(offer.showMovesAndBooster);

  // The free revive is still unused, yet a race level asks for the price.
  situation.isRaceLevel = true;
  offer = MakeReviveOffer(config, situation);
  EXPECT_FALSE(offer.showFreePanel);
  EXPECT_TRUE(offer.showPaidPanel);
}

TEST(ReviveOfferTest, TheVideoFollowsTheLoseStreakFromItsLevelAndTheRace) {
  EGPConfig config;
  config.LoseStreakToShow_RV = 2;
  ReviveSituation situation = Paid(1);
  situation.levelNumber = 29;
  EXPECT_TRUE(MakeReviveOffer(config, situation).showVideoButton) << "below level 30 the streak does not count";
  situation.levelNumber = 30;
  EXPECT_FALSE(MakeReviveOffer(config, situation).showVideoButton);
  // The streak now meets the threshold of 2, which brings the video back at level 30.
  situation.loseStreak = 2;
  EXPECT_TRUE(MakeReviveOffer(config, situation).showVideoButton);
  situation.isRaceLevel = true;
  // A race that forbids videos overrules the streak, which is still high enough here.
  situation.raceAllowsVideos = false;
  EXPECT_FALSE(MakeReviveOffer(config, situation).showVideoButton);
}

TEST(ReviveOfferTest, AStagedOfferNeedsAVideoStepAndARaceThatAllowsVideos) {
  EGPConfig config;
  config.isUseStagedRV = true;
  // The first step is the one that has a video by default, which the staged offer depends on.
  ReviveSituation situation = Paid(1);
  ReviveOffer offer = MakeReviveOffer(config, situation);
  EXPECT_TRUE(offer.isStaged);
  // The staged panel replaces the paid one, so the two must not show together.
  EXPECT_FALSE(offer.showPaidPanel);
  EXPECT_FALSE(offer.showMovesAndBooster);
  EXPECT_FALSE(offer.showNormalExit) << "the staged panel has its own close";
  EXPECT_FALSE(MakeReviveOffer(config, Paid(2)).isStaged) << "no video on step 2";

  situation.isRaceLevel = true;
  situation.raceAllowsVideos = false;
  // Without videos the staged offer falls back to the ordinary paid panel, although isUseStagedRV
  // is still on.
  offer = MakeReviveOffer(config, situation);
  EXPECT_FALSE(offer.isStaged);
  EXPECT_TRUE(offer.showPaidPanel);
}

TEST(ReviveOfferTest, BelowTheBoosterUnlockOnlyMovesAreOffered) {
  ReviveSituation situation = Paid(1);
  // The booster unlocks at level 5 and is judged by currentLevel: levelNumber is still 40 here and
  // does not help.
  situation.currentLevel = 4;
  const ReviveOffer offer = MakeReviveOffer(EGPConfig(), situation);
  EXPECT_FALSE(offer.offersBooster);
  EXPECT_TRUE(offer.showMovesOnly);
}

// With the win streak on, the offer closes in the streak's style, and only a saga level shows the streak at stake:
// a daily challenge or special level neither counts nor ends it.
TEST(ReviveOfferTest, OnlyASagaLevelShowsTheStreakAtStake) {
  struct Case {
    bool isSaga;
    bool showsPanel;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    ReviveSituation situation = Paid(1);
    situation.winStreakEnabled = true;
    situation.isSagaLevel = c.isSaga;
    const ReviveOffer offer = MakeReviveOffer(EGPConfig(), situation);
    // The exit style follows the win streak switch alone; the panel below needs a saga level as
    // well.
    EXPECT_TRUE(offer.showStreakExit) << c.isSaga;
    EXPECT_FALSE(offer.showNormalExit) << c.isSaga;
    EXPECT_EQ(offer.showStreakPanel, c.showsPanel) << c.isSaga;
  }
}

TEST(ReviveOfferTest, TheStagedRowWalksToPlayOn) {
  EGPConfig config;
  config.isUseStagedRV = true;
  const ReviveOffer offer = MakeReviveOffer(config, Paid(1));
  const int stages = StageCount(config, 3);
  // The default lists hold two stages, fewer than the three cards allowed, so the lists decide.
  // The layouts below therefore run from 0 to 2 videos watched.
  ASSERT_EQ(stages, 2);

  StagedLayout layout = MakeStagedLayout(config, offer, 0, stages, true);
  EXPECT_TRUE(layout.showPanels);
  EXPECT_TRUE(layout.showWatchAd && layout.showGoldButton && layout.showExitButton && layout.showWatchAdTitle);
  EXPECT_FALSE(layout.showPlay || layout.showWatchAnother);
  ASSERT_EQ(layout.cards.size(), 2U);
  EXPECT_EQ(layout.cards[0].movesText, "+3");
  EXPECT_FALSE(layout.cards[0].showBoosters);
  EXPECT_TRUE(layout.cards[1].showBoosters);
  EXPECT_EQ(layout.cards[1].boostersText, "");

  // After the first of two videos the player can play on or watch another, and the plain exit goes
  // away.
  layout = MakeStagedLayout(config, offer, 1, stages, true);
  EXPECT_TRUE(layout.showPlay && layout.showWatchAnother && layout.showRewardCollectedTitle);
  EXPECT_FALSE(layout.showWatchAd || layout.showExitButton || layout.playTakesWatchPlace);
  EXPECT_TRUE(layout.cards[0].watched);
  EXPECT_FALSE(layout.cards[1].watched);

  // With both videos watched there is no next one to offer, so the play button moves into the
  // watch button's place.
  layout = MakeStagedLayout(config, offer, 2, stages, true);
  EXPECT_TRUE(layout.showPlay && layout.playTakesWatchPlace && layout.showAllCollectedTitle);
  EXPECT_FALSE(layout.showWatchAnother || layout.showRewardCollectedTitle);
}

TEST(ReviveOfferTest, StagesAreCappedAtTheAuthoredCards) {
  EGPConfig config;
  config.RV_STAGE_MOVES_COUNTS = {1, 1, 1, 1, 1};
  config.RV_STAGE_BOOSTERS_COUNTS = {0, 0, 0, 0, 0};
  // Five stages are configured, but there are cards for three; the smaller number wins, down to 0
  // cards.
  EXPECT_EQ(StageCount(config, 3), 3);
  EXPECT_EQ(StageCount(config, 0), 0);
}

TEST(ReviveOfferTest, TheLockCostClimbsToItsCap) {
  EXPECT_EQ(OpenLockCost(1), 50);
  // Fifty a step, so 3 * 50 = 150. The fourth step reaches 200 and the seventh stays there instead
  // of costing 350.
  EXPECT_EQ(OpenLockCost(3), 150);
  EXPECT_EQ(OpenLockCost(4), 200);
  EXPECT_EQ(OpenLockCost(7), 200);
}

TEST(ReviveOfferTest, RemoteListsThatDoNotFitTakeTheirDefaults) {
  struct Case {
    const char* what;
    void (*change)(EGPConfig&);
  };
  const Case cases[] = {
      {"no step", [](EGPConfig& c) { c.REVIVE_COIN_PRICES.clear(); }},
      {"short moves", [](EGPConfig& c) { c.REVIVE_MOVE_COUNTS = {5}; }},
      {"short video flags",
       [](EGPConfig& c) {
         // Two flags cannot cover four price steps.
         c.REVIVE_RV_AVAILABILITY = {1, 0};
       }},
      {"short boosters", [](EGPConfig& c) { c.REVIVE_BOOSTER_COUNTS = {}; }},
  };
  for (const Case& c : cases) {
    EGPConfig config;
    // These prices are valid but differ from the defaults, so a reset can be seen.
    config.REVIVE_COIN_PRICES = {10, 20, 30, 40};
    // Has to run after the prices are set, or the case that clears them would be undone.
    c.change(config);
    config.Check(RemoteCheck("EGPConfig"));
    // The lists are read by the same step index, so one that is too short resets the prices and
    // moves together, even where the prices were fine.
    EXPECT_EQ(config.REVIVE_COIN_PRICES, EGPConfig().REVIVE_COIN_PRICES) << c.what;
    EXPECT_EQ(config.REVIVE_MOVE_COUNTS, EGPConfig().REVIVE_MOVE_COUNTS) << c.what;
  }

  EGPConfig stages;
  stages.RV_STAGE_MOVES_COUNTS = {};
  stages.Check(RemoteCheck("EGPConfig"));
  EXPECT_EQ(stages.RV_STAGE_MOVES_COUNTS, EGPConfig().RV_STAGE_MOVES_COUNTS);
  stages.RV_STAGE_MOVES_COUNTS = {1, 2, 3};
  // One booster entry for three stages is too short, so the booster list goes back to its default.
  stages.RV_STAGE_BOOSTERS_COUNTS = {1};
  stages.Check(RemoteCheck("EGPConfig"));
  EXPECT_EQ(stages.RV_STAGE_BOOSTERS_COUNTS, EGPConfig().RV_STAGE_BOOSTERS_COUNTS);

  EGPConfig longer;
  longer.REVIVE_MOVE_COUNTS = {5, 5, 5, 5, 5, 5};
  // The negative price costs the price list its values but not its neighbour: the six move counts
  // are kept, since a list longer than the prices can still serve every step.
  longer.REVIVE_COIN_PRICES = {-5, 100, 150, 200};
  longer.Check(RemoteCheck("EGPConfig"));
  EXPECT_EQ(longer.REVIVE_MOVE_COUNTS.size(), 6U) << "longer siblings fit";
  EXPECT_EQ(longer.REVIVE_COIN_PRICES, EGPConfig().REVIVE_COIN_PRICES) << "a negative price would pay the player";
}

}  // namespace
}  // namespace popcomb
