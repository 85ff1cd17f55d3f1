// A list of listeners, each of which leaves with its owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace popcomb {

using Action = std::function<void()>;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a number for Remove.
  int Add(Owner owner, Handler handler) {
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
    _listeners.push_back({owner, ++_lastId, std::make_shared<Handler>(std::move(handler))});
    return _lastId;
  }

  void Remove(int id) {
    std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllOf(Owner owner) {
    std::erase_if(_listeners, [owner](const Listener& listener) { return listener.owner == owner; });
  }
  void Clear() { _listeners.clear(); }
  bool HasListeners() const { return !_listeners.empty(); }

  // Calls, in order, those who were listening when the call began and are still alive. One that fails is logged,
  // and the others still hear.
  void operator()(Args... args) const {
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) {
      if (listener.owner) Guarded([&] { (*listener.handler)(args...); });
    }
  }

 private:
  struct Listener {
    Owner owner;
    int id;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Listener> _listeners;
  int _lastId = 0;
};

// A callback to hand to something that may outlive its owner: once the owner is gone it does nothing.
template <class Function>
auto WhileAlive(Owner owner, Function function) {
  return [owner, function = std::move(function)](auto&&... args) {
    if (owner) function(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace popcomb
