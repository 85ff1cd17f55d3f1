// What the level and the daily rewards ask of the leagues: to add experience points. The scene's leagues manager
// puts itself here while it lives; an empty handle means the scene shows no leagues and the points are dropped.
//
//   if (const Ref<ILeagues> leagues = Ports::Leagues()) leagues->AddExperiencePoints(gain);
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class ILeagues {
 public:
  // Raises the experience level at most one step, opens its panel, and counts the points for the rank tab.
  virtual void AddExperiencePoints(int ExperiencePoints) = 0;

 protected:
  ~ILeagues() = default;
};

namespace Ports {

inline Ref<ILeagues>& Leagues() {
  static Ref<ILeagues> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
