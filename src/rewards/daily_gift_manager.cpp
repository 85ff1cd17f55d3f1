/*
 * Works out which day of the gift cycle the player is on, whether a gift is due, and pays it. The
 * saved state is in _gameData and the date rules are in Calendar, so the manager itself keeps no
 * progress. A payment runs from DayFinished through GiveRewardOfDay to DayGiftSOS::Reward, which
 * reads the remote settings at each call.
 */
#include "rewards/daily_gift_manager.h"

#include "engine/clock/clock.h"
#include "rewards/calendar_grant.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

Calendar::DayReward DayGiftSOS::Reward(int dayIndex, int currentLevel) {
  return Calendar::RewardOfDay(ABManager::DailyGiftConfig(), dayIndex, currentLevel);
}

int DayGiftSOS::GetCoinsAmount(int dayIndex) { return Reward(dayIndex, 0).coins; }

int DayGiftSOS::GetBoosterCount(int dayIndex, InGameBooster booster, int currentLevel) {
  return Calendar::BoosterOf(Reward(dayIndex, currentLevel), booster);
}

void DailyGiftManager::InjectFields(Ombrelix::Injector& in) {
  in(_gameData);
  in(_inventoryManager);
  in(_boostersManager);
}

void DailyGiftManager::OnWake() {
  // A second manager removes its own node and leaves before it touches Instance or the port, so
  // the first one stays in place.
  if (Instance && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<DailyGiftManager>(this);
  Ports::DailyGiftManager() = Ref<IDailyGiftManager>(this);
}

void DailyGiftManager::OnDestroy() {
  // A duplicate turned away in OnWake must not clear the registration of the manager that is in
  // use.
  if (Instance != this) return;
  Instance = nullptr;
  Ports::DailyGiftManager() = nullptr;
}

int DailyGiftManager::CurrentLevel() const { return _gameData ? _gameData->currentlevel : 1; }

bool DailyGiftManager::GetIsDailyGiftModeUnlocked() const {
  return CurrentLevel() >= ABManager::DailyGiftConfig().dailyGiftStartLevel;
}

bool DailyGiftManager::GetIsThereAnyGiftAvailable() const {
  return _gameData && Calendar::IsAvailable(Clock::Now(), _gameData->dateOfNextDailyGift);
}

bool DailyGiftManager::GetIsSkippedDayGift() const {
  return _gameData &&
         Calendar::IsSkippedDay(Clock::Now(), _gameData->dateOfNextDailyGift, _gameData->currentDailyGiftDay);
}

int DailyGiftManager::GetCurrentDayIndex() const {
  // The length of the cycle is the number of day assets the view has set; without game data the
  // answer is day 0.
  return _gameData ? Calendar::DayIndex(_gameData->currentDailyGiftDay, static_cast<int>(allDaysGifts.size())) : 0;
}

void DailyGiftManager::DayFinished(int factor) {
  if (!_gameData) return;
  // The reward is paid before the day moves on, since GetCurrentDayIndex reads the very counter
  // that the next line changes.
  GiveRewardOfDay(GetCurrentDayIndex(), factor);
  _gameData->IncrementCurrentDailyGift();
}

void DailyGiftManager::GiveRewardOfDay(int dayIndex, int factor) {
  // Both managers are needed before anything is granted, so a gift is never paid in part, coins
  // without boosters.
  if (!_inventoryManager || !_boostersManager) return;
  Calendar::Grant(*_inventoryManager, *_boostersManager, DayGiftSOS::Reward(dayIndex, CurrentLevel()).Times(factor),
                  PlacementType::DailyGift, factor != 1);
}

void DailyGiftManager::ReviveDailyGift() {
  if (_gameData) _gameData->ReviveDailyGift();
}

void DailyGiftManager::ResetDailyGiftToDay1() {
  if (_gameData) _gameData->ResetCurrentDailyGift();
}

void DailyGiftManager::SkipDailyGiftSeconds(int seconds) {
  if (_gameData) _gameData->SkipNextGiftTime(seconds);
}

}  // namespace popcomb
