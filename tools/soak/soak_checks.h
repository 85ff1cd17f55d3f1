// The soak's verdicts that need no game: whether a figure read at the home tab after each level keeps growing, and
// which logged errors are faults.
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

}  // namespace popcomb
