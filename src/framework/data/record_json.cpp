/*
 * Turns a value described by a FieldType into JSON text and back. ReadJson feeds the parser's
 * events to a Reader, which keeps a stack of frames for the open containers, asks Next where the
 * coming value belongs and checks its kind before storing it. A value that does not fit is listed
 * among the result's problems and reading goes on; broken text ends it. WriteJson walks the same
 * field lists, with Write and Writer calling each other for nested records.
 */
#include "framework/data/record_json.h"

#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/json/json.h"

namespace popcomb::Ombrelix {
namespace {

// One field of a record: where it lives and what it is.
struct Slot {
  void* value = nullptr;
  const FieldType* type = nullptr;
};

using SlotTable = std::map<std::string, Slot, std::less<>>;

class SlotCollector final : public FieldList {
 public:
  // The second argument is given only when a bare number has to find its field.
  explicit SlotCollector(SlotTable& slots, Slot* bare = nullptr) : _slots(slots), _bare(bare) {}

 protected:
  void Field(std::string_view name, void* value, const FieldType& type) override {
    // If a record lists one name twice, the first field keeps it.
    _slots.emplace(std::string(name), Slot{value, &type});
  }
  void BareField(std::string_view name, void* value, const FieldType& type) override {
    Field(name, value, type);
    if (_bare) *_bare = Slot{value, &type};
  }

 private:
  SlotTable& _slots;
  Slot* _bare;
};

// Completes the sentence that Mismatch builds, so each text must read well after "should be".
const char* KindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "true or false";
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum: return "a whole number";
    case FieldKind::Float:
    case FieldKind::Double: return "a number";
    case FieldKind::String: return "a text";
    case FieldKind::Date: return "a date text";
    case FieldKind::Record: return "an object";
    case FieldKind::List: return "a list";
  }
  return "a value";
}

// Fills a value as the parser goes, so that whatever came before a break in the text is kept.
class Reader {
 public:
  using Number = Json::Value::number_integer_t;
  using Unsigned = Json::Value::number_unsigned_t;
  using Float = Json::Value::number_float_t;

  Reader(void* value, const FieldType& type, JsonReadResult& result) : _root{value, &type}, _result(result) {}

  bool null() {
    // Null is what the writer gives a number that has no JSON form: the field keeps its value. A list has none to
    // keep for it, and the entries after it would each take the place of the one before.
    const std::optional<Target> target = Next();
    if (target && target->list) Mismatch(*target, "null");
    return true;
  }
  bool boolean(bool value) {
    if (const std::optional<Target> target = Next()) {
      if (target->type->kind != FieldKind::Bool) return Mismatch(*target, value ? "true" : "false");
      *static_cast<bool*>(Place(*target)) = value;
    }
    return true;
  }
  bool number_integer(Number value) { return Whole(value, fmt::format("{}", value)); }
  bool number_unsigned(Unsigned value) {
    // Anything above 9223372036854775807 would change its value in the cast to int64_t, so it is
    // reported instead.
    if (value > static_cast<Unsigned>(std::numeric_limits<int64_t>::max())) {
      if (const std::optional<Target> target = Next()) Mismatch(*target, fmt::format("{}", value));
      return true;
    }
    return Whole(static_cast<int64_t>(value), fmt::format("{}", value));
  }
  bool number_float(Float value, const std::string& text) {
    const std::optional<Target> target = Next();
    if (!target) return true;
    const FieldKind kind = target->type->kind;
    if (kind == FieldKind::Float && std::isfinite(static_cast<float>(value))) {
      *static_cast<float*>(Place(*target)) = static_cast<float>(value);
    } else if (kind == FieldKind::Float) {
      // Beyond a float's range: taken, it would be written as null and lost on the next read.
      Mismatch(*target, text);
    } else if (kind == FieldKind::Double) {
      *static_cast<double*>(Place(*target)) = value;
    } else if (IsWhole(kind) && std::trunc(value) == value && std::abs(value) < 9.2e18) {
      // A decimal form of a whole number is accepted: 3.0 is stored as 3, while 3.5 is reported.
      // The 9.2e18 bound lies just below the largest int64_t, which keeps the cast defined.
      StoreWhole(*target, static_cast<int64_t>(value), text);
    } else if (kind == FieldKind::Record && std::trunc(value) == value && std::abs(value) < 9.2e18) {
      StoreBare(*target, static_cast<int64_t>(value), text);
    } else {
      Mismatch(*target, text);
    }
    return true;
  }
  bool string(std::string& value) {
    const std::optional<Target> target = Next();
    if (!target) return true;
    if (target->type->kind == FieldKind::String) {
      *static_cast<std::string*>(Place(*target)) = std::move(value);
    } else if (target->type->kind == FieldKind::Date) {
      const std::optional<DateTime> date = DateTime::TryParseIso(value);
      // The date is parsed before Place is called, so a bad one adds no entry to a list.
      if (!date) return Mismatch(*target, "\"" + value + "\"");
      *static_cast<DateTime*>(Place(*target)) = *date;
    } else {
      Mismatch(*target, "\"" + value + "\"");
    }
    return true;
  }
  bool binary(Json::Value::binary_t& /*value*/) {
    // JSON text has no binary values; the parser's interface asks for the handler all the same.
    Next();
    return true;
  }

  bool start_object(size_t /*size*/) {
    // Inside an ignored container only the nesting is counted, so that its own end can be told
    // from an inner one.
    if (IsSkipping()) return Deeper();
    const std::optional<Target> target = Next();
    if (!target) return Skip();
    if (target->type->kind != FieldKind::Record) {
      Mismatch(*target, "an object");
      return Skip();
    }
    Frame frame{Frame::Kind::Record, Place(*target), target->type, target->path};
    // The slots point into the record itself. They hold while the frame is open even if the record
    // is a list's newest entry, because the list can grow, and move its entries, only after this
    // object has closed.
    SlotCollector collector(frame.slots);
    target->type->fields(frame.value, collector);
    _frames.push_back(std::move(frame));
    return true;
  }
  bool key(std::string& name) {
    if (IsSkipping()) return true;
    Frame& frame = _frames.back();
    // Kept until the value's own event comes, when Next looks it up.
    frame.key = name;
    return true;
  }
  bool end_object() { return Close(); }

  bool start_array(size_t /*size*/) {
    if (IsSkipping()) return Deeper();
    const std::optional<Target> target = Next();
    if (!target) return Skip();
    if (target->type->kind != FieldKind::List) {
      Mismatch(*target, "a list");
      return Skip();
    }
    void* list = Place(*target);
    // The text's list replaces the default one instead of adding to it. A list missing from the
    // text never gets here and keeps its defaults.
    target->type->clear(list);
    _frames.push_back({Frame::Kind::List, list, target->type, target->path});
    return true;
  }
  bool end_array() { return Close(); }

  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Json::Value::exception& error) {
    _result.isWellFormed = false;
    _result.problems.emplace_back(error.what());
    // False stops the parser; the values stored so far stay in place.
    return false;
  }

 private:
  // Where the next value goes. A new element of a list is made only once its value is known to fit.
  struct Target {
    // Null for a list entry, which Place has yet to make.
    void* value = nullptr;
    const FieldType* type = nullptr;
    // Set only when the target is a list entry, and so also the test for one.
    void* list = nullptr;
    const FieldType* listType = nullptr;
    std::string path;
  };

  struct Frame {
    enum class Kind { Record, List, Skip };
    Kind kind;
    void* value = nullptr;
    const FieldType* type = nullptr;
    std::string path;
    SlotTable slots;
    std::string key;
    // Used by Skip frames alone: the number of ignored containers still open.
    int depth = 0;
  };

  static bool IsWhole(FieldKind kind) {
    return kind == FieldKind::Int || kind == FieldKind::Int64 || kind == FieldKind::Enum;
  }

  bool IsSkipping() const { return !_frames.empty() && _frames.back().kind == Frame::Kind::Skip; }

  // Finds the target of the coming value from the innermost frame: the root when no frame is open,
  // a new entry in a list, or the field under the last key in a record. None means that the value
  // is to be passed over without a report.
  std::optional<Target> Next() {
    if (_frames.empty()) {
      // The root can be filled once only.
      if (_isRootTaken) return std::nullopt;
      _isRootTaken = true;
      return Target{_root.value, _root.type, nullptr, nullptr, {}};
    }
    Frame& frame = _frames.back();
    if (frame.kind == Frame::Kind::Skip) return std::nullopt;
    if (frame.kind == Frame::Kind::List) {
      // The index is the list's present size, as the entry does not exist yet. Reading [1, "x", 3]
      // into whole numbers reports "x" at [1], adds nothing, and then stores 3 as entry 1.
      const std::string path = fmt::format("{}[{}]", frame.path, frame.type->size(frame.value));
      return Target{nullptr, frame.type->element, frame.value, frame.type, path};
    }
    const auto found = frame.slots.find(frame.key);
    // A key the record does not list is no problem: its value is dropped, and a container under it
    // is skipped whole.
    if (found == frame.slots.end()) return std::nullopt;
    const std::string path = frame.path.empty() ? frame.key : frame.path + "." + frame.key;
    return Target{found->second.value, found->second.type, nullptr, nullptr, path};
  }

  // For a list entry each call appends one, so it must be called once per stored value and only
  // after the value's kind has been checked.
  static void* Place(const Target& target) { return target.list ? target.listType->append(target.list) : target.value; }

  bool Whole(int64_t value, const std::string& text) {
    if (const std::optional<Target> target = Next()) {
      const FieldKind kind = target->type->kind;
      if (kind == FieldKind::Float) {
        *static_cast<float*>(Place(*target)) = static_cast<float>(value);
      } else if (kind == FieldKind::Double) {
        *static_cast<double*>(Place(*target)) = static_cast<double>(value);
      } else if (IsWhole(kind)) {
        StoreWhole(*target, value, text);
      } else if (kind == FieldKind::Record) {
        StoreBare(*target, value, text);
      } else {
        Mismatch(*target, text);
      }
    }
    return true;
  }

  // Expects a whole-number kind. An Int takes 2147483647 but not 2147483648. An enumeration is
  // held to the range of its underlying type, not to its named values: one kept in a uint8_t takes
  // 0 to 255.
  static bool Fits(const FieldType& type, int64_t value) {
    if (type.kind == FieldKind::Int64) return true;
    if (type.kind == FieldKind::Int) {
      return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    return value >= type.minNumber && value <= type.maxNumber;
  }

  // A number where a record goes fills the record's bare field. A record without one, or a number that its bare
  // field cannot hold, is reported, and a list gets no entry for it.
  void StoreBare(const Target& target, int64_t value, const std::string& text) {
    // The bare field's address is known only once the record exists, so here the entry is made
    // before the number is checked and taken out again if it fails.
    void* record = Place(target);
    SlotTable slots;
    Slot bare;
    SlotCollector collector(slots, &bare);
    target.type->fields(record, collector);
    if (bare.value == nullptr || !IsWhole(bare.type->kind) || !Fits(*bare.type, value)) {
      if (target.list) target.listType->removeLast(target.list);
      Mismatch(target, text);
      return;
    }
    // The new target names no list, so StoreWhole writes into the field and appends no second
    // entry.
    StoreWhole(Target{bare.value, bare.type, nullptr, nullptr, target.path}, value, text);
  }

  void StoreWhole(const Target& target, int64_t value, const std::string& text) {
    const FieldType& type = *target.type;
    if (type.kind == FieldKind::Int64) {
      *static_cast<int64_t*>(Place(target)) = value;
      return;
    }
    // Checked before Place, so a number out of range leaves no default entry behind in a list.
    if (!Fits(type, value)) {
      Mismatch(target, text);
      return;
    }
    void* place = Place(target);
    if (type.kind == FieldKind::Int) {
      *static_cast<int*>(place) = static_cast<int>(value);
    } else {
      // Only an enumeration is left here; its setter knows the real type, which this code does
      // not.
      type.setNumber(place, value);
    }
  }

  bool Mismatch(const Target& target, const std::string& found) {
    // The root has an empty path. Elsewhere the message reads like: tiles[1] should be a whole
    // number, not "x".
    const std::string name = target.path.empty() ? "the text" : target.path;
    _result.problems.push_back(fmt::format("{} should be {}, not {}", name, KindName(target.type->kind), found));
    // True tells the parser to carry on, so one read can gather several problems.
    return true;
  }

  bool Skip() {
    _frames.push_back({Frame::Kind::Skip});
    // The container that opened the frame counts as the first level.
    _frames.back().depth = 1;
    return true;
  }
  bool Deeper() {
    ++_frames.back().depth;
    return true;
  }
  bool Close() {
    if (_frames.empty()) return true;
    Frame& frame = _frames.back();
    // For an ignored {"b": []} the depth goes 1, 2, 1, 0, and the frame is popped only at 0.
    // Record and List frames are popped at their first end.
    if (frame.kind == Frame::Kind::Skip && --frame.depth > 0) return true;
    _frames.pop_back();
    return true;
  }

  Slot _root;
  bool _isRootTaken = false;
  JsonReadResult& _result;
  std::vector<Frame> _frames;
};

// Adds the quotes and escapes as well, for field names and for text values alike.
void WriteText(std::string_view text, std::string& out) {
  // Text that is not valid UTF-8 is written with replacement characters rather than lost with the whole record.
  out += Json::Value(std::string(text)).dump(-1, ' ', false, Json::Value::error_handler_t::replace);
}

// Formatting in the number's own type gives the shortest text that reads back the same: a float
// 0.1 is written 0.1, where widening it to double first would write 0.10000000149011612.
template <class Number>
void WriteNumber(Number number, std::string& out) {
  if (!std::isfinite(number)) {
    // JSON has no form for infinity or NaN; on reading, null leaves the field at its default.
    out += "null";
    return;
  }
  fmt::format_to(std::back_inserter(out), "{}", number);
}

void Write(const void* value, const FieldType& type, std::string& out);

class Writer final : public FieldList {
 public:
  explicit Writer(std::string& out) : _out(out) {}

 protected:
  void Field(std::string_view name, void* value, const FieldType& type) override {
    // The comma goes before every field but the first, so none trails and an empty record gives
    // {}.
    if (!_isFirst) _out += ',';
    _isFirst = false;
    WriteText(name, _out);
    _out += ':';
    Write(value, type, _out);
  }

 private:
  std::string& _out;
  bool _isFirst = true;
};

void Write(const void* value, const FieldType& type, std::string& out) {
  switch (type.kind) {
    case FieldKind::Bool: out += *static_cast<const bool*>(value) ? "true" : "false"; return;
    case FieldKind::Int: fmt::format_to(std::back_inserter(out), "{}", *static_cast<const int*>(value)); return;
    case FieldKind::Int64: fmt::format_to(std::back_inserter(out), "{}", *static_cast<const int64_t*>(value)); return;
    // Read through the type's own function, because the enumeration's width is unknown here.
    case FieldKind::Enum: fmt::format_to(std::back_inserter(out), "{}", type.getNumber(value)); return;
    case FieldKind::Float: WriteNumber(*static_cast<const float*>(value), out); return;
    case FieldKind::Double: WriteNumber(*static_cast<const double*>(value), out); return;
    case FieldKind::String: WriteText(*static_cast<const std::string*>(value), out); return;
    case FieldKind::Date: WriteText(static_cast<const DateTime*>(value)->ToIso(), out); return;
    case FieldKind::Record: {
      out += '{';
      Writer writer(out);
      // A field list hands out references it could write through; the writer only reads them.
      type.fields(const_cast<void*>(value), writer);
      out += '}';
      return;
    }
    case FieldKind::List: {
      out += '[';
      void* list = const_cast<void*>(value);
      const size_t size = type.size(list);
      for (size_t i = 0; i < size; ++i) {
        if (i > 0) out += ',';
        // Entries go back through Write, so lists of records and lists of lists need no case of
        // their own.
        Write(type.at(list, i), *type.element, out);
      }
      out += ']';
      return;
    }
  }
}

}  // namespace

// The value is filled in place, so it should hold its defaults beforehand: whatever the text
// leaves out stays as it was. The pointer must match the type, since the reader casts by kind
// alone.
JsonReadResult ReadJson(std::string_view text, void* value, const FieldType& type) {
  JsonReadResult result;
  Reader reader(value, type, result);
  // The parser's own return value is not needed, as parse_error has noted any failure in the
  // result.
  Json::Value::sax_parse(text, &reader);
  return result;
}

std::string WriteJson(const void* value, const FieldType& type) {
  std::string out;
  Write(value, type, out);
  return out;
}

}  // namespace popcomb::Ombrelix
