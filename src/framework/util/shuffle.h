// The game's shuffle of lists and arrays: each pass swaps the first element with a random other one.
//
// It is not a uniform shuffle (two elements always end in the order the pass count gives), and level orders
// made by it are stored in save records, so it stays as it is.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/random.h"

namespace popcomb::Ombrelix {

// Lists of fewer than two elements have nothing to swap and are left alone.
template <class List>
void Shuffle(List& list, int shuffleAccuracy) {
  const int count = static_cast<int>(std::size(list));
  if (count < 2) return;
  for (int pass = 0; pass < shuffleAccuracy; ++pass) {
    const int other = Random::Range(1, count);
    using std::swap;
    swap(list[0], list[static_cast<size_t>(other)]);
  }
}

}  // namespace popcomb::Ombrelix
