/*
 * Checks the remote settings records from two sides: which records ABManager asks a remote source
 * for, and which values the records hold before anything is laid over them. For the first, a fake
 * source takes the manager's subscription, calls its handler at once and then notes each
 * LayItemOver call in order, with the record's first field. The test compares those notes with a
 * fixed list of 32 names, so adding, removing or reordering a record in the manager needs the same
 * change there. The second test builds the records without the manager and compares picked fields
 * with literals.
 */
#include <charconv>
#include <set>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "services/remote/ab_manager.h"
#include "services/remote/zt_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

using Ombrelix::FieldList;
using Ombrelix::FieldType;

// Notes the type names that ABManager asks for, and the first field of each with its value.
class AskedSource final : public Entity, public RemoteSource {
 public:
  // One entry per LayItemOver call. The switch starts as on, so a record that lists no fields at
  // all leaves an empty name and a true flag, and fails the test instead of passing unnoticed.
  struct Asked {
    std::string typeName;
    bool isList = false;
    std::string firstField;
    bool isFirstFieldOn = true;
  };

  // Runs the handler inside the subscribe call, so the caller is told that the source is ready
  // before it has the returned subscription number.
  int SubscribeOnInitFinishedEvent(Owner /*owner*/, Action handler) override {
    handler();
    return 0;
  }
  void UnSubscribeOnInitFinishedEvent(int /*subscription*/) override {}
  // Lays no values over the item; it only walks the fields to learn the first one. The entry is
  // copied into asked_ after the walk, since FirstField writes through a reference to the local
  // and a copy made earlier would miss the name.
  void LayItemOver(std::string_view typeName, void* item, const FieldType& type) override {
    Asked asked{std::string(typeName), type.kind == Ombrelix::FieldKind::List};
    FirstField first(asked);
    if (asked.isList) {
      // A new entry of the list stands for its record type.
      type.element->fields(type.append(item), first);
      type.clear(item);
    } else {
      type.fields(item, first);
    }
    asked_.push_back(asked);
  }
  std::string GetPlayerCohortName() const override { return "A"; }

  std::vector<Asked> asked_;

 private:
  class FirstField final : public FieldList {
   public:
    explicit FirstField(Asked& asked) : _asked(asked) {}

   protected:
    void Field(std::string_view name, void* value, const FieldType& type) override {
      if (!_asked.firstField.empty()) return;
      _asked.firstField = name;
      // The value is read as a bool only when the kind says so. Any other kind counts as on, so a
      // record that opens with, say, an int fails the test's EXPECT_FALSE rather than being read
      // through the wrong type.
      _asked.isFirstFieldOn = type.kind != Ombrelix::FieldKind::Bool || *static_cast<bool*>(value);
    }

   private:
    Asked& _asked;
  };
};

class SettingsRecordsTest : public EngineTest {};

TEST_F(SettingsRecordsTest, TheHolderTakesThirtyTwoRecordsInItsOrderEachLedByItsDebugSwitch) {
  AskedSource source;
  const Ref<ABManager> manager = NewNode("AB")->Add<ABManager>();
  // The source is in place before the first Step. Because it reports ready from inside the
  // subscribe call, one Step is enough for the manager to be ready and to have asked for its
  // records.
  manager->remoteSource = &source;
  Step();
  ASSERT_TRUE(manager->IsZintaraReady());

  // The order is part of the check: entry i here must be the i-th request. RemoteSettingsConfig
  // comes first and is the one whose switch has a different name, which is why index 0 is treated
  // apart below.
  const std::vector<std::string> order = {"RemoteSettingsConfig",
                                          "FeverSettingsConfig",
                                          "PhysicsLevelsSettingsConfig",
                                          "MutationSettingsConfig",
                                          "GallerySettingsConfig",
                                          "AdsSettingsConfig",
                                          "DynamicDifficultyConfig",
                                          "DailyChallengeConfig",
                                          "SpinningWheelConfig",
                                          "NotificationConfig",
                                          "ThemesConfig",
                                          "WinStreakConfig",
                                          "DailyGiftConfig",
                                          "SpecialLevelsEventConfig",
                                          "GeneralSettingsConfig",
                                          "EpisodeRaceConfig",
                                          "BWSettingsConfig",
                                          "BoostersSettingsConfig",
                                          "ShopOffersConfig",
                                          "EGPConfig",
                                          "AvatarSystemConfig",
                                          "LeagueSystemConfig",
                                          "PvPMetaConfig",
                                          "LivesConfig",
                                          "PiggyBankConfig",
                                          "QuestsConfig",
                                          "SagaGiftConfig",
                                          "TowerMinigameConfig",
                                          "SpawnCoinConfig",
                                          "EnergyConfig",
                                          "BRRaceConfig",
                                          "DioramaConfig"};
  // Stops the test on a wrong count, because the loop indexes asked_ by the positions of order and
  // would read past its end if fewer records had been asked for.
  ASSERT_EQ(source.asked_.size(), 32U);
  for (size_t i = 0; i < order.size(); ++i) {
    const AskedSource::Asked& asked = source.asked_[i];
    EXPECT_EQ(asked.typeName, order[i]);
    EXPECT_EQ(asked.isList, asked.typeName == "BRRaceConfig") << asked.typeName;
    EXPECT_EQ(asked.firstField, i == 0 ? "isUseDebugRemoteConfig" : "isUseDebugConfig") << asked.typeName;
    EXPECT_FALSE(asked.isFirstFieldOn) << asked.typeName;
  }
}

// Reads comma-separated ints from the front and stops without an error at the first thing that is
// not one, returning what it has so far. For "20,1" the first pass takes 20 and its comma, leaving
// "1". A space after a comma, an empty item as in "1,,2" or a number too large for int ends the
// list early, so a caller has to check the count.
std::vector<int> SplitNumbers(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    text.remove_prefix(end - text.data());
    if (!text.empty() && text.front() == ',') text.remove_prefix(1);
  }
  return numbers;
}

// Spot checks across the records, picked where a slip of the pen would hide best.
TEST(SettingsRecordDefaults, HoldTheLiveValues) {
  EXPECT_FALSE(RemoteSettingsConfig{}.TapMechanic);
  EXPECT_FALSE(RemoteSettingsConfig{}.BigCupRV);

  const GeneralSettingsConfig general;
  EXPECT_EQ(general.maxthresholdToApplyUselessBubblesLogic, 20);
  EXPECT_EQ(general.minBubbleRowSpawnRange, 11);
  EXPECT_FLOAT_EQ(general.gridDownShift, 0.65F);
  EXPECT_EQ(general.levelsControlFolderName, "LV5");
  EXPECT_FALSE(general.useHapticOptimmizationV1);
  EXPECT_FLOAT_EQ(general.topPanelTargetFade, 0.25F);

  const DynamicDifficultyConfig difficulty;
  EXPECT_EQ(difficulty.winStreakToDeductFactor, 2);
  EXPECT_EQ(difficulty.maxMovesToDeductForBoosters, 4);
  EXPECT_EQ(difficulty.fixedStarsCountOnWin, 20);
  // The shot table is stored as one string, so its length is asserted before the fixed positions
  // are read; index 174 is the last of 175. A separator that SplitNumbers does not take would show
  // up here as a short count.
  const std::vector<int> shots = SplitNumbers(difficulty.configShotsValues);
  ASSERT_EQ(shots.size(), 175U);
  EXPECT_EQ(shots[0], 20);
  EXPECT_EQ(shots[167], 1);
  EXPECT_EQ(shots[174], 38);
  EXPECT_EQ(*std::max_element(shots.begin(), shots.end()), 38);

  EXPECT_FLOAT_EQ(FeverSettingsConfig{}.ShootAngleLimit, 75);
  EXPECT_FLOAT_EQ(MutationSettingsConfig{}.gridDownShift, 1.5F);
  EXPECT_EQ(BWSettingsConfig{}.neroOrbFillTutorialLevel, 9);
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas into
  // further macro arguments.
  EXPECT_EQ(BoostersSettingsConfig{}.boostersCosts, (std::vector<int>{50, 80, 50, 50}));
  EXPECT_FLOAT_EQ(SpawnCoinConfig{}.incrementalCoinAmount, 0.5F);
  EXPECT_EQ(SpawnCoinConfig{}.coinFrequency, 2);
  EXPECT_EQ(EGPConfig{}.REVIVE_RV_AVAILABILITY, (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(EGPConfig{}.RV_STAGE_BOOSTERS_COUNTS, (std::vector<int>{0, 1}));
  EXPECT_EQ(EGPConfig{}.LevelToActivateLoseStreakToShow_RV, 30);
  EXPECT_TRUE(DioramaConfig{}.DioramaEnabled);

  EXPECT_EQ(LivesConfig{}.refillHeartsCost, 50);
  EXPECT_EQ(EnergyConfig{}.secretLevelEnergyCost, 10);
  EXPECT_EQ(EnergyConfig{}.energyToAddByCoinsDailyRefillCosts, (std::vector<int>{150, 300, 600}));
  EXPECT_EQ(PiggyBankConfig{}.DynamicMaximumCapacity, 2000);
  EXPECT_FALSE(PiggyBankConfig{}.PiggyBankUpgrades);

  const ShopOffersConfig shop;
  EXPECT_EQ(shop.MASTER_PACK_coins, 1000);
  EXPECT_EQ(shop.MEGA_PACK_coins, 22000);
  EXPECT_EQ(shop.LEGENDARY_PACK_coins, 4500);
  EXPECT_EQ(shop.MEGA_PACK_boosters, (std::vector<int>{4, 4, 3}));
  EXPECT_EQ(shop.CHAMPIONS_infiniteLives, 50);
  EXPECT_EQ(shop.GIANT_PACK_Energy, 400);
  EXPECT_TRUE(shop.REMOVE_ADS_PACK_ads);
  EXPECT_EQ(shop.COIN_PACK3, 4000);

  const DailyChallengeConfig challenge;
  EXPECT_EQ(challenge.dailyBooster1Values, (std::vector<int>{2, 0, 0, 1, 1, 1, 3, 1, 1, 3, 1, 2, 3, 3}));
  EXPECT_EQ(challenge.dailyBooster3Values, (std::vector<int>{0, 0, 2, 1, 1, 2, 1, 1, 3, 1, 3, 1, 2, 3}));
  EXPECT_EQ(DailyGiftConfig{}.dailyBooster2Values, challenge.dailyBooster2Values);
  EXPECT_EQ(DailyGiftConfig{}.dailyGiftStartLevel, 18);
  // Round parentheses make this fourteen entries of 50; braces would make the two entries 14 and
  // 50.
  EXPECT_EQ(SpecialLevelsEventConfig{}.dailyCoinsValues, std::vector<int>(14, 50));
  EXPECT_EQ(SpecialLevelsEventConfig{}.dailyBooster3Values, std::vector<int>(14, 0));
  EXPECT_EQ(WinStreakConfig{}.winStreakMinutesDuration, 10);
  EXPECT_EQ(QuestsConfig{}.coinsGoldReward, 300);
  EXPECT_EQ(SagaGiftConfig{}.coinsGifts, (std::vector<int>{60, 60, 60, 60}));

  const NotificationConfig notifications;
  EXPECT_EQ(notifications.dailyNotifcationRepetition, 6);
  EXPECT_EQ(notifications.specialLevelDelayInMinutes, 45);
  EXPECT_EQ(notifications.daysOffNotificationBody, "You haven't played in a while! Play again and roll some bubbles!");
  EXPECT_FALSE(notifications.enableSpinningWheelNotification);

  EXPECT_EQ(LeagueSystemConfig{}.xpAmountGain_SuperHardLevel, 30);
  EXPECT_EQ(AvatarSystemConfig{}.framePrice, 250);
  EXPECT_FLOAT_EQ(GallerySettingsConfig{}.ShowCompletePaintRVPercentage, 50);
  EXPECT_FLOAT_EQ(EpisodeRaceConfig{}.MaxBotClearanceTime, 30);
  EXPECT_EQ(EpisodeRaceConfig{}.EpisodeRacePrize_3, 50);

  const BRRaceConfig race;
  EXPECT_FALSE(race.BRRaceEnabled);
  EXPECT_EQ(race.eventTitle, "Vevid Adodorido");
  EXPECT_FLOAT_EQ(race.raceTimeCoolDownHours, 0.5F);
  EXPECT_EQ(race.escapeBooster3Values, (std::vector<int>{0, 1}));
  EXPECT_EQ(race.DDmaxDeltaUnderAvgMovesToWinActivationLevel, 7);

  const PvPMetaConfig pvp;
  EXPECT_EQ(pvp.coinRewards, (std::vector<int>{0, 0, 0, 900}));
  EXPECT_EQ(pvp.noAdsRewards, (std::vector<int>{0, 0, 0, 0, 1}));
  EXPECT_EQ(pvp.prices, (std::vector<int>{20, 20, 20, 80, 3000}));
  EXPECT_EQ(pvp.minimumAISLMilestones, (std::vector<int>{10, 15, 20, 25}));
  EXPECT_EQ(pvp.aiSLDecrementPerLose, 2);

  EXPECT_EQ(TowerMinigameConfig{}.levelsFolderName, "Normal Tower Levels");
  EXPECT_EQ(TowerMinigameConfig{}.miniGameBtnName, "Zodiz Erovavaz");
  EXPECT_EQ(TowerMinigameConfig{}.frequency, 10);

  EXPECT_EQ(MRECInactivityAdsConfig{}.ToString(), "IsEnabled = False, ShowDelay = 30");
  EXPECT_EQ(TestConfig{}.TestString, "");
}

}  // namespace
}  // namespace popcomb
