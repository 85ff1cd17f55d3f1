// The one container of a run: services are bound in it by class, by interface and by id, and reach each other
// through the fields they list for injection.
//
//   class DataManager : public Entity, public Injectable {
//     void InjectFields(Injector& in) override { in(_dataHandler); in(_dataArray); }
//     Ref<IDataHandler> _dataHandler;
//     std::vector<Ref<IData>> _dataArray;  // Every registration of IData.
//   };
//
// A failed look-up throws MissingBindingError; an id bound twice for one key throws DuplicateBindingError.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/injection/interfaces.h"

namespace popcomb::Ombrelix {

class MissingBindingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DuplicateBindingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "<color=red>text</color>": the log console's colour tags.
std::string Colored(std::string_view text, std::string_view color);

// One object as the container holds it: the class it is bound as, every key it is found under, and its id.
class ContainerRegistry {
 public:
  struct Key {
    std::type_index type;
    // The object as a pointer to the key's type.
    void* pointer;
  };

  template <class T>
  ContainerRegistry(Ref<T> object, std::string id = {})
      : Type(typeid(T)), Object(object), Id(std::move(id)), _rawId(object.Identity()) {
    T* pointer = object.Get();
    _keys.push_back({typeid(T), pointer});
    if constexpr (requires { typename T::Interfaces; }) AddInterfaces(pointer, typename T::Interfaces{});
  }
  template <class T>
  ContainerRegistry(T* object, std::string id = {}) : ContainerRegistry(Ref<T>(object), std::move(id)) {}

  std::type_index Type;
  Ref<Entity> Object;
  std::string Id;

  bool HasId() const { return !Id.empty(); }
  ContainerRegistry WithId(std::string id) const {
    ContainerRegistry copy = *this;
    copy.Id = std::move(id);
    return copy;
  }
  const std::vector<Key>& Keys() const { return _keys; }
  // Its identity when it was made, which tells it apart even once it is gone.
  EntityId RawId() const { return _rawId; }

 private:
  template <class T, class... Interface>
  void AddInterfaces(T* pointer, InterfaceList<Interface...> /*list*/) {
    (_keys.push_back({typeid(Interface), static_cast<Interface*>(pointer)}), ...);
  }

  EntityId _rawId;
  std::vector<Key> _keys;
};

class DiContainer final : public Entity {
 public:
  // Binds itself, so that a field of type DiContainer receives it.
  DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;
  ~DiContainer() override;

  void RegisterInstance(const ContainerRegistry& registry);
  void UnregisterInstance(const ContainerRegistry& registry);
  template <class T>
  void RegisterInstance(Ref<T> object, std::string id = {}) {
    RegisterInstance(ContainerRegistry(object, std::move(id)));
  }
  template <class T>
  void UnregisterInstance(Ref<T> object, std::string id = {}) {
    UnregisterInstance(ContainerRegistry(object, std::move(id)));
  }

  // The earliest registration still present; with an id, the one under that id.
  template <class T>
  Ref<T> Get(std::string_view id = {}) const {
    const Held& held = Find(typeid(T), id);
    return Ref<T>(static_cast<T*>(held.pointer), held.object.Identity());
  }
  // Those without id in order, then those with one. Throws when there is none.
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const Held* held : FindAll(typeid(T))) {
      all.emplace_back(static_cast<T*>(held->pointer), held->object.Identity());
    }
    return all;
  }
  // Every distinct object held, in the order of binding.
  std::vector<Ref<Entity>> GetAllInstances() const;

  // Fills the fields that the object lists. A failed look-up is logged with the object's class and thrown on.
  void Inject(Entity& object);
  // Every component of the node and of its descendants, hidden ones too, parents first.
  void InjectAllBehavioursOn(Ref<Node> node);

  // Makes a T that the container keeps for the run, binds it and injects it.
  template <class T>
  Ref<T> CreateFromNew(std::string id = {}) {
    auto owned = std::make_unique<T>();
    const Ref<T> object = owned.get();
    _owned.push_back(std::move(owned));
    RegisterInstance(object, std::move(id));
    Inject(*object);
    return object;
  }
  template <class T>
  Ref<T> CreateFromNewComponent(Ref<Node> node, std::string id = {}) {
    const Ref<T> component = node->Add<T>();
    RegisterInstance(component, std::move(id));
    Inject(*component);
    return component;
  }

 private:
  struct Held {
    void* pointer = nullptr;
    Ref<Entity> object;
    EntityId rawId;
  };

  const Held& Find(std::type_index type, std::string_view id) const;
  std::vector<const Held*> FindAll(std::type_index type) const;

  std::map<std::type_index, std::vector<Held>> _map;
  std::map<std::type_index, std::map<std::string, Held, std::less<>>> _mapWithIds;
  // Every registration in the order it was made, for GetAllInstances.
  std::vector<Held> _order;
  std::vector<std::unique_ptr<Entity>> _owned;
};

// What a class's InjectFields fills its fields through.
class Injector {
 public:
  explicit Injector(const DiContainer& container) : _container(container) {}

  template <class T>
  void operator()(Ref<T>& field, std::string_view id = {}) {
    field = _container.Get<T>(id);
  }
  // A list receives every registration of its element type; an id does not apply.
  template <class T>
  void operator()(std::vector<Ref<T>>& field) {
    field = _container.GetAll<T>();
  }
  // A field that may stay empty: for a service that not every build of the game binds yet.
  template <class T>
  void Optional(Ref<T>& field, std::string_view id = {}) {
    try {
      field = _container.Get<T>(id);
    } catch (const MissingBindingError&) {
      field = {};
    }
  }
  template <class T>
  void Optional(std::vector<Ref<T>>& field) {
    try {
      field = _container.GetAll<T>();
    } catch (const MissingBindingError&) {
      field.clear();
    }
  }

 private:
  const DiContainer& _container;
};

}  // namespace popcomb::Ombrelix
