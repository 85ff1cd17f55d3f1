/*
 * Builds the tower minigame's scene in code: scenery, bubbles, cannon, camera and light. The
 * template functions return recipes that set up a node when it is spawned, while BuildTowerRig
 * creates the fixed objects at once, hands those recipes to the grid and the loader, and returns
 * the parts its caller needs. Ring bubbles share one coarse mesh tinted by kind, and the cannon
 * gets a finer one of the same size. The collision layer and the match radius tie the bubbles to
 * the grid's search, so they must be changed together.
 */
#include "minigames/tower/tower_view.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "kit/burst.h"
#include "kit/confetti.h"
#include "minigames/tower/tower_bubble_manager.h"
#include "minigames/tower/tower_cannon_manager.h"
#include "minigames/tower/tower_floor.h"
#include "minigames/tower/tower_grid_manager.h"
#include "minigames/tower/tower_level_loader.h"
#include "minigames/tower/tower_manager.h"

namespace popcomb {
namespace {

using enum BubbleType;

// A ring bubble: its collider, the lit ball inside it and the glossy face drawn over the ball toward the viewer.
constexpr float kColliderRadius = 0.23F;
constexpr float kBallRadius = 0.2F;
constexpr float kFaceSize = 0.5F;
// More than the ball's radius of 0.2, so the face floats 0.04 in front of the surface instead of
// cutting into it.
constexpr float kFaceLift = 0.24F;
// Ring bubbles come in large numbers and hide most of their ball behind the face, so they use the
// coarse count; the cannon's ball uses the fine one.
constexpr int kCoarseSides = 10;
constexpr int kFineSides = 28;
constexpr int kBubbleOrder = 10;
// Above the bubbles' order, so pop effects draw over the faces; the win confetti goes one higher
// still.
constexpr int kEffectOrder = 20;
// Chains reach the bubble straight above (0.5 up) but not the one beside that (0.69 away).
constexpr float kMatchRadius = 0.35F;
// The ball flies from here to the front of the rings; 4 units at least, so a column's fall ends before it lands.
constexpr Vec3 kSpawnPoint{0, 0, -6.2F};
// Behind the deepest tower of the default rings; the loader moves it farther back with deeper towers.
constexpr Vec3 kWallCentre{0, 0, 4.5F};
constexpr Vec3 kWallSize{24, 24, 1};
constexpr Vec3 kCameraPosition{0, 2.0F, -18};
// Over the 18 units to the towers' axis this tilt drops the view by about 1.9, nearly the camera's
// height of 2, so the middle of the picture falls close to the origin.
constexpr float kCameraPitch = 6;
constexpr float kCameraFov = 26;
constexpr float kNarrowestAspect = 9.0F / 16;
constexpr Vec3 kSunAngles{48, -32, 0};

// Pairs a kind with the tint for its ball and for the shards it bursts into.
struct Shade {
  BubbleType colour;
  Color body;
};

// The six colours as the ball's lit body under its face.
constexpr std::array<Shade, 6> kShades{{
    {RED, Color::Hex(0xf5304a)},
    {BLUE, Color::Hex(0x2a6bf2)},
    {GREEN, Color::Hex(0x40c23a)},
    {YELLOW, Color::Hex(0xffc81f)},
    {BLACK, Color::Hex(0x54389a)},
    {CYAN, Color::Hex(0x36dbe8)},
}};

// A kind missing from the table comes out white, so a new colour needs an entry there to be
// tinted.
Color BodyOf(BubbleType kind) {
  for (const Shade& shade : kShades) {
    if (shade.colour == kind) return shade.body;
  }
  return kWhite;
}

// The sprite path uses the lower-case type name: a name of RED leads to bubbles/red. The cast to
// unsigned char is needed because tolower is undefined for negative values, which a plain char can
// hold.
std::string FaceArt(BubbleType kind) {
  std::string name(BubbleTypeName(kind));
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return "bubbles/" + name;
}

std::shared_ptr<const Mesh> BallMesh(int sides) {
  // Shapes stand on their base, so the part is lowered by one radius to put the ball's centre on
  // the node's origin, where the collider is too. It is white so that the renderer's colour can
  // tint it, with a slightly darker blue-grey at the top.
  const ShapePart part{.shape = Shape::Sphere,
                       .size = Vec3(kBallRadius * 2),
                       .position = {0, -kBallRadius, 0},
                       .color = kWhite,
                       .topColor = Color{0.86F, 0.86F, 0.92F, 1},
                       .sides = sides};
  return MeshOf(std::span(&part, 1));
}

std::shared_ptr<const Mesh> CoarseBallMesh() {
  // Built on the first call and then shared by all ring bubbles, since their colour lives in the
  // renderer and not in the mesh.
  static const std::shared_ptr<const Mesh> mesh = BallMesh(kCoarseSides);
  return mesh;
}

// Gold twinkles where a chain bubble pops.
void MagicEffect(Ref<Node> root) {
  root->SetName("Tower Pop Magic");
  // Burst returns the emitter's own settings by reference, so the lines below adjust the live
  // effect. Taking a copy here would lose them.
  ParticleSettings& settings = Kit::Burst(root, "tower/star_spark", 7, kEffectOrder);
  settings.lifetime = {0.35F, 0.7F};
  settings.speed = {0.8F, 2.2F};
  settings.drag = 0.05F;
  settings.startSize = {0.16F, 0.3F};
  settings.spin = {-240, 240};
  settings.gravity = {0, -1.5F, 0};
}

// Glassy shards of a ball that burst on a wrong colour or on the wall.
Template DestructionEffect(Color colour) {
  // The colour is captured by value because the recipe runs long after this call has returned.
  return [colour](Ref<Node> root) {
    root->SetName("Tower Pop Shards");
    ParticleSettings& settings = Kit::Burst(root, "tower/shard", 10, kEffectOrder);
    settings.lifetime = {0.4F, 0.8F};
    settings.speed = {1.5F, 3.5F};
    settings.drag = 0.1F;
    settings.startSize = {0.09F, 0.17F};
    settings.startRotation = {0, 360};
    settings.spin = {-480, 480};
    settings.gravity = {0, -6, 0};
    settings.startColor = colour;
  };
}

// All the parts go into one mesh on one node, so a tree of three shapes costs a single renderer.
// Part positions are relative to that node, which sits at the given point under the parent.
void AddPart(Ref<Node> parent, std::string name, const std::vector<ShapePart>& parts, Vec3 at = {0, 0, 0}) {
  const Ref<Node> node = parent->AddChild(std::move(name), at);
  node->Add<MeshRenderer>()->mesh = MeshOf(parts);
}

// Ribbons and stars in the kit's confetti colours, thrown up beside the cannon when the towers are cleared.
void AddWinConfetti(Ref<Node> holder) {
  const std::span<const Color> colours = Kit::ConfettiColours();
  // One emitter per colour, since the start colour is set for a whole emitter. Even ones throw
  // ribbons and odd ones stars, so with at least two colours both shapes appear.
  for (size_t i = 0; i < colours.size(); ++i) {
    const Ref<ParticleEmitter> emitter = holder->AddChild("Burst " + std::to_string(i + 1))->Add<ParticleEmitter>();
    emitter->sortingOrder = kEffectOrder + 1;
    ParticleSettings& settings = emitter->system.settings;
    settings.duration = 1.2F;
    // The second burst comes at 0.3 and must stay within the duration of 1.2 to be thrown.
    settings.bursts = {{0, 12}, {0.3F, 8}};
    settings.lifetime = {1.8F, 2.8F};
    settings.speed = {6, 9.5F};
    settings.spreadAngle = 20;
    settings.gravity = {0, -6, 0};
    settings.drag = 0.35F;
    settings.startSize = {0.12F, 0.2F};
    settings.startRotation = {0, 360};
    settings.spin = {-720, 720};
    settings.startColor = colours[i];
    // Full opacity holds for the first 80 percent of a piece's life, then it fades out, so pieces
    // do not vanish abruptly.
    settings.colorOverLife = Gradient{{0, kWhite}, {0.8F, kWhite}, {1, kWhite.WithAlpha(0)}};
    settings.sprite = Sprite(i % 2 == 0 ? "tower/confetti_ribbon" : "tower/confetti_star");
  }
}

// The island the towers turn on: a grassy disc on a rocky foot, a stone plinth under the rings, and trees, rocks
// and flowers round the edge, with hills far behind.
void BuildIsland(Ref<Node> parent) {
  // The drop of 0.62 puts the plinth's top at -0.62 + 0.25 + 0.12 = -0.25, just under a ball of
  // radius 0.2 centred at height 0. Raising the island or thickening the plinth would push stone
  // into the lowest ring.
  const Ref<Node> island = parent->AddChild("Island", {0, -0.62F, 0});
  const Color grass = Color::Hex(0x7ed957);
  const Color grassTop = Color::Hex(0xa6ec72);
  const Color rock = Color::Hex(0xb0845a);
  const Color stone = Color::Hex(0x8f7cd0);
  // The meadow runs from -0.3 up to 0, so scenery placed at height 0 stands on the grass. The
  // rocky foot rises from -0.25 to 0.25, which is where the plinth begins.
  AddPart(island, "Ground",
          {{.shape = Shape::Cylinder,
            .size = {90, 0.3F, 90},
            .position = {0, -0.3F, 10},
            .color = grass,
            .topColor = grassTop,
            .sides = 48},
           {.shape = Shape::Cylinder,
            .size = {5.6F, 0.5F, 5.6F},
            .position = {0, -0.25F, 0},
            .color = rock,
            .topColor = Color::Hex(0xcf9f6c),
            .top = 0.96F,
            .sides = 28}});
  // The gold disc starts at 0.37, exactly on top of the stone (0.25 + 0.12). Changing one height
  // means moving the other part.
  AddPart(island, "Plinth",
          {{.shape = Shape::Cylinder,
            .size = {4.6F, 0.12F, 4.6F},
            .position = {0, 0.25F, 0},
            .color = stone,
            .topColor = Color::Hex(0xb7a8ec),
            .sides = 28},
           {.shape = Shape::Cylinder,
            .size = {0.5F, 0.06F, 0.5F},
            .position = {0, 0.37F, 0},
            .color = Color::Hex(0xffc83a),
            .sides = 12}});
  // The height is that of the whole tree; the parts below take fixed shares of it, while their
  // widths stay the same for every tree.
  struct Tree {
    Vec3 at;
    float height;
    Color leaves;
  };
  const Tree trees[] = {
      {{-4.2F, 0, 0.5F}, 2.2F, Color::Hex(0x3fae4a)},  {{4.4F, 0, 1.2F}, 2.6F, Color::Hex(0x35a04a)},
      {{-5.6F, 0, 4.5F}, 3.0F, Color::Hex(0x4cbc52)},  {{5.8F, 0, 5.2F}, 2.4F, Color::Hex(0x3fae4a)},
      {{-3.4F, 0, -2.6F}, 1.6F, Color::Hex(0x5cc85a)}, {{3.6F, 0, -2.2F}, 1.8F, Color::Hex(0x4cbc52)}};
  // The parts overlap so that no gap shows. At height 3 the trunk reaches 1.2, the lower cone
  // spans 0.9 to 2.4 and the upper one 1.8 to 3.
  for (size_t i = 0; i < std::size(trees); ++i) {
    const Tree& tree = trees[i];
    const Color trunk = Color::Hex(0x8a5a3a);
    AddPart(island, "Tree " + std::to_string(i + 1),
            {{.shape = Shape::Cylinder, .size = {0.22F, tree.height * 0.4F, 0.22F}, .color = trunk, .sides = 6},
             {.shape = Shape::Cone,
              .size = {1.3F, tree.height * 0.5F, 1.3F},
              .position = {0, tree.height * 0.3F, 0},
              .color = tree.leaves,
              .topColor = Color::Hex(0x9be27a),
              .sides = 7},
             {.shape = Shape::Cone,
              .size = {0.95F, tree.height * 0.4F, 0.95F},
              .position = {0, tree.height * 0.6F, 0},
              .color = tree.leaves,
              .topColor = Color::Hex(0xb4ee8a),
              .sides = 7}},
            tree.at);
  }
  const Vec3 rocks[] = {{-2.6F, 0, -3.2F}, {2.9F, 0, -3.4F}, {-4.8F, 0, 2.4F}, {4.9F, 0, 3.0F}};
  for (size_t i = 0; i < std::size(rocks); ++i) {
    AddPart(island, "Rock " + std::to_string(i + 1),
            {{.shape = Shape::Sphere,
              .size = {0.6F, 0.4F, 0.5F},
              .color = Color::Hex(0xa99fb8),
              .topColor = Color::Hex(0xe4def0),
              .sides = 6}},
            rocks[i]);
  }
  // Shared by the flowers, the bushes' blossoms and the meadow flowers. The indices wrap at 4, so
  // a change in the number of colours must be carried into those expressions.
  const Color petals[] = {Color::Hex(0xff6f91), Color::Hex(0xffe066), Color::Hex(0xffffff), Color::Hex(0xb98cff)};
  // Even flowers go left and odd ones right, two to a row, with rows 0.9 apart. Flower index 7
  // gets x = 2.2 + 0.35 * 2 = 2.9 and, in row 3, z = -3.8 + 2.7 = -1.1. The uneven steps of 5 and
  // 2 keep the two edges from forming straight lines.
  for (int i = 0; i < 12; ++i) {
    const float x = (i % 2 == 0 ? -1.0F : 1.0F) * (2.2F + 0.35F * static_cast<float>(i % 5));
    const int row = i / 2;
    const float z = -3.8F + 0.9F * static_cast<float>(row);
    AddPart(island, "Flower " + std::to_string(i + 1),
            {{.shape = Shape::Cylinder, .size = {0.04F, 0.2F, 0.04F}, .color = Color::Hex(0x3f9a3a), .sides = 4},
             {.shape = Shape::Sphere,
              .size = {0.16F, 0.12F, 0.16F},
              .position = {0, 0.18F, 0},
              .color = petals[i % 4],
              .sides = 6}},
            {x, 0, z});
  }
  // The near meadow beside the cannon, in view under the rings.
  const Vec3 bushes[] = {{-1.5F, 0, -8.2F}, {1.6F, 0, -8.8F}, {-1.1F, 0, -11.2F}, {1.2F, 0, -12}};
  for (size_t i = 0; i < std::size(bushes); ++i) {
    // Sizes run 0.7, 0.85, 1 and back to 0.7. The leaf balls scale and shift with the size, and
    // the blossom keeps its own size but moves with it, so it stays on the bush.
    const float size = 0.7F + 0.15F * static_cast<float>(i % 3);
    AddPart(island, "Bush " + std::to_string(i + 1),
            {{.shape = Shape::Sphere,
              .size = {size, size * 0.7F, size},
              .color = Color::Hex(0x3fae4a),
              .topColor = Color::Hex(0x8fdc66),
              .sides = 8},
             {.shape = Shape::Sphere,
              .size = {size * 0.6F, size * 0.55F, size * 0.6F},
              .position = {size * 0.35F, 0, 0.1F},
              .color = Color::Hex(0x4cbc52),
              .topColor = Color::Hex(0x9be27a),
              .sides = 8},
             {.shape = Shape::Sphere,
              .size = {0.12F, 0.1F, 0.12F},
              .position = {-size * 0.15F, size * 0.6F, -0.2F},
              .color = petals[i % 4],
              .sides = 6}},
            bushes[i]);
  }
  // The sides alternate as before, but each flower is 0.6 nearer the camera than the last, from z
  // = -7.2 to -12.6. With x at least 1.2 from the middle, the lane around the cannon stays clear.
  // Index 5 stands at x = 1.5, z = -10.2.
  for (int i = 0; i < 10; ++i) {
    const float x = (i % 2 == 0 ? -1.0F : 1.0F) * (1.2F + 0.3F * static_cast<float>(i % 4));
    const float z = -7.2F - 0.6F * static_cast<float>(i);
    AddPart(island, "Meadow Flower " + std::to_string(i + 1),
            {{.shape = Shape::Cylinder, .size = {0.04F, 0.22F, 0.04F}, .color = Color::Hex(0x3f9a3a), .sides = 4},
             {.shape = Shape::Sphere,
              .size = {0.18F, 0.13F, 0.18F},
              .position = {0, 0.2F, 0},
              .color = petals[(i + 1) % 4],
              .sides = 6}},
            {x, 0, z});
  }
  // Attached to the parent and not to the island, so these positions do not include the island's
  // drop. The base at -4 sinks the feet of the hills below the meadow.
  const Ref<Node> hills = parent->AddChild("Hills", {0, -4, 46});
  AddPart(hills, "Hill Left",
          {{.shape = Shape::Sphere,
            .size = {30, 12, 10},
            .color = Color::Hex(0x8fd36a),
            .topColor = Color::Hex(0xc2f08e),
            .sides = 14}},
          {-11, 0, 0});
  AddPart(hills, "Hill Right",
          {{.shape = Shape::Sphere,
            .size = {34, 14, 10},
            .color = Color::Hex(0x7cc95e),
            .topColor = Color::Hex(0xb4ea82),
            .sides = 14}},
          {12, 0, 3});
  // Its top is at -1 + 18 = 17 against 12 and 14 for the nearer two, enough to show over them
  // although it stands farther back.
  AddPart(hills, "Hill Far",
          {{.shape = Shape::Sphere,
            .size = {44, 18, 10},
            .color = Color::Hex(0xa0b8f0),
            .topColor = Color::Hex(0xd4e2ff),
            .sides = 14}},
          {0, -1, 14});
}

// The cannon under the spawn point: a gold barrel on a violet base, level with the lowest rings.
void BuildCannonLook(Ref<Node> cannon) {
  // The cannon node is at height 0, so the base at -0.62 stands right on the grass. The stand
  // reaches -0.16 and the cup begins at -0.26, overlapping it. The cup widens by 1.6, from 0.34 to
  // about 0.54, to meet the rim of 0.56. The rim ends at -0.07, so a ball of radius 0.2 at the
  // origin sits partly inside it.
  const Color gold = Color::Hex(0xffc530);
  const Color violet = Color::Hex(0x7046d8);
  // The ball rests in a gold cup on a violet stand, in full view: the shot leaves straight from it.
  AddPart(cannon, "Cannon Look",
          {{.shape = Shape::Cylinder,
            .size = {0.9F, 0.16F, 0.9F},
            .position = {0, -0.62F, 0},
            .color = violet,
            .topColor = Color::Hex(0x9a74f2),
            .sides = 20},
           {.shape = Shape::Cylinder,
            .size = {0.26F, 0.3F, 0.26F},
            .position = {0, -0.46F, 0},
            .color = Color::Hex(0x5a36b8),
            .topColor = violet,
            .sides = 12},
           {.shape = Shape::Cylinder,
            .size = {0.34F, 0.16F, 0.34F},
            .position = {0, -0.26F, 0},
            .color = Color::Hex(0xd99412),
            .topColor = gold,
            .top = 1.6F,
            .sides = 18},
           {.shape = Shape::Cylinder,
            .size = {0.56F, 0.04F, 0.56F},
            .position = {0, -0.11F, 0},
            .color = Color::Hex(0xfff0a0),
            .sides = 18}});
}

// Soft low-poly clouds over the hills.
void BuildClouds(Ref<Node> parent) {
  const Vec3 clouds[] = {{-6, 6.5F, 30}, {5, 7.5F, 34}, {-1, 9, 42}, {9, 5.5F, 26}};
  for (size_t i = 0; i < std::size(clouds); ++i) {
    // Widths alternate between 3.2 and 4.2. The two upper puffs take their width and sideways
    // shift from this, so they stay on the main body.
    const float width = 3.2F + static_cast<float>(i % 2);
    AddPart(parent, "Cloud " + std::to_string(i + 1),
            {{.shape = Shape::Sphere,
              .size = {width, 1.2F, 1.6F},
              .color = Color::Hex(0xe8f2ff),
              .topColor = kWhite,
              .sides = 9},
             {.shape = Shape::Sphere,
              .size = {width * 0.55F, 1.3F, 1.3F},
              .position = {-width * 0.2F, 0.35F, 0},
              .color = Color::Hex(0xeef6ff),
              .topColor = kWhite,
              .sides = 9},
             {.shape = Shape::Sphere,
              .size = {width * 0.45F, 1.0F, 1.2F},
              .position = {width * 0.22F, 0.25F, 0},
              .color = Color::Hex(0xeef6ff),
              .topColor = kWhite,
              .sides = 9}},
            clouds[i]);
  }
}

}  // namespace

Template TowerBubbleTemplate(BubbleType kind) {
  // The recipe keeps only the kind and creates everything else anew on each run, so bubbles share
  // no nodes or components, just the ball mesh.
  return [kind](Ref<Node> root) {
    root->SetName(std::string("Tower Bubble ") + std::string(BubbleTypeName(kind)) + " ");
    // Must be the layer the grid's mask is made from in BuildTowerRig; otherwise its search would
    // not find these bubbles.
    root->SetLayer(kTowerBubblesLayer);
    const Ref<TowerBubbleManager> bubble = root->Add<TowerBubbleManager>();
    // The three kinds start out equal, so a fresh bubble is of one colour throughout.
    bubble->myBubbleType = kind;
    bubble->myFirstColor = kind;
    bubble->mySecondColor = kind;
    // Kinematic, so neither gravity nor collisions push a bubble out of its ring.
    const Ref<Body3D> body = root->Add<Body3D>(BodyType::Kinematic);
    // A loaded ball rests at the spawn point and flies straight: the shot is a line, not an arc.
    body->SetGravityScale(0);
    bubble->myRigidbody3D = body;
    bubble->my3DSphereCollider = root->Add<SphereCollider3D>(kColliderRadius);
    // The visible parts hang under a child, apart from the body and collider on the root, so the
    // look can be moved or scaled without changing what is hit.
    const Ref<Node> look = root->AddChild("Look");
    const Ref<MeshRenderer> ball = look->Add<MeshRenderer>();
    ball->mesh = CoarseBallMesh();
    // The mesh is white, so this tint alone gives the ball its colour.
    ball->color = BodyOf(kind);
    ball->receivesShadows = false;
    bubble->myMeshFilter = ball;
    const Ref<Node> face = look->AddChild("Face");
    const Ref<SpriteRenderer> sprite = face->Add<SpriteRenderer>();
    sprite->sprite = Sprite(FaceArt(kind));
    sprite->size = {kFaceSize, kFaceSize};
    sprite->sortingOrder = kBubbleOrder;
    // Keeps the flat face turned to the camera and lifted clear of the ball while the tower turns
    // beneath it.
    face->Add<Billboard>()->towardCamera = kFaceLift;
    bubble->magicEffect = MagicEffect;
    // The shards take the ball's own tint; the twinkles above are the same for every kind.
    bubble->destructionEffect = DestructionEffect(BodyOf(kind));
  };
}

Template TowerTemplate() {
  // Holds only the manager and an empty parent for its floors. The floors themselves come from
  // TowerFloorTemplate, which the level loader is given.
  return [](Ref<Node> root) {
    root->SetName("Tower");
    const Ref<TowerManager> tower = root->Add<TowerManager>();
    tower->floorsParent = root->AddChild("Floors");
  };
}

Template TowerFloorTemplate() {
  return [](Ref<Node> root) {
    root->SetName("Floor");
    // The floor starts with no bubbles, just the node they are to be placed under.
    const Ref<TowerFloor> floor = root->Add<TowerFloor>();
    floor->bubblesParent = root->AddChild("Bubbles");
  };
}

// Kept apart from the coarse mesh but built with the same radius, so changing from one to the
// other alters the smoothness and not the size.
std::shared_ptr<const Mesh> TowerBallMesh() {
  static const std::shared_ptr<const Mesh> mesh = BallMesh(kFineSides);
  return mesh;
}

// Everything is created under the given parent, so removing that node takes the whole scene with
// it. The rig returned holds the grid, the loader, the cannon and the camera's node.
TowerRig BuildTowerRig(Ref<Node> parent) {
  TowerRig rig;
  BuildIsland(parent);
  BuildClouds(parent);

  const Ref<Node> gridNode = parent->AddChild("Tower Grid");
  const Ref<TowerGridManager> grid = gridNode->Add<TowerGridManager>();
  grid->towersParent = parent->AddChild("Towers");
  grid->towerTemplate = TowerTemplate();
  // The two lists are parallel: a type and its template share an index, so they must be filled
  // together and in the same order.
  for (const BubbleType kind : {RED, BLUE, GREEN, YELLOW, BLACK, CYAN}) {
    grid->bubblesAvailableToSpawnTypes.push_back(kind);
    grid->bubblesAvailableToSpawnObjs.push_back(TowerBubbleTemplate(kind));
  }
  grid->bubblesAvailableForCannon = {RED, BLUE, GREEN, YELLOW, BLACK, CYAN};
  grid->matchByDistanceRadiusRange = kMatchRadius;
  // Limits the grid's search to the layer that TowerBubbleTemplate puts its bubbles on.
  grid->gridBubblesLayermask = MaskOf(kTowerBubblesLayer);
  grid->bubbleDestroyer = parent->AddChild("Bubble Destroyer");
  const Ref<Node> wall = grid->bubbleDestroyer->AddChild("TopWall", kWallCentre);
  wall->SetTag("TopWall");
  // There is a collider but no renderer, so the wall stops balls without being seen. It hangs
  // under the destroyer node, and its centre is relative to that.
  wall->Add<BoxCollider3D>(kWallSize);
  rig.grid = grid;

  const Ref<TowerLevelLoader> loader = parent->AddChild("Tower Level Loader")->Add<TowerLevelLoader>();
  loader->floorTemplate = TowerFloorTemplate();
  rig.loader = loader;

  const Ref<Node> cannonNode = parent->AddChild("Tower Cannon", kSpawnPoint);
  const Ref<TowerCannonManager> cannon = cannonNode->Add<TowerCannonManager>();
  BuildCannonLook(cannonNode);
  // Sits at the cannon node's own origin, so the ball starts at kSpawnPoint and moves along if the
  // cannon is moved.
  cannon->cannonSpawnPoint = cannonNode->AddChild("Spawn Point");
  cannon->referenceCannonBubble = cannonNode->AddChild("Reference Ball");
  // Starts inactive, so it does not show beside the ball that is really loaded.
  cannon->referenceCannonBubble->SetActive(false);
  cannon->highPolyCannonBubbleMesh = TowerBallMesh();
  const float sides[] = {-1, 1};
  // The sign mirrors both place and tilt: -1 gives x = -1.2 and -18 degrees, 1 gives x = 1.2 and
  // 18 degrees.
  for (const float side : sides) {
    const Ref<Node> confetti =
        cannonNode->AddChild(side < 0 ? "Win Confetti Left" : "Win Confetti Right", {1.2F * side, -0.4F, 1.2F});
    confetti->SetLocalAngles({0, 0, 18 * side});
    AddWinConfetti(confetti);
    // Set up in full but left switched off, so nothing is thrown while the level is played. The
    // cannon's list keeps the holders at hand for the win.
    confetti->SetActive(false);
    cannon->winConfetti.push_back(confetti);
  }
  rig.cannon = cannon;

  const Ref<Node> cameraNode = parent->AddChild("Tower Camera", kCameraPosition);
  cameraNode->SetLocalAngles({kCameraPitch, 0, 0});
  const Ref<Camera> camera = cameraNode->Add<Camera>();
  camera->projection = Projection::Perspective;
  camera->fieldOfView = kCameraFov;
  camera->minAspect = kNarrowestAspect;
  camera->clearColor = Color::Hex(0x8fd0ff);
  camera->isMultisampled = true;
  camera->nearPlane = 0.5F;
  camera->farPlane = 200;
  // The rig keeps the node and not the Camera component, so its user can move or shake the view
  // and still reach the component through it.
  rig.camera = cameraNode;

  const Ref<Node> sunNode = parent->AddChild("Sun");
  sunNode->SetLocalAngles(kSunAngles);
  const Ref<Light> sun = sunNode->Add<Light>();
  sun->color = Color{1, 0.96F, 0.88F, 1};
  sun->intensity = 0.8F;
  // The sky and ground colours light the sides turned away from the sun, so shaded faces keep some
  // colour instead of going black.
  sun->skyColor = Color{0.5F, 0.55F, 0.7F, 1};
  sun->groundColor = Color{0.4F, 0.38F, 0.36F, 1};
  // A radius of 9 around this point takes in the towers and the cannon, which is about 6.3 away,
  // and leaves out the hills. A larger one would spread the same shadow detail over more ground.
  sun->shadowCenter = {0, 1, 0};
  sun->shadowRadius = 9;
  sun->shadowStrength = 0.45F;
  return rig;
}

}  // namespace popcomb
