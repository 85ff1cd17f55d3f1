// The save record's reader over damaged copies of a played save: cut short at many points, and every value swapped
// for one of the wrong kind, too large, below zero, or an emptied list. Each copy either reads clean, and then the
// record holds exactly what the text says, or the reader reports it, which is what makes the store keep the text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/json/json.h"
#include "framework/data/record_json.h"
#include "services/save/game_data.h"
#include "tests/support/engine_test.h"
#include "tools/kills/damage.h"

namespace popcomb {
namespace {

using Pointer = Json::Value::json_pointer;

// A save with something in every kind of field: lists, nested records, dates and fractions.
std::string PlayedSave() {
  GameData save;
  save.currentlevel = 36;
  save.currentlevelIndexInFolder = 35;
  save.coins = 1234;
  save.booster2Count = 3;
  save.currentLives = 2;
  save.galleryBubblesRemainingList = {40, 80, 120};
  save.past3LevelsAttempts = {1, 3, 2};
  save.randomListOfLevelIndices = {4, 0, 2};
  save.dateWhenNeededAlife = DateTime(2030, 1, 7, 12, 30, 0);
  save.playerData.PlayerName = "Ann";
  save.playerData.UnlockedAvatars = {1, 2};
  save._DioramaData.currentBuildingPercentage = 0.25F;
  save._DioramaData.currencyUsedSoFar = 5'000'000'000;
  save._EnergyData.currentEnergyCount = 12;
  return Ombrelix::WriteJson(save);
}

// The leaves of the text that the written record also holds and that differ from it.
void CollectDifferences(const Json::Value& given, const Json::Value& written, const Pointer& at,
                        std::vector<std::string>& differences) {
  if (given.is_object()) {
    for (const auto& [name, member] : given.items()) CollectDifferences(member, written, at / name, differences);
    return;
  }
  if (given.is_array()) {
    if (!written.contains(at) || !written.at(at).is_array() || written.at(at).size() != given.size()) {
      differences.push_back(at.to_string() + " has another length");
      return;
    }
    for (size_t i = 0; i < given.size(); ++i) CollectDifferences(given[i], written, at / i, differences);
    return;
  }
  // Null keeps the field's value; a member the record lacks is dropped.
  if (given.is_null() || !written.contains(at)) return;
  const Json::Value& read = written.at(at);
  // A fraction is kept in single precision.
  const bool isNear = read.is_number() && given.is_number() &&
                      std::abs(read.get<double>() - given.get<double>()) <= 1e-6 * std::abs(given.get<double>());
  if (read != given && !isNear) {
    differences.push_back(
        fmt::format("{}: {} read as {}", at.to_string(), Json::Dump(given), Json::Dump(written.at(at))));
  }
}

class DamagedSaveTest : public EngineTest {};

TEST_F(DamagedSaveTest, EachDamagedCopyIsReportedOrReadAsItStands) {
  const std::string good = PlayedSave();
  std::vector<Damaged> copies = Truncations(good, 300);
  for (Damaged& swapped : ValueSwaps(good)) copies.push_back(std::move(swapped));
  int reported = 0;
  for (const Damaged& copy : copies) {
    SCOPED_TRACE(copy.how);
    GameData read;
    const Ombrelix::JsonReadResult result = Ombrelix::ReadJson(copy.text, read);
    if (!result.IsClean()) {
      EXPECT_FALSE(result.problems.empty()) << "a failed read says what failed";
      ++reported;
      continue;
    }
    std::vector<std::string> differences;
    CollectDifferences(Json::Parse(copy.text, "the copy"), Json::Parse(Ombrelix::WriteJson(read), "the record"),
                       Pointer(), differences);
    EXPECT_THAT(differences, testing::IsEmpty()) << "a clean read took something else than the text holds";
  }
  EXPECT_GT(reported, static_cast<int>(copies.size()) / 2) << "most of the copies are damaged beyond reading";
}

}  // namespace
}  // namespace popcomb
