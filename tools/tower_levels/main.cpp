// Writes the tower minigame's level records into the folder given, 1.json to 20.json, each made by the level
// generator from the plan below with its own seed, so the same command writes the same files. A designer may edit
// the files by hand afterwards; the generator leaves the starting balls and the towers' depths unwritten.
//
//   popcomb-tower-levels content/levels/Tower
//   popcomb-tower-levels content/levels/Tower --seed 7
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "levels/tower_level_info.h"
#include "minigames/tower/tower_level_generator.h"

namespace {

using namespace popcomb;

// One level of the plan: its difficulty (which sets the budget of 10, 8 or 5 and the turn speeds) and bounds.
struct PlannedLevel {
  LevelDifficultyTypes difficulty;
  TowerGenerationBounds bounds;
};

// Concentric towers need slot counts at least 7 apart, or their rings would touch.
constexpr int kConcentricGap = 7;

TowerGenerationBounds Bounds(int towers, int floorsMin, int floorsMax, int slotsMin, int slotsMax, int coloursMin,
                             int coloursMax) {
  TowerGenerationBounds bounds;
  bounds.minAmountOfTowers = towers;
  bounds.maxAmountOfTowers = towers;
  bounds.minAmountOfFloors = floorsMin;
  bounds.maxAmountOfFloors = floorsMax;
  bounds.minAmountOfBubblesPerFloor = slotsMin;
  bounds.maxAmountOfBubblesPerFloor = slotsMax;
  bounds.minAmountOfColors = coloursMin;
  bounds.maxAmountOfColors = coloursMax;
  // The gaps bound the slot range too: one tower asks for none.
  bounds.minimumGapBetweenTowers = towers > 1 ? kConcentricGap : 0;
  bounds.maxGapBetweenTowers = slotsMax - slotsMin;
  return bounds;
}

// Gentle first: one small tower of two colours; then taller, wider and a third colour; then a second tower
// inside the first; the tightest budgets last.
std::vector<PlannedLevel> Plan() {
  using D = LevelDifficultyTypes;
  return {
      {D::Normal, Bounds(1, 2, 2, 10, 12, 2, 2)},    {D::Normal, Bounds(1, 2, 3, 10, 14, 2, 2)},
      {D::Normal, Bounds(1, 3, 3, 12, 14, 2, 2)},    {D::Normal, Bounds(1, 3, 4, 12, 16, 2, 3)},
      {D::Normal, Bounds(1, 3, 4, 14, 18, 3, 3)},    {D::Hard, Bounds(1, 3, 4, 12, 16, 2, 2)},
      {D::Normal, Bounds(2, 2, 3, 10, 20, 2, 2)},    {D::Normal, Bounds(1, 3, 4, 14, 18, 2, 2)},
      {D::Hard, Bounds(1, 3, 4, 14, 18, 2, 3)},      {D::Normal, Bounds(2, 3, 3, 10, 22, 2, 3)},
      {D::SuperHard, Bounds(1, 2, 3, 10, 14, 2, 2)}, {D::Normal, Bounds(2, 2, 3, 10, 22, 2, 2)},
      {D::Hard, Bounds(2, 2, 3, 10, 20, 2, 2)},      {D::Normal, Bounds(1, 4, 4, 14, 20, 2, 2)},
      {D::Hard, Bounds(1, 3, 4, 14, 18, 2, 2)},      {D::Normal, Bounds(2, 3, 3, 12, 22, 2, 2)},
      {D::Hard, Bounds(2, 3, 3, 10, 22, 2, 3)},      {D::SuperHard, Bounds(1, 3, 3, 12, 16, 2, 2)},
      {D::Hard, Bounds(2, 3, 4, 10, 22, 3, 3)},      {D::SuperHard, Bounds(2, 2, 3, 10, 20, 2, 2)},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: popcomb-tower-levels FOLDER [--seed N]\n");
    return argc < 2 ? 1 : 0;
  }
  const std::string folder = argv[1];
  uint64_t seed = 1;
  if (argc >= 4 && std::string(argv[2]) == "--seed") seed = std::strtoull(argv[3], nullptr, 10);

  const std::vector<PlannedLevel> plan = Plan();
  for (size_t i = 0; i < plan.size(); ++i) {
    RandomStream random(seed * 1000 + i + 1);
    TowerLevelInfo level;
    if (!TowerLevelGenerator::GenerateTowerLevel(level, plan[i].difficulty, plan[i].bounds, random)) {
      std::fprintf(stderr, "level %zu: the bounds cannot hold its towers\n", i + 1);
      return 1;
    }
    const std::string path = folder + "/" + std::to_string(i + 1) + ".json";
    std::ofstream file(path);
    file << WriteTowerLevel(level);
    if (!file) {
      std::fprintf(stderr, "%s cannot be written\n", path.c_str());
      return 1;
    }
    std::printf("%s: %zu tower(s), %d wrong shots\n", path.c_str(), level.Towers.size(), level.maxWrongeMoves);
  }
  return 0;
}
