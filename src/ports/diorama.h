// What the save record asks of the diorama: to rebuild itself once stars have been added to it and saved, so the
// city on screen shows what the player can now build. The diorama implements it on its manager and puts the
// manager here while it lives; a handle reads as empty once it is gone.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class IDioramaSystemManager {
 public:
  // Drops the city being built, when one is shown, and starts the diorama again from the save record.
  virtual void ManualReInit() = 0;

 protected:
  ~IDioramaSystemManager() = default;
};

namespace Ports {

// The main scene's diorama manager while one exists.
inline Ref<IDioramaSystemManager>& DioramaSystemManager() {
  static Ref<IDioramaSystemManager> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
