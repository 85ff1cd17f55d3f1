// The table of the game against its floor: each row measures a work of the game and, in the same run, the bare
// libraries doing the least that work needs, and prints both with their ratio and the target.
#pragma once

#include <cstdint>
#include <functional>

namespace popcomb {

// `allocations` counts the process's allocations so far. Rows that need a fresh process run in a child.
void PrintTargets(const std::function<int64_t()>& allocations);

}  // namespace popcomb
