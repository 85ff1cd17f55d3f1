// A scene's installer: when its scene is made it binds the scene's services, injects them and the scene's
// components, and then initialises them; when its scene goes, its bindings go too.
//
//   class MainInstaller : public Installer {
//     void Setup() override {
//       FromNew<InventoryManager>();
//       FromNew<ScreenQueueManager>();
//     }
//   };
//
// The project installer ("ProjectInstaller") is made once per run before any scene installer binds anything,
// and its bindings last for the run.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/injection/di_container.h"

namespace popcomb::Ombrelix {

class Installer : public Component {
 public:
  // Before everything else of its scene, so that the scene's components find their fields filled.
  static constexpr int kOrder = -1000;

  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  // For debugging: the full class names of this installer's bindings, and of everything in the container.
  void PrintRegisteredTypes() const;
  void PrintContainer() const;

 protected:
  // The bindings, in the order written, which is also the order of injection and of Init.
  virtual void Setup() = 0;
  virtual void PostSetup() {}

  // Binds the object now and queues it for injection.
  void BindObject(const ContainerRegistry& registry);
  template <class T>
  void BindObject(Ref<T> object, std::string id = {}) {
    BindObject(ContainerRegistry(object, std::move(id)));
  }
  // A T kept as long as this installer.
  template <class T>
  Ref<T> FromNew(std::string id = {}) {
    auto owned = std::make_unique<T>();
    const Ref<T> object = owned.get();
    _owned.push_back(std::move(owned));
    BindObject(object, std::move(id));
    return object;
  }
  // A T added to the installer's own node.
  template <class T>
  Ref<T> FromNewComponent(std::string id = {}) {
    const Ref<T> component = node->Add<T>();
    BindObject(component, std::move(id));
    return component;
  }

  Ref<DiContainer> _diContainer;

 private:
  void WalkScene();
  void Visit(Node& visited);
  void DrainQueue();

  std::deque<Ref<Entity>> _injectionQueue;
  std::vector<ContainerRegistry> _registryList;
  std::vector<std::unique_ptr<Entity>> _owned;
};

// Placed by a scene's author: binds the listed components under one id.
class Binding : public Component {
 public:
  std::string Id;
  std::vector<ContainerRegistry> Components;

  template <class T>
  void Add(Ref<T> component) {
    Components.emplace_back(component);
  }
};

// Injects its node and everything below it as soon as it wakes: for what is made after its scene's installer ran.
class AutoInjector : public Component {
 public:
  static constexpr int kOrder = Installer::kOrder + 1;
  void OnWake() override;
};

}  // namespace popcomb::Ombrelix
