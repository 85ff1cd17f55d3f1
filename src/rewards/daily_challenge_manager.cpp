/*
 * Runs the daily challenge on top of the saved game: GameData holds the current day and the date
 * of the next challenge, the Calendar functions work out the rules, and ABManager supplies the
 * settings. One instance registers itself in the ports on waking. A level is marked as loading
 * first, and on a win ChallengeFinished pays the day and moves the run on.
 */
#include "rewards/daily_challenge_manager.h"

#include "engine/clock/clock.h"
#include "ports/leagues.h"
#include "rewards/calendar_grant.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

Calendar::DayReward DayChallengeSOS::Reward(int dayIndex, int currentLevel) {
  return Calendar::RewardOfDay(ABManager::DailyChallengeConfig(), dayIndex, currentLevel);
}

// Asks with level 0, so the player's level plays no part in the coins shown; GetBoosterCount
// passes the real level on.
int DayChallengeSOS::GetCoinsAmount(int dayIndex) { return Reward(dayIndex, 0).coins; }

int DayChallengeSOS::GetBoosterCount(int dayIndex, InGameBooster booster, int currentLevel) {
  return Calendar::BoosterOf(Reward(dayIndex, currentLevel), booster);
}

void DailyChallengeManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_inventoryManager);
  in(_boostersManager);
}

// A second manager destroys itself and returns before it touches the ports, so they keep pointing
// to the first one.
void DailyChallengeManager::OnWake() {
  // The first one stays for the whole run.
  if (Instance && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<DailyChallengeManager>(this);
  node->MakePersistent();
  Ports::DailyChallengeManager() = Ref<IDailyChallengeManager>(this);
  Ports::DailyChallengeLevels() = Ref<IDailyChallengeLevels>(this);
}

void DailyChallengeManager::OnDestroy() {
  // A duplicate is destroyed too and must not clear the ports of the instance in use.
  if (Instance != this) return;
  Instance = nullptr;
  Ports::DailyChallengeManager() = nullptr;
  Ports::DailyChallengeLevels() = nullptr;
}

// Counts as level 1 until the save has been injected.
int DailyChallengeManager::CurrentLevel() const { return _gameData ? _gameData->currentlevel : 1; }

bool DailyChallengeManager::GetIsDailyChallengeModeUnlocked() const {
  return CurrentLevel() >= ABManager::DailyChallengeConfig().dailyChallengeStartLevel;
}

bool DailyChallengeManager::GetIsThereAnyChallengeAvailable() const {
  return _gameData && Calendar::IsAvailable(Clock::Now(), _gameData->dateOfNextDailyChallenge);
}

bool DailyChallengeManager::GetIsSkippedDayChallenge() const {
  return _gameData &&
         Calendar::IsSkippedDay(Clock::Now(), _gameData->dateOfNextDailyChallenge, _gameData->currentDailyChallengeDay);
}

// True once the counter has reached the setting and a challenge is open: with a setting of 3, a
// counter of 2 gives false and 3 gives true.
bool DailyChallengeManager::CheckIfShouldForceShowChallenge() const {
  return _gameData &&
         _gameData->currentDailyChallengePopupCoolDown >=
             ABManager::DailyChallengeConfig().dailyChallengeNotifyCoolDownLevels &&
         GetIsThereAnyChallengeAvailable();
}

int DailyChallengeManager::GetCurrentChallengeIndex() const {
  return _gameData ? Calendar::DayIndex(_gameData->currentDailyChallengeDay, static_cast<int>(allDaysChallenges.size()))
                   : 0;
}

std::shared_ptr<LevelInfo> DailyChallengeManager::GetCurrentDailyChallengeLevelInfo() const {
  // The index is 0 even for an empty list, so the list has to be checked before it is used.
  if (allDaysChallenges.empty()) return nullptr;
  return allDaysChallenges[static_cast<size_t>(GetCurrentChallengeIndex())].levelToLoad;
}

void DailyChallengeManager::SetIsLoadingDailyChallengeLevel(bool val) {
  // Remembers the day being played, because a win moves the current day on: after winning index 4
  // the current index moves on, while the loaded one stays 4. Passing false keeps it.
  if (val) currentloadedChallengeIndex = GetCurrentChallengeIndex();
  isLoadingDailyChallengeLevel = val;
}

void DailyChallengeManager::ChallengeFinished() {
  if (!_gameData) return;
  // Paid before the increment; the other way round, the next day's reward would be given.
  GiveRewardOfChallenge(GetCurrentChallengeIndex(), false);
  _gameData->IncrementCurrentDailyChallenge();
}

// Without a wallet or boosters it returns early, so no league points are added either.
void DailyChallengeManager::GiveRewardOfChallenge(int dayIndex, bool isFromRV) {
  const Ref<InventoryManager> wallet = Calendar::SceneWallet(_inventoryManager);
  if (!wallet || !_boostersManager) return;
  Calendar::Grant(*wallet, *_boostersManager, DayChallengeSOS::Reward(dayIndex, CurrentLevel()),
                  PlacementType::DailyChallenge, isFromRV);
  const LeagueSystemConfig& leagues = ABManager::LeagueSystemConfig();
  if (leagues.leagueSystemEnabled) {
    if (const Ref<ILeagues> league = Ports::Leagues()) league->AddExperiencePoints(leagues.xpAmountGain_DailyChallenge);
  }
}

void DailyChallengeManager::ReviveDailyChallenge() {
  if (_gameData) _gameData->ReviveDailyChallenge();
}

void DailyChallengeManager::ResetDailyChallengeToDay1() {
  if (_gameData) _gameData->ResetCurrentDailyChallenge();
}

void DailyChallengeManager::SkipDailyChallengeSeconds(int seconds) {
  if (_gameData) _gameData->SkipNextChallengeTime(seconds);
}

}  // namespace popcomb
