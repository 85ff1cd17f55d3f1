// The diorama's cities as content describes them (content/cities.json): each city's name, colours, costs, ground,
// scenery and buildings, in the order they are built, and the coming-soon city that stands after the last one.
// The models they name are files under content/models (engine/render/model.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace popcomb {

// A part of a building's model that moves while the building is finished (DioramaIdleMotion).
struct DioramaIdleRecord {
  std::string group;
  Vec3 spin{0};
  float bob = 0;
  Vec3 sway{0};
  float period = 2;
};

// A model placed in the city: where it stands, its turn about the upright axis in degrees, and its size.
struct DioramaPlacement {
  std::string model;
  Vec3 at{0};
  float turn = 0;
  float scale = 1;
};

struct DioramaBuildingRecord {
  DioramaPlacement placement;
  // Before the city's cost factor.
  int64_t totalCost = 100;
  // Height of the glowing line at the top of what has risen.
  float highlighterThickness = 0.2F;
  std::vector<DioramaIdleRecord> idle;
};

struct DioramaCityRecord {
  std::string cityName;
  Color lockedColor = kBlack;
  Color highlighterColor = kWhite;
  Color readyToUnlockColor = kWhite;
  float costFactor = 1;
  float buildingSpeedFactor = 1;
  bool isComingSoonVariant = false;
  // The ground the city stands on: its width (x, which spaces the cities) and depth, its top and its sides.
  Vec2 groundSize{36, 26};
  Color groundColor = Color::Hex(0x8cc063);
  Color groundSideColor = Color::Hex(0x8a6244);
  // Always there: paths, water, trees, rocks.
  std::vector<DioramaPlacement> scenery;
  std::vector<DioramaBuildingRecord> buildings;
};

struct DioramaCitiesRecord {
  std::vector<DioramaCityRecord> cities;
  DioramaCityRecord comingSoon;
};

// Reads the cities' file. Throws std::runtime_error naming `source` and the city or building at fault: a field
// that is unknown or of the wrong kind, a cost factor or speed factor of 0 or less, a cost below 1, a model name
// that is not one (IsModelName), or a coming-soon city that is missing.
DioramaCitiesRecord ParseDioramaCities(std::string_view text, const std::string& source);

}  // namespace popcomb
