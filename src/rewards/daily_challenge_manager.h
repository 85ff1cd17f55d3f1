// The daily challenge: one level a calendar day from a cycle of day assets, each with a tier, whose rewards come
// from the remote settings. A won challenge pays its day and moves the run on; the next day opens at midnight.
// A whole day missed breaks the run, which a video revives or which starts again at day 1.
//
//   manager->SetIsLoadingDailyChallengeLevel(true);   // the play button, before the level scene loads
//   manager->ChallengeFinished();                     // the level flow, on a win
#pragma once

#include <memory>
#include <vector>

#include "economy/boosters_manager.h"
#include "economy/inventory_manager.h"
#include "engine/core/color.h"
#include "framework/injection/di_container.h"
#include "levels/level_info.h"
#include "ports/daily_features.h"
#include "ports/daily_levels.h"
#include "rewards/calendar_rules.h"
#include "services/save/game_data.h"

namespace popcomb {

enum class DayChallengeLevel { NORMAL = 0, GOLD = 1, RARE = 2, EPIC = 3 };

// One day of the cycle: the level played that day and the tier its cell shows.
struct DayChallengeSOS {
  DayChallengeLevel challengeLevel = DayChallengeLevel::NORMAL;
  std::shared_ptr<LevelInfo> levelToLoad;

  // The day's reward depends only on its index and the remote settings.
  static int GetCoinsAmount(int dayIndex);
  static int GetBoosterCount(int dayIndex, InGameBooster booster, int currentLevel);
  static Calendar::DayReward Reward(int dayIndex, int currentLevel);
};

class DailyChallengeManager final : public Component,
                                    public Ombrelix::Injectable,
                                    public IDailyChallengeManager,
                                    public IDailyChallengeLevels {
 public:
  static inline Ref<DailyChallengeManager> Instance;

  // Set by the view.
  std::vector<DayChallengeSOS> allDaysChallenges;
  Color normalRewardColor;
  Color goldOutlineColor;
  Color rareOutlineColor;
  Color epicOutlineColor;

  bool isLoadingDailyChallengeLevel = false;
  int currentloadedChallengeIndex = 0;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

  bool GetIsDailyChallengeModeUnlocked() const override;
  bool GetIsThereAnyChallengeAvailable() const;
  bool GetIsSkippedDayChallenge() const;
  bool CheckIfShouldForceShowChallenge() const;
  int GetCurrentChallengeIndex() const;
  std::shared_ptr<LevelInfo> GetCurrentDailyChallengeLevelInfo() const override;
  void SetIsLoadingDailyChallengeLevel(bool val);
  bool GetIsLoadingDailyChallengeLevel() const override { return isLoadingDailyChallengeLevel; }
  int GetCurrentLoadedChallengeIndex() const override { return currentloadedChallengeIndex; }

  // Pays the current day (not from a video) and moves the run to the next day.
  void ChallengeFinished() override;
  void GiveRewardOfChallenge(int dayIndex, bool isFromRV);
  void ReviveDailyChallenge();
  void ResetDailyChallengeToDay1();
  void SkipDailyChallengeSeconds(int seconds);

 private:
  int CurrentLevel() const;

  Ref<GameData> _gameData;
  Ref<InventoryManager> _inventoryManager;
  Ref<BoostersManager> _boostersManager;
};

}  // namespace popcomb
