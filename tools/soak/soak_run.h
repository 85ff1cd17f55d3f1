// Seeded random play of the real game: from a save at level 1, 12, 35 or 176, under the default remote file or
// random remote switches, a player touches, drags, double taps, presses the back key, jumps the clock both ways,
// lets videos and purchases fail and now and then hands a level to the bot. The seed picks the save, the remote
// file, the launch time and every action, and seeds the game too. The run stops at the first fault:
//   - a logged error (but for the one the "Create Error" cheat raises), or a request the driver refuses;
//   - a state from which back keys and closing buttons, pressed as a player would, do not reach the home tab's
//     play button (tried every game minute);
//   - live objects or heap memory at the home tab growing level after level.
// A crash stops the process; every run writes its trace as it goes, so that one is left for replaying too.
//
//   SoakReport report = RunSoak({.seed = 7, .minutes = 2, .folder = "build/soak/seed-7"});
//   if (report.fault) fmt::print("{}\n{}\n", *report.fault, report.replay);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace popcomb {

struct SoakOptions {
  unsigned seed = 1;
  // Game time, as the frames count it.
  double minutes = 1;
  // Where the run writes its save, its remote file and its trace; made when missing.
  std::string folder;
};

struct SoakReport {
  unsigned seed = 0;
  int startLevel = 0;
  // The remote file's text; empty for none.
  std::string remote;
  int actions = 0;
  double minutes = 0;
  int homeChecks = 0;
  int levelsPlayed = 0;
  // Read at the home tab after each level played.
  std::vector<double> objectsAtHome;
  // Heap bytes in use at those moments; empty where the allocator does not tell (under the address sanitizer).
  std::vector<double> memoryAtHome;
  std::optional<std::string> fault;
  // The command that plays the trace again through popcomb-playtest.
  std::string replay;
};

SoakReport RunSoak(const SoakOptions& options);

// Counts every request the runs have answered, from any thread: a watchdog that sees it stand still knows the game
// hangs.
uint64_t AnsweredRequests();

// One line: the seed, the start, what was played and the figures.
std::string Summary(const SoakReport& report);

}  // namespace popcomb
