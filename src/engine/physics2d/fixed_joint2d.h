// Holds two bodies in the pose they had to each other when it was made: a grid bubble glued to a floating grid.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class b2Joint;

namespace popcomb {

class Body2D;

namespace detail {
class PhysicsWorld2D;
}

// Goes on a node with a Body2D. The joint holds while both bodies exist and it is switched on.
class FixedJoint2D final : public Component {
 public:
  FixedJoint2D() = default;
  explicit FixedJoint2D(Ref<Body2D> connectedBody) : _connectedBody(connectedBody) {}
  ~FixedJoint2D() override;

  Ref<Body2D> ConnectedBody() const { return _connectedBody; }
  void SetConnectedBody(Ref<Body2D> body);

  // A twin is joined to the same body.
  void CopyFrom(const Component& original) override;
  void OnAttach() override;
  void OnDetach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsWorld2D;
  void Break();

  Ref<Body2D> _connectedBody;
  b2Joint* _joint = nullptr;
  bool _isInWorld = false;
};

}  // namespace popcomb
