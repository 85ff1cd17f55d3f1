// The language sheet: the language popup over the main menu's backdrop, in the language the sheet is given, to
// be captured and judged beside the reference pictures.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace popcomb {

// Builds its own frame and the run's localisation; the canvas it is given holds the backdrop.
void BuildLanguageSheet(Ref<Node> layer, const std::string& language = "EN");

}  // namespace popcomb
