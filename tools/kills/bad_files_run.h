// The bad-files run: the real game (the playtest program) started again and again on damaged inputs, each start
// on a fresh data folder with one kind of file damaged at random (damage.h):
// - the save record's text, or a few loose keys of the settings store, from a game played first (--store);
// - the settings store's file itself, cut short or overwritten with random bytes;
// - a remote settings file of the samples (--remote);
// - the first saga levels (--levels).
// The game must give a clear message or a sound default: it either stops at once with one line that names the
// file, or starts, reaches the home tab, plays a level and closes cleanly. It never crashes or hangs, and save
// text it could not read is kept, under its own key or left in place; a store file it could not open is moved
// aside whole.
//
//   const BadFilesReport report = RunBadFiles({.seed = 7, .starts = 50});
//
// Tests start the game on damaged files of their own through PlayStart.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace popcomb {

// Good files to damage: those that a game leaves after a few levels, the sample remote files (the last one names
// every field of the economy's, the rewards' and the events' records) and the first saga levels as a levels file.
struct GoodFiles {
  // Every key of the store, the save record "GameData" among them.
  std::vector<Store::Entry> store;
  // The bytes of the store's own file.
  std::string storeFile;
  std::vector<std::string> remotes;
  std::string levels;
};

// Plays a new game for two levels in `folder` and takes its files.
GoodFiles PlayGoodGame(const std::string& folder);

// What one start is given: store keys, the store's file, a remote file, a levels file; each may be damaged.
struct StartFiles {
  std::vector<Store::Entry> store;
  std::optional<std::string> storeFile;
  std::optional<std::string> remote;
  std::optional<std::string> levels;
};

struct StartVerdict {
  // What went wrong, or empty.
  std::string fault;
  // It stopped at once with one line that names the remote or levels file.
  bool isRefused = false;
  // It could not read the save's text whole, and the text was found kept.
  bool keptSave = false;
  // It could not open the store's file, and the file was found moved aside whole.
  bool keptStore = false;
};

// Starts the game on these files in `folder` (made when missing), plays a level from the home tab and closes it.
StartVerdict PlayStart(const StartFiles& files, const std::string& folder, uint64_t seed);

struct BadFilesOptions {
  uint64_t seed = 1;
  int starts = 10;
  // Hears one line for each start; may be empty.
  std::function<void(const std::string&)> progress;
};

struct BadFilesReport {
  int starts = 0;
  int refusals = 0;
  int keptSaves = 0;
  int keptStores = 0;
  // One line for each thing that went wrong, with the seed, the start, what was damaged and the kept folder.
  std::vector<std::string> faults;
};

BadFilesReport RunBadFiles(const BadFilesOptions& options);

}  // namespace popcomb
