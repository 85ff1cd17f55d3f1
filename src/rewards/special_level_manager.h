// The special levels: one level of an unusual kind a calendar day (mutating bubbles, a rotating gem, a floating
// gem), and beside it a secret level opened by a video. Two tracks of the daily calendar, each with its own day
// and next date; neither breaks on a missed day, which is simply played later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "framework/injection/di_container.h"
#include "levels/level_info.h"
#include "ports/daily_features.h"
#include "ports/daily_levels.h"
#include "rewards/calendar_rules.h"
#include "services/save/game_data.h"

namespace popcomb {

struct SpecialLevelSOS {
  enum class SpecialLevelType { MUTATION = 0, ROTATION = 1, FLOATING = 2 };

  SpecialLevelType levelType = SpecialLevelType::MUTATION;
  std::shared_ptr<LevelInfo> levelToLoad;

  static int GetCoinsAmount(int dayIndex);
  static int GetBoosterCount(int dayIndex, InGameBooster booster, int currentLevel);
  static Calendar::DayReward Reward(int dayIndex, int currentLevel);
  // "Mutating Bubbles", "Rotation Gem" or "Floating Gem".
  static std::string Title(SpecialLevelType type);
};

struct SpecialSecretLevelSOS {
  std::shared_ptr<LevelInfo> secretLevelToLoad;
};

class SpecialLevelManager final : public Component,
                                  public Ombrelix::Injectable,
                                  public ISpecialLevelManager,
                                  public ISpecialLevels {
 public:
  static inline Ref<SpecialLevelManager> Instance;

  // Set by the view.
  std::vector<SpecialLevelSOS> allDaysSpecialLevels;
  std::vector<SpecialSecretLevelSOS> allDaysSpecialSecretLevels;

  bool isLoadingSpecialLevel = false;
  // Only meaningful together with the special flag.
  bool isLoadingSpecialSecretLevel = false;
  int currentloadedSpecialLevelIndex = 0;
  int currentloadedSpecialSecretLevelIndex = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  bool GetIsDailySpecialLevelModeUnlocked() const override;
  bool GetIsThereAnySpecialLevelAvailable() const;
  bool GetIsThereAnySpecialSecretLevelAvailable() const;
  bool CheckIfShouldForceShowSpecialLevels() const;
  int GetCurrentSpecialLevelIndex() const;
  int GetCurrentSpecialSecretLevelIndex() const;
  std::shared_ptr<LevelInfo> GetCurrentSpecialLevelLevelInfo() const override;
  void SetIsLoadingDailySpecialLevel(bool val);
  void SetIsLoadingSecretLevel(bool val) { isLoadingSpecialSecretLevel = val; }
  bool GetIsLoadingSpecialLevel() const override { return isLoadingSpecialLevel; }
  bool GetIsLoadingSpecialSecretLevel() const override { return isLoadingSpecialSecretLevel; }
  int GetCurrentLoadedSpecialLevelIndex() const override { return currentloadedSpecialLevelIndex; }
  int GetCurrentLoadedSpecialSecretLevelIndex() const override { return currentloadedSpecialSecretLevelIndex; }

  // Pays and advances the secret track while a secret level is loading, else the special track.
  void SpecialLevelFinished() override;
  void GiveRewardOfChallenge(int dayIndex, bool isFromRV);
  void SkipDailySpecialLevelSeconds(int seconds);

 private:
  int CurrentLevel() const;

  Ref<GameData> _gameData;
  Ref<InventoryManager> _inventoryManager;
  Ref<BoostersManager> _boostersManager;
};

}  // namespace popcomb
