/*
 * Runs the life of nodes, components and scenes. A component that is attached wakes at once or,
 * during a build, when the outermost build ends; enabling it puts it into the sorted hook lists,
 * and RunHook calls it from there once RunFirstFrames has given it its first frame. Destruction
 * goes in stages: Doom marks and lists, FlushDestroys calls the last hooks and unlinks, and Free
 * releases the memory. Hooks may change the graph at any point, so the loops work on copies and
 * check each reference again before use.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/motion/routine.h"

namespace popcomb::detail {
namespace {

// The hierarchy below and including `node`, parents before children.
void CollectTree(Node& node, std::vector<Node*>& nodes) {
  nodes.push_back(&node);
  for (const std::unique_ptr<Node>& child : node.ChildView()) CollectTree(*child, nodes);
}

// Lower order goes first and sequence breaks ties: order 1 with sequence 9 comes before order 2
// with sequence 3.
bool IsBefore(int order, uint64_t sequence, int otherOrder, uint64_t otherSequence) {
  return order != otherOrder ? order < otherOrder : sequence < otherSequence;
}

// Whether Destroy or RemoveComponent was called on this very one in the current phase.
template <class T>
bool IsListed(const std::vector<Ref<T>>& doomed, const T& entity) {
  return std::any_of(doomed.begin(), doomed.end(), [&entity](const Ref<T>& each) { return each == &entity; });
}

}  // namespace

World& World::Get() { return PerRun<World>(); }

World::World() : _persistent(std::make_unique<Scene>("Persistent")) {
  // Nodes made before any load have somewhere to go.
  _scenes.push_back(std::make_unique<Scene>("Main"));
  // The persistent scene is kept out of _scenes, so the loops that empty that list on a single
  // load pass it by.
  _active = _scenes.back().get();
}

World::~World() = default;

Scene& World::SceneForNewRoots() {
  // The scene being built comes before the active one, since an additive load leaves the active
  // scene as it is.
  if (_loadingScene) return *_loadingScene;
  if (Scene* active = _active.Get()) return *active;
  // Unloading the last scene leaves none active, so a root made after that gets a fresh scene.
  _scenes.push_back(std::make_unique<Scene>("Main"));
  _active = _scenes.back().get();
  return *_scenes.back();
}

Ref<Node> World::NewNode(std::string name, Node* parent) {
  std::unique_ptr<Node> owned = MakeNode(std::move(name));
  Node& node = *owned;
  if (parent) {
    node._parent = parent;
    node._scene = parent->_scene;
    node._layer = parent->_layer;
    node._isActive = parent->_isActive;
    // A child made under a doomed parent goes with it; Attached then keeps its components from
    // waking.
    node._isDoomed = parent->_isDoomed;
    parent->_children.push_back(std::move(owned));
    Notify(parent, &Component::OnChildrenChanged);
  } else {
    Scene& scene = SceneForNewRoots();
    node._scene = &scene;
    scene._roots.push_back(std::move(owned));
  }
  return &node;
}

std::vector<std::unique_ptr<Node>>& World::Siblings(Node& node) {
  return node._parent ? node._parent->_children : node._scene->_roots;
}

void World::Notify(Node* node, void (Component::*hook)()) {
  if (!node) return;
  const Ref<Node> alive = node;
  // The size is read anew on each turn because a hook may add or remove components, and the loop
  // stops if a hook destroys the node.
  for (size_t i = 0; alive && i < node->_components.size(); ++i) {
    Component& component = *node->_components[i];
    Guarded([&] { (component.*hook)(); });
  }
}

// Building and waking.

void World::EndBuild() {
  // Builds nest: with a depth of 2 the inner call lowers it to 1 and returns, and the outer one
  // wakes everything.
  if (--_buildDepth > 0) return;
  // The list is taken out first because an OnWake may build something itself, and that build fills
  // and empties its own list.
  std::vector<Ref<Component>> batch = std::exchange(_pendingWakes, {});
  // Empty references must go before the sort, which reads _order through them.
  std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
  // The scene's installer and other early components wake first; the rest in the order they were added.
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Ref<Component>& a, const Ref<Component>& b) { return a->_order < b->_order; });
  for (const Ref<Component>& component : batch) {
    // An earlier OnWake in this batch may have destroyed, woken or hidden this component. A hidden
    // one wakes through ActivityChanged when its node is shown.
    if (component && !component->_isAwake && !component->_isDoomed && component->node->IsActive()) {
      Wake(*component);
    }
  }
}

void World::Attached(Component& component) {
  Node& node = *component.node;
  if (node._isDoomed) component._isDoomed = true;
  // On a hidden node waking is left to ActivityChanged.
  if (component._isDoomed || !node._isActive) return;
  if (_buildDepth > 0) {
    _pendingWakes.emplace_back(&component);
    return;
  }
  Wake(component);
}

void World::Wake(Component& component) {
  const Ref<Component> alive = &component;
  // Set before the hook, so that an OnWake that hides and shows its own node does not wake the
  // component twice.
  component._isAwake = true;
  Guarded([&] { component.OnWake(); });
  if (!alive || component._isDoomed) return;
  // OnWake may have switched the component off, or already on through SetEnabled; Enable does
  // nothing for one that is live.
  if (component._isEnabled && component.node->IsActive()) Enable(component);
}

void World::Enable(Component& component) {
  if (component._isLive) return;
  component._isLive = true;
  // The sequence is given once and kept, so a component that is switched off and on again returns
  // to its old place among those of equal order.
  if (component._sequence == 0) component._sequence = ++_lastSequence;
  // Only live components wait for a first frame, so that switched-off ones cost nothing.
  if (!component._hadFirstFrame) _firstFrames.emplace_back(&component);
  // Listed before the hook runs, so that an OnEnable that switches the component off finds the
  // entries to remove.
  List(component);
  Guarded([&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
  // This check pairs the hooks: OnDisable runs only after a matching Enable.
  if (!component._isLive) return;
  component._isLive = false;
  Unlist(component);
  Guarded([&] { component.OnDisable(); });
}

std::vector<World::Listed>& World::ListOf(uint8_t hook) {
  if (hook == kPhysicsStepHook) return _physicsSteps;
  if (hook == kFrameHook) return _frames;
  return _lateFrames;
}

void World::List(Component& component) {
  for (const uint8_t hook : {kPhysicsStepHook, kFrameHook, kLateFrameHook}) {
    if (!(component._hooks & hook) || (component._listedHooks & hook)) continue;
    std::vector<Listed>& list = ListOf(hook);
    const auto place =
        std::upper_bound(list.begin(), list.end(), component, [](const Component& key, const Listed& entry) {
          return IsBefore(key._order, key._sequence, entry.order, entry.sequence);
        });
    // The identity is stored next to the pointer so that RunHook can tell whether the component
    // still lives before it touches it.
    list.insert(place, {component._order, component._sequence, &component, component.Identity()});
    component._listedHooks |= hook;
  }
}

void World::Unlist(Component& component) {
  for (const uint8_t hook : {kPhysicsStepHook, kFrameHook, kLateFrameHook}) {
    if (!(component._listedHooks & hook)) continue;
    std::vector<Listed>& list = ListOf(hook);
    // The binary search relies on the order and sequence that List used, so neither may change
    // while the component is listed. The pointer check keeps a neighbour from being erased
    // instead.
    const auto place =
        std::lower_bound(list.begin(), list.end(), component, [](const Listed& entry, const Component& key) {
          return IsBefore(entry.order, entry.sequence, key._order, key._sequence);
        });
    if (place != list.end() && place->component == &component) list.erase(place);
    component._listedHooks &= static_cast<uint8_t>(~hook);
  }
}

void World::SetEnabled(Component& component, bool isEnabled) {
  if (component._isEnabled == isEnabled) return;
  component._isEnabled = isEnabled;
  // Before waking just the flag is kept, and Wake reads it later. Likewise, enabling on a hidden
  // node sets the flag and ActivityChanged does the rest.
  if (!component._isAwake || component._isDoomed) return;
  if (isEnabled && component.node->IsActive()) {
    Enable(component);
  } else if (!isEnabled) {
    Disable(component);
  }
}

void World::ActivityChanged(Node& node) {
  // A node is active when its own switch and its parent both are, so switching on a child of a
  // hidden parent changes nothing yet.
  const bool isActive = node._isActiveSelf && (!node._parent || node._parent->_isActive);
  if (node._isActive == isActive) return;
  std::vector<Node*> nodes;
  CollectTree(node, nodes);
  if (!isActive) {
    // All flags are cleared before the first OnDisable, so that no hook sees a half-hidden tree.
    for (Node* each : nodes) each->_isActive = false;
    for (Node* each : nodes) Deactivate(*each);
    return;
  }
  // Below a hidden child the nodes stay hidden.
  std::vector<Component*> components;
  for (Node* each : nodes) {
    // This needs parents before children, as CollectTree gives them: each node reads the flag its
    // parent has just received.
    each->_isActive = each->_isActiveSelf && (!each->_parent || each->_parent->_isActive);
  }
  for (Node* each : nodes) {
    if (!each->_isActive) continue;
    for (const std::unique_ptr<Component>& component : each->_components) components.push_back(component.get());
  }
  // Waking and enabling go by order across the whole subtree, and equal orders keep the order of
  // the tree.
  std::stable_sort(components.begin(), components.end(),
                   [](const Component* a, const Component* b) { return a->_order < b->_order; });
  std::vector<Ref<Component>> refs(components.begin(), components.end());
  for (const Ref<Component>& component : refs) {
    // Hooks of earlier components may have destroyed this one or hidden its node again.
    if (!component || component->_isDoomed || !component->node->IsActive()) continue;
    if (!component->_isAwake) {
      if (_buildDepth > 0) {
        _pendingWakes.push_back(component);
      } else {
        Wake(*component);
      }
    } else if (component->_isEnabled) {
      Enable(*component);
    }
  }
}

void World::Deactivate(Node& node) {
  // The list is a copy, since an OnDisable may add or remove components.
  const std::vector<Ref<Component>> components(node.GetAll<Component>());
  for (const Ref<Component>& component : components) {
    if (!component) continue;
    Disable(*component);
    // A routine ends when its node is hidden; delayed calls go on.
    if (component->_hasRoutines) Routines::StopAllOf(component);
  }
  Routines::StopAllOf(&node);
}

// Destruction.

void World::Doom(Node& node) {
  // One that is doomed from above is listed all the same: it may yet be taken out from under that node.
  if (node._isDying || (node._isDoomed && IsListed(_doomedNodes, node))) return;
  std::vector<Node*> nodes;
  CollectTree(node, nodes);
  // The mark goes on the whole subtree, which stops its frame hooks at once, but only the top node
  // is listed; DestroyNow collects the rest again.
  for (Node* each : nodes) {
    each->_isDoomed = true;
    for (const std::unique_ptr<Component>& component : each->_components) component->_isDoomed = true;
  }
  _doomedNodes.emplace_back(&node);
}

void World::DoomComponent(Component& component) {
  // A component that is doomed through its node is still listed by itself, so it goes even if the
  // node is spared later.
  if (component._isDying || (component._isDoomed && IsListed(_doomedComponents, component))) return;
  component._isDoomed = true;
  _doomedComponents.emplace_back(&component);
}

void World::TakeDoomFromParent(Node& node) {
  const bool isParentDoomed = node._parent && node._parent->_isDoomed;
  if (node._isDoomed == isParentDoomed) return;
  std::vector<Node*> nodes;
  CollectTree(node, nodes);
  std::vector<Ref<Component>> spared;
  for (Node* each : nodes) {
    // Only a listing or a doomed parent keeps the mark. If B moves out from under doomed A, B is
    // spared, but its child D stays doomed when Destroy was called on D itself.
    each->_isDoomed = (each->_parent && each->_parent->_isDoomed) || IsListed(_doomedNodes, *each);
    for (const std::unique_ptr<Component>& component : each->_components) {
      const bool isDoomed = each->_isDoomed || IsListed(_doomedComponents, *component);
      if (component->_isDoomed && !isDoomed) spared.emplace_back(component.get());
      component->_isDoomed = isDoomed;
    }
  }
  // What was added to the doomed tree never woke.
  for (const Ref<Component>& component : spared) {
    if (!component || component->_isAwake || !component->node->IsActive()) continue;
    if (_buildDepth > 0) {
      _pendingWakes.push_back(component);
    } else {
      Wake(*component);
    }
  }
}

void World::FlushDestroys() {
  // Hooks run by this pass may doom more, which lands in the emptied lists and is taken by the
  // next round.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) RemoveNow(*component);
    }
  }
}

void World::DestroyNow(Node& node) {
  if (node._isDying) return;
  std::vector<Node*> nodes;
  CollectTree(node, nodes);
  // Parts that are already going are left to the call that is taking them.
  std::erase_if(nodes, [](const Node* each) { return each->_isDying; });
  std::vector<Ref<Component>> components;
  for (Node* each : nodes) {
    each->_isDoomed = true;
    // Everything is marked before any hook runs, so a hook that destroys part of this tree again
    // finds it already dying and returns.
    each->_isDying = true;
    for (const std::unique_ptr<Component>& component : each->_components) {
      if (component->_isDying) continue;
      component->_isDoomed = true;
      component->_isDying = true;
      components.emplace_back(component.get());
    }
  }
  // Each stage finishes for the whole subtree before the next begins, so an OnDestroy can still
  // reach the other components, all of them disabled by then.
  for (const Ref<Component>& component : components) Disable(*component);
  for (const Ref<Component>& component : components) {
    // A component that never woke gets no OnDestroy, but OnDetach is called for it as well.
    if (component->_isAwake) Guarded([&] { component->OnDestroy(); });
  }
  for (const Ref<Component>& component : components) Guarded([&] { component->OnDetach(); });
  // Their routines end here, before the memory they may touch goes. Delayed calls, tweens and the routines of
  // other owners see that their owner is gone the next time they come up.
  for (const Ref<Component>& component : components) {
    if (component->_hasRoutines) Routines::StopAllOf(component);
  }

  Node* parent = node._parent;
  std::vector<std::unique_ptr<Node>>& siblings = Siblings(node);
  // The place is looked up after the hooks, which may have changed the list of siblings.
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [&node](const std::unique_ptr<Node>& each) { return each.get() == &node; });
  if (place != siblings.end()) {
    // Ownership moves to the dead list before the erase; otherwise the node would be freed while
    // the code below still uses it. Its children go along inside it.
    Bury(std::move(*place));
    siblings.erase(place);
  }
  // Retire empties the references to an entity, so it comes after the stages that reach the
  // components through them.
  for (const Ref<Component>& component : components) component->Retire();
  for (Node* each : nodes) each->Retire();
  // A dying parent needs no word of its lost children.
  if (parent && !parent->_isDying) Notify(parent, &Component::OnChildrenChanged);
}

// Follows the stages of DestroyNow for a single component, whose node stays.
void World::RemoveNow(Component& component) {
  if (component._isDying) return;
  const Ref<Component> alive = &component;
  component._isDoomed = true;
  component._isDying = true;
  Disable(component);
  if (component._isAwake) Guarded([&] { component.OnDestroy(); });
  Guarded([&] { component.OnDetach(); });
  if (component._hasRoutines) Routines::StopAllOf(alive);
  std::vector<std::unique_ptr<Component>>& components = component.node->_components;
  const auto place =
      std::find_if(components.begin(), components.end(),
                   [&component](const std::unique_ptr<Component>& each) { return each.get() == &component; });
  if (place != components.end()) {
    Bury(std::move(*place));
    components.erase(place);
  }
  component.Retire();
}

void World::Bury(std::unique_ptr<Node> node) { _deadNodes.push_back(std::move(node)); }
void World::Bury(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }

void World::Free() {
  // Freeing may run destructors that doom or free more.
  while (!_deadNodes.empty() || !_deadComponents.empty() || !_deadScenes.empty()) {
    // Each list is swapped out before it is cleared, so that a destructor that buries more does
    // not alter the list being emptied.
    std::exchange(_deadComponents, {}).clear();
    std::exchange(_deadNodes, {}).clear();
    std::exchange(_deadScenes, {}).clear();
  }
}

// The frame.

void World::RunFirstFrames() {
  if (_firstFrames.empty()) return;
  // Components that wake inside a first frame get theirs in the same pass. One switched off before its turn
  // comes back here when it is next enabled.
  for (size_t i = 0; i < _firstFrames.size(); ++i) {
    // A copy of the reference, because an OnFirstFrame that enables others may make the vector
    // grow and move its elements.
    const Ref<Component> component = _firstFrames[i];
    // A component enabled, disabled and enabled again before this pass is queued twice;
    // _hadFirstFrame drops the second entry.
    if (!component || component->_isDoomed || component->_hadFirstFrame || !component->_isLive) continue;
    component->_hadFirstFrame = true;
    Guarded([&] { component->OnFirstFrame(); });
  }
  _firstFrames.clear();
  FlushDestroys();
}

void World::RunHook(Hook hook) {
  // Hooks may list and unlist components, so the loop walks a copy; one listed during the pass
  // waits for the next. The copy is shared, so RunHook must not be called from inside a hook.
  _scratch = ListOf(hook);
  for (const Listed& entry : _scratch) {
    if (!IsLiving(entry.id)) continue;
    Component& component = *entry.component;
    // The entry may be out of date: the component may have been switched off or doomed since the
    // copy was made.
    if (!(component._listedHooks & hook) || !component._hadFirstFrame || component._isDoomed) continue;
    if (hook == kPhysicsStepHook) {
      Guarded([&] { component.OnPhysicsStep(); });
    } else if (hook == kFrameHook) {
      Guarded([&] { component.OnFrame(); });
    } else {
      Guarded([&] { component.OnLateFrame(); });
    }
  }
  FlushDestroys();
}

void World::Quit() {
  for (const Ref<Node>& root : AllRoots()) {
    if (!root) continue;
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Hidden::Include)) {
      // Components on hidden nodes are told too, provided they have woken at some time.
      if (component && component->_isAwake && !component->_isDoomed) Guarded([&] { component->OnQuit(); });
    }
  }
}

void World::Suspend(bool isSuspended) {
  for (const Ref<Node>& root : AllRoots()) {
    if (!root) continue;
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Hidden::Include)) {
      if (component && component->_isAwake && !component->_isDoomed) {
        Guarded([&] { component->OnSuspend(isSuspended); });
      }
    }
  }
}

void World::DestroyAll() {
  // What is already doomed goes first, ahead of the scenes that hold it.
  FlushDestroys();
  while (!_scenes.empty()) DestroyScene(*_scenes.back());
  DestroyScene(*_persistent);
  FlushDestroys();
}

// Scenes.

void World::Register(std::string name, Action build) { _registry[std::move(name)] = std::move(build); }

int World::Request(int kind, std::string_view name, Ref<Scene> scene) {
  // Tickets count up from 1 in the order of the requests.
  _requests.push_back({++_lastTicket, kind, std::string(name), scene});
  return _lastTicket;
}

void World::RunSceneRequests() {
  // A request made while these run waits for the next call.
  for (const SceneRequest& request : std::exchange(_requests, {})) {
    if (request.kind == kUnload) {
      if (Scene* scene = request.scene.Get()) DestroyScene(*scene);
    } else {
      LoadScene(request.name, request.kind == kSingleLoad);
    }
    // Requests finish in order, so one number covers them all: after ticket 4, IsDone holds for 4
    // and below but not for 5. An unload of a scene that is already gone also counts as done.
    _doneTicket = request.ticket;
  }
  FlushDestroys();
}

void World::LoadScene(const std::string& name, bool isSingle) {
  const auto found = _registry.find(name);
  if (found == _registry.end()) return;
  if (isSingle) {
    // The old scene goes whole before anything of the new one exists.
    FlushDestroys();
    while (!_scenes.empty()) DestroyScene(*_scenes.back());
    // The last hooks of the old scenes may have doomed nodes in the persistent one, which go
    // before the build starts.
    FlushDestroys();
  }
  _scenes.push_back(std::make_unique<Scene>(name));
  Scene* scene = _scenes.back().get();
  // An additive load becomes active only when no other scene is.
  if (isSingle || !_active) _active = scene;
  // A copy, so that a build that registers its own name again does not replace the function while
  // it runs.
  const Action build = found->second;
  Scene* outer = std::exchange(_loadingScene, scene);
  BeginBuild();
  Guarded(build);
  // Components wake while _loadingScene is still set, so roots made in their OnWake join this
  // scene.
  EndBuild();
  _loadingScene = outer;
  const Ref<Scene> loaded = scene;
  if (loaded) Guarded([&] { _loaded(loaded); });
}

void World::DestroyScene(Scene& scene) {
  const Ref<Scene> alive = &scene;
  // Roots returns a copy, which lets DestroyNow take nodes out of the scene's own list during the
  // loop.
  for (const Ref<Node>& root : scene.Roots()) {
    if (root) DestroyNow(*root);
  }
  if (!alive) return;
  if (&scene == _persistent.get()) {
    _deadScenes.push_back(std::move(_persistent));
    // The persistent scene is replaced by an empty one at once, so that _persistent is never left
    // null.
    _persistent = std::make_unique<Scene>("Persistent");
  } else {
    const auto place = std::find_if(_scenes.begin(), _scenes.end(),
                                    [&scene](const std::unique_ptr<Scene>& each) { return each.get() == &scene; });
    if (place != _scenes.end()) {
      _deadScenes.push_back(std::move(*place));
      _scenes.erase(place);
    }
  }
  scene.Retire();
  // Retire has emptied _active if it pointed here, and the scene loaded last takes over: with A, B
  // and C loaded and B active, unloading B makes C active.
  if (!_active && !_scenes.empty()) _active = _scenes.back().get();
}

Ref<Scene> World::Named(std::string_view name) const {
  for (const std::unique_ptr<Scene>& scene : _scenes) {
    // When several loaded scenes share a name, the one loaded first is returned.
    if (scene->Name() == name) return scene.get();
  }
  if (_persistent->Name() == name) return _persistent.get();
  return {};
}

std::vector<Ref<Node>> World::AllRoots() const {
  std::vector<Ref<Node>> roots;
  for (const std::unique_ptr<Scene>& scene : _scenes) {
    // References and not bare pointers, because callers such as Quit run hooks between one root
    // and the next.
    for (const std::unique_ptr<Node>& root : scene->_roots) roots.emplace_back(root.get());
  }
  for (const std::unique_ptr<Node>& root : _persistent->_roots) roots.emplace_back(root.get());
  return roots;
}

int World::NodeCount() const {
  int count = 0;
  std::vector<Node*> nodes;
  for (const Ref<Node>& root : AllRoots()) {
    nodes.clear();
    // Hidden nodes count, and so do doomed ones until FlushDestroys has unlinked them.
    CollectTree(*root, nodes);
    count += Count(nodes);
  }
  return count;
}

}  // namespace popcomb::detail
