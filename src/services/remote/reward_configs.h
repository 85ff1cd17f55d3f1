// The remote settings records of the daily events, the wheel, the win streak, the weekly quests, the saga gifts
// and the local reminders. As with every settings record, a new one holds the defaults and the first field is the
// debug switch of its local debug holder.
#pragma once

#include <string>
#include <vector>

#include "framework/data/record.h"

namespace popcomb {

using Ombrelix::FieldList;

// The 14-day reward cycle that the daily challenge and the daily gift start from. Each record keeps its own
// copy, so changing one remote item leaves the other alone.
inline const std::vector<int> kDailyCoinsCycle = {50, 50, 50, 50, 50, 50, 75, 75, 75, 75, 75, 75, 100, 100};
// Entry n - 1 belongs to day n, and the same index reads all four lists, so they must stay equally
// long, 14 entries each. Day 1 gives 50 coins and 2 of booster 1, day 2 gives 50 and 2 of booster
// 2, and day 3 gives 50 and 2 of booster 3. Day 7 gives 75 coins with 3, 1 and 1 of the boosters,
// and day 14 gives 100 coins and 3 of each.
inline const std::vector<int> kDailyBooster1Cycle = {2, 0, 0, 1, 1, 1, 3, 1, 1, 3, 1, 2, 3, 3};
inline const std::vector<int> kDailyBooster2Cycle = {0, 2, 0, 1, 2, 1, 1, 3, 1, 2, 2, 3, 2, 3};
inline const std::vector<int> kDailyBooster3Cycle = {0, 0, 2, 1, 1, 2, 1, 1, 3, 1, 3, 1, 2, 3};
// In this header it sizes the flat lists of SpecialLevelsEventConfig. The cycles above are written
// out by hand, so a longer cycle needs new entries there as well as a new number here.
inline constexpr int kDaysInCycle = 14;

// GetItemOrDefault asks the service for an item by this type's short name, so renaming the struct
// asks for a different item, and the defaults stand if the service has none by that name.
struct DailyChallengeConfig {
  bool isUseDebugConfig = false;
  bool dailyChallengeEnabled = true;
  int dailyChallengeStartLevel = 16;
  int dailyChallengeNotifyCoolDownLevels = 3;
  // The reward of day 1 to 14 of the cycle.
  std::vector<int> dailyCoinsValues = kDailyCoinsCycle;
  // A remote list replaces the whole default list instead of merging with it: an item that gives
  // only 7 coin values leaves 7 coin entries beside 14 for each booster. A remote change of the
  // cycle's length therefore has to give all four lists.
  std::vector<int> dailyBooster1Values = kDailyBooster1Cycle;
  std::vector<int> dailyBooster2Values = kDailyBooster2Cycle;
  std::vector<int> dailyBooster3Values = kDailyBooster3Cycle;
  bool isShowOnSagaMap = true;
  bool isShowAsLockedState = false;

  // Pairs each remote key with the member it fills. The values are laid over a record that already
  // holds its defaults, so an item with only dailyChallengeStartLevel = 20 moves the start from 16
  // to 20 and leaves the other nine fields alone. A member without a line here would keep its
  // default whatever the item says.
  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("dailyChallengeEnabled", dailyChallengeEnabled);
    f("dailyChallengeStartLevel", dailyChallengeStartLevel);
    f("dailyChallengeNotifyCoolDownLevels", dailyChallengeNotifyCoolDownLevels);
    f("dailyCoinsValues", dailyCoinsValues);
    f("dailyBooster1Values", dailyBooster1Values);
    f("dailyBooster2Values", dailyBooster2Values);
    f("dailyBooster3Values", dailyBooster3Values);
    f("isShowOnSagaMap", isShowOnSagaMap);
    f("isShowAsLockedState", isShowAsLockedState);
  }
};

// The list keys are the same as in DailyChallengeConfig and do not clash, because each type is
// read from an item of its own name.
struct DailyGiftConfig {
  bool isUseDebugConfig = false;
  bool dailyGiftEnabled = true;
  int dailyGiftStartLevel = 18;
  std::vector<int> dailyCoinsValues = kDailyCoinsCycle;
  std::vector<int> dailyBooster1Values = kDailyBooster1Cycle;
  std::vector<int> dailyBooster2Values = kDailyBooster2Cycle;
  std::vector<int> dailyBooster3Values = kDailyBooster3Cycle;
  bool isShowOnSagaMap = true;
  bool isShowAsLockedState = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("dailyGiftEnabled", dailyGiftEnabled);
    f("dailyGiftStartLevel", dailyGiftStartLevel);
    f("dailyCoinsValues", dailyCoinsValues);
    f("dailyBooster1Values", dailyBooster1Values);
    f("dailyBooster2Values", dailyBooster2Values);
    f("dailyBooster3Values", dailyBooster3Values);
    f("isShowOnSagaMap", isShowOnSagaMap);
    f("isShowAsLockedState", isShowAsLockedState);
  }
};

// Special and secret levels.
struct SpecialLevelsEventConfig {
  bool isUseDebugConfig = false;
  bool specialLevelsEventEnabled = true;
  int specialLevelsEventStartLevel = 22;
  int specialLevelsNotifyCoolDownLevels = 3;
  // The parentheses matter: they make 14 entries of 50, whereas braces around the same two numbers
  // would make a list of two entries, 14 and 50.
  std::vector<int> dailyCoinsValues = std::vector<int>(kDaysInCycle, 50);
  // Zeros and not an empty list, so an index that is valid for the coins is valid for the boosters
  // too. By default each day gives 50 coins and no booster.
  std::vector<int> dailyBooster1Values = std::vector<int>(kDaysInCycle, 0);
  std::vector<int> dailyBooster2Values = std::vector<int>(kDaysInCycle, 0);
  std::vector<int> dailyBooster3Values = std::vector<int>(kDaysInCycle, 0);
  bool isEnableSecretLevels = true;
  bool isShowOnSagaMap = true;
  bool isShowAsLockedState = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("specialLevelsEventEnabled", specialLevelsEventEnabled);
    f("specialLevelsEventStartLevel", specialLevelsEventStartLevel);
    f("specialLevelsNotifyCoolDownLevels", specialLevelsNotifyCoolDownLevels);
    f("dailyCoinsValues", dailyCoinsValues);
    f("dailyBooster1Values", dailyBooster1Values);
    f("dailyBooster2Values", dailyBooster2Values);
    f("dailyBooster3Values", dailyBooster3Values);
    f("isEnableSecretLevels", isEnableSecretLevels);
    f("isShowOnSagaMap", isShowOnSagaMap);
    f("isShowAsLockedState", isShowAsLockedState);
  }
};

// The wheel of luck.
struct SpinningWheelConfig {
  bool isUseDebugConfig = false;
  // Stays off when the service has no such item. The wheel's reminder has its own switch,
  // enableSpinningWheelNotification in NotificationConfig, also off by default. The two come from
  // separate items, so turning on one does not turn on the other.
  bool spinningWheelEnabled = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("spinningWheelEnabled", spinningWheelEnabled);
  }
};

// The win-streak reward.
struct WinStreakConfig {
  bool isUseDebugConfig = false;
  // The key starts with a capital, unlike its neighbours. An item that gives only WinStreakEnabled
  // = true takes the rest from here: start level 16, a cap of 5 and a window of 10 minutes.
  bool WinStreakEnabled = false;
  int winStreakStartLevel = 16;
  // The cap of the save record's reward counter.
  int maxWinStreak = 5;
  // Minutes the reward window lasts.
  int winStreakMinutesDuration = 10;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("WinStreakEnabled", WinStreakEnabled);
    f("winStreakStartLevel", winStreakStartLevel);
    f("maxWinStreak", maxWinStreak);
    f("winStreakMinutesDuration", winStreakMinutesDuration);
  }
};

// The weekly quests.
struct QuestsConfig {
  bool isUseDebugConfig = false;
  bool WeeklyQuests = true;
  int FeatureStartsAtLevel = 3;
  bool isShowOnSagaMap = true;
  // There are two reward tiers, each with coins and two boosters. By default gold pays three times
  // the normal coins, 300 against 100, and twice each booster, 2 against 1. The six numbers are
  // separate fields, so raising a normal reward does not raise the gold one.
  int coinsNormalReward = 100;
  int booster1NormalReward = 1;
  int booster2NormalReward = 1;
  int coinsGoldReward = 300;
  int booster1GoldReward = 2;
  int booster2GoldReward = 2;
  bool isShowAsLockedState = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("WeeklyQuests", WeeklyQuests);
    f("FeatureStartsAtLevel", FeatureStartsAtLevel);
    f("isShowOnSagaMap", isShowOnSagaMap);
    f("coinsNormalReward", coinsNormalReward);
    f("booster1NormalReward", booster1NormalReward);
    f("booster2NormalReward", booster2NormalReward);
    f("coinsGoldReward", coinsGoldReward);
    f("booster1GoldReward", booster1GoldReward);
    f("booster2GoldReward", booster2GoldReward);
    f("isShowAsLockedState", isShowAsLockedState);
  }
};

// The gifts along the saga map: one entry per gift.
struct SagaGiftConfig {
  bool isUseDebugConfig = false;
  // The lists run in parallel: entry i of all four together makes gift i, by default one of each
  // booster and 60 coins. A fifth gift needs a fifth entry in all four, since a remote item that
  // gives only a longer coinsGifts leaves the booster lists at four.
  std::vector<int> booster1Gifts = {1, 1, 1, 1};
  std::vector<int> booster2Gifts = {1, 1, 1, 1};
  std::vector<int> booster3Gifts = {1, 1, 1, 1};
  std::vector<int> coinsGifts = {60, 60, 60, 60};

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("booster1Gifts", booster1Gifts);
    f("booster2Gifts", booster2Gifts);
    f("booster3Gifts", booster3Gifts);
    f("coinsGifts", coinsGifts);
  }
};

// The local reminders. The odd spelling of dailyNotifcationRepetition is the remote key's.
struct NotificationConfig {
  bool isUseDebugConfig = false;
  bool notificationsEnabled = true;
  int levelToAskForAuthentication = 5;
  bool enableDaysOffNotification = true;
  // Counted in days, while the delays below are in minutes.
  int daysOffAmountNotification = 7;
  std::string daysOffNotificationTitle = "We miss you!";
  std::string daysOffNotificationBody = "You haven't played in a while! Play again and roll some bubbles!";
  bool enableDailyChallengeNotification = true;
  int dailyChallengeDelayInMinutes = 30;
  std::string dailyChallengeNotificationTitle = "New daily challenge unlocked!";
  std::string dailyChallengeNotificationBody = "Play and get valuable rewards!";
  bool enableDailyGiftNotification = true;
  int dailyGiftDelayInMinutes = 15;
  std::string dailyGiftNotificationTitle = "Daily gift is ready!";
  std::string dailyGiftNotificationBody = "Play and earn the FREE rewards!";
  bool enableSpinningWheelNotification = false;
  int spinningWheelDelayInMinutes = 15;
  std::string spinningWheelNotificationTitle = "Spin and win!";
  std::string spinningWheelNotificationBody = "Daily FREE wheel spin is ready!";
  bool enableDailyNotification = true;
  std::string dailyNotificationTitle = "Time to relax!";
  std::string dailyNotificationBody = "Roll the bubbles!";
  int dailyNotifcationRepetition = 6;
  bool enableSpecialLevelNotification = true;
  int specialLevelDelayInMinutes = 45;
  std::string specialLevelNotificationTitle = "New special level ready to play!";
  std::string specialLevelNotificationBody = "Play and experience a new game mode!";

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("notificationsEnabled", notificationsEnabled);
    f("levelToAskForAuthentication", levelToAskForAuthentication);
    f("enableDaysOffNotification", enableDaysOffNotification);
    f("daysOffAmountNotification", daysOffAmountNotification);
    f("daysOffNotificationTitle", daysOffNotificationTitle);
    f("daysOffNotificationBody", daysOffNotificationBody);
    f("enableDailyChallengeNotification", enableDailyChallengeNotification);
    f("dailyChallengeDelayInMinutes", dailyChallengeDelayInMinutes);
    f("dailyChallengeNotificationTitle", dailyChallengeNotificationTitle);
    f("dailyChallengeNotificationBody", dailyChallengeNotificationBody);
    f("enableDailyGiftNotification", enableDailyGiftNotification);
    f("dailyGiftDelayInMinutes", dailyGiftDelayInMinutes);
    f("dailyGiftNotificationTitle", dailyGiftNotificationTitle);
    f("dailyGiftNotificationBody", dailyGiftNotificationBody);
    f("enableSpinningWheelNotification", enableSpinningWheelNotification);
    f("spinningWheelDelayInMinutes", spinningWheelDelayInMinutes);
    f("spinningWheelNotificationTitle", spinningWheelNotificationTitle);
    f("spinningWheelNotificationBody", spinningWheelNotificationBody);
    f("enableDailyNotification", enableDailyNotification);
    f("dailyNotificationTitle", dailyNotificationTitle);
    f("dailyNotificationBody", dailyNotificationBody);
    // This string is what has to match the remote key. With its spelling corrected, the member
    // would stay at 6 whatever the item gives.
    f("dailyNotifcationRepetition", dailyNotifcationRepetition);
    f("enableSpecialLevelNotification", enableSpecialLevelNotification);
    f("specialLevelDelayInMinutes", specialLevelDelayInMinutes);
    f("specialLevelNotificationTitle", specialLevelNotificationTitle);
    f("specialLevelNotificationBody", specialLevelNotificationBody);
  }
};

}  // namespace popcomb
