// What the events tab asks of the pool duel: the countdown text to the attempts' reset, shown on its tile while
// no attempt is left, and to open the duel's lobby on a tap. The duel's meta manager implements it and puts
// itself here while it lives.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace popcomb {

class IPoolDuel {
 public:
  virtual std::string GetTimeOfAttemptsResetStr() const = 0;
  virtual void OpenLobby() = 0;

 protected:
  ~IPoolDuel() = default;
};

namespace Ports {

// The pool duel's meta manager while one exists.
inline Ref<IPoolDuel>& PoolDuel() {
  static Ref<IPoolDuel> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
