// popcomb-kills: the kill run (kill_run.h) and the bad-files run (bad_files_run.h) from the command line. Each is
// seeded: the same seed plays the same run again. It prints a line for each round and each fault, and ends with
// status 1 when it found any.
//
//   build/release/popcomb-kills --seed 7 --kills 200
//   build/release/popcomb-kills --bad-files 100 --seed 7
#include <iostream>
#include <string>

#include "engine/core/log.h"
#include "engine/options/options.h"
#include "tools/kills/bad_files_run.h"
#include "tools/kills/kill_run.h"

namespace popcomb {
namespace {

// Carries out one command line and turns its result into the exit status. Exceptions are not
// caught here: they pass up to main, which keeps a run that broke off apart from one that found
// faults.
int Run(int argc, const char* const* argv) {
  uint64_t seed = 1;
  int kills = 20;
  int badFiles = 0;
  std::string folder;
  std::string remoteFile;
  Options commandLine("popcomb-kills");
  commandLine.Add("--seed", seed, "The random seed of the run");
  commandLine.Add("--kills", kills, "How many times the game is killed (default 20)");
  commandLine.Add("--bad-files", badFiles, "Starts the game this many times on damaged files instead of killing it");
  commandLine.Add("--data-dir", folder, "The data folder to play in; a fresh one when not given");
  commandLine.AddFile("--remote", remoteFile, "A remote settings file that the kill run starts the game with");
  const Options::Outcome outcome = commandLine.Parse(argc, argv);
  if (!outcome.shouldRun) return outcome.Finish();

  // The flush after each line shows progress at once, even through a pipe, where output would
  // otherwise wait in a buffer.
  const auto say = [](const std::string& line) { std::cout << line << std::endl; };
  std::vector<std::string> faults;
  std::string kept;
  // Any positive count selects this branch, which takes only the seed and the count: --kills,
  // --data-dir and --remote then have no effect.
  if (badFiles > 0) {
    const BadFilesReport report = RunBadFiles({.seed = seed, .starts = badFiles, .progress = say});
    std::cout << fmt::format(
                     "{} starts on damaged files: {} refused with a message, {} kept unreadable save "
                     "text, {} kept a damaged store file aside, {} faults",
                     report.starts, report.refusals, report.keptSaves, report.keptStores, report.faults.size())
              << std::endl;
    faults = report.faults;
  } else {
    const KillRunReport report =
        RunKills({.seed = seed, .kills = kills, .folder = folder, .remoteFile = remoteFile, .progress = say});
    // Starts outnumber kills because every fourth round closes cleanly: 20 kills take 26 starts
    // when no round breaks off, with rounds 4, 8 and so on up to 24 closed.
    std::cout << fmt::format(
                     "{} starts, {} kills, {} levels won up to level {}, {} purchases ({} cut by a kill), "
                     "{} claims, {} faults",
                     report.starts, report.kills, report.levelsWon, report.highestLevel, report.purchases,
                     report.purchasesCut, report.claims, report.faults.size())
              << std::endl;
    faults = report.faults;
    // Empty when a fresh folder was removed after a run without faults, so the line about it below
    // is left out.
    kept = report.folder;
  }
  // A fault can carry the tail of the game's log, so it may span several lines with the prefix on
  // the first only.
  for (const std::string& fault : faults) std::cout << "FAULT " << fault << std::endl;
  if (!kept.empty()) std::cout << "The data folder is kept in " << kept << std::endl;
  return faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace popcomb

int main(int argc, char** argv) {
  try {
    return popcomb::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "popcomb-kills: " << error.what() << '\n';
  }
  // Reached only after an exception, such as a temporary folder that cannot be made.
  return 2;
}
