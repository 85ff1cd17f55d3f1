// A program that compiles counting_new.cpp among its own sources replaces operator new with one that counts every
// allocation of the process. Only the driver and the benchmarks do, to measure a frame's allocations; no library
// holds it, so the game and the tests allocate as usual.
#pragma once

#include <cstdint>

namespace popcomb {

// Allocations made by the process so far.
int64_t CountedAllocations();

}  // namespace popcomb
