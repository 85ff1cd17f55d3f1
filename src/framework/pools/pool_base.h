// What every pool tells its listeners: an instance made, taken, given back or thrown away, and the pool's end.
#pragma once

#include "engine/core/event.h"

namespace popcomb::Ombrelix {

template <class Item>
class PoolBase : public Entity {
 public:
  Event<Item> OnInstanceCreated;
  Event<Item> OnInstancePopped;
  Event<Item> OnInstancePushed;
  Event<Item> OnInstanceDisposed;
  Event<> OnPoolDisposed;

  virtual void DisposePool() = 0;
};

}  // namespace popcomb::Ombrelix
