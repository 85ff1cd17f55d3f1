// The remote settings records that the level itself reads (grid, cannon, level flow, in-level screens) and the
// start-up. A new record holds the defaults the game runs on until the remote settings arrive, or for good when
// the service has no item of its type; ABManager holds the one instance of each.
//
// The first field of every record is its debug switch, which only means something in the record of a local debug
// holder (the Scriptable... beside it). A remote item may leave fields out (they keep these defaults) and may give
// a list of another length, which then replaces the default list: readers check an index before they use it.
#pragma once

#include <string>
#include <vector>

#include "framework/data/record.h"
#include "services/remote/remote_check.h"

namespace popcomb {

using Ombrelix::FieldList;

// Feature switches of the level.
struct RemoteSettingsConfig {
  bool isUseDebugRemoteConfig = false;
  bool HybridCamera = false;
  bool PlacementMechanic = false;
  // Takes precedence over PlacementMechanic.
  bool TapMechanic = false;
  bool NewArtStyle = false;
  bool DifficultyTune = false;
  bool DifficultyTuneSuperHardV2 = false;
  // Read by no feature; kept because the remote item carries it.
  bool DifficultyTuneSuperHard = false;
  bool BubbleCollector = false;
  bool Multipliers = false;
  bool Zoning = false;
  bool ExtraMovesCollector = false;
  bool LongProjectileRV = false;
  bool BigCupRV = false;

  void Fields(FieldList& f) {
    f("isUseDebugRemoteConfig", isUseDebugRemoteConfig);
    f("HybridCamera", HybridCamera);
    f("PlacementMechanic", PlacementMechanic);
    f("TapMechanic", TapMechanic);
    f("NewArtStyle", NewArtStyle);
    f("DifficultyTune", DifficultyTune);
    f("DifficultyTuneSuperHardV2", DifficultyTuneSuperHardV2);
    f("DifficultyTuneSuperHard", DifficultyTuneSuperHard);
    f("BubbleCollector", BubbleCollector);
    f("Multipliers", Multipliers);
    f("Zoning", Zoning);
    f("ExtraMovesCollector", ExtraMovesCollector);
    f("LongProjectileRV", LongProjectileRV);
    f("BigCupRV", BigCupRV);
  }
};

struct GeneralSettingsConfig {
  bool isUseDebugConfig = false;
  int freeRevivesCount = 2;
  bool isOfferBoosterInRevive = true;
  bool isRemoveUselessBubblesLogic = true;
  int maxthresholdToApplyUselessBubblesLogic = 20;
  int minBubbleRowSpawnRange = 11;
  float gridDownShift = 0.65F;
  bool isShowGameModeOnStart = true;
  // The name of the saga level list. It is looked up among the lists the game ships, never made into a path.
  std::string levelsControlFolderName = "LV5";
  bool isMakeBubbleFlashOnStuck = true;
  bool isMakeSfxOnWallHit = false;
  bool useHapticOptimmizationV1 = false;
  bool isMakeBtnSfx = false;
  int initialOwnedCoins = 0;
  int shotCountToShowWarning = 5;
  bool isHideTopPanelsOnShooting = false;
  float topPanelTargetFade = 0.25F;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("freeRevivesCount", freeRevivesCount);
    f("isOfferBoosterInRevive", isOfferBoosterInRevive);
    f("isRemoveUselessBubblesLogic", isRemoveUselessBubblesLogic);
    f("maxthresholdToApplyUselessBubblesLogic", maxthresholdToApplyUselessBubblesLogic);
    f("minBubbleRowSpawnRange", minBubbleRowSpawnRange);
    f("gridDownShift", gridDownShift);
    f("isShowGameModeOnStart", isShowGameModeOnStart);
    f("levelsControlFolderName", levelsControlFolderName);
    f("isMakeBubbleFlashOnStuck", isMakeBubbleFlashOnStuck);
    f("isMakeSfxOnWallHit", isMakeSfxOnWallHit);
    f("useHapticOptimmizationV1", useHapticOptimmizationV1);
    f("isMakeBtnSfx", isMakeBtnSfx);
    f("initialOwnedCoins", initialOwnedCoins);
    f("shotCountToShowWarning", shotCountToShowWarning);
    f("isHideTopPanelsOnShooting", isHideTopPanelsOnShooting);
    f("topPanelTargetFade", topPanelTargetFade);
  }
};

// The moves of levels 1 to 175 that configShotsValues holds when the config's own counts are switched on.
// Entry 168 is 1, as the designers left it.
inline constexpr const char* kDefaultConfigShotsValues =
    "20,20,26,30,23,28,24,22,31,23,27,28,32,32,32,28,26,27,24,21,28,17,24,17,21,22,15,16,26,21,25,25,22,27,23,24,"
    "25,23,24,24,21,21,19,19,17,24,23,20,14,23,18,16,24,18,21,23,16,18,23,14,20,19,15,22,20,17,26,18,19,26,13,25,"
    "18,21,15,20,24,24,20,20,23,24,16,21,17,19,25,27,23,20,21,21,24,23,21,21,16,20,15,23,19,20,23,16,22,22,27,23,"
    "25,36,20,15,20,20,15,30,20,23,18,22,30,21,22,19,26,10,27,11,25,20,25,22,20,21,18,22,20,16,33,32,15,21,12,16,"
    "37,25,23,30,31,20,33,23,15,20,26,26,23,28,19,29,25,24,20,12,11,34,15,1,21,14,25,24,17,15,38";

struct DynamicDifficultyConfig {
  bool isUseDebugConfig = false;
  bool dynamicDifficultyEnabled = true;
  int minLevelToActivateDynamicDifficulty = 1;
  int movesToDeductPerSkillLevel = 3;
  // Wins per skill level. Its readers count a value below 1 as 1, since the skill level divides the streak by it.
  int winStreakToIncrementSkillLevel = 1;
  int winStreakToDeductOnLose = 1;
  int winStreakToDeductFactor = 2;
  int maxSkillLevel = 10;
  int maxDeltaUnderAvgMovesToWin = 1;
  int movesToDeductPerBooster = 1;
  int maxMovesToDeductForBoosters = 4;
  bool isDeductWinStreakOnReviveOnly = false;
  bool isSingleSkillDeductPerTrial = false;
  bool isTurnOffInTutorialLevels = false;
  bool isUseConfigShotsCountValues = false;
  // Comma-separated moves, entry n for level n; parsed only while isUseConfigShotsCountValues is on.
  std::string configShotsValues = kDefaultConfigShotsValues;
  int fixedStarsCountOnWin = 20;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("dynamicDifficultyEnabled", dynamicDifficultyEnabled);
    f("minLevelToActivateDynamicDifficulty", minLevelToActivateDynamicDifficulty);
    f("movesToDeductPerSkillLevel", movesToDeductPerSkillLevel);
    f("winStreakToIncrementSkillLevel", winStreakToIncrementSkillLevel);
    f("winStreakToDeductOnLose", winStreakToDeductOnLose);
    f("winStreakToDeductFactor", winStreakToDeductFactor);
    f("maxSkillLevel", maxSkillLevel);
    f("maxDeltaUnderAvgMovesToWin", maxDeltaUnderAvgMovesToWin);
    f("movesToDeductPerBooster", movesToDeductPerBooster);
    f("maxMovesToDeductForBoosters", maxMovesToDeductForBoosters);
    f("isDeductWinStreakOnReviveOnly", isDeductWinStreakOnReviveOnly);
    f("isSingleSkillDeductPerTrial", isSingleSkillDeductPerTrial);
    f("isTurnOffInTutorialLevels", isTurnOffInTutorialLevels);
    f("isUseConfigShotsCountValues", isUseConfigShotsCountValues);
    f("configShotsValues", configShotsValues);
    f("fixedStarsCountOnWin", fixedStarsCountOnWin);
  }
};

struct FeverSettingsConfig {
  bool isUseDebugConfig = false;
  bool FeverEnabled = false;
  float FeverSideWallsDownShift = 0.5F;
  float ShootAngleLimit = 75;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("FeverEnabled", FeverEnabled);
    f("FeverSideWallsDownShift", FeverSideWallsDownShift);
    f("ShootAngleLimit", ShootAngleLimit);
  }
};

struct MutationSettingsConfig {
  bool isUseDebugConfig = false;
  bool MutationEnabled = false;
  bool isDestroyCannonBall = true;
  float gridDownShift = 1.5F;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("MutationEnabled", MutationEnabled);
    f("isDestroyCannonBall", isDestroyCannonBall);
    f("gridDownShift", gridDownShift);
  }
};

// No feature reads it; the remote item exists all the same.
struct PhysicsLevelsSettingsConfig {
  bool isUseDebugConfig = false;
  bool PhysicsLevelsEnabled = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("PhysicsLevelsEnabled", PhysicsLevelsEnabled);
  }
};

// Levels with the black orb.
struct BWSettingsConfig {
  bool isUseDebugConfig = false;
  bool BWEnabled = false;
  float gridDownShift = 1;
  int neroOrbUnlockLevel = 6;
  int neroOrbFillTutorialLevel = 9;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("BWEnabled", BWEnabled);
    f("gridDownShift", gridDownShift);
    f("neroOrbUnlockLevel", neroOrbUnlockLevel);
    f("neroOrbFillTutorialLevel", neroOrbFillTutorialLevel);
  }
};

struct BoostersSettingsConfig {
  bool isUseDebugConfig = false;
  // One entry per booster slot, slot 1 first.
  std::vector<int> boostersUnlockLevels = {5, 10, 15, 20};
  std::vector<int> boostersCosts = {50, 80, 50, 50};
  bool isInfiniteBoostersOnTutorial = true;
  int amountAtStart = 3;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("boostersUnlockLevels", boostersUnlockLevels);
    f("boostersCosts", boostersCosts);
    f("isInfiniteBoostersOnTutorial", isInfiniteBoostersOnTutorial);
    f("amountAtStart", amountAtStart);
  }
  void Check(const RemoteCheck& c) {
    const BoostersSettingsConfig d;
    c.Prices("boostersCosts", boostersCosts, d.boostersCosts);
  }
};

// Coins that appear during play.
struct SpawnCoinConfig {
  bool isUseDebugConfig = false;
  bool isUseSpawnCoin = false;
  int startLevel = 3;
  bool isUseFixedCoinAmount = false;
  int fixedCoinAmount = 1;
  float incrementalCoinAmount = 0.5F;
  int incrementalCoinCap = 3;
  int coinFrequency = 2;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("isUseSpawnCoin", isUseSpawnCoin);
    f("startLevel", startLevel);
    f("isUseFixedCoinAmount", isUseFixedCoinAmount);
    f("fixedCoinAmount", fixedCoinAmount);
    f("incrementalCoinAmount", incrementalCoinAmount);
    f("incrementalCoinCap", incrementalCoinCap);
    f("coinFrequency", coinFrequency);
  }
};

struct ThemesConfig {
  bool isUseDebugConfig = false;
  bool ThemesConfigEnabled = false;
  // Taken as given: on the saga map 0 means a backdrop on level 1 only and -1 one on every stage, so the theme
  // look-up, which divides by it, must not divide by 0.
  int levelsPerTheme = 20;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("ThemesConfigEnabled", ThemesConfigEnabled);
    f("levelsPerTheme", levelsPerTheme);
  }
};

// The out-of-moves offers; the lists are indexed by the revive index, the stage lists by the stage.
struct EGPConfig {
  bool isUseDebugConfig = false;
  std::vector<int> REVIVE_COIN_PRICES = {100, 100, 150, 200};
  std::vector<int> REVIVE_RV_AVAILABILITY = {1, 0, 0, 0};
  std::vector<int> REVIVE_BOOSTER_COUNTS = {1, 1, 1, 1};
  std::vector<int> REVIVE_MOVE_COUNTS = {5, 5, 5, 5};
  bool isUseStagedRV = false;
  std::vector<int> RV_STAGE_MOVES_COUNTS = {3, 2};
  std::vector<int> RV_STAGE_BOOSTERS_COUNTS = {0, 1};
  int LoseStreakToShow_RV = 0;
  int LevelToActivateLoseStreakToShow_RV = 30;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("REVIVE_COIN_PRICES", REVIVE_COIN_PRICES);
    f("REVIVE_RV_AVAILABILITY", REVIVE_RV_AVAILABILITY);
    f("REVIVE_BOOSTER_COUNTS", REVIVE_BOOSTER_COUNTS);
    f("REVIVE_MOVE_COUNTS", REVIVE_MOVE_COUNTS);
    f("isUseStagedRV", isUseStagedRV);
    f("RV_STAGE_MOVES_COUNTS", RV_STAGE_MOVES_COUNTS);
    f("RV_STAGE_BOOSTERS_COUNTS", RV_STAGE_BOOSTERS_COUNTS);
    f("LoseStreakToShow_RV", LoseStreakToShow_RV);
    f("LevelToActivateLoseStreakToShow_RV", LevelToActivateLoseStreakToShow_RV);
  }
  // The ladder needs a step, with an entry of every revive list for each; the staged variant needs a stage, with
  // a booster count for each.
  bool IsReviveLadderConsistent() const {
    const size_t steps = REVIVE_COIN_PRICES.size();
    return steps > 0 && REVIVE_RV_AVAILABILITY.size() >= steps && REVIVE_BOOSTER_COUNTS.size() >= steps &&
           REVIVE_MOVE_COUNTS.size() >= steps;
  }
  bool AreStagesConsistent() const {
    return !RV_STAGE_MOVES_COUNTS.empty() && RV_STAGE_BOOSTERS_COUNTS.size() >= RV_STAGE_MOVES_COUNTS.size();
  }

  void Check(const RemoteCheck& c) {
    const EGPConfig d;
    c.Prices("REVIVE_COIN_PRICES", REVIVE_COIN_PRICES, d.REVIVE_COIN_PRICES);
    if (!c.ListsFit("REVIVE_ lists", IsReviveLadderConsistent())) {
      REVIVE_COIN_PRICES = d.REVIVE_COIN_PRICES;
      REVIVE_RV_AVAILABILITY = d.REVIVE_RV_AVAILABILITY;
      REVIVE_BOOSTER_COUNTS = d.REVIVE_BOOSTER_COUNTS;
      REVIVE_MOVE_COUNTS = d.REVIVE_MOVE_COUNTS;
    }
    if (!c.ListsFit("RV_STAGE_ lists", AreStagesConsistent())) {
      RV_STAGE_MOVES_COUNTS = d.RV_STAGE_MOVES_COUNTS;
      RV_STAGE_BOOSTERS_COUNTS = d.RV_STAGE_BOOSTERS_COUNTS;
    }
  }
};

struct AdsSettingsConfig {
  bool isUseDebugConfig = false;
  // The lowest level at which interstitials may show.
  int firstLevelToShowFS = 1;
  bool isShowBehindBannerIAP = false;
  // Read by no feature.
  bool isShowWhiteBannerBg = false;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("firstLevelToShowFS", firstLevelToShowFS);
    f("isShowBehindBannerIAP", isShowBehindBannerIAP);
    f("isShowWhiteBannerBg", isShowWhiteBannerBg);
  }
};

struct DioramaConfig {
  bool isUseDebugConfig = false;
  // The diorama replaces the gallery and receives the stars.
  bool DioramaEnabled = true;

  void Fields(FieldList& f) {
    f("isUseDebugConfig", isUseDebugConfig);
    f("DioramaEnabled", DioramaEnabled);
  }
};

}  // namespace popcomb
