/*
 * Makes broken copies of a good text and says in words what was done to each. Truncations,
 * ValueSwaps and SweepAll are fixed by their arguments, while RandomBytes and RandomDamage draw
 * from the caller's generator and advance it. The changes to single values share two steps:
 * CollectPlaces lists where values stand, and SwapsFor lists what may stand there instead. The
 * changed document is then written out again as text.
 */
#include "tools/kills/damage.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/json/json.h"

namespace popcomb {
namespace {

using Pointer = Json::Value::json_pointer;

// Every value's place in the document, the whole document first.
void CollectPlaces(const Json::Value& value, const Pointer& at, std::vector<Pointer>& places) {
  // Places are pointers rather than references, so one list serves for copies of the document.
  // {"a":[1,2]} gives four: the root, /a, /a/0 and /a/1.
  places.push_back(at);
  if (value.is_object()) {
    for (const auto& [name, member] : value.items()) CollectPlaces(member, at / name, places);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) CollectPlaces(value[i], at / i, places);
  }
}

// What a value of that kind may be found as instead.
std::vector<Json::Value> SwapsFor(const Json::Value& value) {
  // Null comes first for a value of whatever kind, so the list is never empty and RandomDamage can
  // index it. A swap may equal the value it replaces: an empty list is also swapped for an empty
  // list.
  std::vector<Json::Value> swaps{nullptr};
  if (value.is_boolean()) {
    swaps.insert(swaps.end(), {2, "true", Json::Value::array()});
  } else if (value.is_number()) {
    // The first swap is the number's own digits as text. The largest int is widened to 64 bits
    // before 1 is added, giving 2147483648 without overflow.
    swaps.insert(swaps.end(),
                 {fmt::format("{}", Json::Dump(value)), -1, std::numeric_limits<int>::min(),
                  static_cast<int64_t>(std::numeric_limits<int>::max()) + 1, std::numeric_limits<int64_t>::max(),
                  std::numeric_limits<uint64_t>::max(), 1e300, -1e300, 2.5, true, Json::Value::object()});
  } else if (value.is_string()) {
    swaps.insert(swaps.end(), {7, -1, "", std::string(100000, 'x'), "9999-99-99T99:99:99", Json::Value::array()});
  } else if (value.is_array()) {
    swaps.insert(swaps.end(), {Json::Value::array(), Json::Value::array({"x"}), Json::Value::array({-1}),
                               Json::Value::array({std::numeric_limits<int>::max()}), Json::Value::object(), 3});
  } else if (value.is_object()) {
    swaps.insert(swaps.end(), {Json::Value::object(), Json::Value::array(), 3, "{}"});
  }
  return swaps;
}

std::string Shown(const Json::Value& value) {
  std::string text = Json::Dump(value);
  // Text of 24 bytes stays whole; longer text becomes its first 21 bytes and three dots, again 24.
  if (text.size() > 24) {
    text.resize(21);
    text.append("...");
  }
  return text;
}

}  // namespace

std::vector<Damaged> Truncations(std::string_view text, int count) {
  std::vector<Damaged> cuts;
  if (text.empty() || count <= 0) return cuts;
  // No more points than bytes: a 3-byte text with a count of 40 is cut at 0, 1 and 2.
  const size_t points = std::min(static_cast<size_t>(count), text.size());
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < points; ++i) {
    // Spreads the cuts evenly from 0 to size - 1: 100 bytes and 5 points give 0, 24, 49, 74 and
    // 99. A single point is handled apart, as it would divide by zero.
    const size_t at = points == 1 ? 0 : i * (text.size() - 1) / (points - 1);
    if (at == last) continue;
    last = at;
    cuts.push_back({fmt::format("cut at {} of {}", at, text.size()), std::string(text.substr(0, at))});
  }
  return cuts;
}

std::vector<Damaged> ValueSwaps(std::string_view json) {
  const Json::Value good = Json::Parse(json, "the good file");
  std::vector<Pointer> places;
  CollectPlaces(good, Pointer(), places);
  std::vector<Damaged> swapped;
  for (const Pointer& place : places) {
    for (const Json::Value& swap : SwapsFor(good.at(place))) {
      // A fresh copy for each swap keeps the changes from adding up. {"a":true} gives nine texts:
      // five for the root object and four for the flag.
      Json::Value damaged = good;
      damaged.at(place) = swap;
      swapped.push_back({fmt::format("{} as {}", place.to_string(), Shown(swap)), Json::Dump(damaged)});
    }
  }
  return swapped;
}

namespace {

void SweepValue(Json::Value& value, Sweep sweep) {
  // Goes down to the single values, except that EmptyLists stops at a list, which is itself the
  // value to change; lists inside it vanish with it.
  if (value.is_object() || (value.is_array() && sweep != Sweep::EmptyLists)) {
    for (Json::Value& member : value) SweepValue(member, sweep);
    return;
  }
  switch (sweep) {
    case Sweep::HugeNumbers:
      // Only one of these two tests can act on a value, since a whole number is still whole after
      // the first.
      if (value.is_number_integer()) value = std::numeric_limits<int>::max();
      if (value.is_number_float()) value = 1e30;
      break;
    case Sweep::LargeNumbers:
      // Fractions become whole numbers here too. Two such values still add up within a 32-bit int;
      // three do not.
      if (value.is_number()) value = 1'000'000'000;
      break;
    case Sweep::NegativeNumbers:
      if (value.is_number()) value = -1;
      break;
    case Sweep::EmptyLists:
      if (value.is_array()) value = Json::Value::array();
      break;
    case Sweep::EmptyTexts:
      if (value.is_string()) value = "";
      break;
  }
}

}  // namespace

std::string SweepAll(std::string_view json, Sweep sweep) {
  Json::Value value = Json::Parse(json, "the good file");
  SweepValue(value, sweep);
  return Json::Dump(value);
}

std::string RandomBytes(std::mt19937_64& random, size_t count) {
  // Drawn as int because the standard distribution does not take char types.
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

// The four kinds are equally likely. A cut and random bytes are settled before the text is parsed,
// so they work on any text; the two kinds with swaps throw if it is no JSON.
Damaged RandomDamage(std::string_view json, std::mt19937_64& random) {
  const auto below = [&](size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  // One value of the document swapped at random.
  const auto swapOne = [&](Json::Value& document, std::string& how) {
    // Collected again for each swap, because an earlier one may have removed places: once /a is
    // null, /a/0 is gone.
    std::vector<Pointer> places;
    CollectPlaces(document, Pointer(), places);
    const Pointer& place = places[below(places.size())];
    const std::vector<Json::Value> swaps = SwapsFor(document.at(place));
    const Json::Value& swap = swaps[below(swaps.size())];
    how += fmt::format("{}{} as {}", how.empty() ? "" : ", ", place.to_string(), Shown(swap));
    document.at(place) = swap;
  };
  const size_t kind = below(4);
  if (kind == 0) {
    // The extra 1 lets the cut fall at the very end, which leaves the text whole.
    const size_t at = below(json.size() + 1);
    return {fmt::format("cut at {} of {}", at, json.size()), std::string(json.substr(0, at))};
  }
  if (kind == 3) {
    const size_t count = below(2000);
    return {fmt::format("{} random bytes", count), RandomBytes(random, count)};
  }
  Json::Value document = Json::Parse(json, "the good file");
  std::string how;
  // Kind 1 makes one to four swaps; kind 2 makes one and cuts the result below.
  const size_t swaps = kind == 1 ? 1 + below(4) : 1;
  for (size_t i = 0; i < swaps; ++i) swapOne(document, how);
  std::string text = Json::Dump(document);
  if (kind == 2) {
    // A swap inside a text that is then cut short.
    const size_t at = below(text.size() + 1);
    how += fmt::format(", cut at {}", at);
    text.resize(at);
  }
  return {how, text};
}

}  // namespace popcomb
