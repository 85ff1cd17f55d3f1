#include "minigames/pool/table_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/pool/ball_controller.h"

namespace popcomb {
namespace {

constexpr float kPolesKeptAbove = 0.5F;
constexpr float kHoleArrived = 0.01F;
// The rail's tiles are 2 wide at scale 1, pivoted at their outer edges: a plane reaches from its edge to the hole's.
constexpr float kHalfHoleWidth = 1;
constexpr float kPlaneWidth = 2;

}  // namespace

void BoardController::OnWake() {
  // Half the boards of a kind stand open, half with their poles.
  if (Random::Value() > kPolesKeptAbove) return;
  for (const Ref<Node> pole : Poles) {
    if (pole) Destroy(pole);
  }
  Poles.clear();
}

void HoleAttractionFieldController::OnTriggerEnter3D(Ref<Collider3D> other) {
  if (!other) return;
  const Ref<Body3D> body = other->AttachedBody();
  if (!body) return;
  const Ref<BallController> ball = body->node->Get<BallController>();
  if (!ball || ball->IsPlayerBall) return;
  if (std::find(AttractedBodies.begin(), AttractedBodies.end(), body) == AttractedBodies.end()) {
    AttractedBodies.push_back(body);
  }
}

void HoleAttractionFieldController::OnTriggerExit3D(Ref<Collider3D> other) {
  if (!other) return;
  const Ref<Body3D> body = other->AttachedBody();
  std::erase(AttractedBodies, body);
}

void HoleAttractionFieldController::OnPhysicsStep() {
  // A ball that scored inside the field is gone without leaving it.
  std::erase_if(AttractedBodies, [](const Ref<Body3D>& body) { return !body || body->IsDoomed(); });
  const Vec3 centre = node->Position();
  for (const Ref<Body3D>& body : AttractedBodies) body->AddForce((centre - body->Position()) * kPull);
}

void MovingHoleController::OnWake() {
  if (!Hole || !FirstAnchor || !SecondAnchor) return;
  const Vec3 first = FirstAnchor->Position();
  const Vec3 second = SecondAnchor->Position();
  Hole->SetPosition(first + Random::Value() * (second - first));
  Target = Random::Value() > 0.5F ? FirstAnchor : SecondAnchor;
}

void MovingHoleController::OnFrame() {
  if (!Hole || !Target) return;
  const Vec3 at = Hole->Position();
  const Vec3 target = Target->Position();
  if (glm::distance(at, target) <= kHoleArrived) {
    Target = Target == FirstAnchor ? SecondAnchor : FirstAnchor;
    return;
  }
  Hole->SetPosition(at + (target - at) * std::min(Time::Delta(), 1.0F));
  const float x = Hole->Position().x;
  if (LeftPlane) {
    const float width = std::max((x - LeftPlane->Position().x - kHalfHoleWidth) / kPlaneWidth, 0.0F);
    LeftPlane->SetLocalScale({width, 1, 1});
  }
  if (RightPlane) {
    const float width = std::max((RightPlane->Position().x - x - kHalfHoleWidth) / kPlaneWidth, 0.0F);
    RightPlane->SetLocalScale({width, 1, 1});
  }
}

void PoolAimLine::OnLateFrame() {
  if (pieces.empty()) return;
  if (ringRadius > 0) {
    // A ring of pieces round the node, each as wide as the start width says.
    const int count = static_cast<int>(pieces.size());
    for (int i = 0; i < count; ++i) {
      const Ref<Node> piece = pieces[i];
      if (!piece) continue;
      const float angle = 360.0F * static_cast<float>(i) / static_cast<float>(count);
      const float radians = glm::radians(angle);
      const float radius = ringRadius * startWidth;
      piece->SetLocalPosition({std::cos(radians) * radius, std::sin(radians) * radius, 0});
      piece->SetLocalAngles({0, 0, angle});
      piece->SetLocalScale({1, radius * 0.55F, 1});
      piece->SetActive(startWidth > 0);
      if (const Ref<MeshRenderer> look = piece->Get<MeshRenderer>()) look->color = startColor;
    }
    return;
  }
  // A dotted strip: pieces spread along the line, fading toward its end by size.
  const float length = glm::length(end);
  const int count = static_cast<int>(pieces.size());
  for (int i = 0; i < count; ++i) {
    const Ref<Node> piece = pieces[i];
    if (!piece) continue;
    const float share = (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
    piece->SetActive(length > 0.05F);
    if (length <= 0.05F) continue;
    piece->SetLocalPosition({end.x * share, end.y * share, 0});
    piece->SetLocalScale(1.0F - 0.6F * share);
    if (const Ref<MeshRenderer> look = piece->Get<MeshRenderer>()) look->color = Mix(startColor, endColor, share);
  }
}

}  // namespace popcomb
