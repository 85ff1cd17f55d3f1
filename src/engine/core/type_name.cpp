/*
 * Turns the compiler's type names into readable ones by demangling them, then cuts off the
 * namespaces for the short form.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace popcomb {

std::string FullTypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it. If it fails, the raw
  // name is returned.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string ShortTypeName(std::type_index type) {
  const std::string full = FullTypeName(type);
  // The last "::" outside template arguments ends the namespaces.
  size_t start = 0;
  // Only a "::" at depth 0 counts: "popcomb::Ref<popcomb::Camera>" becomes "Ref<popcomb::Camera>",
  // not "Camera>".
  int depth = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  std::string result = full.substr(start);
  // A pointer type names what it points to.
  while (!result.empty() && (result.back() == '*' || result.back() == ' ')) result.pop_back();
  if (result.starts_with("const ")) result.erase(0, 6);
  return result;
}

}  // namespace popcomb
