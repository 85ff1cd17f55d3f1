/*
 * Turns the JSON text of the diorama's cities into a DioramaCitiesRecord, or throws
 * std::runtime_error at the first thing that does not fit. ParseDioramaCities hands the text to a
 * CitiesReader, whose Read walks down from the root through cities to their scenery, buildings and
 * idle motions. On the way down a "where" text grows with each level, so a message can name the
 * exact spot. Unknown keys are refused, and an optional key that is left out keeps the default of
 * its record.
 */
#include "home/diorama_cities.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/render/model.h"

namespace popcomb {
namespace {

// These sets are what CheckKeys accepts. A new key needs an entry here as well as the code that
// reads it, or files that use it are refused.
const std::set<std::string_view> kFileKeys{"cities", "comingSoon"};
const std::set<std::string_view> kCityKeys{
    "cityName", "lockedColor", "highlighterColor", "readyToUnlockColor", "costFactor", "buildingSpeedFactor",
    "ground",   "scenery",     "buildings"};
const std::set<std::string_view> kGroundKeys{"size", "color", "sideColor"};
const std::set<std::string_view> kPlacementKeys{"model", "at", "turn", "scale"};
// Repeats the placement keys because a building's placement is written in the same object as its
// cost and idle motions.
const std::set<std::string_view> kBuildingKeys{"model", "at", "turn", "scale", "totalCost", "highlighterThickness",
                                               "idle"};
const std::set<std::string_view> kIdleKeys{"group", "spin", "bob", "sway", "period"};

class CitiesReader {
 public:
  explicit CitiesReader(const std::string& source) : _source(source) {}

  DioramaCitiesRecord Read(std::string_view text) {
    const Json::Value root = Json::Parse(text, _source);
    if (!root.is_object()) Fail("", "the file is an object with \"cities\" and \"comingSoon\"");
    CheckKeys(root, kFileKeys, "");
    DioramaCitiesRecord record;
    const Json::Value& cities = Member(root, "cities", "");
    if (!cities.is_array()) Fail("", "\"cities\" is a list");
    for (size_t i = 0; i < cities.size(); ++i) {
      // Messages count from one, so the first entry of the list is "city 1".
      record.cities.push_back(ReadCity(cities[i], fmt::format("city {}", i + 1), false));
    }
    // Goes through the same checks as an ordinary city, so it too needs a name and at least one
    // building; the flag only marks the record.
    record.comingSoon = ReadCity(Member(root, "comingSoon", ""), "the coming-soon city", true);
    return record;
  }

 private:
  // Since this never returns, callers use a value right after its check without an else branch. A
  // missing model reads as the source, then "city 2 (Rome), building 3", then the complaint.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    if (where.empty()) throw std::runtime_error(fmt::format("{}: {}", _source, what));
    throw std::runtime_error(fmt::format("{}: {}: {}", _source, where, what));
  }

  // The result refers into the parsed tree, which Read keeps alive until the record is complete.
  // Callers establish first that the value is an object.
  const Json::Value& Member(const Json::Value& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where, fmt::format("\"{}\" is missing", key));
    return *found;
  }

  void CheckKeys(const Json::Value& object, const std::set<std::string_view>& allowed, const std::string& where) const {
    // Tested before the keys are walked, so the readers that call this first can look up members
    // without asking again.
    if (!object.is_object()) Fail(where, "it is an object");
    for (const auto& [key, value] : object.items()) {
      if (!allowed.contains(key)) Fail(where, fmt::format("unknown key \"{}\"", key));
    }
  }

  float Number(const Json::Value& value, const std::string& where, std::string_view key) const {
    if (!value.is_number()) Fail(where, fmt::format("\"{}\" is a number", key));
    return value.get<float>();
  }

  float Positive(const Json::Value& value, const std::string& where, std::string_view key) const {
    const float number = Number(value, where, key);
    // Tested on the float that will be stored: 1e-60 is above 0 as written but becomes 0 as a
    // float, and is refused. The negated form would turn away NaN too.
    if (!(number > 0)) Fail(where, fmt::format("\"{}\" is above 0", key));
    return number;
  }

  Vec3 Vector3(const Json::Value& value, const std::string& where, std::string_view key) const {
    // The size comes first, so the elements are touched only when all three exist.
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
      Fail(where, fmt::format("\"{}\" is three numbers", key));
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  }

  Color Colour(const Json::Value& value, const std::string& where, std::string_view key) const {
    // A value that is not a string ends up as an empty optional, so it gets the same message as a
    // badly written colour.
    const std::optional<Color> color = value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
    if (!color) Fail(where, fmt::format("\"{}\" is \"#rrggbb\" or \"#rrggbbaa\"", key));
    return *color;
  }

  // Reads only the placement keys and leaves the key check to the caller, because scenery and
  // buildings allow different sets.
  DioramaPlacement Placement(const Json::Value& value, const std::string& where) const {
    DioramaPlacement placement;
    const Json::Value& model = Member(value, "model", where);
    if (!model.is_string() || !IsModelName(model.get<std::string>())) {
      Fail(where, "\"model\" names a model: letters, digits, '_' and '-' between '/'");
    }
    placement.model = model.get<std::string>();
    if (value.contains("at")) placement.at = Vector3(value["at"], where, "at");
    if (value.contains("turn")) placement.turn = Number(value["turn"], where, "turn");
    if (value.contains("scale")) placement.scale = Positive(value["scale"], where, "scale");
    return placement;
  }

  DioramaIdleRecord Idle(const Json::Value& value, const std::string& where) const {
    CheckKeys(value, kIdleKeys, where);
    DioramaIdleRecord idle;
    const Json::Value& group = Member(value, "group", where);
    if (!group.is_string()) Fail(where, "\"group\" names a group of the building's model");
    idle.group = group.get<std::string>();
    if (value.contains("spin")) idle.spin = Vector3(value["spin"], where, "spin");
    if (value.contains("bob")) idle.bob = Number(value["bob"], where, "bob");
    if (value.contains("sway")) idle.sway = Vector3(value["sway"], where, "sway");
    // The period has to be above 0, while spin, bob and sway take any number, including negative
    // ones.
    if (value.contains("period")) idle.period = Positive(value["period"], where, "period");
    return idle;
  }

  DioramaBuildingRecord Building(const Json::Value& value, const std::string& where) const {
    CheckKeys(value, kBuildingKeys, where);
    DioramaBuildingRecord building;
    building.placement = Placement(value, where);
    if (value.contains("totalCost")) {
      const Json::Value& cost = value["totalCost"];
      // Read as an integer rather than through Number, whose float would turn 16777217 into
      // 16777216. A cost such as 2.5 is refused, not rounded.
      if (!cost.is_number_integer() || cost.get<int64_t>() < 1) Fail(where, "\"totalCost\" is a whole number above 0");
      building.totalCost = cost.get<int64_t>();
    }
    if (value.contains("highlighterThickness")) {
      building.highlighterThickness = Number(value["highlighterThickness"], where, "highlighterThickness");
      // Zero is allowed here, which is why Positive is not used.
      if (building.highlighterThickness < 0) Fail(where, "\"highlighterThickness\" is 0 or more");
    }
    if (value.contains("idle")) {
      const Json::Value& idle = value["idle"];
      if (!idle.is_array()) Fail(where, "\"idle\" is a list");
      for (size_t i = 0; i < idle.size(); ++i)
        building.idle.push_back(Idle(idle[i], fmt::format("{}, idle {}", where, i + 1)));
    }
    return building;
  }

  // The place is taken by value because the city's name is added to it once read. Errors found
  // before that say only "city 2"; later ones say "city 2 (Rome)" and pass that on to ground,
  // scenery and buildings.
  DioramaCityRecord ReadCity(const Json::Value& value, std::string where, bool isComingSoon) const {
    CheckKeys(value, kCityKeys, where);
    DioramaCityRecord city;
    city.isComingSoonVariant = isComingSoon;
    const Json::Value& name = Member(value, "cityName", where);
    if (!name.is_string() || name.get<std::string>().empty()) Fail(where, "\"cityName\" is a text");
    city.cityName = name.get<std::string>();
    where = fmt::format("{} ({})", where, city.cityName);
    if (value.contains("lockedColor")) city.lockedColor = Colour(value["lockedColor"], where, "lockedColor");
    if (value.contains("highlighterColor")) {
      city.highlighterColor = Colour(value["highlighterColor"], where, "highlighterColor");
    }
    if (value.contains("readyToUnlockColor")) {
      city.readyToUnlockColor = Colour(value["readyToUnlockColor"], where, "readyToUnlockColor");
    }
    // A factor of 0 would make every building free and every tick spend nothing: the city could never be built.
    if (value.contains("costFactor")) city.costFactor = Positive(value["costFactor"], where, "costFactor");
    if (value.contains("buildingSpeedFactor")) {
      city.buildingSpeedFactor = Positive(value["buildingSpeedFactor"], where, "buildingSpeedFactor");
    }
    if (value.contains("ground")) {
      const Json::Value& ground = value["ground"];
      const std::string at = where + ", ground";
      CheckKeys(ground, kGroundKeys, at);
      if (ground.contains("size")) {
        const Json::Value& size = ground["size"];
        if (!size.is_array() || size.size() != 2) Fail(at, "\"size\" is two numbers");
        // Positive also checks that each entry is a number, so only the count needs testing
        // beforehand.
        city.groundSize = {Positive(size[0], at, "size"), Positive(size[1], at, "size")};
      }
      if (ground.contains("color")) city.groundColor = Colour(ground["color"], at, "color");
      if (ground.contains("sideColor")) city.groundSideColor = Colour(ground["sideColor"], at, "sideColor");
    }
    if (value.contains("scenery")) {
      const Json::Value& scenery = value["scenery"];
      if (!scenery.is_array()) Fail(where, "\"scenery\" is a list");
      for (size_t i = 0; i < scenery.size(); ++i) {
        const std::string at = fmt::format("{}, scenery {}", where, i + 1);
        // Scenery takes the placement keys alone; a "totalCost" or "idle" here is an unknown key.
        CheckKeys(scenery[i], kPlacementKeys, at);
        city.scenery.push_back(Placement(scenery[i], at));
      }
    }
    const Json::Value& buildings = Member(value, "buildings", where);
    // Unlike scenery, which may be missing or empty, the buildings have to be there.
    if (!buildings.is_array() || buildings.empty()) Fail(where, "\"buildings\" is a list of at least one building");
    for (size_t i = 0; i < buildings.size(); ++i) {
      // The order in the file is kept in the record.
      city.buildings.push_back(Building(buildings[i], fmt::format("{}, building {}", where, i + 1)));
    }
    return city;
  }

  // A reference, not a copy, so the reader must not outlive the string. ParseDioramaCities uses it
  // within a single expression, while its argument still exists.
  const std::string& _source;
};

}  // namespace

DioramaCitiesRecord ParseDioramaCities(std::string_view text, const std::string& source) {
  return CitiesReader(source).Read(text);
}

}  // namespace popcomb
