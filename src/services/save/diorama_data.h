// The city-building diorama as the save record keeps it (`_DioramaData`): the stars to spend, the city and
// building under way, and its shields. The diorama gives it meaning; the save record only stores it.
#pragma once

#include <cstdint>

#include "framework/data/record.h"

namespace popcomb {

struct DioramaData {
  // 64-bit: the diorama's prices grow past what an int holds.
  int64_t currencyAvailableCount = 0;
  int currentCityIndex = 0;
  int currentBuildingIndex = 0;
  float currentBuildingPercentage = 0;
  int currentShieldCount = 0;
  int maxShieldCount = 3;
  // The stored key keeps its old spelling.
  bool isFinishedAllCitiies = false;
  int64_t currencyUsedSoFar = 0;

  void Fields(Ombrelix::FieldList& f) {
    f("currencyAvailableCount", currencyAvailableCount);
    f("currentCityIndex", currentCityIndex);
    f("currentBuildingIndex", currentBuildingIndex);
    f("currentBuildingPercentage", currentBuildingPercentage);
    f("currentShieldCount", currentShieldCount);
    f("maxShieldCount", maxShieldCount);
    f("isFinishedAllCitiies", isFinishedAllCitiies);
    f("currencyUsedSoFar", currencyUsedSoFar);
  }
  bool operator==(const DioramaData&) const = default;
};

}  // namespace popcomb
