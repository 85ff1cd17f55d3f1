/*
 * Returns POPCOMB_VERSION, which is fixed when the program is compiled.
 */
#include "engine/core/version.h"

namespace popcomb {

std::string_view AppVersion() { return POPCOMB_VERSION; }

}  // namespace popcomb
