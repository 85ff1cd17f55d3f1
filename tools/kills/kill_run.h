// The kill run: the real game (the playtest program) played on one data folder by a seeded player who wins levels,
// buys in the shop and takes what popups offer, and who is killed with SIGKILL at a random moment each round and
// started again. After every start it checks what a player would notice:
// - the game starts again and the home tab can be reached;
// - the level never goes back;
// - a purchase is stored whole or not at all: what the save gained since just before it is nothing or all the
//   pack gives, and the store holds no charge that the game has not granted;
// - the save record reads cleanly, and nothing is logged as an error.
// An unclaimed prize may be lost; nothing checks for it.
//
//   const KillRunReport report = RunKills({.seed = 7, .kills = 40});
//   if (!report.faults.empty()) ...
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace popcomb {

struct KillRunOptions {
  uint64_t seed = 1;
  // Rounds that end in a kill; every few rounds end with a clean close instead.
  int kills = 10;
  // Played in a fresh temporary folder when empty, which goes when the run ends.
  std::string folder;
  // A remote settings file to start every round with (the samples switch features on); none when empty.
  std::string remoteFile;
  // Hears one line for each round; may be empty.
  std::function<void(const std::string&)> progress;
};

struct KillRunReport {
  int starts = 0;
  int kills = 0;
  int levelsWon = 0;
  int purchases = 0;
  // Purchases in whose middle the game was killed.
  int purchasesCut = 0;
  int claims = 0;
  int highestLevel = 1;
  // One line for each thing that went wrong, with the seed and round that show it again.
  std::vector<std::string> faults;
  // The data folder played in, when it is kept: a folder that was asked for, or a fresh one that shows a fault.
  std::string folder;
};

KillRunReport RunKills(const KillRunOptions& options);

}  // namespace popcomb
