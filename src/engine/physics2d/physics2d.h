// The 2D world: its settings, its queries, and what the frame loop calls.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact2d.h"
#include "engine/physics2d/fixed_joint2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/scene/scenes.h"

namespace popcomb::Physics2D {

inline constexpr Vec2 kDefaultGravity{0, -9.81F};

Vec2 Gravity();
void SetGravity(Vec2 gravity);

// After each step, components on a collider's node and on its body's node hear OnContactBegin and OnContactEnd
// (solid shapes) and OnTriggerEnter and OnTriggerExit (where one of the two is a trigger), in the order things
// happened. A trigger hears a shape that crossed it within one step too. Two static colliders or two kinematic
// bodies do not trigger each other. A collider destroyed in a callback hears nothing more, nor do others of it.

// Whether colliders on these two node layers touch. All pairs do at first. Triggers and contacts both obey it;
// queries take their own layer mask.
bool LayersCollide(int layerA, int layerB);
void SetLayersCollide(int layerA, int layerB, bool collide);

// Queries see the world as the nodes are now, moves made earlier in the frame included. Triggers count.
// Results with equal distance come in the order the colliders were made.

// Every collider that a circle swept from `origin` along `direction` meets within `distance`, nearest first, in
// place of what `hits` held: a caller that casts every frame keeps one list and allocates nothing once it is
// large enough. One it starts inside comes at distance 0.
void CircleCast(std::vector<CastHit2D>& hits, Vec2 origin, float radius, Vec2 direction, float distance,
                LayerMask layers = kAllLayers);
void Raycast(std::vector<CastHit2D>& hits, Vec2 origin, Vec2 direction, float distance, LayerMask layers = kAllLayers);

// Every collider touching the shape, in the order they were made.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask layers = kAllLayers);
std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, LayerMask layers = kAllLayers);

// For the frame loop.

// One step of Time::kPhysicsStep: bodies take their nodes' poses, the world steps, moving bodies give their nodes
// the new poses, and then contacts and triggers are told.
void Step();
// Before drawing: nodes of moving bodies are drawn between their last two steps.
void ApplyDrawOffsets();
// The touch as a world point. A touch that begins on a collider calls OnPointerDown on its node's components; the
// end of that touch calls OnPointerUp there. The collider nearest to the viewer wins.
void DispatchPointer(Vec2 worldPoint, bool began, bool ended);

}  // namespace popcomb::Physics2D
