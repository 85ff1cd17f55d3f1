// What the economy's popups ask of the home popup queue: to run the next queued popup once theirs has closed. The
// queue implements it and puts itself here while it lives.
#pragma once

#include "engine/core/ref.h"

namespace popcomb {

class IPopupQueue {
 public:
  // The feature showing has finished its turn.
  virtual void ActionFinished() = 0;

 protected:
  ~IPopupQueue() = default;
};

namespace Ports {

// The run's popup queue while one exists.
inline Ref<IPopupQueue>& PopupQueue() {
  static Ref<IPopupQueue> instance;
  return instance;
}

}  // namespace Ports
}  // namespace popcomb
