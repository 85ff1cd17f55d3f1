// What lower code asks of the level manager: the level number that most of the game shows and keys on, and the
// start-up's two calls that bring the saved place in line with the level lists.
#pragma once

namespace popcomb {

class ILevelManager {
 public:
  // The tower's level with the flag, else the saga's.
  virtual int GetCurrentLevelNumber(bool isTowerMinigame) const = 0;
  // Takes the saga list the remote settings name, unless a list is loaded already and that is not to be ignored.
  virtual void LoadAllLevels(bool isIgnorePastLoad) = 0;
  // Picks the record to play now for what that does to the saved place; the record itself is left.
  virtual void PickLevelInfo() = 0;

 protected:
  ~ILevelManager() = default;
};

}  // namespace popcomb
