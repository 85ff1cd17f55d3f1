// Sits on an instance of a scene-object pool and gives it back to its pool a while after each time it shows.
#pragma once

#include "engine/scene/component.h"

namespace popcomb::Ombrelix {

class PushToPoolAfterDelay : public Component {
 public:
  float DespawnAfter = 1;

  void OnEnable() override;

 private:
  Routine PushLater();

  RoutineHandle _waiting;
};

}  // namespace popcomb::Ombrelix
