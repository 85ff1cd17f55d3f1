/*
 * Plays one undamaged game through a child process and takes its store, the store's file, the
 * remote files and some levels as stock. Each start then picks one of five kinds of damage, writes
 * the files into a temporary folder and names them in the game's arguments. The verdict comes from
 * three sources: how the process ended, what its log says, and what is left in the store or the
 * data folder. A single seeded generator draws the damage in sequence, so a choice depends on the
 * draws before it. The process must have ended before its store file or its last log line is read.
 */
#include "tools/kills/bad_files_run.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/paths.h"
#include "engine/json/json.h"
#include "framework/data/record_json.h"
#include "services/remote/economy_configs.h"
#include "services/remote/level_play_configs.h"
#include "services/remote/meta_configs.h"
#include "services/remote/reward_configs.h"
#include "tools/kills/damage.h"
#include "tools/kills/game_process.h"
#include "tools/kills/played_game.h"

namespace popcomb {
namespace {

namespace fs = std::filesystem;

constexpr int kSecond = PlayedGame::kSecond;
// The good game and the damaged starts get the same --now, so the save is read at the date it was
// written and the day of the run plays no part.
constexpr const char* kNow = "2030-01-07T12:00:00";
// The first saga levels, which the levels file replaces.
constexpr int kLevels = 4;

// A file that cannot be opened reads as empty text, the same as an empty file. Binary mode keeps
// the bytes as they are, which the comparison with the damaged store file needs.
std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is closed when the statement ends and a game started
// afterwards reads it whole.
void WriteText(const std::string& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Texts that are no UTF-8 go into the store file's JSON with the broken bytes replaced.
std::string DumpLoosely(const Json::Value& value) {
  // The -1 asks for compact text without line breaks. The default error handler would throw on
  // broken UTF-8 instead of replacing it.
  return value.dump(-1, ' ', false, Json::Value::error_handler_t::replace);
}

// FromJson is the way back. A key that occurs twice in the entries keeps its last value.
Json::Value ToJson(const std::vector<Store::Entry>& entries) {
  Json::Value object = Json::Value::object();
  for (const Store::Entry& entry : entries) {
    // The visitor is generic, so an entry keeps the kind it holds: a number stays a number and a
    // text a text.
    object[entry.key] = std::visit([](const auto& held) { return Json::Value(held); }, entry.value);
  }
  return object;
}

// Takes numbers and texts only: a flag, a null, a list or an object would make get<std::string>
// throw.
std::vector<Store::Entry> FromJson(const Json::Value& object) {
  std::vector<Store::Entry> entries;
  for (const auto& [key, value] : object.items()) {
    // Whole numbers must be tested first, because is_number is true for them too and they would
    // come back as floats. 2.5e9 is held as a fraction, so it takes the float branch.
    if (value.is_number_integer()) {
      entries.push_back({key, value.get<int>()});
    } else if (value.is_number()) {
      entries.push_back({key, value.get<float>()});
    } else {
      entries.push_back({key, value.get<std::string>()});
    }
  }
  return entries;
}

// Gives nothing when the store has no "GameData" or holds it as a number; PlayStarted then skips
// its check of the kept save.
std::optional<std::string> SavedText(const std::vector<Store::Entry>& store) {
  for (const Store::Entry& entry : store) {
    if (entry.key == "GameData") {
      if (const std::string* text = std::get_if<std::string>(&entry.value)) {
        // As the store file carries it: bytes that are no UTF-8 are replaced.
        return Json::Parse(DumpLoosely(*text), "the save's text").get<std::string>();
      }
    }
  }
  return std::nullopt;
}

// The record's JSON text is parsed again so that it nests in the remote file as an object; put in
// as it is, it would become one quoted string.
template <class Config>
void AddDefaults(Json::Value& remote, const char* name) {
  remote[name] = Json::Parse(Ombrelix::WriteJson(Config{}), name);
}

// A remote file that names every field of the records that the economy, the rewards and the events read, each at
// its default: the sample files name only a few.
std::string FullRemoteFile() {
  Json::Value remote = Json::Value::object();
  AddDefaults<LivesConfig>(remote, "LivesConfig");
  AddDefaults<EnergyConfig>(remote, "EnergyConfig");
  AddDefaults<PiggyBankConfig>(remote, "PiggyBankConfig");
  AddDefaults<ShopOffersConfig>(remote, "ShopOffersConfig");
  AddDefaults<GeneralSettingsConfig>(remote, "GeneralSettingsConfig");
  AddDefaults<DynamicDifficultyConfig>(remote, "DynamicDifficultyConfig");
  AddDefaults<BoostersSettingsConfig>(remote, "BoostersSettingsConfig");
  AddDefaults<SpawnCoinConfig>(remote, "SpawnCoinConfig");
  AddDefaults<LeagueSystemConfig>(remote, "LeagueSystemConfig");
  AddDefaults<AvatarSystemConfig>(remote, "AvatarSystemConfig");
  AddDefaults<EpisodeRaceConfig>(remote, "EpisodeRaceConfig");
  AddDefaults<DailyChallengeConfig>(remote, "DailyChallengeConfig");
  AddDefaults<DailyGiftConfig>(remote, "DailyGiftConfig");
  AddDefaults<SpecialLevelsEventConfig>(remote, "SpecialLevelsEventConfig");
  AddDefaults<WinStreakConfig>(remote, "WinStreakConfig");
  AddDefaults<QuestsConfig>(remote, "QuestsConfig");
  AddDefaults<SagaGiftConfig>(remote, "SagaGiftConfig");
  remote["BRRaceConfig"] = Json::Value::array({Json::Parse(Ombrelix::WriteJson(BRRaceConfig{}), "BRRaceConfig")});
  return Json::Dump(remote);
}

// A final newline adds no empty line, so the last element is the last thing written. A missing
// file gives no lines, and callers must expect that before they use back().
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Why the start is not as it should be, or empty.
std::string PlayStarted(PlayedGame& game, GameProcess& process, const StartFiles& files, const std::string& log,
                        StartVerdict& verdict) {
  if (!game.ReachHome()) return "the home tab cannot be reached: " + game.WhyNotHome();
  game.PlayLevel();
  if (!game.ReachHome()) return "the home tab cannot be reached after a level: " + game.WhyNotHome();
  // The check applies only if the start was given a save and the log reports that it could not be
  // parsed; a damaged save that still parses is not checked.
  const std::optional<std::string> saved = SavedText(files.store);
  if (saved && ReadText(log).find("[DATA] GameData json parse error") != std::string::npos) {
    const Json::Value values = game.StoreValues();
    // Either place counts as kept. "GameData.unreadable" is a single key with a dot in its name,
    // not a path, and a missing key reads as empty text.
    verdict.keptSave = values.value("GameData.unreadable", "") == *saved || values.value("GameData", "") == *saved;
    if (!verdict.keptSave) return "the save's text that the game could not read is not kept";
  }
  // Finish gives no value after a signal or a timeout, and that differs from 0 too, so both count
  // as an unclean close.
  if (process.Finish() != 0) return "the game did not close cleanly";
  return {};
}

}  // namespace

GoodFiles PlayGoodGame(const std::string& folder) {
  GoodFiles good;
  const std::string data = folder + "/good";
  {
    GameProcess process({"--data-dir", data, "--now", kNow}, folder + "/good.log");
    PlayedGame game(process);
    game.Step(3 * kSecond);
    // Stops before two levels if the home tab cannot be reached.
    for (int level = 0; level < 2 && game.ReachHome(); ++level) game.PlayLevel();
    game.ReachHome();
    // Taken while the game still runs, since GameProcess::Ask throws once Finish has ended it.
    good.store = FromJson(game.StoreValues());
    if (process.Finish() != 0) throw std::runtime_error("The good game did not close cleanly");
  }
  // The block above has ended the game with exit code 0, so it no longer writes to this file.
  good.storeFile = ReadText(data + "/settings.db");
  std::vector<fs::path> remotes;
  for (const fs::directory_entry& entry : fs::directory_iterator(Paths::Content() + "/remote")) {
    remotes.push_back(entry.path());
  }
  // A directory is listed in no fixed order. Sorted, an index drawn from the same seed picks the
  // same remote file.
  std::sort(remotes.begin(), remotes.end());
  for (const fs::path& remote : remotes) good.remotes.push_back(ReadText(remote.string()));
  good.remotes.push_back(FullRemoteFile());
  Json::Value levels = Json::Value::array();
  for (int level = 1; level <= kLevels; ++level) {
    // Levels 1 to 4 come from 1.json to 4.json and are joined into one list, in that order.
    levels.push_back(Json::ReadFile(fmt::format("{}/levels/LV5/{}.json", Paths::Content(), level)));
  }
  good.levels = Json::Dump(levels);
  return good;
}

StartVerdict PlayStart(const StartFiles& files, const std::string& folder, uint64_t seed) {
  fs::create_directories(folder);
  const std::string data = folder + "/data";
  const std::string log = folder + "/playtest.log";
  std::vector<std::string> arguments{"--data-dir", data, "--now", kNow, "--seed", std::to_string(seed)};
  // The files a refusal to start may name.
  std::vector<std::string> named;
  // An empty store means no --store argument at all. This file is not added to `named`, so a game
  // that stops because of it is judged a fault, not a refusal.
  if (!files.store.empty()) {
    WriteText(folder + "/store.json", DumpLoosely(ToJson(files.store)));
    arguments.insert(arguments.end(), {"--store", folder + "/store.json"});
  }
  // Written to the data folder before the process starts, so the game finds it there as its own
  // settings.db.
  if (files.storeFile) {
    fs::create_directories(data);
    WriteText(data + "/settings.db", *files.storeFile);
  }
  if (files.remote) {
    named.push_back(folder + "/remote.json");
    WriteText(named.back(), *files.remote);
    arguments.insert(arguments.end(), {"--remote", named.back()});
  }
  if (files.levels) {
    named.push_back(folder + "/levels.json");
    WriteText(named.back(), *files.levels);
    arguments.insert(arguments.end(), {"--levels", named.back()});
  }

  StartVerdict verdict;
  GameProcess process(arguments, log);
  PlayedGame game(process);
  try {
    game.Step(3 * kSecond);
  } catch (const GameGone&) {
    // A refusal to start is one line that names the file, and a failing exit; anything else is a crash.
    const std::optional<int> exit = process.Finish();
    // Read after Finish, when the process has ended and its last message is in the log.
    const std::vector<std::string> lines = Lines(log);
    const std::string last = lines.empty() ? "" : lines.back();
    // All three must hold: exit code 1, the program's own prefix on the last line, and the path of
    // a remote or levels file in it. An exit by a signal has no value, so it never equals 1.
    verdict.isRefused = exit == 1 && last.starts_with("popcomb-playtest: ") &&
                        std::any_of(named.begin(), named.end(),
                                    [&](const std::string& file) { return last.find(file) != std::string::npos; });
    if (!verdict.isRefused) {
      verdict.fault = fmt::format("the game ended at its start (exit {}) without naming the file: {}",
                                  exit ? std::to_string(*exit) : "by a signal", last);
    }
    return verdict;
  }
  try {
    verdict.fault = PlayStarted(game, process, files, log, verdict);
  } catch (const GameGone& gone) {
    const std::vector<std::string> lines = Lines(log);
    std::string tail;
    // Adds the last three lines of the log: with 10 lines, i runs from 7 to 9; with three or
    // fewer, from 0.
    for (size_t i = lines.size() > 3 ? lines.size() - 3 : 0; i < lines.size(); ++i) tail += "\n  " + lines[i];
    verdict.fault = fmt::format("the game stopped: {}{}", gone.what(), tail);
  }
  // Looked at only when the start went well so far and the game itself reported damage; a damaged
  // file that still opens leaves keptStore false without a fault.
  if (verdict.fault.empty() && files.storeFile &&
      ReadText(log).find("The settings store was damaged") != std::string::npos) {
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      // The "-wal" companion has the same prefix but other contents, so it is passed over. The
      // copy counts only if it equals the given file byte for byte.
      if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
          ReadText(entry.path().string()) == *files.storeFile) {
        verdict.keptStore = true;
      }
    }
    if (!verdict.keptStore) verdict.fault = "the damaged store file is not kept aside";
  }
  return verdict;
}

namespace {

// A folder of its own that goes when the start is done, unless it shows a fault.
class Folder {
 public:
  // mkdtemp writes the chosen name over the six X's in _path itself, so _path is the real folder
  // afterwards.
  Folder() : _path((fs::temp_directory_path() / "popcomb-bad-files-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make a folder in " + _path);
  }
  // A copy would remove the same folder a second time, while the other still uses it.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal instead of throwing out of the
    // destructor.
    if (!_isKept) fs::remove_all(_path, ignored);
  }
  const std::string& Path() const { return _path; }
  void Keep() { _isKept = true; }

 private:
  std::string _path;
  bool _isKept = false;
};

class BadFilesRun {
 public:
  explicit BadFilesRun(const BadFilesOptions& options) : _options(options), _random(options.seed) {}

  BadFilesReport Run() {
    // Needed only while the good game is played, since its files are read into `good`; it goes
    // when Run returns.
    const Folder goodFolder;
    const GoodFiles good = PlayGoodGame(goodFolder.Path());
    for (int start = 1; start <= _options.starts; ++start) {
      Folder folder;
      std::string what;
      const StartFiles files = Damage(good, what);
      // The game's seed follows from the run's seed and the start: seed 7, start 3 gives 7003.
      const StartVerdict verdict = PlayStart(files, folder.Path(), _options.seed * 1000 + static_cast<uint64_t>(start));
      ++_report.starts;
      _report.refusals += verdict.isRefused ? 1 : 0;
      _report.keptSaves += verdict.keptSave ? 1 : 0;
      _report.keptStores += verdict.keptStore ? 1 : 0;
      if (!verdict.fault.empty()) {
        // Must come before the end of this round, when the folder's destructor would remove it.
        folder.Keep();
        _report.faults.push_back(fmt::format("seed {} start {} ({}): {}; its folder is kept in {}", _options.seed,
                                             start, what, verdict.fault, folder.Path()));
      }
      if (_options.progress) {
        _options.progress(fmt::format("start {}: {}; {} refused, {} saves kept, {} stores kept, {} faults", start, what,
                                      _report.refusals, _report.keptSaves, _report.keptStores, _report.faults.size()));
      }
    }
    return _report;
  }

 private:
  // A number from 0 to count - 1. The count must not be 0: the subtraction would wrap round to the
  // largest size_t.
  size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }

  // One kind of file damaged at random; `what` says how.
  StartFiles Damage(const GoodFiles& good, std::string& what) {
    // Starts from the good store, so a start with a damaged remote or levels file still has a
    // played save.
    StartFiles files{.store = good.store};
    Json::Value store = ToJson(good.store);
    switch (Below(5)) {
      case 0: {
        const Damaged damaged = RandomDamage(store.at("GameData").get<std::string>(), _random);
        what = "the save record: " + damaged.how;
        store["GameData"] = damaged.text;
        break;
      }
      case 1: {
        what = "loose keys:";
        std::vector<std::string> keys;
        for (const auto& [key, value] : store.items()) {
          if (key != "GameData") keys.push_back(key);
        }
        // The same key may be drawn twice; the later value stays, while `what` lists both.
        for (int i = 0; i < 3; ++i) {
          const std::string& key = keys[Below(keys.size())];
          // Built anew in each round, so its random text of 0 to 63 bytes takes draws from _random
          // even when another kind is picked.
          const Json::Value kinds[] = {-1,  std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 2.5e9, "",
                                       "x", std::string(100000, '9'),        RandomBytes(_random, Below(64))};
          store[key] = kinds[Below(std::size(kinds))];
          std::string shown = DumpLoosely(store[key]);
          if (shown.size() > 24) shown.resize(24);
          what += fmt::format(" {} as {}", key, shown);
        }
        break;
      }
      case 2: {
        std::string file = good.storeFile;
        if (Below(2) == 0) {
          // The new length is at most one byte below the old one, so a cut always removes
          // something.
          file.resize(Below(file.size()));
          what = fmt::format("the store's file cut at {} of {}", file.size(), good.storeFile.size());
        } else {
          const size_t at = Below(file.size());
          const std::string bytes = RandomBytes(_random, 1 + Below(512));
          // Bytes that run past the end make the file longer: 300 bytes at 900 of a 1000-byte file
          // replace the last 100 and leave 1200.
          file.replace(at, std::min(bytes.size(), file.size() - at), bytes);
          what = fmt::format("the store's file overwritten at {} with {} bytes", at, bytes.size());
        }
        files.storeFile = file;
        // With no keys left, PlayStart passes no --store, and the damaged file is the only store
        // the game gets.
        store = Json::Value::object();
        break;
      }
      case 3: {
        const size_t which = Below(good.remotes.size());
        const Damaged damaged = RandomDamage(good.remotes[which], _random);
        what = fmt::format("remote file {}: {}", which, damaged.how);
        files.remote = damaged.text;
        break;
      }
      default: {
        const Damaged damaged = RandomDamage(good.levels, _random);
        what = "the levels: " + damaged.how;
        files.levels = damaged.text;
        break;
      }
    }
    // Texts of broken UTF-8 reach the store file replaced, so they are kept as it carries them.
    files.store = FromJson(Json::Parse(DumpLoosely(store), "the store's keys"));
    return files;
  }

  // A reference, so the options must outlive the run; RunBadFiles does both in one expression.
  const BadFilesOptions& _options;
  // Shared by all choices of damage: one more draw anywhere changes the damage of the starts after
  // it.
  std::mt19937_64 _random;
  BadFilesReport _report;
};

}  // namespace

BadFilesReport RunBadFiles(const BadFilesOptions& options) { return BadFilesRun(options).Run(); }

}  // namespace popcomb
