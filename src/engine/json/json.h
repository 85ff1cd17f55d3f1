// JSON for content files, remote settings and the save record's text. Include it in .cpp files only: it pulls in
// the whole JSON library, which widely included headers must not.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace popcomb::Json {

using Value = nlohmann::json;

// Throws std::runtime_error whose message names the source ("levels/1.json: line 3, column 7: ...").
Value Parse(std::string_view text, std::string_view source);
// Also throws, naming the file, when it cannot be read.
Value ReadFile(const std::string& path);

// One line; an indent of 0 or more spreads it over lines.
std::string Dump(const Value& value, int indent = -1);

}  // namespace popcomb::Json
