/*
 * Runs the two special-level tracks, the day's level and the secret level beside it: what is open,
 * which level loads and what a finished one pays. The saved day numbers and dates in GameData
 * drive both, and Calendar turns them into list indexes and availability. Before a level starts
 * the popup sets the loading flags; they then decide which track supplies the level, gets paid and
 * moves on a day. The level lists have to be filled before a level can be served.
 */
#include "rewards/special_level_manager.h"

#include "engine/clock/clock.h"
#include "ports/leagues.h"
#include "rewards/calendar_grant.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

Calendar::DayReward SpecialLevelSOS::Reward(int dayIndex, int currentLevel) {
  return Calendar::RewardOfDay(ABManager::SpecialLevelsEventConfig(), dayIndex, currentLevel);
}

// The level passed is fixed at 0, so the amount doesn't vary with the player's progress; the
// booster count beside it does take the real level.
int SpecialLevelSOS::GetCoinsAmount(int dayIndex) { return Reward(dayIndex, 0).coins; }

int SpecialLevelSOS::GetBoosterCount(int dayIndex, InGameBooster booster, int currentLevel) {
  return Calendar::BoosterOf(Reward(dayIndex, currentLevel), booster);
}

// Returns a translation key, not display text: the caller passes it through Localized. A value
// outside the three kinds gives an empty string.
std::string SpecialLevelSOS::Title(SpecialLevelType type) {
  switch (type) {
    case SpecialLevelType::MUTATION: return TranslationKey("Mutating Bubbles");
    case SpecialLevelType::ROTATION: return TranslationKey("Rotation Gem");
    case SpecialLevelType::FLOATING: return TranslationKey("Floating Gem");
  }
  return {};
}

void SpecialLevelManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_inventoryManager);
  in(_boostersManager);
}

void SpecialLevelManager::OnWake() {
  if (Instance && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<SpecialLevelManager>(this);
  node->MakePersistent();
  Ports::SpecialLevelManager() = Ref<ISpecialLevelManager>(this);
  Ports::SpecialLevels() = Ref<ISpecialLevels>(this);
}

void SpecialLevelManager::OnDestroy() {
  // A duplicate that OnWake destroyed also comes through here. It must not clear the ports, which
  // still point at the first manager.
  if (Instance != this) return;
  Instance = nullptr;
  Ports::SpecialLevelManager() = nullptr;
  Ports::SpecialLevels() = nullptr;
}

int SpecialLevelManager::CurrentLevel() const { return _gameData ? _gameData->currentlevel : 1; }

bool SpecialLevelManager::GetIsDailySpecialLevelModeUnlocked() const {
  return CurrentLevel() >= ABManager::SpecialLevelsEventConfig().specialLevelsEventStartLevel;
}

bool SpecialLevelManager::GetIsThereAnySpecialLevelAvailable() const {
  return _gameData && Calendar::IsAvailable(Clock::Now(), _gameData->dateOfNextSpecialLevel);
}

bool SpecialLevelManager::GetIsThereAnySpecialSecretLevelAvailable() const {
  return _gameData && Calendar::IsAvailable(Clock::Now(), _gameData->dateOfNextSpecialSecretLevel);
}

// The cool-down counter is set back whenever the popup is filled, so the popup isn't forced again
// until the configured number is reached. A level must also be open today.
bool SpecialLevelManager::CheckIfShouldForceShowSpecialLevels() const {
  return _gameData &&
         _gameData->currentSpecialLevelPopupCoolDown >=
             ABManager::SpecialLevelsEventConfig().specialLevelsNotifyCoolDownLevels &&
         GetIsThereAnySpecialLevelAvailable();
}

// Gives 0 without a save, and 0 is no proof that the list has an entry: check for an empty list
// before indexing with it.
int SpecialLevelManager::GetCurrentSpecialLevelIndex() const {
  return _gameData
             ? Calendar::DayIndex(_gameData->currentDailySpecialLevelDay, static_cast<int>(allDaysSpecialLevels.size()))
             : 0;
}

int SpecialLevelManager::GetCurrentSpecialSecretLevelIndex() const {
  return _gameData ? Calendar::DayIndex(_gameData->currentDailySpecialSecretLevelDay,
                                        static_cast<int>(allDaysSpecialSecretLevels.size()))
                   : 0;
}

std::shared_ptr<LevelInfo> SpecialLevelManager::GetCurrentSpecialLevelLevelInfo() const {
  // The secret flag alone picks the track here, and each list is checked for emptiness before its
  // index is used.
  if (isLoadingSpecialSecretLevel) {
    if (allDaysSpecialSecretLevels.empty()) return nullptr;
    return allDaysSpecialSecretLevels[static_cast<size_t>(GetCurrentSpecialSecretLevelIndex())].secretLevelToLoad;
  }
  if (allDaysSpecialLevels.empty()) return nullptr;
  return allDaysSpecialLevels[static_cast<size_t>(GetCurrentSpecialLevelIndex())].levelToLoad;
}

void SpecialLevelManager::SetIsLoadingDailySpecialLevel(bool val) {
  if (val) {
    // The indexes are copied at the start because finishing the level advances the saved day. With
    // day index 2 played, the copy still says 2 while the current index has moved on.
    currentloadedSpecialLevelIndex = GetCurrentSpecialLevelIndex();
    currentloadedSpecialSecretLevelIndex = GetCurrentSpecialSecretLevelIndex();
  } else {
    // Ending a special level ends the secret one too. Starting doesn't touch the secret flag, so a
    // secret start has to raise it separately.
    isLoadingSpecialSecretLevel = false;
  }
  isLoadingSpecialLevel = val;
}

void SpecialLevelManager::SpecialLevelFinished() {
  if (!_gameData) return;
  if (isLoadingSpecialSecretLevel) {
    // Pay first, then advance: the index is worked out from the saved day, so the other order
    // would pay the next day's reward.
    GiveRewardOfChallenge(GetCurrentSpecialSecretLevelIndex(), false);
    _gameData->IncrementCurrentSpecialSecretLevelDay();
    return;
  }
  GiveRewardOfChallenge(GetCurrentSpecialLevelIndex(), false);
  _gameData->IncrementCurrentSpecialLevelDay();
}

void SpecialLevelManager::GiveRewardOfChallenge(int dayIndex, bool isFromRV) {
  const Ref<InventoryManager> wallet = Calendar::SceneWallet(_inventoryManager);
  // With the wallet or the boosters manager absent nothing is paid, not even the league experience
  // below.
  if (!wallet || !_boostersManager) return;
  Calendar::Grant(*wallet, *_boostersManager, SpecialLevelSOS::Reward(dayIndex, CurrentLevel()),
                  PlacementType::SpecialLevel, isFromRV);
  const LeagueSystemConfig& leagues = ABManager::LeagueSystemConfig();
  if (leagues.leagueSystemEnabled) {
    if (const Ref<ILeagues> league = Ports::Leagues()) league->AddExperiencePoints(leagues.xpAmountGain_SpecialLevel);
  }
}

void SpecialLevelManager::SkipDailySpecialLevelSeconds(int seconds) {
  if (_gameData) _gameData->SkipNextSpecialLevelTime(seconds);
}

}  // namespace popcomb
