#include "engine/json/json.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace popcomb::Json {
namespace {

// The library begins each message with its own code in brackets, which says nothing to a reader.
std::string Readable(const char* message) {
  std::string_view text = message;
  if (text.starts_with("[json.exception.")) {
    const size_t end = text.find("] ");
    if (end != text.npos) text.remove_prefix(end + 2);
  }
  if (text.starts_with("parse error at ")) text.remove_prefix(std::string_view("parse error at ").size());
  return std::string(text);
}

}  // namespace

Value Parse(std::string_view text, std::string_view source) {
  try {
    return Value::parse(text.begin(), text.end());
  } catch (const Value::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", source, Readable(error.what())));
  }
}

Value ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("Cannot read {}", path));
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw std::runtime_error(fmt::format("Cannot read {}", path));
  return Parse(text.str(), path);
}

std::string Dump(const Value& value, int indent) {
  // Text that is not UTF-8 is written with replacement characters rather than failing a save.
  return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

}  // namespace popcomb::Json
