// Typed signals: one class per notification, with zero to three arguments, dispatched at once to its listeners.
//
//   class InventoryChangedSignal : public ASignal<int, int> {};
//   hub->Get<InventoryChangedSignal>().AddListener(this, {this, &CoinPanel::OnCoinsChanged});
//   hub->Get<InventoryChangedSignal>().Dispatch(before, after);
//
// A handler is a method of an entity, equal to every other handler of the same method on the same entity, or a
// function with an owner, equal only to its own copies. Either ends with its entity or owner.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"

namespace popcomb::Ombrelix {

class ABaseSignal : public Entity {
 public:
  virtual void RemoveAllListeners() = 0;
};

namespace detail {
// Tells function handlers apart: each one made is equal only to its own copies.
uint64_t NextHandlerSerial();
}  // namespace detail

template <class... Args>
class SignalHandler {
 public:
  template <class T>
  SignalHandler(T* target, void (T::*method)(Args...)) : _owner(target), _method(typeid(T)) {
    static_assert(sizeof(method) <= sizeof(_methodBytes));
    std::memcpy(_methodBytes.data(), &method, sizeof(method));
    _call = [target, method](Args... args) { (target->*method)(args...); };
  }
  SignalHandler(Owner owner, std::function<void(Args...)> function)
      : _owner(owner), _method(typeid(void)), _call(std::move(function)), _serial(NextSerial()) {}

  bool operator==(const SignalHandler& other) const {
    return _owner == other._owner && _method == other._method && _methodBytes == other._methodBytes &&
           _serial == other._serial;
  }

  bool IsAlive() const { return static_cast<bool>(_owner); }
  void operator()(Args... args) const { _call(args...); }

 private:
  static uint64_t NextSerial() { return detail::NextHandlerSerial(); }

  Owner _owner;
  std::type_index _method;
  std::array<unsigned char, 2 * sizeof(void*)> _methodBytes{};
  std::function<void(Args...)> _call;
  uint64_t _serial = 0;
};

namespace detail {
// Notes that the object listens to the signal, for SignalHub::RemoveAllListeners(object).
void RecordListener(Owner attachedObject, Ref<ABaseSignal> signal);
}  // namespace detail

template <class... Args>
class ASignal : public ABaseSignal {
 public:
  using Handler = SignalHandler<Args...>;

  // Without an attached object the handler is kept, but no object can take it away in one call.
  void AddListener(Owner attachedObject, Handler handler) {
    auto next = std::make_shared<std::vector<Handler>>(*_callback);
    next->push_back(std::move(handler));
    _callback = std::move(next);
    if (attachedObject) detail::RecordListener(attachedObject, Ref<ABaseSignal>(this));
  }

  // Takes away the last handler equal to this one.
  void RemoveListener(const Handler& handler) {
    for (size_t i = _callback->size(); i-- > 0;) {
      if (!((*_callback)[i] == handler)) continue;
      auto next = std::make_shared<std::vector<Handler>>(*_callback);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      _callback = std::move(next);
      return;
    }
  }

  void RemoveAllListeners() override { _callback = std::make_shared<std::vector<Handler>>(); }

  // To the handlers as they stood when the dispatch began. A handler that throws stops the rest.
  void Dispatch(Args... args) const {
    const std::shared_ptr<const std::vector<Handler>> handlers = _callback;
    for (const Handler& handler : *handlers) {
      if (handler.IsAlive()) handler(args...);
    }
  }

  int ListenerCount() const { return static_cast<int>(_callback->size()); }

 private:
  std::shared_ptr<const std::vector<Handler>> _callback = std::make_shared<std::vector<Handler>>();
};

}  // namespace popcomb::Ombrelix
