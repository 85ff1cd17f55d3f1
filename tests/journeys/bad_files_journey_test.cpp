// The whole game started through the playtest program on damaged files of a played game: its save record, its
// loose keys, the store's own file, a remote file and a levels file, each cut short, of the wrong kinds, huge,
// below zero or emptied. Each start either stops at once with one line that names the file, or reaches the home
// tab, plays a level and closes cleanly; save text the game could not read is kept, and a store file it could not
// open is moved aside whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "tests/support/engine_test.h"
#include "tools/kills/bad_files_run.h"
#include "tools/kills/damage.h"

namespace popcomb {
namespace {

// What a start must do with its damage.
enum class Expect { Start, Refuse };

struct BadStart {
  std::string name;
  std::function<StartFiles(const GoodFiles&)> damage;
  Expect expect = Expect::Start;
  // Whether the damage leaves text the save's reader must report, and so keep.
  bool keepsSave = false;
  // Whether the store's file is damaged beyond opening, and so moved aside.
  bool keepsStore = false;
};

void PrintTo(const BadStart& start, std::ostream* out) { *out << start.name; }

std::string SavedText(const GoodFiles& good) {
  for (const Store::Entry& entry : good.store) {
    if (entry.key == "GameData") return std::get<std::string>(entry.value);
  }
  return {};
}

// The good store with its save record's text replaced.
StartFiles WithSave(const GoodFiles& good, const std::string& text) {
  StartFiles files{.store = good.store};
  for (Store::Entry& entry : files.store) {
    if (entry.key == "GameData") entry.value = text;
  }
  return files;
}

// The good save with one member of a nested record set.
StartFiles WithSaveMember(const GoodFiles& good, const char* record, const char* member, const Json::Value& value) {
  Json::Value save = Json::Parse(SavedText(good), "the save");
  save[record][member] = value;
  return WithSave(good, Json::Dump(save));
}

// The good save with the values at these places (JSON pointers) set.
StartFiles WithSaveValues(const GoodFiles& good, const std::vector<std::pair<const char*, Json::Value>>& values) {
  Json::Value save = Json::Parse(SavedText(good), "the save");
  for (const auto& [place, value] : values) save[Json::Value::json_pointer(place)] = value;
  return WithSave(good, Json::Dump(save));
}

// Every loose key of the good store set to `value`.
StartFiles WithLooseKeys(const GoodFiles& good, const Store::Value& value) {
  StartFiles files{.store = good.store};
  for (Store::Entry& entry : files.store) {
    if (entry.key != "GameData") entry.value = value;
  }
  return files;
}

StartFiles WithStoreFile(const GoodFiles& good, const std::function<void(std::string&)>& damage) {
  StartFiles files;
  files.storeFile = good.storeFile;
  damage(*files.storeFile);
  return files;
}

StartFiles WithRemote(std::string text) { return {.remote = std::move(text)}; }
StartFiles WithLevels(std::string text) { return {.levels = std::move(text)}; }

std::string Cut(const std::string& text, double share) {
  return text.substr(0, static_cast<size_t>(static_cast<double>(text.size()) * share));
}

std::string EveryTile(const GoodFiles& good, int kind) {
  Json::Value levels = Json::Parse(good.levels, "the levels");
  for (Json::Value& level : levels) {
    for (Json::Value& tile : level["Tiles"]) tile = kind;
  }
  return Json::Dump(levels);
}

const std::vector<BadStart>& BadStarts() {
  static const std::vector<BadStart> starts = {
      {"SaveCutAtAQuarter", [](const GoodFiles& g) { return WithSave(g, Cut(SavedText(g), 0.25)); }, Expect::Start,
       true},
      {"SaveCutAtTheEnd", [](const GoodFiles& g) { return WithSave(g, Cut(SavedText(g), 0.99)); }, Expect::Start, true},
      {"SaveOfRandomBytes",
       [](const GoodFiles& g) {
         std::mt19937_64 random(7);
         // Printable, so that the store file carries them unchanged.
         std::string bytes = RandomBytes(random, 300);
         for (char& c : bytes) c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 94);
         return WithSave(g, bytes);
       },
       Expect::Start, true},
      {"SaveOfAnotherKind", [](const GoodFiles& g) { return WithSave(g, "[1, 2, 3]"); }, Expect::Start, true},
      {"SaveNumbersLarge", [](const GoodFiles& g) { return WithSave(g, SweepAll(SavedText(g), Sweep::LargeNumbers)); }},
      {"SaveNumbersBelowZero",
       [](const GoodFiles& g) { return WithSave(g, SweepAll(SavedText(g), Sweep::NegativeNumbers)); }},
      {"SaveListsEmpty", [](const GoodFiles& g) { return WithSave(g, SweepAll(SavedText(g), Sweep::EmptyLists)); }},
      {"SaveTextsEmpty", [](const GoodFiles& g) { return WithSave(g, SweepAll(SavedText(g), Sweep::EmptyTexts)); },
       Expect::Start, true},
      {"SaveBuildingShareBeyondWhole",
       [](const GoodFiles& g) { return WithSaveMember(g, "_DioramaData", "currentBuildingPercentage", 1.5); }},
      {"SaveBuildingShareHuge",
       [](const GoodFiles& g) { return WithSaveMember(g, "_DioramaData", "currentBuildingPercentage", 9.2e18); }},
      // Stars for every city: the build view holds the player until all of them are built.
      {"SaveStarsAtTheTopOfTheirRange",
       [](const GoodFiles& g) {
         return WithSaveValues(g, {{"/_DioramaData/currentBuildingIndex", nullptr},
                                   {"/_DioramaData/currencyAvailableCount", std::numeric_limits<int64_t>::max()},
                                   {"/playerData/UnlockedAvatars/18", std::numeric_limits<uint64_t>::max()},
                                   {"/totalCollectedBubbles", std::numeric_limits<int64_t>::max()}});
       },
       Expect::Start, true},
      // Below the first city or building no building takes the stars, and the build view would never end.
      {"SaveCityBelowTheFirst",
       [](const GoodFiles& g) { return WithSaveMember(g, "_DioramaData", "currentCityIndex", -1); }},
      {"SaveBuildingBelowTheFirst",
       [](const GoodFiles& g) { return WithSaveMember(g, "_DioramaData", "currentBuildingIndex", -1); }},
      {"LooseKeysAsTexts", [](const GoodFiles& g) { return WithLooseKeys(g, std::string("x")); }},
      {"LooseKeysLarge", [](const GoodFiles& g) { return WithLooseKeys(g, 1'000'000'000); }},
      {"LooseKeysBelowZero", [](const GoodFiles& g) { return WithLooseKeys(g, -1); }},
      {"LooseKeysAsFractions", [](const GoodFiles& g) { return WithLooseKeys(g, 2.5e9F); }},
      {"StoreFileCutShort",
       [](const GoodFiles& g) { return WithStoreFile(g, [](std::string& f) { f.resize(f.size() / 3); }); },
       Expect::Start, false, true},
      {"StoreFileOverwrittenInTheMiddle",
       [](const GoodFiles& g) {
         return WithStoreFile(g, [](std::string& f) { f.replace(f.size() / 2, 512, std::string(512, '\x5a')); });
       },
       Expect::Start, false, true},
      {"StoreFileEmpty", [](const GoodFiles& g) { return WithStoreFile(g, [](std::string& f) { f.clear(); }); }},
      {"RemoteCutShort", [](const GoodFiles& g) { return WithRemote(Cut(g.remotes.back(), 0.5)); }, Expect::Refuse},
      {"RemoteNumbersLarge",
       [](const GoodFiles& g) { return WithRemote(SweepAll(g.remotes.back(), Sweep::LargeNumbers)); }},
      {"RemoteNumbersBelowZero",
       [](const GoodFiles& g) { return WithRemote(SweepAll(g.remotes.back(), Sweep::NegativeNumbers)); }},
      // The energy system's play button stands in for the free one, and a platform member of the wrong kind keeps
      // its defaults.
      {"RemoteEnergyOnAndPlatformAsText",
       [](const GoodFiles& /*g*/) {
         return WithRemote(R"({"EnergyConfig":{"EnergySystemEnabled":true},"Platform":"{}"})");
       }},
      {"RemoteListsEmpty",
       [](const GoodFiles& g) { return WithRemote(SweepAll(g.remotes.back(), Sweep::EmptyLists)); }},
      {"LevelsCutShort", [](const GoodFiles& g) { return WithLevels(Cut(g.levels, 0.5)); }, Expect::Refuse},
      {"LevelsEmpty", [](const GoodFiles& /*g*/) { return WithLevels("[]"); }},
      {"LevelsListsEmpty", [](const GoodFiles& g) { return WithLevels(SweepAll(g.levels, Sweep::EmptyLists)); }},
      {"LevelsNumbersLarge", [](const GoodFiles& g) { return WithLevels(SweepAll(g.levels, Sweep::LargeNumbers)); }},
      {"LevelsNumbersBelowZero",
       [](const GoodFiles& g) { return WithLevels(SweepAll(g.levels, Sweep::NegativeNumbers)); }},
      {"LevelsOfUnknownKinds", [](const GoodFiles& g) { return WithLevels(EveryTile(g, 999)); }},
  };
  return starts;
}

class BadFilesJourney : public testing::TestWithParam<BadStart> {
 protected:
  TempFolder folder;
};

TEST_P(BadFilesJourney, GivesAClearMessageOrASoundDefault) {
  const BadStart& start = GetParam();
  const GoodFiles good = PlayGoodGame(folder.Path());
  const StartVerdict verdict = PlayStart(start.damage(good), folder.Path() + "/bad", 1);
  EXPECT_EQ(verdict.fault, "");
  EXPECT_EQ(verdict.isRefused, start.expect == Expect::Refuse);
  EXPECT_EQ(verdict.keptSave, start.keepsSave);
  EXPECT_EQ(verdict.keptStore, start.keepsStore);
}

INSTANTIATE_TEST_SUITE_P(Damage, BadFilesJourney, testing::ValuesIn(BadStarts()),
                         [](const testing::TestParamInfo<BadStart>& info) { return info.param.name; });

}  // namespace
}  // namespace popcomb
