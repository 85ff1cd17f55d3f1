// The table of the game against its floor: each row measures a work of the game and, in the same run, the bare
// libraries doing the least that work needs, and prints both with their ratio and the target.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace popcomb {

// `allocations` counts the process's allocations so far. Rows that need a fresh process run in a child. With
// `groups`, only those groups of rows run: "floor", "launch", "crowded" (the level and home frames and aiming),
// "road" (the 20 levels) and "falling".
void PrintTargets(const std::function<int64_t()>& allocations, const std::set<std::string>& groups = {});

}  // namespace popcomb
