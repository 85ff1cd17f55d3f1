// The soak's verdicts that need no game: whether a figure read at the home tab after each level keeps growing,
// which logged errors are faults, and what a player trying to get home does next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace popcomb {

struct GrowthLimit {
  // Samples that settle caches and first loads, and count for nothing.
  int warmUp = 3;
  // A leak grows at every level: this many rises in a row, each above the one before.
  int rises = 5;
  // And the last sample stands this far above the lowest one after the warm-up.
  double margin = 0;
};

// Empty when `samples` (one a level, oldest first) do not grow past the limit; else a line that names `what` and
// gives the figures.
std::optional<std::string> GrowthFault(std::string_view what, const std::vector<double>& samples,
                                       const GrowthLimit& limit);

// Reads the log line by line and tells the errors that are faults of the game from the one that the main-menu
// cheat "Create Error" raises on purpose, which follows its "CREATING ERROR START" line.
class ErrorJudge {
 public:
  // True when this line is an error that the game should not have logged.
  bool IsFault(Log::Level level, std::string_view message);

 private:
  bool _isErrorAsked = false;
};

// One try on the way home, as a player makes it: the surest of the leaving buttons in view for the first tries, then
// one of them at random with the back key every third try, and at last any button at all. With nothing to press,
// the back key and a tap on the screen take turns: a scene that waits for any touch (the race after its step) is
// left that way.
enum class HomeMove { SurestWayOut, AnyWayOut, AnyButton, BackKey, TapScreen };

struct HomeTries {
  // Tries that take the surest way out, and tries before any button at all will do.
  int sure = 10;
  int orderly = 40;
};

HomeMove NextHomeMove(int attempt, bool hasButtons, bool hasWayOut, const HomeTries& tries);

}  // namespace popcomb
