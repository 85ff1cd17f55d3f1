// The 3D world: its settings, its queries, and what the frame loop calls.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/physics3d/contact3d.h"
#include "engine/physics3d/physics_material3d.h"
#include "engine/scene/scenes.h"

namespace popcomb::Physics3D {

inline constexpr Vec3 kDefaultGravity{0, -9.81F, 0};

Vec3 Gravity();
void SetGravity(Vec3 gravity);

// After each step, components on a collider's node and on its body's node hear OnContactBegin3D, then
// OnContactStay3D every step while the two touch (at rest too), then OnContactEnd3D; where one of the two is a
// trigger, OnTriggerEnter3D, OnTriggerStay3D and OnTriggerExit3D. Pairs are told in the order their colliders
// were made. Two static colliders or two kinematic bodies do not touch, and a kinematic body touches a static
// collider only where one is a trigger. A collider destroyed in a callback hears nothing more, nor do others of
// it.

// Queries see the world as the nodes are now, moves made earlier in the frame included. Triggers count.
// Results with equal distance come in the order the colliders were made.

// The nearest collider that the ray from `origin` along `direction` meets within `distance`; every one of them,
// nearest first. One it starts inside comes at distance 0.
std::optional<RaycastHit3D> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers = kAllLayers);
std::vector<RaycastHit3D> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers = kAllLayers);

// Every collider touching the sphere, in the order they were made.
std::vector<Ref<Collider3D>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
// Every collider touching the upright box of these half-sizes about `center`, in the order they were made.
std::vector<Ref<Collider3D>> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers = kAllLayers);

// For the frame loop.

// One step of Time::kPhysicsStep: bodies take their nodes' poses and colliders their nodes' sizes, the world
// steps, dynamic bodies give their nodes the new poses, and then contacts and triggers are told.
void Step();
// Before drawing: nodes of dynamic bodies are drawn between their last two steps.
void ApplyDrawOffsets();

}  // namespace popcomb::Physics3D
