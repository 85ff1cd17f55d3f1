/*
 * Keeps the tree of nodes, their poses and their components, and builds, copies and destroys
 * pieces of it. A pose setter writes local values and marks the subtree stale; the next read of a
 * world pose computes it from the parents down. Changes of parent, layer or activity are followed
 * by notifications to components, whose handlers may destroy the very node at work, so handles are
 * checked again after such calls. Templates run between BeginBuild and EndBuild, which must stay
 * paired.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace popcomb {

using detail::World;

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Ref<Scene> Node::GetScene() const { return _scene; }

void Node::SetLayer(int layer) {
  if (_layer == layer) return;
  _layer = layer;
  World::Notify(this, &Component::OnLayerChanged);
}

void Node::SetLayerOfAll(int layer) {
  SetLayer(layer);
  // Walks a copy made of handles, because OnLayerChanged may move or destroy children; the handle
  // of a destroyed one is empty.
  for (const Ref<Node>& child : Children()) {
    if (child) child->SetLayerOfAll(layer);
  }
}

void Node::SetActive(bool isActive) {
  if (_isActiveSelf == isActive) return;
  _isActiveSelf = isActive;
  World::Get().ActivityChanged(*this);
  World::Notify(_parent, &Component::OnChildrenChanged);
}

// Hierarchy.

namespace {

// Moves `node` out of the list that holds it and to the end of another; notes who holds it now.
void Rehome(Node& node, std::vector<std::unique_ptr<Node>>& from, std::vector<std::unique_ptr<Node>>& to) {
  const auto place = std::find_if(from.begin(), from.end(),
                                  [&node](const std::unique_ptr<Node>& each) { return each.get() == &node; });
  // The pointer is taken out before the erase, which would otherwise destroy the node. `from` and
  // `to` may be the same list, so the push comes last: it could reallocate the list and invalidate
  // `place`. The node must be in `from`.
  std::unique_ptr<Node> owned = std::move(*place);
  from.erase(place);
  to.push_back(std::move(owned));
}

}  // namespace

void Node::SetParent(Ref<Node> parent) {
  // The world pose has to be read before the move, since afterwards the same local values mean
  // another place.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SetParentKeepingLocal(parent);
  // The move was refused, or a handler has since moved the node elsewhere: its pose is left alone.
  if (_parent != parent.Get()) return;
  SetPosition(position);
  SetRotation(rotation);
  const Vec3 parentScale = _parent ? _parent->WorldScale() : Vec3(1);
  // Divides axis by axis, but keeps the world scale on an axis where the parent's is 0. A world
  // scale of 2 under a parent scale of 4 becomes 0.5; under 0 it stays 2.
  SetLocalScale(glm::mix(scale, scale / parentScale, glm::notEqual(parentScale, Vec3(0))));
}

void Node::SetParentKeepingLocal(Ref<Node> parent) {
  Node* newParent = parent.Get();
  // IsWithin counts the node itself, so this also stops a node from becoming its own parent.
  if (newParent && newParent->IsWithin(this)) {
    Log::Error("{} cannot become a child of {}, which lies below it", _name, newParent->_name);
    return;
  }
  if (_isDying || (newParent && newParent->_isDying)) {
    Log::Error("{} cannot move while it or its new parent is being destroyed", _name);
    return;
  }
  // Kept for the notifications at the end, when _parent already names the new one.
  Node* oldParent = _parent;
  std::vector<std::unique_ptr<Node>>& from = World::Siblings(*this);
  Scene* scene = newParent ? newParent->_scene : _scene;
  std::vector<std::unique_ptr<Node>>& to = newParent ? newParent->_children : scene->_roots;
  Rehome(*this, from, to);
  _parent = newParent;
  World::Get().Reparented();
  if (scene != _scene) {
    // Every node stores its scene, so the whole subtree is rewritten, with a list of nodes still
    // to visit instead of recursion.
    std::vector<Node*> walk{this};
    while (!walk.empty()) {
      Node* each = walk.back();
      walk.pop_back();
      each->_scene = scene;
      for (const std::unique_ptr<Node>& child : each->_children) walk.push_back(child.get());
    }
  }
  // ActivityChanged can run handlers that destroy this node; the handle then turns empty and the
  // notifications are skipped.
  const Ref<Node> alive = this;
  World::Get().TakeDoomFromParent(*this);
  MarkPoseStale();
  World::Get().ActivityChanged(*this);
  if (!alive) return;
  World::Notify(this, &Component::OnParentChanged);
  World::Notify(oldParent, &Component::OnChildrenChanged);
  // A move to the end of the same parent's list tells that parent once, not twice.
  if (newParent != oldParent) World::Notify(newParent, &Component::OnChildrenChanged);
}

Ref<Node> Node::AddChild(std::string name, Vec3 localPosition) {
  const Ref<Node> child = NewNode(std::move(name), this);
  child->SetLocalPosition(localPosition);
  return child;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const std::unique_ptr<Node>& child : _children) children.emplace_back(child.get());
  return children;
}

// Takes one name per round: "Panel/Title" looks for Panel among the children, then for Title below
// it. The first child of a matching name is followed, with no return to a later namesake. Hidden
// nodes are found too.
Ref<Node> Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty names are skipped, so "/Panel//Title" finds the same node as "Panel/Title".
    if (name.empty()) continue;
    const Node* next = nullptr;
    for (const std::unique_ptr<Node>& child : at->_children) {
      if (child->_name == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return {};
    at = next;
  }
  // A path without any name yields an empty handle, not this node.
  return at == this ? Ref<Node>() : Ref<Node>(const_cast<Node*>(at));
}

bool Node::IsWithin(Ref<Node> ancestor) const {
  const Node* target = ancestor.Get();
  if (!target) return false;
  for (const Node* at = this; at; at = at->_parent) {
    if (at == target) return true;
  }
  return false;
}

int Node::SiblingIndex() const {
  const std::vector<std::unique_ptr<Node>>& siblings = World::Siblings(const_cast<Node&>(*this));
  for (int i = 0; i < Count(siblings); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<Node>>& siblings = World::Siblings(*this);
  const int from = SiblingIndex();
  // An index out of range means the nearest end: -5 becomes 0.
  const int to = std::clamp(index, 0, Count(siblings) - 1);
  if (from == to || from < 0) return;
  if (from < to) {
    // Shifts the nodes in between by one place and keeps their order. In A B C D, moving 0 to 2
    // gives B C A D; the other branch, moving 3 to 1, gives A D B C.
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  } else {
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
  }
  World::Notify(_parent, &Component::OnChildrenChanged);
}

void Node::MakeLastSibling() { SetSiblingIndex(Count(World::Siblings(*this)) - 1); }

void Node::MoveToScene(Ref<Scene> scene) {
  Scene* target = scene.Get();
  if (!target) return;
  // Only roots stand in a scene's own list, so the node first leaves its parent, keeping its world
  // pose. If that was refused, _parent is still set and the next line gives up.
  if (_parent) SetParent({});
  if (_parent || _scene == target) return;
  Rehome(*this, _scene->_roots, target->_roots);
  std::vector<Node*> walk{this};
  while (!walk.empty()) {
    Node* each = walk.back();
    walk.pop_back();
    each->_scene = target;
    for (const std::unique_ptr<Node>& child : each->_children) walk.push_back(child.get());
  }
}

void Node::MakePersistent() { MoveToScene(Scenes::Persistent()); }

// Pose.

void Node::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
  _localRotation = rotation;
  MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkPoseStale();
}

Quat Node::Rotation() const {
  if (_isPoseStale) UpdatePose();
  return _worldRotation;
}

// Multiplies the scales axis by axis up the tree and takes no account of rotations between them.
// It is not cached, so each call walks to the root.
Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void Node::SetPosition(Vec3 position) {
  // The inverse of the parent's matrix turns the world point into a local one. Under an unrotated
  // parent at x = 10 with scale 2, a world x of 14 becomes a local x of 2.
  SetLocalPosition(_parent ? Vec3(glm::inverse(_parent->WorldMatrix()) * Vec4(position, 1)) : position);
}

void Node::SetX(float x) {
  Vec3 position = Position();
  position.x = x;
  SetPosition(position);
}

void Node::SetY(float y) {
  Vec3 position = Position();
  position.y = y;
  SetPosition(position);
}

void Node::SetZ(float z) {
  Vec3 position = Position();
  position.z = z;
  SetPosition(position);
}

void Node::SetRotation(Quat rotation) {
  // Normalized so that rounding errors do not build up over many calls.
  SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // Swings the offset from the point, then turns the node by the same amount. Half a turn about z
  // around (1, 0, 0) takes a node from (3, 0, 0) to (-1, 0, 0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Node::LookAt(Vec3 point, Vec3 up) { SetRotation(LookRotation(point - Position(), up)); }

Vec3 Node::ToLocal(Vec3 worldPoint) const { return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1); }

Mat4 Node::DrawMatrix() const {
  // Offsets add up along the parents and apply in world axes, after the world matrix: 0.1 on the
  // parent and 0.2 here draw the node 0.3 away.
  Vec3 offset = _drawOffset;
  for (const Node* at = _parent; at; at = at->_parent) offset += at->_drawOffset;
  return glm::translate(Mat4(1), offset) * WorldMatrix();
}

void Node::MarkPoseStale() {
  // A stale node's descendants are stale too: the walk stops there, and OnMoved comes once until the next read.
  if (_isPoseStale) return;
  // Raised before OnMoved is called, so a handler that sets the pose again without reading it
  // returns at the check above instead of recursing.
  _isPoseStale = true;
  if (_isWatched) {
    const Ref<Node> alive = this;
    // Goes by index and reads the size anew each time, because a handler may add components and so
    // reallocate the list.
    for (size_t i = 0; alive && i < _components.size(); ++i) {
      Component& component = *_components[i];
      if (component._hooks & detail::kMovedHook) Guarded([&] { component.OnMoved(); });
    }
    if (!alive) return;
  }
  for (const std::unique_ptr<Node>& child : _children) child->MarkPoseStale();
}

// Reading the parent's matrix first refreshes every stale node above. A fresh node thus has no
// stale ancestor, the rule that lets MarkPoseStale stop early. Scale applies first, then rotation,
// then translation.
void Node::UpdatePose() const {
  const Mat4 local = glm::scale(glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation), _localScale);
  if (_parent) {
    _worldMatrix = _parent->WorldMatrix() * local;
    _worldRotation = _parent->Rotation() * _localRotation;
  } else {
    _worldMatrix = local;
    _worldRotation = _localRotation;
  }
  _isPoseStale = false;
}

// Components.

void Node::Attach(std::unique_ptr<Component> component, int order, uint8_t hooks) {
  // The reference stays good after the move below, as only ownership changes hands. Owner, order
  // and hooks are filled in before OnAttach can look at them.
  Component& added = *component;
  added.node = this;
  added._order = order;
  added._hooks = hooks;
  if (hooks & detail::kMovedHook) _isWatched = true;
  _components.push_back(std::move(component));
  const Ref<Component> alive = &added;
  Guarded([&] { added.OnAttach(); });
  // OnAttach may already have removed the component, in which case the world is not told of it.
  if (alive) World::Get().Attached(added);
}

// Making and destroying.

Ref<Node> NewNode(std::string name, Ref<Node> parent) { return World::Get().NewNode(std::move(name), parent.Get()); }

namespace {

Ref<Node> Build(const Template& source, Ref<Node> parent, const Vec3* position, const Quat* rotation) {
  World& world = World::Get();
  world.BeginBuild();
  const Ref<Node> root = NewNode("Node", parent);
  World::SetSource(*root, source);
  Guarded([&] { source(root); });
  // Set after the template, so that it overrides a pose given there, and before EndBuild, so that
  // components wake in their final place. The template may have destroyed the root, hence the
  // checks.
  if (root && position) root->SetPosition(*position);
  if (root && rotation) root->SetRotation(*rotation);
  world.EndBuild();
  return root;
}

// Gives the twin the original's state, matching children by name and components by class.
void CopyState(const Node& original, Node& twin, bool isRoot) {
  twin.SetName(original.Name());
  twin.SetTag(original.Tag());
  twin.SetLayer(original.Layer());
  // The root takes the world pose, since its twin may hang under another parent. Nodes below copy
  // local poses, as their parents have been placed already.
  if (isRoot) {
    twin.SetPosition(original.Position());
    twin.SetRotation(original.Rotation());
  } else {
    twin.SetLocalPosition(original.LocalPosition());
    twin.SetLocalRotation(original.LocalRotation());
  }
  twin.SetLocalScale(original.LocalScale());

  const std::span<const std::unique_ptr<Component>> twinComponents = twin.ComponentView();
  const std::span<const std::unique_ptr<Component>> originalComponents = original.ComponentView();
  for (size_t i = 0; i < twinComponents.size(); ++i) {
    Component& copy = *twinComponents[i];
    // Pairs the nth component of a class with the nth of that class in the original. For a second
    // Trail rank is 1: the first source Trail is passed over and uses it up, the next one is
    // copied. Other classes leave rank alone, and a component without a partner keeps the
    // template's state.
    int rank = 0;
    for (size_t j = 0; j < i; ++j) rank += typeid(*twinComponents[j]) == typeid(copy) ? 1 : 0;
    for (const std::unique_ptr<Component>& source : originalComponents) {
      if (typeid(*source) != typeid(copy) || rank-- > 0) continue;
      Guarded([&] { copy.CopyFrom(*source); });
      copy.SetEnabled(source->IsEnabled());
      break;
    }
  }

  const std::vector<Ref<Node>> twinChildren = twin.Children();
  const std::span<const std::unique_ptr<Node>> originalChildren = original.ChildView();
  for (size_t i = 0; i < twinChildren.size(); ++i) {
    if (!twinChildren[i]) continue;
    int rank = 0;
    // The same pairing for children that share a name. Children which only the original has are
    // not made here, so what was added to it after its template ran is left out.
    for (size_t j = 0; j < i; ++j) rank += twinChildren[j] && twinChildren[j]->Name() == twinChildren[i]->Name();
    for (const std::unique_ptr<Node>& source : originalChildren) {
      if (source->Name() != twinChildren[i]->Name() || rank-- > 0) continue;
      CopyState(*source, *twinChildren[i], false);
      break;
    }
  }
  // Comes last, once the state of the whole subtree is in place.
  twin.SetActive(original.IsActiveSelf());
}

}  // namespace

Ref<Node> Instantiate(const Template& source, Ref<Node> parent) { return Build(source, parent, nullptr, nullptr); }

Ref<Node> Instantiate(const Template& source, Vec3 position, Ref<Node> parent) {
  // Without a rotation the root keeps the one its template gave it.
  return Build(source, parent, &position, nullptr);
}

Ref<Node> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Node> parent) {
  return Build(source, parent, &position, &rotation);
}

Ref<Node> Duplicate(Ref<Node> original, Ref<Node> parent) {
  if (!original) return {};
  // Components cannot be copied by constructor, so a twin needs the template to be run again.
  if (!World::SourceOf(*original)) {
    Log::Error("{} cannot be duplicated: it was not made from a template", original->Name());
    return {};
  }
  World& world = World::Get();
  world.BeginBuild();
  const Template source = World::SourceOf(*original);
  const Ref<Node> twin = NewNode(original->Name(), parent);
  World::SetSource(*twin, source);
  Guarded([&] { source(twin); });
  // Runs before EndBuild, so the twin's components wake with the copied state, not the template's.
  if (twin) Guarded([&] { CopyState(*original, *twin, true); });
  world.EndBuild();
  return twin;
}

void Destroy(Ref<Node> node, double afterSeconds) {
  if (!node) return;
  if (afterSeconds > 0) {
    // The delay is dropped on the second call, which therefore goes on to Doom. A node that has
    // gone in the meantime leaves the handle empty and nothing happens.
    DelayedCalls::After(node, afterSeconds, [node] { Destroy(node); });
    return;
  }
  World::Get().Doom(*node);
}

void DestroyNow(Ref<Node> node) {
  if (node) World::Get().DestroyNow(*node);
}

void DestroyChildren(Ref<Node> parent) {
  if (!parent) return;
  // Destroy leaves the children in place until the phase is over, so ChildCount does not drop on
  // return. The parent itself stays.
  for (const Ref<Node>& child : parent->Children()) Destroy(child);
}

}  // namespace popcomb
