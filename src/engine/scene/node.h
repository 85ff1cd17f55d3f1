// A scene object: a name, a pose, ordered children and components.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace popcomb {

class Scene;
class RectTransform;
namespace detail {
RectTransform* FastRectOf(const Node& node);
}  // namespace detail

// Layers are numbered 0 to 31; all but these two are the game's to name.
using LayerMask = uint32_t;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kInterfaceLayer = 1;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

// A recipe for a piece of scene: it fills in an empty node. No component wakes until it has returned, so it can
// set their fields and point them at each other.
using Template = std::function<void(Ref<Node> root)>;

enum class Hidden { Skip, Include };

class Node final : public Entity {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  void SetTag(std::string_view tag) { _tag = tag; }
  // A new child starts on its parent's layer.
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerOfAll(int layer);

  // Its own flag; and whether it and all above it have theirs set.
  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);
  // Destroy has been called on it or on a node above it.
  bool IsDoomed() const { return _isDoomed; }

  // Hierarchy.

  Ref<Node> Parent() const { return _parent; }
  // Becomes the last child (with no parent, a root of its scene) and stays where it is in the world.
  void SetParent(Ref<Node> parent);
  // The same, keeping its local pose instead.
  void SetParentKeepingLocal(Ref<Node> parent);
  Ref<Node> AddChild(std::string name, Vec3 localPosition = {});
  int ChildCount() const { return Count(_children); }
  Ref<Node> Child(int index) const { return _children.at(index).get(); }
  // A copy, so the loop over it may move or destroy them.
  std::vector<Ref<Node>> Children() const;
  // A descendant by its path: "Panel/Title".
  Ref<Node> Find(std::string_view path) const;
  bool IsWithin(Ref<Node> ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MakeFirstSibling() { SetSiblingIndex(0); }
  void MakeLastSibling();

  Ref<Scene> GetScene() const;
  // Makes it a root of that scene.
  void MoveToScene(Ref<Scene> scene);
  // Makes it a root of the scene that outlives all loads.
  void MakePersistent();

  // Pose.

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalAngles() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Vec2 Position2D() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Angles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  // These leave the other axes alone.
  void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
  void SetX(float x);
  void SetY(float y);
  void SetZ(float z);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  // About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  const Mat4& WorldMatrix() const {
    if (_isPoseStale) UpdatePose();
    return _worldMatrix;
  }
  // Physics shifts where a node and its children are drawn, to smooth between steps. Rules never see that.
  void SetDrawOffset(Vec3 offset) { _drawOffset = offset; }
  Mat4 DrawMatrix() const;

  // Components.

  // Outside a template, a component added to an active node wakes inside this call.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> component = owned.get();
    Attach(std::move(owned), T::kOrder, detail::HooksOf<T>());
    return component;
  }

  // The first component that is a T, which may be a base class or an interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* found = Cast<T>(component.get())) return {found, component->Identity()};
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }

  // This node first, then its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
    if (const Ref<T> found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (hidden == Hidden::Skip && !child->_isActiveSelf) continue;
      if (const Ref<T> found = child->GetInChildren<T>(hidden)) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
    std::vector<Ref<T>> all;
    CollectInChildren(all, hidden);
    return all;
  }

  // Without a copy, for walks that change nothing.
  std::span<const std::unique_ptr<Node>> ChildView() const { return _children; }
  std::span<const std::unique_ptr<Component>> ComponentView() const { return _components; }

 private:
  friend class detail::World;
  friend class RectTransform;
  friend RectTransform* detail::FastRectOf(const Node& node);
  explicit Node(std::string name);

  // A final class is matched by its exact type, in one comparison, where a cast would search the component's
  // bases: most lookups by class are of final components, many times a frame.
  template <class T>
  static T* Cast(Component* component) {
    if constexpr (std::is_final_v<T>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : _components) {
      if (T* found = Cast<T>(component.get())) all.emplace_back(found, component->Identity());
    }
  }

  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& all, Hidden hidden) const {
    Collect(all);
    for (const auto& child : _children) {
      if (hidden == Hidden::Include || child->_isActiveSelf) child->CollectInChildren(all, hidden);
    }
  }

  void Attach(std::unique_ptr<Component> component, int order, uint8_t hooks);
  void MarkPoseStale();
  void UpdatePose() const;

  std::string _name;
  std::string _tag;
  int _layer = kDefaultLayer;
  bool _isActiveSelf = true;
  bool _isActive = true;
  bool _isDoomed = false;
  bool _isDying = false;
  bool _isWatched = false;
  mutable bool _isPoseStale = true;

  Scene* _scene = nullptr;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  // Its first RectTransform, which keeps this itself: the interface's walks ask every node for it.
  RectTransform* _rect = nullptr;
  Template _source;

  Vec3 _localPosition;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  Vec3 _drawOffset;
  mutable Mat4 _worldMatrix{1};
  mutable Quat _worldRotation = kNoRotation;
};

// Without a parent, a node is a root of the scene being loaded, or else of the active scene.
Ref<Node> NewNode(std::string name, Ref<Node> parent = {});

// Builds the template under the parent and wakes it. The root starts at its parent's origin, or at a world pose.
Ref<Node> Instantiate(const Template& source, Ref<Node> parent = {});
Ref<Node> Instantiate(const Template& source, Vec3 position, Ref<Node> parent = {});
Ref<Node> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Node> parent = {});

// A twin of a node that came from a template: the template built again, given the original's poses, flags, tags
// and layers, and through CopyFrom its components' state. Children are matched by name, components by class.
Ref<Node> Duplicate(Ref<Node> original, Ref<Node> parent = {});

// The node gets no more frames or contacts and goes once the current phase of the frame is over; until then its
// handles work and its parent still counts it. With a delay, all that happens so much game time later.
void Destroy(Ref<Node> node, double afterSeconds = 0);
// The same at once: handles to it are empty on return. Its memory lasts until the end of the frame.
void DestroyNow(Ref<Node> node);
void DestroyChildren(Ref<Node> parent);

}  // namespace popcomb
