// The remote settings records of the leagues, the avatar, the gallery, the two races, the pool duel and the tower
// minigame. As with every settings record, a new one holds the defaults and the first field is the debug switch
// of its local debug holder.
#pragma once

#include <string>
#include <vector>

#include "framework/data/record.h"
#include "services/remote/remote_check.h"

namespace popcomb {

using Ombrelix::FieldList;

struct LeagueSystemConfig {
  bool isUseDebugConfig = false;
  bool leagueSystemEnabled = true;
  int leagueSystemUnlockLevel = 1;
  // Experience per source.
  int xpAmountGain_NormalLevel = 10;
  int xpAmountGain_HardLevel = 20;
  int xpAmountGain_SuperHardLevel = 30;
  int xpAmountGain_Quest = 20;
  int xpAmountGain_DailyChallenge = 15;
  int xpAmountGain_SpecialLevel = 15;
  int xpAmountGain_EpisodeRace = 15;
  int coinRewardForLevelingUp = 50;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("leagueSystemEnabled", leagueSystemEnabled);
    f("leagueSystemUnlockLevel", leagueSystemUnlockLevel);
    f("xpAmountGain_NormalLevel", xpAmountGain_NormalLevel);
    f("xpAmountGain_HardLevel", xpAmountGain_HardLevel);
    f("xpAmountGain_SuperHardLevel", xpAmountGain_SuperHardLevel);
    f("xpAmountGain_Quest", xpAmountGain_Quest);
    f("xpAmountGain_DailyChallenge", xpAmountGain_DailyChallenge);
    f("xpAmountGain_SpecialLevel", xpAmountGain_SpecialLevel);
    f("xpAmountGain_EpisodeRace", xpAmountGain_EpisodeRace);
    f("coinRewardForLevelingUp", coinRewardForLevelingUp);
  }
};

struct AvatarSystemConfig {
  bool isUseDebugConfig = false;
  bool avatarSystemEnabled = true;
  int avatarSystemUnlockLevel = 2;
  // Coins.
  int avatarPrice = 0;
  int framePrice = 250;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("avatarSystemEnabled", avatarSystemEnabled);
    f("avatarSystemUnlockLevel", avatarSystemUnlockLevel);
    f("avatarPrice", avatarPrice);
    f("framePrice", framePrice);
  }
  void Check(const RemoteCheck& c) {
    const AvatarSystemConfig d;
    c.Price("avatarPrice", avatarPrice, d.avatarPrice);
    c.Price("framePrice", framePrice, d.framePrice);
  }
};

struct GallerySettingsConfig {
  bool isUseDebugConfig = false;
  bool GalleryEnabled = false;
  // The chance, in percent against a roll of 0 to 99, that the finish-by-video offer shows.
  float ShowCompletePaintRVPercentage = 50;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("GalleryEnabled", GalleryEnabled);
    f("ShowCompletePaintRVPercentage", ShowCompletePaintRVPercentage);
  }
};

// The episode race against four bots.
struct EpisodeRaceConfig {
  bool isUseDebugConfig = false;
  bool EpisodeRace = true;
  int RaceStartingLevel = 12;
  int DistanceRun = 14;
  int RaceCooldown = 1;
  // Minutes per level of a bot.
  float MinBotClearanceTime = 5;
  float MaxBotClearanceTime = 30;
  bool EpisodeRaceStartFlag = true;
  // Coins by finishing place.
  int EpisodeRacePrize_1 = 150;
  int EpisodeRacePrize_2 = 100;
  int EpisodeRacePrize_3 = 50;
  int EpisodeRacePrize_4 = 0;
  int EpisodeRacePrize_5 = 0;
  bool EpisodeRaceTweakOptimization = true;
  int RaceSkipCooldownLevels = 3;
  int NextDayCooldownLevels = 1;
  bool EpisodeRaceSecondTweakOptimization = true;
  bool isStartRaceByRV = true;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("EpisodeRace", EpisodeRace);
    f("RaceStartingLevel", RaceStartingLevel);
    f("DistanceRun", DistanceRun);
    f("RaceCooldown", RaceCooldown);
    f("MinBotClearanceTime", MinBotClearanceTime);
    f("MaxBotClearanceTime", MaxBotClearanceTime);
    f("EpisodeRaceStartFlag", EpisodeRaceStartFlag);
    f("EpisodeRacePrize_1", EpisodeRacePrize_1);
    f("EpisodeRacePrize_2", EpisodeRacePrize_2);
    f("EpisodeRacePrize_3", EpisodeRacePrize_3);
    f("EpisodeRacePrize_4", EpisodeRacePrize_4);
    f("EpisodeRacePrize_5", EpisodeRacePrize_5);
    f("EpisodeRaceTweakOptimization", EpisodeRaceTweakOptimization);
    f("RaceSkipCooldownLevels", RaceSkipCooldownLevels);
    f("NextDayCooldownLevels", NextDayCooldownLevels);
    f("EpisodeRaceSecondTweakOptimization", EpisodeRaceSecondTweakOptimization);
    f("isStartRaceByRV", isStartRaceByRV);
  }
};

// One elimination race. ABManager holds a list of them; the race manager picks the active entry by its stored
// index.
struct BRRaceConfig {
  // Far beyond a day's race, and still a path the race scene lays out at once.
  static constexpr int kMostRaceLevels = 100;

  bool isUseDebugConfig = false;
  bool BRRaceEnabled = false;
  std::string eventTitle = "Vevid Adodorido";
  // One flag per week day, Sunday first.
  std::vector<int> weekDaysAvailability = {0, 1, 1, 1, 1, 1, 0};
  int unlockLevel = 24;
  // Hours.
  float raceTimeHours = 24;
  float raceTimeCoolDownHours = 0.5F;
  int grandPrizeCoins = 5000;
  // Race levels to win; the progress bar divides by it.
  int raceDistance = 25;
  std::vector<int> escapeLevels = {7, 14};
  std::vector<int> escapeBooster1Values = {1, 1};
  std::vector<int> escapeBooster2Values = {1, 1};
  std::vector<int> escapeBooster3Values = {0, 1};
  int totalPlayers = 100;
  int minPlayersToRemovePerLevel = 3;
  int maxPlayersToRemovePerLevel = 5;
  int minPlayersToEscapePerPoint = 4;
  int maxPlayersToEscapePerPoint = 8;
  int minPlayersToSharePrize = 10;
  int raceLevelToDisableRV = 7;
  int startingDDSkillLevel = 6;
  int DDmaxDeltaUnderAvgMovesToWin = 2;
  int DDmaxDeltaUnderAvgMovesToWinActivationLevel = 7;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("BRRaceEnabled", BRRaceEnabled);
    f("eventTitle", eventTitle);
    f("weekDaysAvailability", weekDaysAvailability);
    f("unlockLevel", unlockLevel);
    f("raceTimeHours", raceTimeHours);
    f("raceTimeCoolDownHours", raceTimeCoolDownHours);
    f("grandPrizeCoins", grandPrizeCoins);
    f("raceDistance", raceDistance);
    f("escapeLevels", escapeLevels);
    f("escapeBooster1Values", escapeBooster1Values);
    f("escapeBooster2Values", escapeBooster2Values);
    f("escapeBooster3Values", escapeBooster3Values);
    f("totalPlayers", totalPlayers);
    f("minPlayersToRemovePerLevel", minPlayersToRemovePerLevel);
    f("maxPlayersToRemovePerLevel", maxPlayersToRemovePerLevel);
    f("minPlayersToEscapePerPoint", minPlayersToEscapePerPoint);
    f("maxPlayersToEscapePerPoint", maxPlayersToEscapePerPoint);
    f("minPlayersToSharePrize", minPlayersToSharePrize);
    f("raceLevelToDisableRV", raceLevelToDisableRV);
    f("startingDDSkillLevel", startingDDSkillLevel);
    f("DDmaxDeltaUnderAvgMovesToWin", DDmaxDeltaUnderAvgMovesToWin);
    f("DDmaxDeltaUnderAvgMovesToWinActivationLevel", DDmaxDeltaUnderAvgMovesToWinActivationLevel);
  }
  void Check(const RemoteCheck& c) {
    const BRRaceConfig d;
    // The race scene makes an island and the overlay a dot for each race level.
    c.Count("raceDistance", raceDistance, d.raceDistance, kMostRaceLevels);
  }
};

// The pool duel's meta. The reward lists have four slots, the no-ads list and the prices five, as the live
// item has them; readers check the index.
struct PvPMetaConfig {
  bool isUseDebugConfig = false;
  bool PvPMetaEnabled = true;
  int PvPMetaStartLevel = 31;
  int maxAttemptsPerDay = 2;
  int maxAttemptsPerDayByRV = 2;
  int trophiesPerLoss = 4;
  int trophiesPerWin = 8;
  int ticketsPerWin = 10;
  std::vector<int> coinRewards = {0, 0, 0, 900};
  std::vector<int> booster1Rewards = {1, 0, 0, 1};
  std::vector<int> booster2Rewards = {0, 1, 0, 1};
  std::vector<int> booster3Rewards = {0, 0, 1, 1};
  std::vector<int> noAdsRewards = {0, 0, 0, 0, 1};
  // Ticket prices of the rewards.
  std::vector<int> prices = {20, 20, 20, 80, 3000};
  std::vector<int> AISLTrophyMilestones = {10, 20, 30, 40};
  std::vector<int> minimumAISLMilestones = {10, 15, 20, 25};
  int maxAISL = 40;
  int aiSLIncrementPerWin = 4;
  int aiSLDecrementPerLose = 2;
  bool isShowOnSagaMap = true;
  bool isShowAsLockedState = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("PvPMetaEnabled", PvPMetaEnabled);
    f("PvPMetaStartLevel", PvPMetaStartLevel);
    f("maxAttemptsPerDay", maxAttemptsPerDay);
    f("maxAttemptsPerDayByRV", maxAttemptsPerDayByRV);
    f("trophiesPerLoss", trophiesPerLoss);
    f("trophiesPerWin", trophiesPerWin);
    f("ticketsPerWin", ticketsPerWin);
    f("coinRewards", coinRewards);
    f("booster1Rewards", booster1Rewards);
    f("booster2Rewards", booster2Rewards);
    f("booster3Rewards", booster3Rewards);
    f("noAdsRewards", noAdsRewards);
    f("prices", prices);
    f("AISLTrophyMilestones", AISLTrophyMilestones);
    f("minimumAISLMilestones", minimumAISLMilestones);
    f("maxAISL", maxAISL);
    f("aiSLIncrementPerWin", aiSLIncrementPerWin);
    f("aiSLDecrementPerLose", aiSLDecrementPerLose);
    f("isShowOnSagaMap", isShowOnSagaMap);
    f("isShowAsLockedState", isShowAsLockedState);
  }
  void Check(const RemoteCheck& c) {
    const PvPMetaConfig d;
    c.Prices("prices", prices, d.prices);
  }
};

struct TowerMinigameConfig {
  bool isUseDebugConfig = false;
  bool isUseTowerMinigame = false;
  // The name of the tower level list. It is looked up among the lists the game ships, never made into a path.
  std::string levelsFolderName = "Normal Tower Levels";
  std::string miniGameBtnName = "Zodiz Erovavaz";
  bool isShowTowerMinigameAtStart = true;
  // The play button offers the tower on every level that is a multiple of this; 0 never matches.
  int frequency = 10;
  bool isSkipLevelByRV = false;
  int coinReward = 50;
  int booster1Reward = 0;
  int booster2Reward = 0;
  int booster3Reward = 0;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("isUseTowerMinigame", isUseTowerMinigame);
    f("levelsFolderName", levelsFolderName);
    f("miniGameBtnName", miniGameBtnName);
    f("isShowTowerMinigameAtStart", isShowTowerMinigameAtStart);
    f("frequency", frequency);
    f("isSkipLevelByRV", isSkipLevelByRV);
    f("coinReward", coinReward);
    f("booster1Reward", booster1Reward);
    f("booster2Reward", booster2Reward);
    f("booster3Reward", booster3Reward);
  }
};

// A record of the remote service that ABManager does not take and nothing reads. InactityScreenMrecDuration is
// the remote key's spelling.
struct MRECInactivityAdsConfig {
  bool isUseDebugConfig = false;
  bool IsEnabled = false;
  float InactityScreenMrecDuration = 30;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("IsEnabled", IsEnabled);
    f("InactityScreenMrecDuration", InactityScreenMrecDuration);
  }
  // "IsEnabled = True, ShowDelay = 30"
  std::string ToString() const;
};

}  // namespace popcomb
