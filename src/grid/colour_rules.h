// The two rules that choose colours: the next cannon colour, drawn from what the player can reach near the bottom
// of the grid, and the colour of a random tile while a level is laid out, which decides how often it matches the
// bubbles above and beside it.
#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "grid/grid_fills.h"
#include "levels/bubble_type.h"

namespace popcomb {

// One colour for each column, from its lowest reachable bubble between the rows `lowestRow` (the one nearest the
// cannon) and `highestRow`; a two-colour bubble gives its first colour 49 times in 100.
std::vector<BubbleType> NextColourCandidates(const CellArray<CellState>& cells, int lowestRow, int highestRow,
                                             RandomStream& random);

// How often the whole palette is mixed into the next colour.
struct NextColourTuning {
  bool isOn = false;
  // At most this many bubbles left makes the mix likelier.
  bool isFewBubblesLeft = false;
  // Offered more moves or used a booster in this level: hardly any mix.
  bool isHelped = false;
};
BubbleType PickNextColour(std::span<const BubbleType> candidates, std::span<const BubbleType> palette,
                          NextColourTuning tuning, RandomStream& random);

// A colour of `colourList` other than `toExclude` (DUMMY excludes nothing); failing that one of `palette`,
// never one of its last two entries.
BubbleType RandomColour(std::span<const BubbleType> colourList, BubbleType toExclude,
                        std::span<const BubbleType> palette, RandomStream& random);

}  // namespace popcomb
