// The hub that keeps one instance of each signal class, made on first request.
//
// A listener names the object it acts for; that object drops its signals in one call when it goes:
//   hub->RemoveAllListeners(this);
// which empties every signal the object listened to, of all their listeners, not only its own.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "framework/signals/signal.h"

namespace popcomb::Ombrelix {

class SignalHub : public Entity {
 public:
  // A new hub also forgets which object listened to what.
  SignalHub();

  template <class T>
  T& Get() {
    std::unique_ptr<ABaseSignal>& signal = _signalsByType[typeid(T)];
    if (!signal) signal = std::make_unique<T>();
    return static_cast<T&>(*signal);
  }

  void RemoveAllListeners(Owner attachedObject);

 private:
  std::map<std::type_index, std::unique_ptr<ABaseSignal>> _signalsByType;
};

}  // namespace popcomb::Ombrelix
