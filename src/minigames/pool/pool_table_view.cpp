// The pool table in 3D: green felt in a wooden frame with six pockets, the balls with their rings and aim lines,
// the boards of each list, the ball formations, and the sparks, pops and confetti.
#include "minigames/pool/pool_table_view.h"

#include <cmath>
#include <numbers>

#include "engine/core/per_run.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particles.h"
#include "minigames/pool/ball_controller.h"
#include "minigames/pool/pool_table_parts.h"
#include "minigames/pool/table_pieces.h"

namespace popcomb {
namespace {

constexpr float kBallRadius = 0.5F;
constexpr float kBallMass = 1;
// A full shot rolls most of the table and about settles in four game seconds.
constexpr float kBallDrag = 0.35F;
constexpr float kBallSpinDrag = 0.6F;
constexpr PhysicsMaterial3D kBallMaterial{.friction = 0.3F, .rollingFriction = 0.02F, .bounciness = 0.75F};
constexpr int kAimDots = 12;
constexpr int kRingPieces = 18;
constexpr float kRingRadius = 0.78F;

// A ball of smooth light: a sphere with a normal at every corner.
std::shared_ptr<Mesh> SmoothSphere(float radius, int rings, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float v = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float u = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n{std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u)};
      mesh->positions.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->colors.push_back(color);
    }
  }
  const auto at = [segments](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      mesh->indices.insert(mesh->indices.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1)});
      mesh->indices.insert(mesh->indices.end(), {at(r, s), at(r + 1, s + 1), at(r, s + 1)});
    }
  }
  return mesh;
}

// Round patches on a ball's surface about the given directions, a hair above it so that they roll with it.
std::shared_ptr<Mesh> Patches(const std::vector<Vec3>& directions, float angularRadius, Color color) {
  auto mesh = std::make_shared<Mesh>();
  constexpr int kSides = 14;
  constexpr float kLift = 1.01F;
  for (const Vec3& direction : directions) {
    const Vec3 axis = Normalized(direction);
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9F ? kUp : kRight));
    const Vec3 other = glm::cross(axis, side);
    const auto centre = static_cast<uint32_t>(mesh->positions.size());
    mesh->positions.push_back(axis * kBallRadius * kLift);
    mesh->normals.push_back(axis);
    mesh->colors.push_back(color);
    for (int i = 0; i <= kSides; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / kSides;
      const Vec3 n = Normalized(axis * std::cos(angularRadius) +
                                (side * std::cos(a) + other * std::sin(a)) * std::sin(angularRadius));
      mesh->positions.push_back(n * kBallRadius * kLift);
      mesh->normals.push_back(n);
      mesh->colors.push_back(color);
      if (i > 0) mesh->indices.insert(mesh->indices.end(), {centre, centre + i + 1, centre + i});
    }
  }
  return mesh;
}

std::vector<Vec3> SoccerPatchDirections() {
  // The twelve faces of a soccer ball's dark pentagons: an icosahedron's corners.
  const float g = (1 + std::sqrt(5.0F)) / 2;
  return {{0, 1, g},  {0, -1, g},  {0, 1, -g}, {0, -1, -g}, {1, g, 0},  {-1, g, 0},
          {1, -g, 0}, {-1, -g, 0}, {g, 0, 1},  {-g, 0, 1},  {g, 0, -1}, {-g, 0, -1}};
}

struct BallMeshes {
  std::shared_ptr<const Mesh> main;
  std::shared_ptr<const Mesh> solidMark;
  std::shared_ptr<const Mesh> soccerMarks;
  std::shared_ptr<const Mesh> stripe;
  std::shared_ptr<const Mesh> dot;
  std::shared_ptr<const Mesh> dash;
};

// Made once a run and shared by every ball: their buffers belong to the run's drawing.
struct RunBallMeshes {
  BallMeshes meshes;
  RunBallMeshes() {
    meshes.main = SmoothSphere(kBallRadius, 14, 24, kWhite);
    // The solid look: two cream spots on opposite sides, which show the ball rolling.
    meshes.solidMark = Patches({{1, 0.3F, 0}, {-1, -0.3F, 0}}, 0.42F, Color::Hex(0xfff6e0));
    meshes.soccerMarks = Patches(SoccerPatchDirections(), 0.33F, Color::Hex(0x1c1433));
    meshes.stripe = Patches({{0, 1, 0}, {0, -1, 0}}, 0.7F, Color::Hex(0xfff6e0));
    const ShapePart dot{.shape = Shape::Cylinder, .size = {0.22F, 0.04F, 0.22F}, .sides = 10};
    meshes.dot = MeshOf(std::span(&dot, 1));
    const ShapePart dash{.shape = Shape::Box, .size = {0.16F, 0.04F, 0.34F}};
    meshes.dash = MeshOf(std::span(&dash, 1));
  }
};

const BallMeshes& Meshes() { return PerRun<RunBallMeshes>().meshes; }

Ref<MeshRenderer> AddLook(Ref<Node> node, std::shared_ptr<const Mesh> mesh, Color color = kWhite) {
  const Ref<MeshRenderer> look = node->Add<MeshRenderer>();
  look->mesh = std::move(mesh);
  look->color = color;
  return look;
}

// A strip of flat pieces in the aim line's own plane, which the table's orientation lays on the felt.
Ref<PoolAimLine> BuildLine(Ref<Node> ball, const std::string& name, int pieces, std::shared_ptr<const Mesh> mesh) {
  const Ref<Node> holder = ball->AddChild(name);
  const Ref<PoolAimLine> line = holder->Add<PoolAimLine>();
  for (int i = 0; i < pieces; ++i) {
    const Ref<Node> piece = holder->AddChild("Piece");
    // The piece meshes stand on y; turned, they lie in the holder's x-y plane.
    const Ref<Node> flat = piece->AddChild("Flat");
    flat->SetLocalAngles({-90, 0, 0});
    const Ref<MeshRenderer> look = AddLook(flat, mesh);
    look->castsShadows = false;
    piece->SetActive(false);
    line->pieces.push_back(piece);
  }
  return line;
}

}  // namespace

void PoolBallTemplate(Ref<Node> root) {
  root->SetName("Ball");
  root->SetLayerOfAll(kPoolTableLayer);
  const BallMeshes& meshes = Meshes();
  const Ref<Body3D> body = root->Add<Body3D>();
  body->SetMass(kBallMass);
  body->SetLinearDrag(kBallDrag);
  body->SetAngularDrag(kBallSpinDrag);
  root->Add<SphereCollider3D>(kBallRadius)->SetMaterial(kBallMaterial);
  AddLook(root, meshes.main);
  const Ref<Node> decoration = root->AddChild("Ball Decoration");
  AddLook(decoration, meshes.solidMark);

  const Ref<BallController> ball = root->Add<BallController>();
  ball->SolidBallMain = meshes.main;
  ball->SolidBallDecoration = meshes.solidMark;
  ball->SoccerBallMain = meshes.main;
  ball->SoccerBallDecoration = meshes.soccerMarks;
  ball->StripeBallMain = meshes.main;
  ball->StripeBallDecoration = meshes.stripe;
  ball->PlayerColor = PoolPlayerColor();
  ball->OpponentColor = PoolOpponentColor();
  ball->BallAiming = BuildLine(root, "Ball Aiming", kAimDots, meshes.dot);
  // The ring keeps to the ball's place but not its roll, so it is a node of its own beside the ball.
  ball->PlayerBallHighlight = BuildLine(root, "Ring", kRingPieces, meshes.dash);
  ball->PlayerBallHighlight->ringRadius = kRingRadius;
  ball->BallsCollisionEffect = PoolSparksTemplate;
  ball->BallScoringEffect = PoolPotBurstTemplate;
  ball->CheeringWord = PoolCheeringWordTemplate;
  root->SetLayerOfAll(kPoolTableLayer);
}

std::vector<Template> PoolBoardTemplates() {
  return {[](Ref<Node> root) { BuildPoolBoard(root, {.variant = BoardVariant::Open}); },
          [](Ref<Node> root) { BuildPoolBoard(root, {.variant = BoardVariant::Poles}); },
          [](Ref<Node> root) { BuildPoolBoard(root, {.variant = BoardVariant::Diamond}); },
          [](Ref<Node> root) { BuildPoolBoard(root, {.variant = BoardVariant::Bumpers}); },
          [](Ref<Node> root) { BuildPoolBoard(root, {.variant = BoardVariant::MovingHole}); }};
}

std::vector<Template> PoolSoccerBoardTemplates() {
  return {[](Ref<Node> root) { BuildPoolBoard(root, {.variant = BoardVariant::Soccer}); }};
}

std::vector<Template> PoolFourBallsPremadeBoardTemplates() {
  return {[](Ref<Node> root) {
    BuildPoolBoard(root, {.variant = BoardVariant::Open,
                          .playerBalls = {{-3, -5}, {-1, -5}, {1, -5}, {3, -5}},
                          .opponentBalls = {{-3, 5}, {-1, 5}, {1, 5}, {3, 5}}});
  }};
}

std::vector<Template> PoolBallFormationTemplates() {
  // Easy to hard: more balls, and tighter packs that are harder to clear without losing one's own.
  const std::vector<std::vector<Vec2>> layouts{
      {{-1.2F, 0}, {1.2F, 0}},
      {{-1.6F, 0}, {0, 0.6F}, {1.6F, 0}},
      {{-1.1F, 0}, {1.1F, 0}, {0, 1.3F}},
      {{-1.8F, 0}, {-0.6F, 0.9F}, {0.6F, 0.9F}, {1.8F, 0}},
      {{-2, 0}, {-1, 1}, {0, 0}, {1, 1}, {2, 0}},
  };
  std::vector<Template> templates;
  for (const std::vector<Vec2>& layout : layouts) {
    templates.emplace_back([layout](Ref<Node> root) {
      root->SetName("Formation");
      const Ref<BallFormationController> formation = root->Add<BallFormationController>();
      for (const Vec2& spot : layout) {
        formation->BallCreationAnchor.push_back(root->AddChild("Ball Anchor", {spot.x, kBallRadius, -spot.y}));
      }
    });
  }
  return templates;
}

}  // namespace popcomb
