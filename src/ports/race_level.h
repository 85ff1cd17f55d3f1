// What the level's settings screen asks of the elimination race: whether the level being played counts for the
// active race, and the race's scene, where quitting such a level leads.
#pragma once

#include <string>

namespace popcomb {

class IRaceLevel {
 public:
  // The active race record is switched on and the current level counts for it.
  virtual bool IsCurrentLevelInRace() const = 0;
  virtual std::string QuestSceneName() const = 0;

 protected:
  ~IRaceLevel() = default;
};

}  // namespace popcomb
