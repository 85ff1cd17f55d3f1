/*
 * Ties the player's record to the store, through keys, and to the debug inspectors, through a
 * refresh. Fields says which members are stored and under which key. OnLoaded and OnSaved both
 * lead to UpdateInspectors, which walks the list that InjectFields asks the injector to fill.
 * Before injection, or when no inspector is bound, that list is empty and a load or a save
 * refreshes nothing.
 */
#include "services/save/game_data.h"

#include "framework/injection/di_container.h"

namespace popcomb {

// A new member needs a line here as well as in the class; without one it starts from its default
// on each run, as playerCountry does.
void GameData::Fields(Ombrelix::FieldList& f) {
  f("currentlevel", currentlevel);
  f("currentlevelIndexInFolder", currentlevelIndexInFolder);
  f("randomListOfLevelIndices", randomListOfLevelIndices);
  f("currentLoadedLevelFolder", currentLoadedLevelFolder);
  f("maxLevelsInGame", maxLevelsInGame);
  f("currentTowerlevel", currentTowerlevel);
  f("currentTowerlevelIndexInFolder", currentTowerlevelIndexInFolder);
  f("randomListOfTowerLevelIndices", randomListOfTowerLevelIndices);
  f("currentLoadedTowerLevelFolder", currentLoadedTowerLevelFolder);
  f("maxTowerLevelsInGame", maxTowerLevelsInGame);
  f("isFinishedTowerMinigame", isFinishedTowerMinigame);
  f("isSkippedTowerMinigame", isSkippedTowerMinigame);
  f("coins", coins);
  f("stars", stars);
  f("booster1Count", booster1Count);
  f("booster2Count", booster2Count);
  f("booster3Count", booster3Count);
  f("booster4Count", booster4Count);
  f("booster5Count", booster5Count);
  f("numberOfLosesInCurrentLevel", numberOfLosesInCurrentLevel);
  f("totalCollectedBubbles", totalCollectedBubbles);
  f("lastCollectedBubbles", lastCollectedBubbles);
  f("maxLives", maxLives);
  f("currentLives", currentLives);
  f("dateWhenNeededAlife", dateWhenNeededAlife);
  f("usedFreeRevivesCount", usedFreeRevivesCount);
  f("dateToTurnOffInfiniteLives", dateToTurnOffInfiniteLives);
  f("pastRank", pastRank);
  f("leaderboardScore", leaderboardScore);
  f("isNoAdsPurchased", isNoAdsPurchased);
  f("dateToTurnOffTemporaryNoAdReward", dateToTurnOffTemporaryNoAdReward);
  f("PiggyBankCoins", PiggyBankCoins);
  f("BroughtPiggyBanks", BroughtPiggyBanks);
  f("galleryBubblesRemainingList", galleryBubblesRemainingList);
  f("currentImageToFillIndex", currentImageToFillIndex);
  f("currentWinStreak", currentWinStreak);
  f("currentLoseStreak", currentLoseStreak);
  f("currentDailyChallengeDay", currentDailyChallengeDay);
  f("dateOfNextDailyChallenge", dateOfNextDailyChallenge);
  f("currentDailyChallengePopupCoolDown", currentDailyChallengePopupCoolDown);
  f("currentRemainingSpins", currentRemainingSpins);
  f("lastSpinDate", lastSpinDate);
  f("spinfeatureStartDate", spinfeatureStartDate);
  f("currentWinStreakRewardAB", currentWinStreakRewardAB);
  f("winStreakRewardStartDate", winStreakRewardStartDate);
  f("winStreakRewardEndDate", winStreakRewardEndDate);
  f("past3LevelsAttempts", past3LevelsAttempts);
  f("isShowedPastWin1stAttemptPopup", isShowedPastWin1stAttemptPopup);
  f("lastGameOpenDate", lastGameOpenDate);
  f("isThereAnyRestingBonus", isThereAnyRestingBonus);
  f("currentDailyGiftDay", currentDailyGiftDay);
  f("dateOfNextDailyGift", dateOfNextDailyGift);
  f("currentDailySpecialLevelDay", currentDailySpecialLevelDay);
  f("dateOfNextSpecialLevel", dateOfNextSpecialLevel);
  f("currentDailySpecialSecretLevelDay", currentDailySpecialSecretLevelDay);
  f("dateOfNextSpecialSecretLevel", dateOfNextSpecialSecretLevel);
  f("currentSpecialLevelPopupCoolDown", currentSpecialLevelPopupCoolDown);
  f("NameIntroductionPanelShown", NameIntroductionPanelShown);
  // From here on each value is a record kept under one key and described by its own Fields, so a
  // new member of BRRaceData, for example, is added there and not here.
  f("playerData", playerData);
  f("_PvPMetaData", _PvPMetaData);
  f("_EnergyData", _EnergyData);
  f("_BRRaceData", _BRRaceData);
  f("_DioramaData", _DioramaData);
}

void GameData::OnLoaded() { UpdateInspectors(); }

// A change left unsaved, as by ModifyDioramaCurrencyAvailableCount without isSave, reaches the
// inspectors with a later save.
void GameData::OnSaved() { UpdateInspectors(); }

void GameData::UpdateInspectors() {
  for (const Ref<IDataInspector> inspector : _dataInspetcor) {
    // An empty entry is skipped, so the inspectors after it are still refreshed.
    if (inspector) inspector->UpdateData();
  }
}

void GameData::InjectFields(Ombrelix::Injector& in) {
  in(_dataInspetcor);
  // This override replaces the base's version, so without this call whatever the base asks of the
  // injector would not be filled.
  BaseData::InjectFields(in);
}

}  // namespace popcomb
