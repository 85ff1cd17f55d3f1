// The level manager against a real save record: the list the remote name selects, the place that follows the
// list through changes of name and size, the shuffled replay past the end, and the attempt counters.
#include "levels/level_manager.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/store/store.h"
#include "framework/data/settings_store_data_handler.h"
#include "framework/injection/di_container.h"
#include "levels/difficulty_adapter.h"
#include "levels/levels_difficulty.h"
#include "services/remote/ab_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Records numbered by their shots, so a test can tell which one it was given.
std::shared_ptr<LevelList> Numbered(int count, int first = 0) {
  // Different starts keep the lists apart: with first at 1000, index 4 gets 1004, so one number
  // tells both the list and the place in it.
  auto list = std::make_shared<LevelList>();
  for (int i = 0; i < count; ++i) {
    // Each entry is an object of its own. Were one shared, all of them would show the last number
    // written.
    list->push_back(std::make_shared<LevelInfo>());
    list->back()->shotsCount = first + i;
  }
  return list;
}

// An IDataInspector whose update does nothing, created in the container so that the tests run
// without a real one.
class QuietInspector : public Entity, public IDataInspector {
 public:
  using Interfaces = Ombrelix::InterfaceList<IDataInspector>;
  void UpdateData() override {}
};

// Gives each test a new container, save record, data manager, level manager and library. The tests
// act through the level manager and then read the save record directly to see what it wrote there.
class LevelManagerTest : public EngineTest {
 protected:
  LevelManagerTest() {
    container = std::make_unique<Ombrelix::DiContainer>();
    handler = container->CreateFromNew<Ombrelix::SettingsStoreDataHandler>();
    container->CreateFromNew<QuietInspector>();
    data = std::make_unique<GameData>();
    dataManager = std::make_unique<Ombrelix::DataManager>();
    // Both objects belong to the fixture and are registered by reference. Both registrations come
    // before either injection, so that each object can be given the other if it asks.
    container->RegisterInstance(Ref<GameData>(data.get()));
    container->RegisterInstance(Ref<Ombrelix::DataManager>(dataManager.get()));
    container->Inject(*data);
    container->Inject(*dataManager);
    levels = container->CreateFromNew<LevelManager>();
    // The lists are filled here, but the manager takes them up in LoadAllLevels. A test may
    // therefore replace a list or a record first, and must load before it expects a level.
    library = std::make_unique<LevelsLibraryManager>();
    library->LV5Levels = Numbered(175);
    library->PuzzleLevels = Numbered(30, 1000);
    library->LongerLevels1 = Numbered(40, 2000);
  }

  // Writes the name into the shared remote settings, then forces a reload, so a second call in the
  // same test takes effect as well.
  void UseRemoteList(std::string name) {
    ABManager::_GeneralSettingsConfig().levelsControlFolderName = std::move(name);
    levels->LoadAllLevels(true);
  }
  // This is more than a read: past the end of the list, asking for the record can draw a new
  // shuffle into the save record. A list must be loaded first, because the pointer is used
  // unchecked.
  int PlayedShots() { return levels->GetLevelInfo()->shotsCount; }

  // Members are destroyed in reverse order, so the container, declared first, outlives the save
  // record and the data manager that the fixture owns.
  std::unique_ptr<Ombrelix::DiContainer> container;
  Ref<Ombrelix::SettingsStoreDataHandler> handler;
  std::unique_ptr<GameData> data;
  std::unique_ptr<Ombrelix::DataManager> dataManager;
  Ref<LevelManager> levels;
  std::unique_ptr<LevelsLibraryManager> library;
};

TEST_F(LevelManagerTest, AFreshSaveStartsLevelOneOnTheFirstRecordOfTheListNamedRemotely) {
  // Before the first load there is no record to give, and the answer is null.
  EXPECT_FALSE(levels->GetLevelInfo());
  UseRemoteList("LV5");
  EXPECT_EQ(levels->MaxLevelSOSInFolder, 175);
  EXPECT_EQ(data->currentlevelIndexInFolder, 0);
  EXPECT_EQ(data->maxLevelsInGame, 175);
  EXPECT_EQ(PlayedShots(), 0);
  EXPECT_EQ(levels->Level(), 1);
  // The active list is the library's own object.
  EXPECT_EQ(levels->allLevels, library->LV5Levels);

  // Loaded lists are kept unless a reload is asked for.
  ABManager::_GeneralSettingsConfig().levelsControlFolderName = "PuzzleLevels";
  levels->LoadAllLevels(false);
  EXPECT_EQ(levels->allLevels, library->LV5Levels);
}

TEST_F(LevelManagerTest, ThreeNamesChooseTheirListsAndAnyOtherPlaysLV5UnderItsOwnName) {
  // The save has reached level 12 before a list is loaded, so it is placed at index 11, one less
  // than its level number.
  data->currentlevel = 12;
  UseRemoteList("LV5");
  EXPECT_EQ(PlayedShots(), 11);

  UseRemoteList("PuzzleLevels");
  // A change of name goes to index 0 of the new list, while the level number stays at 12. From
  // here on the number no longer gives the place.
  EXPECT_EQ(PlayedShots(), 1000);
  EXPECT_EQ(data->currentlevel, 12);
  EXPECT_EQ(data->currentLoadedLevelFolder, "PuzzleLevels");
  EXPECT_EQ(data->maxLevelsInGame, 30);

  UseRemoteList("LongerLevels1");
  EXPECT_EQ(PlayedShots(), 2000);

  // An unknown name plays the LV5 list but is stored as it came. It therefore counts as a change
  // of name, and the place goes back to 0.
  UseRemoteList("../../etc/LV9");
  EXPECT_EQ(levels->allLevels, library->LV5Levels);
  EXPECT_EQ(data->currentLoadedLevelFolder, "../../etc/LV9");
  EXPECT_EQ(data->currentlevelIndexInFolder, 0);
  // Moves the place off 0 and the level to 13, so that the checks below can tell a reset place
  // from one that never moved.
  levels->NextLevel(false);
  // A later valid name is a change of list: back to its start.
  UseRemoteList("LV5");
  EXPECT_EQ(data->currentlevelIndexInFolder, 0);
  EXPECT_EQ(data->currentlevel, 13);
}

TEST_F(LevelManagerTest, PastTheEndTheListReplaysInShuffledPassesWhileLevelNumbersClimb) {
  library->LV5Levels = Numbered(3);
  UseRemoteList("LV5");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PlayedShots(), i);
    levels->NextLevel(false);
  }
  // The index may reach the list's size; the next record comes from a fresh shuffle.
  EXPECT_EQ(data->currentlevelIndexInFolder, 3);
  EXPECT_EQ(data->currentlevel, 4);
  std::vector<int> pass;
  for (int i = 0; i < 3; ++i) {
    // The record is asked for before the size is checked, because the first request fills the
    // shuffled list. Each NextLevel then takes one entry off, so the sizes seen are 3, 2 and 1.
    pass.push_back(PlayedShots());
    EXPECT_EQ(data->randomListOfLevelIndices.size(), static_cast<size_t>(3 - i));
    levels->NextLevel(false);
  }
  // The order of a pass is random; what is fixed is that each record comes once, and sorting shows
  // that.
  std::ranges::sort(pass);
  EXPECT_EQ(pass, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(data->randomListOfLevelIndices.empty());
  EXPECT_EQ(data->currentlevel, 7);
  EXPECT_EQ(levels->Level(), 7);
  // The finished pass left the list empty, and winning did not refill it. This call is made for
  // its effect, the new draw, so its result is dropped.
  PlayedShots();
  EXPECT_EQ(data->randomListOfLevelIndices.size(), 3U);

  // New records arrive mid-replay: the replay is dropped and the first new record comes next.
  library->LV5Levels = Numbered(5);
  UseRemoteList("LV5");
  EXPECT_TRUE(data->randomListOfLevelIndices.empty());
  // The old list held indices 0 to 2, so index 3 is the first of the two added records.
  EXPECT_EQ(PlayedShots(), 3);
}

TEST_F(LevelManagerTest, AMissingRecordPlaysTheFirstAndSkippingStopsAtTheListsEnd) {
  (*library->LV5Levels)[4] = nullptr;
  // Level 5 is placed at index 4, the entry just set to null, so the manager has to fall back on
  // the first record.
  data->currentlevel = 5;
  UseRemoteList("LV5");
  EXPECT_EQ(levels->GetLevelInfo(), library->LV5Levels->front());

  // The level number takes the whole step, 5 + 500 = 505. The index would be 504, but stops at
  // 175, the size of the list and one past its last record.
  levels->NextLevelsCustom(500, false);
  EXPECT_EQ(data->currentlevel, 505);
  EXPECT_EQ(data->currentlevelIndexInFolder, 175);
}

TEST_F(LevelManagerTest, RemoteMoveCountsApplyOnlyWhenThereIsOneForEveryRecord) {
  library->LV5Levels = Numbered(3);
  DynamicDifficultyConfig& difficulty = ABManager::_DynamicDifficulty();
  difficulty.dynamicDifficultyEnabled = true;
  difficulty.isUseConfigShotsCountValues = true;
  // The number of entries decides, not whether each can be read: three entries for three records
  // are applied, and the x leaves its record at 0.
  difficulty.configShotsValues = "21, x,23";
  UseRemoteList("LV5");
  EXPECT_EQ((*library->LV5Levels)[0]->configShotsCount, 21);
  EXPECT_EQ((*library->LV5Levels)[1]->configShotsCount, 0);
  EXPECT_EQ((*library->LV5Levels)[2]->configShotsCount, 23);
  EXPECT_EQ(log.CountLines("shotsStr length:3"), 1);

  // Two entries for three records, so none is applied. The first record still has its 21 because
  // the reload works on the same record objects.
  difficulty.configShotsValues = "30,31";
  UseRemoteList("LV5");
  EXPECT_EQ((*library->LV5Levels)[0]->configShotsCount, 21);
  EXPECT_EQ(log.CountLines("shotsStr length:2"), 1);
}

TEST_F(LevelManagerTest, AttemptsReadOneWhenAbsentYetCountUpFromZero) {
  // An absent counter reads as 1, and the first increment stores 1, so the reading stays the same
  // once before it climbs to 2.
  EXPECT_EQ(levels->GetCurrentLevelAttempts(false), 1);
  levels->IncrementLevelAttempts(false);
  EXPECT_EQ(levels->GetCurrentLevelAttempts(false), 1);
  levels->IncrementLevelAttempts(false);
  EXPECT_EQ(levels->GetCurrentLevelAttempts(false), 2);
  EXPECT_EQ(levels->GetCurrentLevelAttempts(true), 1);
  levels->IncrementLevelAttempts(true);
  EXPECT_EQ(Store::GetInt("TowerLevelAttempts"), 1);
  // A reset stores 0 and does not remove the counter, which would read as 1 again if it were
  // absent.
  levels->ResetLevelAttempts(false);
  EXPECT_EQ(levels->GetCurrentLevelAttempts(false), 0);
}

TEST_F(LevelManagerTest, AWinCountsForTheRemoveAdsOfferOnlyWhileItIsCounting) {
  UseRemoteList("LV5");
  // A win while the key is absent must not create it; the key's presence is what says that
  // counting has begun.
  levels->NextLevel(false);
  EXPECT_FALSE(Store::HasKey("SessionRemoveAdsCounter"));
  // Storing 0 starts the count, so the second win is the first one counted.
  Store::SetInt("SessionRemoveAdsCounter", 0);
  levels->NextLevel(false);
  EXPECT_EQ(Store::GetInt("SessionRemoveAdsCounter"), 1);
  EXPECT_EQ(levels->GetCurrentLevelNumber(false), 3);
  EXPECT_EQ(levels->GetCurrentLevelNumber(true), 1);
}

TEST_F(LevelManagerTest, LossesCountInTheSaveRecordAndSplitIntoStepsOfTheThreshold) {
  const Ref<DifficultyAdapter> adapter = container->CreateFromNew<DifficultyAdapter>();
  EXPECT_FALSE(adapter->isSuitableForLevelDifficultyDecrease());
  for (int i = 0; i < 5; ++i) adapter->IncreaseNumberOfLoses();
  // Read from the save record and not from the adapter, to show that the count lives there.
  EXPECT_EQ(data->numberOfLosesInCurrentLevel, 5);
  EXPECT_EQ(adapter->GetDifficultyDecreaseRate(), 2);
  EXPECT_TRUE(adapter->isSuitableForLevelDifficultyDecrease());
  EXPECT_EQ(log.CountLines("Loses 5"), 1);
  adapter->ResetNumberOfLoses();
  EXPECT_EQ(adapter->GetCurrentCurrentNumberOfLoses(), 0);
}

TEST(LevelsDifficultyTest, ListedLevelsAndAPatternPastLevel101AreHard) {
  // With just 12 and 30 listed, the answers above 101 come from the pattern. Levels 82, 85 and 101
  // show that it does not reach down to unlisted levels at or below 101.
  const LevelsDifficulty difficulty{.hard = {12}, .superHard = {30}};
  EXPECT_TRUE(difficulty.GetIsLevelHard(12));
  EXPECT_TRUE(difficulty.GetIsLevelHard(105));
  EXPECT_FALSE(difficulty.GetIsLevelHard(85));
  EXPECT_FALSE(difficulty.GetIsLevelHard(101));
  EXPECT_TRUE(difficulty.GetIsLevelHard(119));
  EXPECT_TRUE(difficulty.GetIsLevelSuperHard(113));
  EXPECT_TRUE(difficulty.GetIsLevelSuperHard(30));
  EXPECT_FALSE(difficulty.GetIsLevelSuperHard(101));
  EXPECT_FALSE(difficulty.GetIsLevelSuperHard(82));
  EXPECT_TRUE(difficulty.GetIsLevelSuperHard(122));
}

TEST(LevelsDifficultyTest, TheShippedListsMarkEarlyLevelsOnceAndAFileWithErrorsKeepsWhatItCan) {
  const LevelsDifficulty shipped = LoadLevelsDifficulty();
  ASSERT_FALSE(shipped.hard.empty());
  ASSERT_FALSE(shipped.superHard.empty());
  for (const int level : shipped.hard) {
    EXPECT_TRUE(level >= 2 && level <= 101) << level;
    // Looking up each hard level among the super hard ones is enough to show that the lists share
    // none, so the loop below checks the range alone.
    EXPECT_FALSE(shipped.GetIsLevelSuperHard(level)) << level << " is in both lists";
  }
  for (const int level : shipped.superHard) EXPECT_TRUE(level >= 2 && level <= 101) << level;

  ErrorTrap log;
  const TempFolder folder;
  // Of the first list, 3 and 7 are kept in their order, while the text and the 4.5 are left out.
  // The bare 9 is not a list, so superHard comes out empty.
  const LevelsDifficulty mixed =
      LoadLevelsDifficulty(folder.Write("difficulty.json", R"({"hard": [3, "x", 4.5, 7], "superHard": 9})"));
  EXPECT_THAT(mixed.hard, testing::ElementsAre(3, 7));
  EXPECT_TRUE(mixed.superHard.empty());
  EXPECT_EQ(log.CountLines("no level number"), 2);
  // A file that cannot be parsed and one that does not exist both end in empty lists, not in a
  // failure.
  EXPECT_TRUE(LoadLevelsDifficulty(folder.Write("broken.json", "{")).hard.empty());
  EXPECT_TRUE(LoadLevelsDifficulty(folder.Path() + "/missing.json").hard.empty());
}

}  // namespace
}  // namespace popcomb

namespace popcomb {
namespace {

std::shared_ptr<TowerLevelList> NumberedTowers(int count) {
  auto list = std::make_shared<TowerLevelList>();
  for (int i = 0; i < count; ++i) {
    list->push_back(std::make_shared<TowerLevelInfo>());
    // Carries the record's index, as the shots do for the saga's levels.
    list->back()->maxWrongeMoves = i;
  }
  return list;
}

TEST_F(LevelManagerTest, TheTowerKeepsItsOwnPlaceWhichARemoteListNameRestartsWhileTheNumberCountsOn) {
  library->towerLevels = NumberedTowers(3);
  EXPECT_FALSE(levels->GetTowerLevelInfo());
  // Nothing is loaded yet, so a call without a forced reload still loads the lists.
  levels->LoadAllLevels(false);
  EXPECT_EQ(levels->MaxTowerLevelSOSInFolder, 3);
  EXPECT_EQ(levels->GetTowerLevelInfo()->maxWrongeMoves, 0);
  levels->NextLevel(true);
  EXPECT_EQ(levels->GetTowerLevelInfo()->maxWrongeMoves, 1);
  EXPECT_EQ(data->currentTowerlevel, 2);
  // The saga's place is untouched by the tower's.
  EXPECT_EQ(data->currentlevel, 1);

  // The name is compared and stored, never opened: the tower plays the shipped list from its start.
  ABManager::TowerMinigameConfig().levelsFolderName = "../../Other Towers";
  levels->LoadAllLevels(true);
  EXPECT_EQ(data->currentLoadedTowerLevelFolder, "../../Other Towers");
  EXPECT_EQ(levels->allTowerLevels, library->towerLevels);
  EXPECT_EQ(levels->GetTowerLevelInfo()->maxWrongeMoves, 0);
  EXPECT_EQ(data->currentTowerlevel, 2);

  // Past the end the list comes round in a shuffled order of all its records.
  levels->NextLevel(true);
  levels->NextLevel(true);
  levels->NextLevel(true);
  std::vector<int> played;
  for (int i = 0; i < 3; ++i) {
    played.push_back(levels->GetTowerLevelInfo()->maxWrongeMoves);
    levels->NextLevel(true);
  }
  std::ranges::sort(played);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
  // The number was 2 when the list restarted. Three wins to the end of the list make it 5, and
  // three more through the shuffled pass make it 8.
  EXPECT_EQ(data->currentTowerlevel, 8);
}

}  // namespace
}  // namespace popcomb
