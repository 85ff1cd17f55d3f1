// popcomb-playtest: the game without a window, read and played through JSON lines on standard input and output.
// It counts the process's allocations for the stats request (tools/counting_new).
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/options/options.h"
#include "tools/counting_new/counting_new.h"
#include "tools/playtest/playtest_driver.h"
#include "tools/playtest/playtest_requests.h"

namespace popcomb {
namespace {

constexpr int kCannotStart = 1;

// Unless --data-dir names one, a run plays in a fresh folder of its own that goes when it ends, so that scripts
// start from a new player and never touch a real one's progress.
class FreshFolder {
 public:
  FreshFolder() : _path((std::filesystem::temp_directory_path() / "popcomb-playtest-XXXXXX").string()) {}
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  ~FreshFolder() {
    if (!_isMade) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }
  void Make() {
    if (!mkdtemp(_path.data())) throw LaunchError("Cannot make a fresh data folder in " + _path);
    _isMade = true;
  }

 private:
  std::string _path;
  bool _isMade = false;
};

int Run(int argc, const char* const* argv) {
  PlaytestOptions options;
  FreshFolder fresh;
  options.game.engine.dataFolder = fresh.Path();
  std::string storeFile;
  std::string levelsFile;
  Options commandLine("popcomb-playtest");
  commandLine.AddGame(options.game.engine, options.game.remoteFile);
  commandLine.Add("--seed", options.game.engine.seed, "The random seed");
  commandLine.Add("--now", options.now, "The device's local time at launch, like 2030-01-07T12:00:00");
  commandLine.AddFile("--store", storeFile, "A JSON object of settings-store keys to write before launch");
  commandLine.AddFile("--levels", levelsFile, "A JSON array of level records to play in place of the list LV5");
  const Options::Outcome outcome = commandLine.Parse(argc, argv);
  if (!outcome.shouldRun) return outcome.Finish();

  if (options.game.engine.dataFolder == fresh.Path()) {
    fresh.Make();
    options.game.engine.dataFolder = fresh.Path();
  }
  if (!storeFile.empty()) options.store = ReadStoreFile(storeFile);
  if (!levelsFile.empty()) options.game.lv5Levels = ReadLevelsFile(levelsFile);
  options.allocations = [] { return CountedAllocations(); };

  // A reader that goes away ends the run as the end of input does, rather than killing it before the store's
  // last commit.
  std::signal(SIGPIPE, SIG_IGN);
  PlaytestDriver driver(options);
  std::string line;
  while (std::getline(std::cin, line) && std::cout) std::cout << AnswerRequest(driver, line) << std::endl;
  return 0;
}

}  // namespace
}  // namespace popcomb

int main(int argc, char** argv) {
  try {
    return popcomb::Run(argc, argv);
  } catch (const popcomb::LaunchError& error) {
    std::cerr << "popcomb-playtest: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "popcomb-playtest: stopped by an error: " << error.what() << '\n';
  }
  return popcomb::kCannotStart;
}
