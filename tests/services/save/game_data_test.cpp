/*
 * Tests the save record along the path a game run takes: stored text, loading through the
 * project's container, changes by GameData's methods, and the text that lands in the store. The
 * fixture's Load holds the clock at a fixed noon and brings the record up. The tests then call
 * methods and check fields at once, but call Step before they look at the store or the inspector's
 * count, so that pending saves are written. Scribbler and KeyCounter walk the record's own field
 * list, so the round trip covers fields without naming them. A derived fixture adds analytics,
 * sound and a fixed level for the methods that report transactions.
 */
#include "services/save/game_data.h"

#include <limits>

#include "platform/stand_ins.h"
#include "ports/diorama.h"
#include "ports/level_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"
#include "services/tracking/tracking_economy_manager.h"

#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/resources.h"
#include "framework/data/data_manager.h"
#include "framework/data/record_json.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/di_container.h"
#include "framework/injection/installer.h"
#include "framework/injection/project_context.h"
#include "tests/support/engine_test.h"
#include "tests/support/fixed_level.h"

namespace popcomb {
namespace {

using Ombrelix::FieldKind;
using Ombrelix::FieldList;
using Ombrelix::FieldType;

class CountingInspector : public Entity, public IDataInspector {
 public:
  using Interfaces = Ombrelix::InterfaceList<IDataInspector>;
  void UpdateData() override { ++updates; }
  int updates = 0;
};

class ProjectInstaller : public Ombrelix::Installer {
 protected:
  void Setup() override {
    FromNew<Ombrelix::DataManager>();
    FromNew<Ombrelix::SettingsStoreDataHandler>();
    FromNew<CountingInspector>();
    FromNew<GameData>();
  }
};

// Noon rather than midnight, so that a date cut down to the day differs from the current time:
// today is then 7 January 0:00 and tomorrow 8 January 0:00.
const DateTime kNow(2030, 1, 7, 12, 0, 0);

// A run as the game starts one: the project installer binds the save record, and the loading scene loads it.
class GameDataTest : public EngineTest {
 protected:
  // Empty text stands for a first run: no key is put in the store at all. The clock and the text
  // are set before anything is bound, since a new record takes its dates from the current day and
  // loading reads the store. The last Step lets the load routine run.
  void Load(std::string_view storedText = {}) {
    Clock::Set(kNow);
    Clock::Hold(true);
    if (!storedText.empty()) Store::SetString("GameData", storedText);
    Ombrelix::Resources::AddTemplate("ProjectInstaller", [](Ref<Node> root) { root->Add<ProjectInstaller>(); });
    Scenes::Register("Loading", [] {});
    Scenes::Load("Loading");
    Step();
    Ombrelix::ProjectContext::Instance().TryInit();
    const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
    data = container->Get<GameData>();
    inspector = container->Get<CountingInspector>();
    const Ref<Ombrelix::DataManager> manager = container->Get<Ombrelix::DataManager>();
    loading = Routines::Start(manager, manager->LoadAll());
    Step();
  }
  static Json::Value Stored() { return Json::Parse(Store::GetString("GameData"), "the store"); }

  Ref<GameData> data;
  Ref<CountingInspector> inspector;
  RoutineHandle loading;
};

TEST_F(GameDataTest, ASparseSaveFillsWhatItHoldsAndIsRewrittenWithTheDefaults) {
  Load(R"({"currentlevel":7,"coins":420,"junk":1,"_DioramaData":{"currencyUsedSoFar":5000000000}})");
  EXPECT_EQ(inspector->updates, 1) << "the inspector hears of the load";
  // Adding zero leaves the stars alone but still asks for a save, which is how the tests force a
  // rewrite of the loaded record.
  data->AddStars(0);
  Step();
  EXPECT_EQ(inspector->updates, 2) << "and of each committed save";
  const Json::Value stored = Stored();
  EXPECT_EQ(stored["currentlevel"], 7);
  EXPECT_EQ(stored["coins"], 420);
  EXPECT_EQ(stored["currentLives"], 5);
  // The level manager lines the index up with the level list; until then it reads as not yet set.
  EXPECT_EQ(stored["currentlevelIndexInFolder"], -1);
  EXPECT_EQ(stored["_DioramaData"]["currencyUsedSoFar"], 5'000'000'000);
  EXPECT_EQ(stored["_DioramaData"]["maxShieldCount"], 3);
  EXPECT_EQ(stored["_EnergyData"]["currentEnergyCount"], -1) << "a nested record the text lacks keeps its defaults";
  EXPECT_FALSE(stored.contains("junk"));
  EXPECT_FALSE(stored.contains("playerCountry"));
  EXPECT_FALSE(stored.contains("_dataInspetcor"));
}

TEST_F(GameDataTest, ATruncatedSaveIsOneErrorAndIsRewrittenAsValidText) {
  // The text breaks off where the value of stars should stand. The members before the break are
  // kept, so the record ends with level 7, 420 coins and the default of 0 stars, and the next save
  // replaces the broken text.
  Load(R"({"currentlevel":7,"coins":420,"stars":)");
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_TRUE(errors[0].starts_with("[DATA] GameData json parse error")) << errors[0];
  data->AddCoins(0);
  Step();
  GameData reread;
  EXPECT_TRUE(Ombrelix::ReadJson(Store::GetString("GameData"), reread).IsClean());
  EXPECT_EQ(reread.currentlevel, 7);
  EXPECT_EQ(reread.coins, 420);
  EXPECT_EQ(reread.stars, 0);
}

// Gives every field, nested ones included, a value of its own that no default has.
class Scribbler final : public FieldList {
 public:
  // Writes by kind and counts each visit, records and lists included, so the numbers differ from
  // field to field. On the fifth visit an Int becomes 1005, an Int64 10000000005, a Float 5.25 and
  // a Double 5.5. The Int64 base lies beyond 32 bits, which shows up any narrowing. Bool and Enum
  // have too few values to be unique: the bool is flipped and the enum takes 0 or 1 by the
  // counter's parity.
  void Scribble(void* value, const FieldType& type) {
    ++_next;
    switch (type.kind) {
      case FieldKind::Bool: *static_cast<bool*>(value) = !*static_cast<bool*>(value); return;
      case FieldKind::Int: *static_cast<int*>(value) = 1000 + _next; return;
      case FieldKind::Int64: *static_cast<int64_t*>(value) = 10'000'000'000 + _next; return;
      case FieldKind::Float: *static_cast<float*>(value) = 0.25F + static_cast<float>(_next); return;
      case FieldKind::Double: *static_cast<double*>(value) = 0.5 + _next; return;
      case FieldKind::String: *static_cast<std::string*>(value) = "text " + std::to_string(_next); return;
      case FieldKind::Date:
        *static_cast<DateTime*>(value) = DateTime(2031, 2, 3, 4, 5, 6) + TimeSpan(_next * 1234567);
        return;
      case FieldKind::Enum: type.setNumber(value, _next % 2); return;
      case FieldKind::Record: type.fields(value, *this); return;
      // Two entries, so that a lost entry or a swapped order shows. Each is filled before the next
      // is appended, because growing the list may move the earlier one. A list of ints on visit 7
      // becomes 1008 and 1009.
      case FieldKind::List:
        type.clear(value);
        Scribble(type.append(value), *type.element);
        Scribble(type.append(value), *type.element);
        return;
    }
  }

 protected:
  void Field(std::string_view /*name*/, void* value, const FieldType& type) override { Scribble(value, type); }

 private:
  int64_t _next = 0;
};

class KeyCounter final : public FieldList {
 public:
  std::vector<std::string> keys;

 protected:
  void Field(std::string_view name, void* /*value*/, const FieldType& /*type*/) override { keys.emplace_back(name); }
};

TEST_F(GameDataTest, EveryFieldGoesToTheStoreAndComesBack) {
  Load();
  Scribbler scribbler;
  data->StoredFields(scribbler);
  const std::string written = Ombrelix::WriteJson(*data.Get());
  data->AddCoins(0);
  Step();
  KeyCounter keys;
  data->StoredFields(keys);
  EXPECT_EQ(keys.keys.size(), 64U) << "63 fields and the Version";
  EXPECT_EQ(Stored().size(), 64U);

  GameData reread;
  const Json::Value defaults = Json::Parse(Ombrelix::WriteJson(reread), "the defaults");
  const Json::Value scribbled = Json::Parse(written, "the scribbled record");
  // Compares whole top-level members, so a nested record passes once one of its fields differs.
  // The Version, skipped here, is still covered by the comparison of the full texts below.
  for (const auto& [key, value] : defaults.items()) {
    if (key == "Version") continue;
    EXPECT_NE(scribbled[key], value) << key << " is still its default";
  }
  EXPECT_TRUE(Ombrelix::ReadJson(Store::GetString("GameData"), reread).IsClean());
  EXPECT_EQ(Ombrelix::WriteJson(reread), written);
}

TEST_F(GameDataTest, ANewSaveStartsFromTodayWithFullLivesAndNoWindowOpen) {
  Load();
  EXPECT_EQ(data->currentLives, 5);
  // The time of day is dropped. The life date and the energy refill start at the coming midnight,
  // the secret level and the PvP reset at the past one, so those two already lie behind the clock.
  EXPECT_EQ(data->dateWhenNeededAlife, DateTime(2030, 1, 8));
  EXPECT_EQ(data->dateOfNextSpecialSecretLevel, DateTime(2030, 1, 7));
  EXPECT_EQ(data->_PvPMetaData.dateOfDailyAttemptsReset, DateTime(2030, 1, 7));
  EXPECT_EQ(data->_EnergyData.dateOfNextDailyAttemptsEnergyRefill, DateTime(2030, 1, 8));
  EXPECT_FALSE(data->GetTemporaryInfiniteLivesActive());
  EXPECT_FALSE(data->GetTemporaryNoAdsActive());
  EXPECT_FALSE(Store::HasKey("GameData")) << "a first run writes nothing until something changes";
}

TEST_F(GameDataTest, SkippingTimeOnANewSaveStopsAtTheEarliestDate) {
  Load();
  data->SkipNextChallengeTime(3600);
  data->SkipNextGiftTime(3600);
  // One call moves two dates. The secret level's began at 7 January, so three days less gives 4
  // January, while the ordinary level's date stops at the minimum.
  data->SkipNextSpecialLevelTime(86400 * 3);
  data->SkipInfiniteLivesTime(60);
  EXPECT_EQ(data->dateOfNextDailyChallenge, DateTime::Min());
  EXPECT_EQ(data->dateOfNextDailyGift, DateTime::Min());
  EXPECT_EQ(data->dateOfNextSpecialLevel, DateTime::Min());
  EXPECT_EQ(data->dateOfNextSpecialSecretLevel, DateTime(2030, 1, 4)) << "the secret level starts today";
  EXPECT_EQ(data->dateToTurnOffInfiniteLives, DateTime::Min());
  Step();
  GameData reread;
  EXPECT_TRUE(Ombrelix::ReadJson(Store::GetString("GameData"), reread).IsClean());
  EXPECT_EQ(reread.dateOfNextDailyChallenge, DateTime::Min());

  data->SkipInfiniteLivesTime(-1);
  EXPECT_EQ(data->dateToTurnOffInfiniteLives, kNow.AddSeconds(5)) << "-1 leaves the window a few seconds";
}

TEST_F(GameDataTest, InfiniteLivesExtendAnOpenWindowWhileNoAdsRestartsIt) {
  Load();
  data->SetTemporaryInfiniteLives(2);
  Clock::Set(kNow.AddMinutes(30));
  // The first call ends at 14:00. At 12:30 the window is still open, so two hours are added to its
  // end and give 16:00, not 14:30.
  data->SetTemporaryInfiniteLives(2);
  EXPECT_EQ(data->GetDateToTurnOffInfiniteLives(), kNow.AddHours(4));
  EXPECT_TRUE(data->GetTemporaryInfiniteLivesActive());

  data->SetTemporaryNoAds(30);
  Clock::Set(kNow.AddMinutes(50));
  // Here the argument is in minutes and counts from now: the call at 12:30 gives 13:00, the one at
  // 12:50 gives 13:20, where an extension would have given 13:30.
  data->SetTemporaryNoAds(30);
  EXPECT_EQ(data->dateToTurnOffTemporaryNoAdReward, kNow.AddMinutes(80));
  EXPECT_TRUE(data->GetTemporaryNoAdsActive());

  // A window that has closed opens again from now.
  Clock::Set(kNow.AddHours(5));
  EXPECT_FALSE(data->GetTemporaryInfiniteLivesActive());
  EXPECT_FALSE(data->GetTemporaryNoAdsActive());
  data->SetTemporaryInfiniteLives(1);
  EXPECT_EQ(data->GetDateToTurnOffInfiniteLives(), kNow.AddHours(6));
}

TEST_F(GameDataTest, LivesAndStreaksKeepToTheRemoteCaps) {
  Load();
  ABManager::_LivesConfig().maxLives = 3;
  EXPECT_EQ(data->currentLives, 5) << "a new save has five lives whatever the cap";
  // Adding zero still applies the cap, which is how the five lives of the new save drop to the
  // maxLives of 3. The next call would give -6 and is held at 0.
  data->AddLives(0);
  EXPECT_EQ(data->GetCurrentLives(), 3);
  data->AddLives(-9);
  EXPECT_EQ(data->GetCurrentLives(), 0);

  for (int i = 0; i < 12; ++i) data->ModifyWinStreak(1);
  EXPECT_EQ(data->currentWinStreak, 10);

  ABManager::_WinStreakConfig().maxWinStreak = 2;
  data->IncrementWinStreakRewardAB();
  EXPECT_EQ(data->winStreakRewardStartDate, kNow);
  EXPECT_EQ(data->winStreakRewardEndDate, kNow.AddMinutes(10));
  // Three minutes on, the window of 12:00 to 12:10 is still open. The third call finds the reward
  // already at maxWinStreak, so it stays at 2.
  Clock::Set(kNow.AddMinutes(3));
  data->IncrementWinStreakRewardAB();
  data->IncrementWinStreakRewardAB();
  EXPECT_EQ(data->currentWinStreakRewardAB, 2);
  EXPECT_EQ(data->winStreakRewardStartDate, kNow) << "only the first win opens the window";
}

TEST_F(GameDataTest, LevelAttemptsAlwaysHoldTheLastThree) {
  struct Case {
    std::vector<int> stored;
    std::vector<int> afterRead;
    int newest;
  };
  // Lists are oldest first. A short one is padded at the front with 2s, and a long one loses its
  // oldest entries: {4, 5} becomes {2, 4, 5}, and {1, 3, 5, 7, 9} becomes {5, 7, 9}.
  const Case cases[] = {
      {{}, {2, 2, 2}, 2},
      {{4}, {2, 2, 4}, 4},
      {{4, 5}, {2, 4, 5}, 5},
      {{1, 3, 5}, {1, 3, 5}, 5},
      {{1, 3, 5, 7, 9}, {5, 7, 9}, 9},
  };
  Load();
  for (const Case& c : cases) {
    data->past3LevelsAttempts = c.stored;
    EXPECT_EQ(data->GetPastLevelAttempt(0), c.newest);
    EXPECT_EQ(data->GetPastLevelAttempt(0), c.newest) << "a second read changes nothing";
    EXPECT_EQ(data->past3LevelsAttempts, c.afterRead);
    // Puts the raw list back so that AddLevelAttempt has to bring it to length on its own. {4, 5}
    // then goes through {4, 5, 6} to {5, 6, 8}, so the front entry is the last one of afterRead.
    data->past3LevelsAttempts = c.stored;
    data->AddLevelAttempt(6);
    data->AddLevelAttempt(8);
    EXPECT_EQ(data->past3LevelsAttempts.size(), 3U);
    EXPECT_EQ(data->past3LevelsAttempts[0], c.afterRead[2]);
    EXPECT_EQ(data->GetPastLevelAttempt(0), 8);
    EXPECT_EQ(data->GetPastLevelAttempt(1), 6);
    EXPECT_EQ(data->GetPastLevelAttempt(3), 8) << "a delta past the list gives the newest";
    EXPECT_EQ(data->GetPastLevelAttempt(-1), 8);
  }
  Step();
  EXPECT_EQ(Stored()["past3LevelsAttempts"].size(), 3U);
}

TEST_F(GameDataTest, AdvancingFollowsTheListThenTheShuffledOrder) {
  Load();
  // The flag picks the track: false for the normal levels, true for the tower. With two levels and
  // index 0, three advances give the indices 1, 2 and 2 while the level number runs on from 1 to
  // 4.
  data->SetCurrentlevelIndexInFolder(0, false);
  data->SetMaxLevelsINGame(2, false);
  data->AdvanceLevel(false);
  data->AdvanceLevel(false);
  data->AdvanceLevel(false);
  EXPECT_EQ(data->currentlevel, 4);
  EXPECT_EQ(data->GetCurrentlevelIndexInFolder(false), 2) << "the index stops at the list size";

  data->CreateListOfRandomLevelIndices(2, false);
  std::vector<int> shuffled = data->GetRandomListOfLevelIndices(false);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{0, 1}));
  const int second = data->GetRandomListOfLevelIndices(false)[1];
  // With the list used up, an advance takes the front entry off the shuffled order and leaves the
  // index where it is.
  data->AdvanceLevel(false);
  EXPECT_EQ(data->GetRandomListOfLevelIndices(false), std::vector<int>{second});
  EXPECT_EQ(data->currentlevel, 5);
  EXPECT_EQ(data->GetCurrentlevelIndexInFolder(false), 2);

  data->AdvanceLevelCustom(3, false);
  EXPECT_EQ(data->currentlevel, 8);
  EXPECT_EQ(data->GetRandomListOfLevelIndices(false), std::vector<int>{second}) << "a skip keeps the shuffle";

  data->AdvanceLevel(true);
  EXPECT_EQ(data->currentTowerlevel, 2);
  EXPECT_EQ(data->GetCurrentlevelIndexInFolder(true), 0) << "the tower's index starts unset at -1";
  EXPECT_EQ(data->currentlevel, 8);
}

TEST_F(GameDataTest, ClampsHoldWhereTheyAreStatedAndNowhereElse) {
  Load();
  data->AddCoins(-50);
  data->AddStars(-3);
  EXPECT_EQ(data->coins, -50) << "coins and stars have no lower bound";
  EXPECT_EQ(data->stars, -3);
  data->AddBoosters(2, 3);
  data->AddBoosters(2, -7);
  data->AddBoosters(9, 4);
  EXPECT_EQ(data->booster2Count, 0);
  EXPECT_EQ(data->booster1Count + data->booster3Count + data->booster4Count + data->booster5Count, 0);
  data->AddCollectedBubbles(-10);
  data->SetRemainingSpins(-2);
  data->ModifyDioramaCurrencyAvailableCount(-5, true);
  EXPECT_EQ(data->totalCollectedBubbles, 0);
  EXPECT_EQ(data->currentRemainingSpins, 0);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, 0);
  // A damaged save may hold them at the top of their range: a level's stars neither run past it nor lose them all.
  data->_DioramaData.currencyAvailableCount = std::numeric_limits<int64_t>::max() - 1;
  // The sum would be 2 past the largest int64_t, and signed overflow is undefined, so the limit
  // cannot be applied after a plain addition.
  data->ModifyDioramaCurrencyAvailableCount(3, false);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, std::numeric_limits<int64_t>::max());
}

class CountingDiorama final : public Component, public IDioramaSystemManager {
 public:
  void ManualReInit() override { ++reinits; }
  int reinits = 0;
};

TEST_F(GameDataTest, DioramaStarsRebuildTheDioramaOnlyWhenSaved) {
  Load();
  data->ModifyDioramaCurrencyAvailableCount(40, true);
  EXPECT_EQ(data->_DioramaData.currencyAvailableCount, 40) << "without a diorama the stars are still kept";
  const Ref<CountingDiorama> diorama = NewNode("Diorama")->Add<CountingDiorama>();
  Ports::DioramaSystemManager() = diorama.Get();
  Step();
  const int updates = inspector->updates;
  data->ModifyDioramaCurrencyAvailableCount(25, false);
  Step();
  EXPECT_EQ(diorama->reinits, 0);
  EXPECT_EQ(inspector->updates, updates) << "without the save flag nothing is saved";
  data->ModifyDioramaCurrencyAvailableCount(10, true);
  EXPECT_EQ(diorama->reinits, 1);
  Step();
  // The sum of 40, 25 and 10: the 25 added without the flag stayed in the record and went out with
  // the next save.
  EXPECT_EQ(Stored()["_DioramaData"]["currencyAvailableCount"], 75);
}

// The tracked adds, with analytics and the sounds in place and the player on level 12.
class TrackedGameDataTest : public GameDataTest {
 protected:
  TrackedGameDataTest() {
    standIns = InstallStandIns({});
    levels.CreateFromNew<FixedLevel>();
    levels.Inject(*NewNode("Tracking")->Add<TrackingEconomyManager>());
    NewNode("Sound")->Add<AudioCustomManager>();
    Load();
  }

  size_t Recorded() const { return standIns.analytics->Recorded().size(); }
  Json::Value LastTransaction() const {
    EXPECT_EQ(standIns.analytics->Recorded().back().type, "transaction");
    return Json::Parse(standIns.analytics->Recorded().back().line, "events");
  }

  StandIns standIns;
  Ombrelix::DiContainer levels;
};

TEST_F(TrackedGameDataTest, TrackedCoinsReportTheNewBalanceAndASpendPlaysItsSound) {
  data->coins = 120;
  // The sign picks the direction and the units are reported without it: -50 from 120 gives type 1,
  // 50 units and a balance of 70. The later 200 gives type 0 and a balance of 270, taken after the
  // change.
  data->AddCoinsWithTracking(-50, 0, CurrencyUsed::Coin, "", PlacementType::Booster, "bomb", "", 0);
  EXPECT_EQ(data->coins, 70);
  Json::Value spent = LastTransaction();
  EXPECT_EQ(spent["item"], Json::Parse(R"({"itemName": 5, "itemType": 0})", "expected"));
  EXPECT_EQ(spent["nbUnits"], 50);
  EXPECT_EQ(spent["transactionType"], 1);
  EXPECT_EQ(spent["balance"], 70);
  EXPECT_EQ(spent["currencyUsed"], 1);
  EXPECT_EQ(spent["placement"], 3);
  EXPECT_EQ(spent["placementId"], "bomb");
  EXPECT_EQ(spent["level"], "13");
  EXPECT_EQ(log.CountLines("INSERT buyWithCoinSfx SFX!"), 1) << "a spend plays the spend-coins sound";

  data->AddCoinsWithTracking(200, 0.5F, CurrencyUsed::iap, "$1.99", PlacementType::Shop, "coin_pack1", "RV", 1.99F);
  Json::Value earned = LastTransaction();
  EXPECT_EQ(earned["nbUnits"], 200);
  EXPECT_EQ(earned["transactionType"], 0);
  EXPECT_EQ(earned["balance"], 270);
  EXPECT_EQ(earned["currencyUsed"], 0);
  EXPECT_EQ(earned["iapLocalCurrency"], "$1.99");
  EXPECT_EQ(earned["unitCost"], 0.5);
  EXPECT_EQ(earned["subPlacement"], "RV");
  EXPECT_TRUE(earned["level"].is_null());
  EXPECT_EQ(log.CountLines("INSERT buyWithCoinSfx SFX!"), 1);
  Step();
  EXPECT_EQ(Stored()["coins"], 270);
}

TEST_F(TrackedGameDataTest, TrackedBoostersReportTheirSlotAndTheCountAfter) {
  data->AddBoostersWithTracking(2, 3, 0, CurrencyUsed::Non, "", PlacementType::Gift, "", "");
  Json::Value given = LastTransaction();
  EXPECT_EQ(given["item"], Json::Parse(R"({"itemName": 1, "itemType": 1})", "expected"));
  EXPECT_EQ(given["nbUnits"], 3);
  EXPECT_EQ(given["transactionType"], 0);
  EXPECT_EQ(given["balance"], 3);
  EXPECT_TRUE(given["currencyUsed"].is_null());

  // Only three boosters are there: the count stops at 0, yet the units report the 5 that were
  // asked for.
  data->AddBoostersWithTracking(2, -5, 0, CurrencyUsed::Non, "", PlacementType::Booster, "", "");
  Json::Value used = LastTransaction();
  EXPECT_EQ(data->booster2Count, 0);
  EXPECT_EQ(used["nbUnits"], 5);
  EXPECT_EQ(used["transactionType"], 1);
  EXPECT_EQ(used["balance"], 0);
  EXPECT_EQ(used["level"], "13");

  const size_t recorded = Recorded();
  data->AddBoostersWithTracking(7, 1, 0, CurrencyUsed::Non, "", PlacementType::Gift, "", "");
  EXPECT_EQ(Recorded(), recorded) << "a slot that does not exist has nothing to report";
  EXPECT_EQ(log.CountLines("INSERT buyWithCoinSfx SFX!"), 0) << "only coins have a spending sound";
}

TEST_F(GameDataTest, TheGalleryFillsPicturesInOrderAndStaysOnTheLast) {
  Load();
  data->AddGalleryImages({10, 20});
  // Picture 0 needs 10, so 5 of the 15 are left over; they are dropped and picture 1 keeps its 20.
  // Filling a picture moves the current index on, but the last one has no successor, so the index
  // stays at 1 after the second call.
  data->DeductGalleryImageRemainingBubbles(0, 15);
  EXPECT_EQ(data->galleryBubblesRemainingList, (std::vector<int>{0, 20}));
  EXPECT_EQ(data->currentImageToFillIndex, 1);
  data->DeductGalleryImageRemainingBubbles(1, 25);
  EXPECT_EQ(data->galleryBubblesRemainingList, (std::vector<int>{0, 0}));
  EXPECT_EQ(data->currentImageToFillIndex, 1);
  Step();
  const int updates = inspector->updates;
  data->DeductGalleryImageRemainingBubbles(2, 1);
  Step();
  EXPECT_EQ(inspector->updates, updates) << "an index that names no picture saves nothing";
}

}  // namespace
}  // namespace popcomb
