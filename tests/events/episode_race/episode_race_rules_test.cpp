/*
 * Checks the episode race's rules as plain functions: levels, days and times go in, and a
 * decision, place, prize or bar order comes out. The start level ties the first two tests
 * together, since a decline, a finish or an early loss yields a new one and DecideOffer compares
 * the player's level with it. The default config supplies the numbers, so changed defaults change
 * the expected values.
 */
#include "events/episode_race/episode_race_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace EpisodeRace;

// The level passed in is one below the saga level in the case names: 11 stands for saga level 12
// and meets start level 12. The target lies 14 above the level passed in, so 11 gives 25. A finish
// parks the start at 10000 plus the level, out of reach until a new day brings it back to level +
// 2, here 27.
TEST(EpisodeRaceRules, TheOfferComesFromTheStartLevelAndMovesOnANewDay) {
  const EpisodeRaceConfig config;
  struct Case {
    const char* what;
    int level;
    int startLevel;
    int lastDay;
    int today;
    OfferStep step;
    int storedStart;
    int target;
  };
  const Case cases[] = {
      {"first offer at saga level 12", 11, 12, 0, 7, OfferStep::Offer, 12, 25},
      {"too early", 10, 12, 0, 7, OfferStep::NotYet, 12, 0},
      {"declined at 12, same day: not at 13", 12, 15, 7, 7, OfferStep::NotYet, 15, 0},
      {"declined at 12: back at 15", 14, 15, 7, 7, OfferStep::Offer, 15, 28},
      {"finished today", 25, 10025, 7, 7, OfferStep::NotYet, 10025, 0},
      {"the next day", 25, 10025, 7, 8, OfferStep::NewDay, 27, 0},
      {"the next day's offer", 26, 27, 8, 8, OfferStep::Offer, 27, 40},
  };
  for (const Case& c : cases) {
    const OfferDecision decision = DecideOffer(config, c.level, c.startLevel, c.lastDay, c.today);
    EXPECT_EQ(decision.step, c.step) << c.what;
    EXPECT_EQ(decision.raceStartingLevel, c.storedStart) << c.what;
    // Target and day are compared only for the step that sets them, so the 0 targets in the other
    // rows are fillers.
    if (c.step == OfferStep::Offer) {
      EXPECT_EQ(decision.targetLevel, c.target) << c.what;
    }
    if (c.step == OfferStep::NewDay) {
      EXPECT_EQ(decision.lastEpisodeRaceDay, c.today) << c.what;
    }
  }
  EXPECT_EQ(DeclinedStartLevel(config, 11), 15);
}

TEST(EpisodeRaceRules, WithoutTheDailyTweakTheRaceWaitsItsCooldown) {
  EpisodeRaceConfig config;
  config.EpisodeRaceTweakOptimization = false;
  // The day has moved from 7 to 8, yet level 25 is still short of start level 27, so the new day
  // alone brings no offer.
  EXPECT_EQ(DecideOffer(config, 25, 27, 7, 8).step, OfferStep::NotYet);
  EXPECT_EQ(StartLevelAfterFinish(config, 25), 27);
  config.EpisodeRaceTweakOptimization = true;
  EXPECT_EQ(StartLevelAfterFinish(config, 25), 10025);
  EXPECT_EQ(StartLevelAfterEarlyLoss(config, 14, true), 10014);
  EXPECT_EQ(StartLevelAfterEarlyLoss(config, 14, false), 16);
}

// A tie goes to the player: at 7200 only 4200 and 6000 are earlier, which gives place 3, and one
// second later it is place 4.
TEST(EpisodeRaceRules, ThePlaceCountsTheBotsThatFinishedStrictlyEarlier) {
  const std::array<int, kBotsCount> times = {4200, 6000, 7200, 25200};
  EXPECT_EQ(PlaceAtFinish(times, 4000), 1);
  EXPECT_EQ(PlaceAtFinish(times, 7200), 3);
  EXPECT_EQ(PlaceAtFinish(times, 7201), 4);
  EXPECT_EQ(PlaceAtFinish(times, 30000), 5);
  EXPECT_FALSE(AllBotsFinished(times, 25199));
  EXPECT_TRUE(AllBotsFinished(times, 25200));
  const EpisodeRaceConfig config;
  // Prizes are indexed from 0, while places count from 1. An index without a prize, even a
  // negative one, pays 0.
  const int prizes[] = {150, 100, 50, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetRewardByRank(config, i), prizes[i]) << i;
  EXPECT_EQ(GetRewardByRank(config, -1), 0);
}

TEST(EpisodeRaceRules, BarsAndTheirOrder) {
  EXPECT_FLOAT_EQ(BotProgress(7200, 3600), 0.5F);
  EXPECT_FLOAT_EQ(BotProgress(7200, 9000), 1);
  EXPECT_FLOAT_EQ(BotProgress(7200, -10), 0);
  // After one race level won the player's bar is still empty; after k it shows k - 1 of 14.
  EXPECT_LT(PlayerProgress(12, 12, 14), 0.0F + 1e-6F);
  EXPECT_FLOAT_EQ(PlayerProgress(15, 12, 14), 3.0F / 14);
  const std::vector<Bar> bars = {{0.5F, kPlayerFinishTime}, {0.5F, 300}, {1, 900}, {0.2F, 100}, {1, 800}};
  // The result lists indices into bars, fullest first. Equal bars go by the earlier finish time,
  // so 800 comes before 900, and the player's unfinished bar follows the bot's at 0.5.
  EXPECT_EQ(OrderBars(bars), (std::vector<int>{4, 2, 1, 0, 3}));
}

TEST(EpisodeRaceRules, MinutesRoundHalfToEven) {
  EXPECT_EQ(MinutesToSeconds(5), 300);
  EXPECT_EQ(MinutesToSeconds(0.0125F), 1);
  // This is exactly half a second, which goes to the even 0, while 0.0125 minutes is 0.75 seconds
  // and goes up to 1.
  EXPECT_EQ(MinutesToSeconds(1.0F / 120.0F), 0);
  EXPECT_EQ(MinutesToSeconds(30), 1800);
}

}  // namespace
}  // namespace popcomb
