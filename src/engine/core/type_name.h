// Readable class names, for messages and keys.
#pragma once

#include <string>
#include <typeindex>

namespace popcomb {

// With its namespaces: "popcomb::Ombrelix::UIFrame".
std::string FullTypeName(std::type_index type);
// Without them: "UIFrame".
std::string ShortTypeName(std::type_index type);

}  // namespace popcomb
