/*
 * Runs the save system from start to shutdown against the settings store. An installer template
 * binds the manager, the handler and one save record, the tests take them from the project
 * container, and LoadAll copies the stored text into the record. Save only asks for a write: the
 * text reaches the store when the frame ends, so tests call Step before they look. The store's
 * content must be set before LoadAll, and the engine may be restarted on the same folder to play a
 * second run.
 */
#include "framework/data/settings_store_data_handler.h"

#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/resources.h"
#include "framework/data/record_json.h"
#include "framework/injection/installer.h"
#include "framework/injection/project_context.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

struct DioramaData {
  int64_t currencyUsedSoFar = 0;
  int maxShieldCount = 3;
  void Fields(FieldList& f) {
    f("currencyUsedSoFar", currencyUsedSoFar);
    f("maxShieldCount", maxShieldCount);
  }
};

// The shape of the game's save record, in small.
struct GameData : BaseData {
  int currentlevel = 1;
  int coins = 0;
  int stars = 0;
  DioramaData _DioramaData;
  std::vector<int> levelAttempts;
  int writes = 0;
  int loads = 0;
  std::vector<std::string> heard;

  void Fields(FieldList& f) override {
    // Counts the passes over the member list, from which a test learns how often the record was
    // turned into text. Compare differences rather than totals, since this method does not know
    // what a pass is for.
    ++writes;
    f("currentlevel", currentlevel);
    f("coins", coins);
    f("stars", stars);
    f("_DioramaData", _DioramaData);
    f("levelAttempts", levelAttempts);
  }
  void OnLoaded() override { ++loads; }
  void OnBeforeSave() override { heard.emplace_back("before save"); }
  void OnSaved() override { heard.emplace_back("saved"); }
};

class ProjectInstaller : public Installer {
 protected:
  void Setup() override {
    FromNew<DataManager>();
    FromNew<SettingsStoreDataHandler>();
    FromNew<GameData>();
  }
};

// Starts a run as the game does: the project installer binds the data services when the first scene wakes.
class SaveTest : public EngineTest {
 protected:
  // The order matters: the engine must run before text is put into its store, and the template
  // must be registered before the scene loads, because the project installer is taken from
  // Resources. A data folder forces a restart, since it is an engine option. With no stored text
  // the key is left untouched, which is what a first run looks like.
  void Start(std::string_view storedText = {}, const EngineOptions& options = {}) {
    if (!engine || !options.dataFolder.empty()) Restart(options);
    if (!storedText.empty()) Store::SetString("GameData", storedText);
    Resources::AddTemplate("ProjectInstaller", [](Ref<Node> root) { root->Add<ProjectInstaller>(); });
    Scenes::Register("Loading", [] {});
    Scenes::Load("Loading");
    Step();
    ProjectContext::Instance().TryInit();
    data = Container()->Get<GameData>();
    manager = Container()->Get<DataManager>();
  }
  // Starts the load as a routine owned by the manager and gives it one frame to finish. The handle
  // is kept in the fixture so that it outlives this call.
  void LoadAll() {
    loading = Routines::Start(manager, manager->LoadAll());
    Step();
  }
  static Ref<DiContainer> Container() { return ProjectContext::Instance().GetDiContainer(); }
  static Json::Value Stored(std::string_view key = "GameData") {
    return Json::Parse(Store::GetString(key), "the store");
  }

  Ref<GameData> data;
  Ref<DataManager> manager;
  RoutineHandle loading;
};

TEST_F(SaveTest, AFirstRunKeepsTheDefaultsSilentlyAndFinishesOnALaterFrame) {
  Start();
  loading = Routines::Start(manager, manager->LoadAll());
  EXPECT_FALSE(manager->IsInitialized());
  // The record hears OnLoaded within the call that starts the routine, even with nothing stored,
  // whereas the manager reports itself initialised only after a further frame.
  EXPECT_EQ(data->loads, 1) << "the store answers at once";
  Step();
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(data->currentlevel, 1);
  EXPECT_EQ(log.CountLines("[DATA]"), 0);
  EXPECT_FALSE(Store::HasKey("GameData"));
}

TEST_F(SaveTest, ASparseSaveFillsWhatItHoldsAndTheNextSaveDropsWhatTheRecordLacks) {
  Start(R"({"currentlevel":7,"coins":420,"junk":1,"_DioramaData":{"currencyUsedSoFar":5000000000}})");
  LoadAll();
  EXPECT_EQ(log.CountLines("[DATA] GameData loaded from the settings store"), 1);
  EXPECT_EQ(data->_DioramaData.currencyUsedSoFar, 5'000'000'000);
  EXPECT_EQ(data->_DioramaData.maxShieldCount, 3);
  // Saving writes the record's own members, so "junk" disappears from the store. Version is part
  // of the stored text and SaveTimestamp is not.
  data->Save();
  Step();
  const Json::Value stored = Stored();
  EXPECT_EQ(stored["currentlevel"], 7);
  EXPECT_EQ(stored["_DioramaData"]["currencyUsedSoFar"], 5'000'000'000);
  EXPECT_EQ(stored["Version"], 0);
  EXPECT_FALSE(stored.contains("junk"));
  EXPECT_FALSE(stored.contains("SaveTimestamp"));
  EXPECT_FALSE(Store::HasKey("GameData.unreadable"));
}

TEST_F(SaveTest, ATruncatedSaveIsLoggedOnceKeptAsideAndRewrittenWhole) {
  // Breaks off where the value of stars is due, so the level and the coins can be recovered and
  // stars stays at its default of 0.
  const std::string broken = R"({"currentlevel":7,"coins":420,"stars":)";
  Start(broken);
  LoadAll();
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_TRUE(errors[0].starts_with("[DATA] GameData json parse error\n")) << errors[0];
  EXPECT_TRUE(manager->IsInitialized()) << "a broken save never stops the start";
  EXPECT_EQ(data->loads, 1);
  data->Save();
  Step();
  // Reads the stored text into a fresh record, which proves that the new save is complete JSON and
  // not the repaired values still held in memory.
  GameData reread;
  EXPECT_TRUE(ReadJson(Store::GetString("GameData"), reread).IsClean());
  EXPECT_EQ(reread.currentlevel, 7);
  EXPECT_EQ(reread.coins, 420);
  EXPECT_EQ(reread.stars, 0);
  // The damaged text is kept byte for byte under a second key, and the later save does not
  // overwrite it.
  EXPECT_EQ(Store::GetString("GameData.unreadable"), broken);
}

TEST_F(SaveTest, SavesOfOneFrameAreWrittenOnceAndEachCompletionRunsAfterTheCommit) {
  TempFolder folder;
  Start({}, {.dataFolder = folder.Path()});
  LoadAll();
  std::vector<std::string> completions;
  const int writesBefore = data->writes;
  data->coins = 10;
  // The callback looks at the store when it runs, so a completion called before the commit would
  // leave "pending" in the list in place of its own name.
  data->Save([&] { completions.push_back(Store::HasPending() ? "pending" : "first"); });
  data->coins = 20;
  data->Save([&] { completions.push_back(Store::HasPending() ? "pending" : "second"); });
  data->Save();
  EXPECT_FALSE(Store::HasKey("GameData")) << "nothing is written before the frame ends";
  EXPECT_EQ(data->SaveTimestamp, 0);
  Step();
  // Three saves in one frame cost one pass over the members. The record is turned into text at the
  // end of the frame, so the stored coins are 20, the value set last, and not 10. Each Save call
  // still gets its own pair of notices, with all the "before save" ones ahead of the first
  // "saved".
  EXPECT_EQ(data->writes - writesBefore, 1);
  EXPECT_THAT(completions, testing::ElementsAre("first", "second"));
  EXPECT_THAT(data->heard,
              testing::ElementsAre("before save", "before save", "before save", "saved", "saved", "saved"));
  EXPECT_EQ(Stored()["coins"], 20);
  EXPECT_GT(data->SaveTimestamp, 0);
}

TEST_F(SaveTest, ASaveOnTheWayOutIsKept) {
  TempFolder folder;
  Start({}, {.dataFolder = folder.Path()});
  LoadAll();
  data->currentlevel = 12;
  data->Save();
  // No Step comes between the save and the end of the engine, so the shutdown itself has to write
  // the record. The next Start finds no engine and opens a new one on the same folder.
  engine.reset();
  Start({}, {.dataFolder = folder.Path()});
  LoadAll();
  EXPECT_EQ(data->currentlevel, 12);

  // A suspension commits what was saved in that frame too.
  data->coins = 77;
  data->Save();
  // Suspending commits at once, again without a Step, and the engine stays in use afterwards.
  engine->SetSuspended(true);
  EXPECT_FALSE(Store::HasPending());
  EXPECT_EQ(Stored()["coins"], 77);
}

}  // namespace
}  // namespace popcomb::Ombrelix
