// The daily gift: a free reward once a calendar day, from a cycle of day assets with tiers and remote reward
// arrays. Opening the day's gift pays it, once or, after a video, twice; a whole day missed breaks the run as the
// daily challenge's does. The manager lives with the home scene.
#pragma once

#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/core/color.h"
#include "framework/injection/di_container.h"
#include "ports/daily_features.h"
#include "rewards/calendar_rules.h"
#include "services/save/game_data.h"

namespace popcomb {

enum class DayGiftLevel { NORMAL = 0, GOLD = 1, RARE = 2, EPIC = 3 };

struct DayGiftSOS {
  DayGiftLevel dayLevel = DayGiftLevel::NORMAL;

  static int GetCoinsAmount(int dayIndex);
  static int GetBoosterCount(int dayIndex, InGameBooster booster, int currentLevel);
  static Calendar::DayReward Reward(int dayIndex, int currentLevel);
};

class DailyGiftManager final : public Component, public Ombrelix::Injectable, public IDailyGiftManager {
 public:
  static inline Ref<DailyGiftManager> Instance;

  // Set by the view.
  std::vector<DayGiftSOS> allDaysGifts;
  Color goldOutlineColor;
  Color rareOutlineColor;
  Color epicOutlineColor;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  bool GetIsDailyGiftModeUnlocked() const override;
  bool GetIsThereAnyGiftAvailable() const;
  bool GetIsSkippedDayGift() const;
  int GetCurrentDayIndex() const;
  // Pays today's gift times the factor (from a video when it is not 1), then moves the run to the next day.
  void DayFinished(int factor);
  void GiveRewardOfDay(int dayIndex, int factor);
  void ReviveDailyGift();
  void ResetDailyGiftToDay1();
  void SkipDailyGiftSeconds(int seconds);
  bool CheckIfShouldForceShowDailyGift() const { return true; }

 private:
  int CurrentLevel() const;

  Ref<GameData> _gameData;
  Ref<InventoryManager> _inventoryManager;
  Ref<BoostersManager> _boostersManager;
};

}  // namespace popcomb
