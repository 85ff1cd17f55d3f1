// One play of a level record by the bot, as a new player meets it: a fresh save, the record as the first saga
// level, the home screen's play button, then shots by touches without boosters or revives.
//
//   const TrialOutcome outcome = PlayTrial(record, 3);
//   if (outcome.result == "won") ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levels/level_info.h"
#include "levels/level_lists.h"

namespace popcomb {

struct TrialOutcome {
  // As the bot's play ends: "won", "outOfMoves", "locked" or "stuck"; "noLevel" when the level never started.
  std::string result;
  int shots = 0;
  // Moves the record granted and the bot did not use, on a win.
  int movesLeft = 0;
};

// Plays `record` once on the given seed in a fresh data folder of its own.
TrialOutcome PlayTrial(const std::shared_ptr<LevelInfo>& record, uint64_t seed);

// The moves that dynamic difficulty leaves a player on a long win streak, without boosters.
int StreakMoves(const LevelInfo& record);

// A copy of the record granted `moves` moves, expecting no more than that.
std::shared_ptr<LevelInfo> WithMoves(const LevelInfo& record, int moves);

// A shipped list: its folder's name and records in order.
struct ShippedList {
  std::string name;
  LevelList records;
};

// Every list under content/levels, by name; the level scene's lone record is left out.
std::vector<ShippedList> ShippedLists();

}  // namespace popcomb
