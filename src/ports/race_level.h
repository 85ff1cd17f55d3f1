// What the level's screens ask of the elimination race: whether the level being played counts for the active
// race, the race's scene, where leaving such a level leads, whether the race allows videos on it, and that a
// loss breaks the player's race streak.
#pragma once

#include <string>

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

 protected:
  ~IRaceLevel() = default;
};

}  // namespace popcomb
