// Everything the scene graph holds for one run: the scenes, the lists of components that asked for a hook, the
// nodes waiting to go and the memory that is freed at the end of the frame. Only the scene graph and the frame
// loop see it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

namespace popcomb::detail {

enum SceneRequestKind { kSingleLoad, kAdditiveLoad, kUnload };

class World {
 public:
  static World& Get();

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Building: while a template or a scene is being built, nothing wakes.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  std::unique_ptr<Node> MakeNode(std::string name) { return std::unique_ptr<Node>(new Node(std::move(name))); }
  Scene& SceneForNewRoots();
  Ref<Node> NewNode(std::string name, Node* parent);
  static void SetSource(Node& node, const Template& source) { node._source = source; }
  static const Template& SourceOf(const Node& node) { return node._source; }

  // The life cycle.
  void Attached(Component& component);
  void ActivityChanged(Node& node);
  void SetEnabled(Component& component, bool isEnabled);

  // Destruction.
  void Doom(Node& node);
  void DoomComponent(Component& component);
  // A node that has moved is doomed only when Destroy was called on it or on a node that is now above it.
  void TakeDoomFromParent(Node& node);
  // Counts the nodes that moved to another parent, for lookups that walk up the tree and keep what they found.
  uint64_t Reparentings() const { return _reparentings; }
  void Reparented() { ++_reparentings; }
  void DestroyNow(Node& node);
  void RemoveNow(Component& component);
  // Destroys what was doomed during the phase of the frame that has just ended.
  void FlushDestroys();
  void Free();

  // The frame.
  void RunSceneRequests();
  void RunFirstFrames();
  void RunHook(Hook hook);
  void Quit();
  void Suspend(bool isSuspended);
  void DestroyAll();

  // Scenes.
  void Register(std::string name, Action build);
  bool IsRegistered(std::string_view name) const { return _registry.find(name) != _registry.end(); }
  int Request(int kind, std::string_view name, Ref<Scene> scene);
  bool IsDone(int ticket) const { return ticket <= _doneTicket; }
  Ref<Scene> Active() const { return _active; }
  void SetActive(Ref<Scene> scene) { _active = scene; }
  Ref<Scene> Persistent() const { return _persistent.get(); }
  Ref<Scene> Named(std::string_view name) const;
  std::vector<Ref<Node>> AllRoots() const;
  Event<Ref<Scene>>& Loaded() { return _loaded; }
  int NodeCount() const;

  static std::vector<std::unique_ptr<Node>>& Siblings(Node& node);
  static void Notify(Node* node, void (Component::*hook)());

 private:
  struct Listed {
    int order;
    uint64_t sequence;
    Component* component;
    EntityId id;
  };
  struct SceneRequest {
    int ticket;
    int kind;
    std::string name;
    Ref<Scene> scene;
  };

  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void List(Component& component);
  void Unlist(Component& component);
  std::vector<Listed>& ListOf(uint8_t hook);
  void Deactivate(Node& node);
  void LoadScene(const std::string& name, bool isSingle);
  void DestroyScene(Scene& scene);
  void Bury(std::unique_ptr<Node> node);
  void Bury(std::unique_ptr<Component> component);

  int _buildDepth = 0;
  std::vector<Ref<Component>> _pendingWakes;
  Scene* _loadingScene = nullptr;

  std::vector<Listed> _physicsSteps;
  std::vector<Listed> _frames;
  std::vector<Listed> _lateFrames;
  std::vector<Listed> _scratch;
  std::vector<Ref<Component>> _firstFrames;
  uint64_t _lastSequence = 0;
  uint64_t _reparentings = 0;

  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Node>> _deadNodes;
  std::vector<std::unique_ptr<Component>> _deadComponents;
  std::vector<std::unique_ptr<Scene>> _deadScenes;

  std::map<std::string, Action, std::less<>> _registry;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _persistent;
  Ref<Scene> _active;
  std::vector<SceneRequest> _requests;
  int _lastTicket = 0;
  int _doneTicket = 0;
  Event<Ref<Scene>> _loaded;
};

}  // namespace popcomb::detail
