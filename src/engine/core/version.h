// The version of the game.
#pragma once

#include <string_view>

namespace popcomb {

std::string_view AppVersion();

}  // namespace popcomb
