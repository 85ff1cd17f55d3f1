// How a record lists its fields once, so that reading, writing and defaults all follow from that one list.
//
//   struct DioramaData {
//     int64_t currencyUsedSoFar = 0;
//     int maxShieldCount = 3;
//     void Fields(FieldList& f) {
//       f("currencyUsedSoFar", currencyUsedSoFar);
//       f("maxShieldCount", maxShieldCount);
//     }
//   };
//
// The defaults are the members' own initialisers. A field is a bool, int, int64_t, float, double, std::string,
// DateTime, an enumeration (kept as its number), a nested record, or a std::vector of any of these. The JSON reader
// and writer (record_json.h) know records only through this list.
//
// A record may name one whole-number field as its bare field, which a plain number stands for where the record is
// expected: with `f.Bare("BubbleType", BubbleType)` a level's tile may be written 2 in place of {"BubbleType": 2}.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/clock/date_time.h"

namespace popcomb::Ombrelix {

class FieldList;

template <class T>
concept IsRecord = requires(T& record, FieldList& fields) {
  record.Fields(fields);
};

enum class FieldKind { Bool, Int, Int64, Float, Double, String, Date, Enum, Record, List };

// What the reader and the writer need to know of a field's C++ type, without knowing the type.
struct FieldType {
  FieldKind kind = FieldKind::Int;
  // An enumeration, through its number, and the range of numbers it can hold.
  int64_t (*getNumber)(const void* value) = nullptr;
  void (*setNumber)(void* value, int64_t number) = nullptr;
  int64_t minNumber = 0;
  int64_t maxNumber = 0;
  // A record.
  void (*fields)(void* record, FieldList& list) = nullptr;
  // A list.
  const FieldType* element = nullptr;
  size_t (*size)(const void* list) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;
  void* (*append)(void* list) = nullptr;
  void (*removeLast)(void* list) = nullptr;
  void (*clear)(void* list) = nullptr;
};

template <class T>
struct FieldTypeFor;

template <class T>
inline constexpr FieldType kFieldType = FieldTypeFor<T>::Make();

template <class T>
struct FieldTypeFor {
  static constexpr FieldType Make() {
    FieldType type;
    if constexpr (std::is_same_v<T, bool>) {
      type.kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
      type.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      type.kind = FieldKind::Int64;
    } else if constexpr (std::is_same_v<T, float>) {
      type.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
      type.kind = FieldKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
      type.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<T, DateTime>) {
      type.kind = FieldKind::Date;
    } else if constexpr (std::is_enum_v<T>) {
      using Number = std::underlying_type_t<T>;
      type.kind = FieldKind::Enum;
      type.getNumber = [](const void* value) { return static_cast<int64_t>(*static_cast<const T*>(value)); };
      type.setNumber = [](void* value, int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); };
      type.minNumber = static_cast<int64_t>(std::numeric_limits<Number>::min());
      type.maxNumber = static_cast<int64_t>(std::numeric_limits<Number>::max());
    } else if constexpr (IsRecord<T>) {
      type.kind = FieldKind::Record;
      type.fields = [](void* record, FieldList& list) { static_cast<T*>(record)->Fields(list); };
    } else {
      static_assert(sizeof(T) == 0, "a field must be a number, bool, text, date, enumeration, record or list");
    }
    return type;
  }
};

template <class T>
struct FieldTypeFor<std::vector<T>> {
  static constexpr FieldType Make() {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> hands out no references to its elements");
    using List = std::vector<T>;
    FieldType type;
    type.kind = FieldKind::List;
    type.element = &kFieldType<T>;
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    type.append = [](void* list) -> void* { return &static_cast<List*>(list)->emplace_back(); };
    type.removeLast = [](void* list) { static_cast<List*>(list)->pop_back(); };
    type.clear = [](void* list) { static_cast<List*>(list)->clear(); };
    return type;
  }
};

// What a record's Fields walks through: the reader, the writer, or anything else that wants every field.
class FieldList {
 public:
  template <class T>
  void operator()(std::string_view name, T& value) {
    Field(name, &value, kFieldType<T>);
  }
  // The field that a bare number fills; the record's other fields keep their defaults.
  template <class T>
  void Bare(std::string_view name, T& value) {
    BareField(name, &value, kFieldType<T>);
  }

 protected:
  FieldList() = default;
  FieldList(const FieldList&) = default;
  FieldList& operator=(const FieldList&) = default;
  ~FieldList() = default;

  virtual void Field(std::string_view name, void* value, const FieldType& type) = 0;
  // Whoever makes nothing of bare numbers sees the bare field as any other.
  virtual void BareField(std::string_view name, void* value, const FieldType& type) { Field(name, value, type); }
};

}  // namespace popcomb::Ombrelix
