// The debug tools' way in from the settings screens' hidden entry: the cheat popup of the scene it is pressed in.
#pragma once

namespace popcomb {

class ICheatPopups {
 public:
  // The main menu's cheats, or the level's.
  virtual void OpenCheats(bool isInLevel) = 0;

 protected:
  ~ICheatPopups() = default;
};

}  // namespace popcomb
