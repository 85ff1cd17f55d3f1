// Where the game's files are.
#pragma once

#include <string>

namespace popcomb::Paths {

// The folder `assets` beside the program: baked art and sound, and a link to `content`.
const std::string& Assets();
// Levels, translations and the other readable data.
std::string Content();
// The player's folder for this run: the save, the events file, screenshots.
const std::string& Data();
void SetData(std::string folder);

}  // namespace popcomb::Paths
