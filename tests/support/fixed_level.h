// A level manager that keeps the player on one level, for services that only ask which level it is.
#pragma once

#include "engine/core/ref.h"
#include "framework/injection/interfaces.h"
#include "ports/level_manager.h"

namespace popcomb {

// Level 12 of the saga, level 3 of the tower.
class FixedLevel final : public Entity, public ILevelManager {
 public:
  using Interfaces = Ombrelix::InterfaceList<ILevelManager>;
  int GetCurrentLevelNumber(bool isTowerMinigame) const override { return isTowerMinigame ? 3 : 12; }
  void LoadAllLevels(bool /*isIgnorePastLoad*/) override {}
  void PickLevelInfo() override {}
};

}  // namespace popcomb
