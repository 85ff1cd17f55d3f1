// Streaks, the daily features' days and dates, and the attempts of the last won levels.
#include <algorithm>

#include "services/remote/ab_manager.h"
#include "services/save/game_data.h"
#include "services/save/save_rules.h"

namespace popcomb {

void GameData::ModifyWinStreak(int val) {
  // With 3 wins per skill level and a top level of 5, a streak of 14 plus 3 wins makes 17, which
  // is cut back to 15.
  const DynamicDifficultyConfig& difficulty = ABManager::DynamicDifficultyConfig();
  currentWinStreak = SaveRules::CappedWinStreak(currentWinStreak, val, difficulty.winStreakToIncrementSkillLevel,
                                                difficulty.maxSkillLevel);
  Save();
}

// Stores the value as given, outside the cap above; the next ModifyWinStreak brings the streak
// back into its range.
void GameData::ForceSetWinStreak(int val) {
  currentWinStreak = val;
  Save();
}

void GameData::ModifyLoseStreak(int value, bool isReset) {
  // On a reset `value` is ignored.
  currentLoseStreak = isReset ? 0 : currentLoseStreak + value;
  Save();
}

void GameData::ResetWinStreakRewardAB() {
  currentWinStreakRewardAB = 0;
  Save();
}

void GameData::IncrementWinStreakRewardAB() {
  // Read before the increment, because afterwards the first win would already count as 1. The
  // first win opens the timed window, and later wins leave its dates alone until the count is back
  // at 0.
  const bool isFirstWin = currentWinStreakRewardAB == 0;
  ++currentWinStreakRewardAB;
  if (isFirstWin) SetWinStreakStartDate(Clock::Now());
  currentWinStreakRewardAB = std::min(currentWinStreakRewardAB, ABManager::WinStreakConfig().maxWinStreak);
  Save();
}

void GameData::SetWinStreakStartDate(DateTime val) {
  winStreakRewardStartDate = val;
  // The end is worked out once from the duration in force now, so a later change of the remote
  // value does not move a window already stored.
  winStreakRewardEndDate = val.AddMinutes(ABManager::WinStreakConfig().winStreakMinutesDuration);
  Save();
}

void GameData::IncrementCurrentDailyChallenge() {
  ++currentDailyChallengeDay;
  // Counted from the start of today and not from the present moment: a challenge done at 23:50 is
  // followed by the next one ten minutes later.
  dateOfNextDailyChallenge = Clock::Today().AddDays(1);
  Save();
}

void GameData::ResetCurrentDailyChallenge() {
  currentDailyChallengeDay = 1;
  // Today's date has already arrived, so day 1 is due at once.
  dateOfNextDailyChallenge = Clock::Today();
  Save();
}

void GameData::SkipNextChallengeTime(int secondsToSkip) {
  // A plain shift, without the special -1 of SaveRules::SkipTime: here -1 moves the date one
  // second later. The cast comes before the minus, so even the smallest int can be negated.
  dateOfNextDailyChallenge = dateOfNextDailyChallenge.AddSeconds(-static_cast<double>(secondsToSkip));
  Save();
}

void GameData::ReviveDailyChallenge() {
  // Makes the challenge due now and keeps the day reached, where ResetCurrentDailyChallenge goes
  // back to day 1.
  dateOfNextDailyChallenge = Clock::Now();
  Save();
}

void GameData::IncrementCurrentDailyChallengePopupCooldown() {
  ++currentDailyChallengePopupCoolDown;
  Save();
}

void GameData::ResetCurrentDailyChallengePopupCooldown() {
  // Nothing to change, so the write to the store is spared.
  if (currentDailyChallengePopupCoolDown == 0) return;
  currentDailyChallengePopupCoolDown = 0;
  Save();
}

void GameData::IncrementCurrentDailyGift() {
  ++currentDailyGiftDay;
  dateOfNextDailyGift = Clock::Today().AddDays(1);
  Save();
}

void GameData::ResetCurrentDailyGift() {
  currentDailyGiftDay = 1;
  dateOfNextDailyGift = Clock::Today();
  Save();
}

void GameData::SkipNextGiftTime(int secondsToSkip) {
  dateOfNextDailyGift = dateOfNextDailyGift.AddSeconds(-static_cast<double>(secondsToSkip));
  Save();
}

void GameData::ReviveDailyGift() {
  dateOfNextDailyGift = Clock::Now();
  Save();
}

void GameData::IncrementCurrentSpecialLevelDay() {
  ++currentDailySpecialLevelDay;
  dateOfNextSpecialLevel = Clock::Today().AddDays(1);
  Save();
}

void GameData::IncrementCurrentSpecialSecretLevelDay() {
  ++currentDailySpecialSecretLevelDay;
  dateOfNextSpecialSecretLevel = Clock::Today().AddDays(1);
  Save();
}

void GameData::SkipNextSpecialLevelTime(int secondsToSkip) {
  // Both special level dates move by the same amount, which keeps the distance between them.
  const double seconds = -static_cast<double>(secondsToSkip);
  dateOfNextSpecialLevel = dateOfNextSpecialLevel.AddSeconds(seconds);
  dateOfNextSpecialSecretLevel = dateOfNextSpecialSecretLevel.AddSeconds(seconds);
  Save();
}

void GameData::IncrementCurrentSpecialLevelPopupCooldown() {
  ++currentSpecialLevelPopupCoolDown;
  Save();
}

void GameData::ResetCurrenttSpecialLevelPopupCooldown() {
  if (currentSpecialLevelPopupCoolDown == 0) return;
  currentSpecialLevelPopupCoolDown = 0;
  Save();
}

void GameData::SetRemainingSpins(int val) {
  currentRemainingSpins = std::max(0, val);
  Save();
}

void GameData::SetLastSpinDate(DateTime val) {
  lastSpinDate = val;
  Save();
}

void GameData::SetSpinFeatureStartDate(DateTime val) {
  spinfeatureStartDate = val;
  Save();
}

void GameData::SetLastGameOpenDate(DateTime val) {
  lastGameOpenDate = val;
  Save();
}

void GameData::SetIsThereAnyRestingBonus(bool val) {
  isThereAnyRestingBonus = val;
  Save();
}

void GameData::AddLevelAttempt(int attemptsDone) {
  // With {2, 1, 3} stored, a level won in 4 attempts leaves {1, 3, 4}.
  SaveRules::AddAttempt(past3LevelsAttempts, attemptsDone);
  Save();
}

int GameData::GetPastLevelAttempt(int deltaPastLevels) {
  // This getter may write: PastAttempt needs a list that is not empty, so the list is first
  // brought to three entries and saved if that changed it. An empty list becomes {2, 2, 2}, and
  // the answer is then 2 for any delta.
  if (SaveRules::KeepThreeAttempts(past3LevelsAttempts)) Save();
  return SaveRules::PastAttempt(past3LevelsAttempts, deltaPastLevels);
}

void GameData::SetIsShowedPastWin1stAttemptPopup(bool val) {
  isShowedPastWin1stAttemptPopup = val;
  Save();
}

}  // namespace popcomb
