// Turns a sound recipe into samples.
#pragma once

#include <vector>

#include "tools/baker/sound_recipe.h"

namespace baker {

inline constexpr int kSampleRate = 44100;

// Mono samples, normalised to the recipe's peak. The same recipe always gives the same samples.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace baker
