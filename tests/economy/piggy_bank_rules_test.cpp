/*
 * Checks the piggy bank's rules as plain functions of a config and a few numbers, with no scene or
 * saved game behind them. Coins and capacity decide whether a bank may break, and a table of saved
 * states drives the plan made when the home tab starts. That plan names the panels to queue and
 * carries the two reminder levels the game should hold afterwards. The last test reads the
 * analytics events back by key and type.
 */
#include "economy/piggy_bank_rules.h"

#include <gtest/gtest.h>

namespace popcomb {
namespace {

using namespace PiggyBankRules;

// The default config starts at 1000 and adds 500 for a broken bank, so two broken banks reach the
// top of 2000 and a seventh changes nothing.
TEST(PiggyBankRules, EachBrokenBankHoldsMoreUpToTheTop) {
  const PiggyBankConfig growing;
  EXPECT_EQ(Capacity(growing, 0), 1000);
  EXPECT_EQ(Capacity(growing, 1), 1500);
  EXPECT_EQ(Capacity(growing, 2), 2000);
  EXPECT_EQ(Capacity(growing, 7), 2000);
  // A billion steps of 500 do not fit a 32-bit int, so the top has to hold for counts whose plain
  // product would overflow.
  EXPECT_EQ(Capacity(growing, 1'000'000'000), 2000) << "a count no player reaches stops at the top too";
  PiggyBankConfig fixed;
  // Without the dynamic cap the number of broken banks no longer matters, and the configured
  // maximum is the capacity.
  fixed.DynamicCap = false;
  fixed.PiggyBankMaximumCapacity = 800;
  EXPECT_EQ(Capacity(fixed, 3), 800);
}

TEST(PiggyBankRules, ABankBreaksWhenFullOrFromItsFloorWhenThatIsAllowed) {
  PiggyBankConfig config;
  EXPECT_FALSE(IsBreakable(config, 999, 1000));
  EXPECT_TRUE(IsBreakable(config, 1000, 1000));
  // The same 400 coins pass further down; here the default still demands a full bank.
  EXPECT_FALSE(IsBreakableByFloor(config, 400));
  config.BreakableWhenMaxedOnly = false;
  // 400 of 1000 with a floor of 300: it may be broken, though it is not full (its buttons stay grey).
  EXPECT_TRUE(IsBreakable(config, 400, 1000));
  EXPECT_TRUE(IsBreakableByFloor(config, 400));
  EXPECT_FALSE(IsFull(400, 1000));
  // One coin under the floor of 300 is refused, which pins the floor as inclusive from below.
  EXPECT_FALSE(IsBreakable(config, 299, 1000));
  EXPECT_EQ(ClampCoins(1003, 1000), 1000);
  EXPECT_EQ(ClampCoins(-5, 1000), 0);
}

// The arguments are the coins won, the capacity and the coins already held. The step is the
// smaller of the win and the free room, divided by 20: 300 / 20 = 15 into an empty bank. With room
// for 10 the division gives 0, which would never finish counting, so the step is raised to 1.
TEST(PiggyBankRules, AVideosCoinsCountUpInTwentyStepsOfWhatFits) {
  // 900 of 1000 and 300 coins: the 100 that fit, in steps of 5.
  EXPECT_EQ(CountUpStep(300, 1000, 900), 5);
  EXPECT_EQ(CountUpStep(300, 1000, 0), 15);
  // Fewer coins than steps still count up by one.
  EXPECT_EQ(CountUpStep(300, 1000, 990), 1);
}

// One saved state and the plan expected from it. The two levels at the end are the values after
// planning, to compare with those of the same name inside the state.
struct HomeStartCase {
  const char* name;
  HomeStartState state;
  bool showIndicator;
  bool queueStart;
  bool queueProgress;
  bool queueBreak;
  bool queueClaim;
  int rvPopupLevel;
  int fullPopupLevel;
};

TEST(PiggyBankRules, TheHomeStartQueuesWhatTheSavedBankCallsFor) {
  const HomeStartCase cases[] = {
      {"locked",
       {.currentLevel = 9, .capacity = 1000, .rvPopupLevel = 15, .fullPopupLevel = 15},
       false,
       false,
       false,
       false,
       false,
       15,
       15},
      {"unlocked, no bank yet",
       {.currentLevel = 10, .capacity = 1000, .rvPopupLevel = 15, .fullPopupLevel = 15},
       false,
       true,
       false,
       false,
       false,
       15,
       15},
      // The video reminder is due: it moves on by its cooldown.
      {"video reminder",
       {.currentLevel = 15, .isActive = true, .coins = 400, .capacity = 1000, .rvPopupLevel = 15, .fullPopupLevel = 15},
       true,
       false,
       true,
       false,
       false,
       25,
       15},
      // Far past its level it moves from where it stood, not from the player's level: 25 to 35.
      {"late reminder",
       {.currentLevel = 40, .isActive = true, .coins = 400, .capacity = 1000, .rvPopupLevel = 25, .fullPopupLevel = 25},
       true,
       false,
       true,
       false,
       false,
       35,
       25},
      {"full reminder",
       {.currentLevel = 40,
        .isActive = true,
        .coins = 1000,
        .capacity = 1000,
        .rvPopupLevel = 25,
        .fullPopupLevel = 25},
       true,
       false,
       false,
       true,
       false,
       25,
       35},
      // Paid and not claimed: the break panel comes back, and the reminders wait.
      {"pending claim",
       {.currentLevel = 40,
        .isActive = true,
        .isPendingClaim = true,
        .coins = 1000,
        .capacity = 1000,
        .rvPopupLevel = 25,
        .fullPopupLevel = 25},
       true,
       false,
       false,
       false,
       true,
       25,
       25},
  };
  for (const HomeStartCase& c : cases) {
    // Names the row in a failure message, since the expectations below are shared by the whole
    // table.
    SCOPED_TRACE(c.name);
    const HomeStart plan = PlanHomeStart(PiggyBankConfig{}, c.state);
    EXPECT_EQ(plan.showIndicator, c.showIndicator);
    EXPECT_EQ(plan.queueStart, c.queueStart);
    EXPECT_EQ(plan.queueProgress, c.queueProgress);
    EXPECT_EQ(plan.queueBreak, c.queueBreak);
    EXPECT_EQ(plan.queueClaim, c.queueClaim);
    EXPECT_EQ(plan.rvPopupLevel, c.rvPopupLevel);
    EXPECT_EQ(plan.fullPopupLevel, c.fullPopupLevel);
  }
  PiggyBankConfig quiet;
  quiet.PiggyBankTweakOptimization = false;
  // Reuses the "video reminder" row by its position, so a row inserted before it would change what
  // is tested here. With the tweak off the reminder is not queued and its level stays at 15
  // instead of moving to 25.
  const HomeStart plan = PlanHomeStart(quiet, cases[2].state);
  EXPECT_FALSE(plan.queueProgress);
  EXPECT_EQ(plan.rvPopupLevel, 15);
}

TEST(PiggyBankRules, TheCreditedEventIsFullFromTheCapacityOn) {
  const AnalyticsProperties full = CreditedEvent(13, "user_0", 3, 1000, 1000);
  // The value must be stored as int64_t: std::get throws on another alternative, and at() throws
  // on a missing key.
  EXPECT_EQ(std::get<int64_t>(full.at("new_balance")), 1000);
  EXPECT_EQ(std::get<int64_t>(full.at("piggy_full")), 1);
  EXPECT_EQ(std::get<int64_t>(CreditedEvent(13, "user_0", 3, 999, 1000).at("piggy_full")), 0);
  EXPECT_EQ(std::get<std::string>(StartedEvent(12, InstanceId("user", 1), 300, 1500).at("piggy_bank_instance_id")),
            "user_1");
}

}  // namespace
}  // namespace popcomb
