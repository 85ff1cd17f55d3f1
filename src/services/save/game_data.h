// The player's one saved record: level progress, currencies and boosters, lives, streaks, the day counters and
// dates of the daily features, and the records of single features. Every change saves the whole record; the
// store writes it once at the end of the frame.
//
//   gameData->AddCoins(50);
//   gameData->AdvanceLevel(false);
//   if (gameData->GetTemporaryNoAdsActive()) return;
//
// Features own what their fields mean; this record fixes the layout, the defaults and the shared operations.
// The stored keys are the field names, odd spellings included, so they must not change.
#pragma once

#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "framework/data/base_data.h"
#include "ports/data_inspector.h"
#include "services/save/br_race_data.h"
#include "services/save/diorama_data.h"
#include "services/save/energy_data.h"
#include "services/save/player_data.h"
#include "services/save/pvp_meta_data.h"
#include "services/tracking/economy_tags.h"

namespace popcomb {

class GameData : public Ombrelix::BaseData {
 public:
  // Saga level position.
  int currentlevel = 1;
  int currentlevelIndexInFolder = -1;
  // Played in this order once the saga list has run out.
  std::vector<int> randomListOfLevelIndices;
  std::string currentLoadedLevelFolder = "LV5";
  int maxLevelsInGame = 175;
  // The tower minigame's twin of the saga position.
  int currentTowerlevel = 1;
  int currentTowerlevelIndexInFolder = -1;
  std::vector<int> randomListOfTowerLevelIndices;
  std::string currentLoadedTowerLevelFolder = "Normal Tower Levels";
  int maxTowerLevelsInGame = 20;
  bool isFinishedTowerMinigame = false;
  bool isSkippedTowerMinigame = false;

  // Currencies have no lower bound: a spend is checked by whoever offers it.
  int coins = 0;
  int stars = 0;
  int booster1Count = 0;
  int booster2Count = 0;
  int booster3Count = 0;
  int booster4Count = 0;
  int booster5Count = 0;
  int numberOfLosesInCurrentLevel = 0;
  int totalCollectedBubbles = 0;
  int lastCollectedBubbles = 0;

  // Stored but not read: the cap of lives is a remote setting. A new save starts with full default lives.
  int maxLives = 5;
  int currentLives = 5;
  DateTime dateWhenNeededAlife = Clock::Today().AddDays(1);
  int usedFreeRevivesCount = 0;
  DateTime dateToTurnOffInfiniteLives;
  int pastRank = 17023;
  int leaderboardScore = 0;
  bool isNoAdsPurchased = false;
  DateTime dateToTurnOffTemporaryNoAdReward;
  int PiggyBankCoins = 0;
  int BroughtPiggyBanks = 0;

  // Bubbles still needed for each gallery picture.
  std::vector<int> galleryBubblesRemainingList;
  int currentImageToFillIndex = 0;
  int currentWinStreak = 0;
  int currentLoseStreak = 0;

  // Daily features.
  int currentDailyChallengeDay = 1;
  DateTime dateOfNextDailyChallenge;
  int currentDailyChallengePopupCoolDown = 0;
  int currentRemainingSpins = 4;
  DateTime lastSpinDate;
  DateTime spinfeatureStartDate;
  int currentWinStreakRewardAB = 0;
  DateTime winStreakRewardStartDate;
  DateTime winStreakRewardEndDate;
  // Attempts of the last three won levels, oldest first.
  std::vector<int> past3LevelsAttempts;
  bool isShowedPastWin1stAttemptPopup = false;
  DateTime lastGameOpenDate;
  bool isThereAnyRestingBonus = false;
  int currentDailyGiftDay = 1;
  DateTime dateOfNextDailyGift;
  int currentDailySpecialLevelDay = 1;
  DateTime dateOfNextSpecialLevel;
  int currentDailySpecialSecretLevelDay = 1;
  DateTime dateOfNextSpecialSecretLevel = Clock::Today();
  int currentSpecialLevelPopupCoolDown = 0;
  // Stored but not read: the avatar keeps its own flag in the player record.
  bool NameIntroductionPanelShown = false;

  PlayerData playerData;
  PvPMetaData _PvPMetaData;
  EnergyData _EnergyData;
  BRRaceData _BRRaceData;
  DioramaData _DioramaData;

  void Fields(Ombrelix::FieldList& f) override;

  // Level position. `isTowerMinigame` picks the tower's twin of each field.
  void SetLevelsFolderName(const std::string& val, bool isTowerMinigame);
  void SetMaxLevelsINGame(int val, bool isTowerMinigame);
  void SetCurrentlevelIndexInFolder(int val, bool isTowerMinigame);
  const std::vector<int>& GetRandomListOfLevelIndices(bool isTowerMinigame);
  int GetMaxLevelsInGameType(bool isTowerMinigame);
  int GetCurrentlevelIndexInFolder(bool isTowerMinigame);
  void AdvanceLevel(bool isTowerMinigame);
  void AdvanceLevelCustom(int amount, bool isTowerMinigame);
  void CreateListOfRandomLevelIndices(int originalLevelsCount, bool isTowerMinigame);
  void ClearRandomListOfLevelIndices(bool isTowerMinigame);
  void SetIsFinishedTowerMinigame(bool val);
  void SetIsSkippedTowerMinigame(bool val);

  // Currencies and boosters.
  void AddCoins(int amount);
  // Adds, saves, then reports the coins with the balance after; a spend also sounds. `totalPrice` is taken as
  // every caller passes it, and not reported.
  void AddCoinsWithTracking(int amount, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                            PlacementType placementType, const std::string& placementId,
                            const std::string& subPlacement, float totalPrice);
  void AddStars(int amount);
  void AddCollectedBubbles(int amount);
  void SetLastCollectedBubbles(int amount);
  // Types 1 to 5, never below 0; another type changes nothing but still saves.
  void AddBoosters(int type, int amount);
  // As AddBoosters, then reports the slot's count after; another type has nothing to report.
  void AddBoostersWithTracking(int type, int amount, float unitCost, CurrencyUsed currencyUsed,
                               const std::string& iapLocalCurrency, PlacementType placementType,
                               const std::string& placementId, const std::string& subPlacement);

  // Lives and ads. The cap of lives is the remote lives record's, not the stored `maxLives`.
  static int GetMaxLives();
  int GetCurrentLives() const { return currentLives; }
  // Between 0 and the cap.
  void AddLives(int val);
  void IncrementUsedFreeRevives();
  DateTime GetDateWhenNeededAlife() const { return dateWhenNeededAlife; }
  void SetDateWhenNeededAlife(DateTime val);
  // -1 brings the next life to a few seconds from now.
  void SkipDateWhenNeededAlife(int secondsToSkip);
  // An open window grows by the hours; a closed one opens now.
  void SetTemporaryInfiniteLives(int hoursToAddForInfiniteLives);
  bool GetTemporaryInfiniteLivesActive() const;
  DateTime GetDateToTurnOffInfiniteLives() const { return dateToTurnOffInfiniteLives; }
  void SkipInfiniteLivesTime(int secondsToSkip);
  // The window always restarts now: a second reward does not add to the first.
  void SetTemporaryNoAds(int minutesToAddForNoAds);
  bool GetTemporaryNoAdsActive() const;
  void SetIsPurchasedNoAds(bool val);
  // Kept in memory only; the country flags fill it from the device each run.
  void SetPlayerCountry(const std::string& NewCountry) { playerCountry = NewCountry; }
  const std::string& GetPlayerCountry() const { return playerCountry; }

  // Weekly leaderboard.
  int GetLeaderBoardPastRank() const { return pastRank; }
  int GetLeaderBoardScore() const { return leaderboardScore; }
  void SaveLeaderBoardRank(int rank);
  void SaveLeaderBoardScore(int score);

  // Piggy bank.
  void SetPiggyBankCoins(int amount);
  void SetPiggyBankBrought(int amount);

  // Gallery.
  void AddGalleryImages(const std::vector<int>& imageBubbleThresholds);
  // An index that names no picture changes nothing and saves nothing.
  void DeductGalleryImageRemainingBubbles(int imageIndex, int bubblesToDeduct);
  // Stays on the last picture (and saves nothing) once there is no next one.
  void IncrementCurrentImageToFill();

  // Streaks. The dynamic difficulty's streak never goes below 0 nor past the top skill level's.
  void ModifyWinStreak(int val);
  void ForceSetWinStreak(int val);
  void ModifyLoseStreak(int value, bool isReset);
  // The win-streak reward: its counter, capped remotely, and the window that its first win opens.
  void ResetWinStreakRewardAB();
  void IncrementWinStreakRewardAB();
  void SetWinStreakStartDate(DateTime val);

  // Daily features. "Today" is the device's date at midnight; "now" its time.
  void IncrementCurrentDailyChallenge();
  void ResetCurrentDailyChallenge();
  void SkipNextChallengeTime(int secondsToSkip);
  void ReviveDailyChallenge();
  void IncrementCurrentDailyChallengePopupCooldown();
  void ResetCurrentDailyChallengePopupCooldown();
  void IncrementCurrentDailyGift();
  void ResetCurrentDailyGift();
  void SkipNextGiftTime(int secondsToSkip);
  void ReviveDailyGift();
  void IncrementCurrentSpecialLevelDay();
  void IncrementCurrentSpecialSecretLevelDay();
  // Moves both the special and the secret level's dates. Like every skip, it stops at the earliest date: a new
  // save's dates are already there.
  void SkipNextSpecialLevelTime(int secondsToSkip);
  void IncrementCurrentSpecialLevelPopupCooldown();
  void ResetCurrenttSpecialLevelPopupCooldown();
  void SetRemainingSpins(int val);
  void SetLastSpinDate(DateTime val);
  void SetSpinFeatureStartDate(DateTime val);
  void SetLastGameOpenDate(DateTime val);
  void SetIsThereAnyRestingBonus(bool val);

  // Attempts of the last three won levels.
  void AddLevelAttempt(int attemptsDone);
  // 0 is the newest; a delta that names no entry gives the newest too. A list that is not three long is made so
  // first, and saved.
  int GetPastLevelAttempt(int deltaPastLevels);
  bool GetIsShowedPastWin1stAttemptPopup() const { return isShowedPastWin1stAttemptPopup; }
  void SetIsShowedPastWin1stAttemptPopup(bool val);

  // The records of single features, replaced whole.
  void SavePlayerData(const PlayerData& newPlayerData);
  void SavePvPData(const PvPMetaData& val);
  void SaveEnergyData(const EnergyData& val);
  void SaveBRRaceData(const BRRaceData& val);
  void SaveDioramaData(const DioramaData& val);
  // Never below 0. With isSave the diorama, when there is one, rebuilds and the record saves; without it the
  // change waits for the next save.
  void ModifyDioramaCurrencyAvailableCount(int64_t val, bool isSave);

  void OnLoaded() override;
  void OnSaved() override;

  void InjectFields(Ombrelix::Injector& in) override;

 private:
  // The saga fields or their tower twins.
  struct LevelTrack {
    int& level;
    int& indexInFolder;
    std::vector<int>& shuffled;
    std::string& folder;
    int& maxLevels;
  };
  LevelTrack Track(bool isTowerMinigame);
  int* BoosterCount(int type);
  void UpdateInspectors();

  // Whichever data inspector the debug tools bind; none in a build without them.
  std::vector<Ref<IDataInspector>> _dataInspetcor;
  std::string playerCountry;
};

}  // namespace popcomb
