// What a service may declare to the container: the interfaces it is found under, the fields it wants filled, and
// the calls it wants after injection and when its installer goes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace popcomb::Ombrelix {

class Injector;

// A class lists the interfaces it is bound under besides its own class:
//   class SettingsStoreDataHandler : public Entity, public IDataHandler {
//    public:
//     using Interfaces = InterfaceList<IDataHandler>;
// A subclass inherits the list; base classes that are not listed are no keys.
template <class... Interface>
struct InterfaceList {};

// A class whose fields the container fills lists them, once:
//   void InjectFields(Injector& in) override { in(_dataHandler); in(_dataArray); }
// A subclass lists its own and then calls its base's.
class Injectable {
 public:
  virtual void InjectFields(Injector& in) = 0;

 protected:
  ~Injectable() = default;
};

// Called after everything its installer queued has been injected.
class IInitializable {
 public:
  virtual void Init() = 0;

 protected:
  ~IInitializable() = default;
};

// Called when the installer that bound it is destroyed.
class IDisposable {
 public:
  virtual void Dispose() = 0;

 protected:
  ~IDisposable() = default;
};

}  // namespace popcomb::Ombrelix
