// What the level's screens ask of the elimination race: whether the level being played counts for the active
// race, the race's scene, where leaving such a level leads, whether the race allows videos on it, and that a
// loss breaks the player's race streak. The level flow also reports a won race level through it and takes the
// race's own limit for dynamic difficulty. The race manager puts itself here for the run.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace popcomb {

class IRaceLevel {
 public:
  // The active race record is switched on and the current level counts for it.
  virtual bool IsCurrentLevelInRace() const = 0;
  virtual std::string QuestSceneName() const = 0;
  // False only when the race forbids rewarded videos from the player's race level on.
  virtual bool IsCanShowRV() const = 0;
  // A lost race level ends the player's streak in the race.
  virtual void BreakStreak() = 0;
  // A race level was won; counts only when the streak is not broken.
  virtual void LevelWon() = 0;
  // From the race's activation level on, a race level cuts moves with the race's own delta under the average.
  virtual bool IsActivateNewDDAvgMovesToWin() const = 0;
  virtual int DDMaxDeltaUnderAvgMovesToWin() const = 0;

 protected:
  ~IRaceLevel() = default;
};

namespace Ports {

// The run's elimination race once its manager exists.
inline Ref<IRaceLevel>& RaceLevel() {
  static Ref<IRaceLevel> instance;
  return instance;
}

// The race, when the level being played counts for it; empty otherwise.
inline Ref<IRaceLevel> RaceOfCurrentLevel() {
  const Ref<IRaceLevel> race = RaceLevel();
  return race && race->IsCurrentLevelInRace() ? race : Ref<IRaceLevel>();
}

}  // namespace Ports
}  // namespace popcomb
