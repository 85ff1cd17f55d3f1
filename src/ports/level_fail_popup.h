// What the level-failed popup's energy retry button asks once it has been paid: to play the level again. The
// energy mode's fail popup implements it and puts itself here while it lives.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class ILevelFailPopUpEnergy {
 public:
  // Reloads the level behind the fade.
  virtual void ResetLevel() = 0;

 protected:
  ~ILevelFailPopUpEnergy() = default;
};

namespace Ports {

// The level's energy fail popup while one exists.
inline Ref<ILevelFailPopUpEnergy>& LevelFailPopUpEnergy() {
  static Ref<ILevelFailPopUpEnergy> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
