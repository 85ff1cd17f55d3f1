// Templates found by name, as the game's scenes and the container ask for them ("ProjectInstaller").
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace popcomb::Ombrelix::Resources {

// For this run; a second template under one name takes the place of the first.
void AddTemplate(std::string name, Template source);
// None when nothing is registered under the name. The template stays valid for the run.
const Template* FindTemplate(std::string_view name);

}  // namespace popcomb::Ombrelix::Resources
