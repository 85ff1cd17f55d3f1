// What lower code asks of the level manager: the level number that most of the game shows and keys on.
#pragma once

namespace popcomb {

class ILevelManager {
 public:
  // The tower's level with the flag, else the saga's.
  virtual int GetCurrentLevelNumber(bool isTowerMinigame) const = 0;

 protected:
  ~ILevelManager() = default;
};

}  // namespace popcomb
