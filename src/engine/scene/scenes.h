// Scenes: named groups of nodes that load and unload together.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"

namespace popcomb {

class Scene final : public Entity {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<Ref<Node>> Roots() const;

 private:
  friend class detail::World;
  friend class Node;
  std::string _name;
  std::vector<std::unique_ptr<Node>> _roots;
};

// A load or an unload under way.
struct SceneLoad {
  int ticket = 0;
  bool IsDone() const;
};
static_assert(std::is_trivially_copyable_v<SceneLoad>);

namespace Scenes {

// `build` makes the scene's roots with NewNode or Instantiate. Nothing wakes until it has returned.
void Register(std::string name, Action build);

// These happen at the start of the next frame. Load first destroys every scene but the persistent one.
// A name that was not registered is logged as an error, and nothing changes.
SceneLoad Load(std::string_view name);
SceneLoad LoadAdditive(std::string_view name);
SceneLoad Unload(Ref<Scene> scene);

Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
Ref<Scene> Persistent();
// A loaded scene, or none.
Ref<Scene> Named(std::string_view name);

// The roots of all scenes in the order of loading, the persistent scene last.
std::vector<Ref<Node>> AllRoots();
// Raised when a scene's components have woken, before their first frame.
Event<Ref<Scene>>& Loaded();
int NodeCount();

}  // namespace Scenes

// Searches of all loaded scenes. They walk everything, so keep them out of per-frame code.

// An active node by name or by path: "Game UI/Words". A leading "/" means that it starts at a root.
Ref<Node> FindNode(std::string_view path);
std::vector<Ref<Node>> FindNodesWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Hidden hidden = Hidden::Skip) {
  std::vector<Ref<T>> all;
  for (const Ref<Node> root : Scenes::AllRoots()) {
    if (hidden == Hidden::Skip && !root->IsActive()) continue;
    const std::vector<Ref<T>> found = root->GetAllInChildren<T>(hidden);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

template <class T>
Ref<T> FindComponent(Hidden hidden = Hidden::Skip) {
  for (const Ref<Node> root : Scenes::AllRoots()) {
    if (hidden == Hidden::Skip && !root->IsActive()) continue;
    if (const Ref<T> found = root->GetInChildren<T>(hidden)) return found;
  }
  return {};
}

// For OnWake of a manager: takes its static Instance, or destroys its own node when another one holds it.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* manager) {
  if (instance && instance != manager && !instance->IsDoomed()) {
    Destroy(manager->node);
    return false;
  }
  instance = manager;
  return true;
}

}  // namespace popcomb
