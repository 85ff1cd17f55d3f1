// One picture of many level grids side by side, each cell a dot in its bubble's colours and each grid numbered,
// so that a designer sees a whole list at a glance: repeats, noise and empty stretches show at once.
//
//   ContactSheet sheet;
//   sheet.AddSection("LV5", lv5);
//   WritePng("sheet.png", sheet.Size(), sheet.Pixels());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "levels/level_lists.h"

namespace popcomb {

class ContactSheet {
 public:
  // Grids to a row of the sheet.
  static constexpr int kGridsPerRow = 15;
  // The side of one cell, in pixels.
  static constexpr int kCell = 6;

  // A band of the sheet for one list, headed by its name's colour bar; a missing record leaves its place blank.
  void AddSection(const std::string& name, const LevelList& records);
  RgbaImage Render() const;

 private:
  struct Section {
    std::string name;
    LevelList records;
  };
  std::vector<Section> _sections;
};

}  // namespace popcomb
