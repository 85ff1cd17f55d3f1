// Checked handles: a Ref reads as empty once the thing it points to is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace popcomb {

// A slot of the table of living entities, and which of the slot's tenants is meant.
struct EntityId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const EntityId&) const = default;
};

namespace detail {
extern const uint32_t* generations;  // By slot. Slot 0 never has a tenant.
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}  // namespace detail

inline bool IsLiving(EntityId id) { return detail::generations[id.slot] == id.generation; }

// Anything that a Ref can point to, or that can own a tween, a delayed call or a subscription:
// nodes, components, scenes and plain services. A copy is a new entity.
class Entity {
 public:
  Entity();
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) { return *this; }
  virtual ~Entity();

  EntityId Identity() const { return _identity; }

 protected:
  // Empties every Ref to this entity before its memory goes.
  void Retire();

 private:
  EntityId _identity;
};

// A handle that owns nothing and is trivially copyable. Using an empty one throws, which the frame loop logs.
// T may be incomplete, and may be an interface that some entity implements.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  constexpr Ref(T* pointer, EntityId id) : _pointer(pointer), _id(id) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* entity) : _pointer(entity) {
    if (entity) _id = entity->Identity();
  }

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other)
      : _pointer(other.Get()), _id(other.Identity()) {}

  // The plain pointer, or null. Do not keep it beyond the frame.
  T* Get() const { return IsLiving(_id) ? _pointer : nullptr; }
  explicit operator bool() const { return IsLiving(_id); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!IsLiving(_id)) [[unlikely]]
      detail::ThrowEmptyRef(typeid(T*));
    return _pointer;
  }

  // The same thing as a U; empty when it is no U.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Get());
    return cast ? Ref<U>(cast, _id) : Ref<U>();
  }

  // The same for all empty handles.
  EntityId Identity() const { return IsLiving(_id) ? _id : EntityId{}; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Identity() == other.Identity();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _pointer = nullptr;
  EntityId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

// Routines capture handles inside co_await, where g++ 12 frees anything else twice.
static_assert(std::is_trivially_copyable_v<Ref<Entity>>);

// Whose lifetime bounds a tween, a delayed call or a subscription.
using Owner = Ref<const Entity>;

}  // namespace popcomb
