// Records to JSON text and back, through the list of fields each record gives (record.h).
//
//   const JsonReadResult result = ReadJson(Store::GetString("GameData"), gameData);
//   Store::SetString("GameData", WriteJson(gameData));
//
// Reading fills the record that is given, member by member as the text goes: members that the text lacks keep
// their values, unknown members are dropped, and a member of the wrong kind keeps its value and is reported by
// name. A null keeps the member's value; as an entry of a list, which has none to keep, it is reported. Text that
// breaks off keeps what was read before the break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/record.h"

namespace popcomb::Ombrelix {

struct JsonReadResult {
  // The text was well-formed JSON to its end.
  bool isWellFormed = true;
  // One line for each thing that could not be read: the parse error, or a member of the wrong kind.
  std::vector<std::string> problems;
  bool IsClean() const { return isWellFormed && problems.empty(); }
};

JsonReadResult ReadJson(std::string_view text, void* value, const FieldType& type);
std::string WriteJson(const void* value, const FieldType& type);

// Anything that can be a field can be read and written whole: a record, a list of records, a number.
template <class T>
JsonReadResult ReadJson(std::string_view text, T& value) {
  return ReadJson(text, &value, kFieldType<T>);
}
template <class T>
std::string WriteJson(const T& value) {
  return WriteJson(&value, kFieldType<T>);
}

}  // namespace popcomb::Ombrelix
