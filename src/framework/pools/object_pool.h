// A pool of plain objects. Idle ones wait on a stack, so the one given back last is taken first.
//
//   auto pool = ObjectPool<Spark>::CreatePool();
//   std::unique_ptr<Spark> spark = pool->Pop();
//   pool->Push(std::move(spark));
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/pools/pool_base.h"

namespace popcomb::Ombrelix {

template <class T>
class ObjectPool : public PoolBase<T&> {
 public:
  static std::unique_ptr<ObjectPool> CreatePool() { return std::make_unique<ObjectPool>(); }

  // With arguments, each new instance is made with them; without, with its default constructor.
  template <class... Args>
  void Allocate(int count, const Args&... args) {
    for (int i = 0; i < count; ++i) Create(args...);
  }

  template <class... Args>
  std::unique_ptr<T> Pop(const Args&... args) {
    if (_objectPool.empty()) Create(args...);
    std::unique_ptr<T> object = std::move(_objectPool.back());
    _objectPool.pop_back();
    this->OnInstancePopped(*object);
    return object;
  }

  void Push(std::unique_ptr<T> object) {
    T& pushed = *object;
    _objectPool.push_back(std::move(object));
    this->OnInstancePushed(pushed);
  }

  void DisposePool() override {
    while (!_objectPool.empty()) {
      const std::unique_ptr<T> object = std::move(_objectPool.back());
      _objectPool.pop_back();
      this->OnInstanceDisposed(*object);
    }
    this->OnPoolDisposed();
  }

  int IdleCount() const { return static_cast<int>(_objectPool.size()); }

 private:
  template <class... Args>
  void Create(const Args&... args) {
    _objectPool.push_back(std::make_unique<T>(args...));
    this->OnInstanceCreated(*_objectPool.back());
  }

  std::vector<std::unique_ptr<T>> _objectPool;
};

}  // namespace popcomb::Ombrelix
