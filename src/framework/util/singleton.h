// The base of a component that the rest of the game finds through its class: `FXManager::Instance()`.
//
// The instance is looked up in the loaded scenes the first time it is asked for, and again once the one found
// has been destroyed. It is never made.
#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace popcomb::Ombrelix {

template <class T>
class SingletonMB : public Component {
 public:
  static Ref<T> Instance() {
    const std::lock_guard<std::mutex> guard(_lock);
    if (_instance) return _instance;
    const std::vector<Ref<T>> found = FindComponents<T>();
    _instance = found.empty() ? Ref<T>() : found.front();
    if (found.size() >= 2) {
      Log::Warning("Il y a plusieurs managers du meme type sur la scène : {}", ShortTypeName(typeid(T)));
    }
    return _instance;
  }

  // Shows or hides the instance's node.
  static void SetActive(bool isActive) {
    if (const Ref<T> instance = Instance()) instance->node->SetActive(isActive);
  }

  void OnDestroy() override { OnDestroySpecific(); }
  virtual void OnDestroySpecific() {}

 private:
  // A handle from an earlier run reads as empty, so the static may outlive runs.
  static inline Ref<T> _instance;
  static inline std::mutex _lock;
};

}  // namespace popcomb::Ombrelix
