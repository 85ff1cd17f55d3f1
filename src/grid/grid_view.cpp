#include "grid/grid_view.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "grid/grid_randomization_system.h"
#include "shooting/field_layers.h"

namespace popcomb {
namespace {

// The ceiling line sits half a unit above row 0.
constexpr float kTopFrameAboveRowZero = 0.5F;
constexpr float kWallThickness = 0.3F;
constexpr float kMiniWallHeight = 3;
// The walls stand where a 9-wide grid puts them until a level moves them.
constexpr float kDefaultWallDistance = 2.52F;
constexpr int kWallSortingOrder = 2;
constexpr Color kWallTint = Color::Hex(0x9a7cf0);
constexpr int kMaskSortingOrder = 1;
// The floating walls' centres about the cannon, and their size: their faces stand just under the head and a little
// above the barrel.
constexpr float kFloatingTopWallY = 6.45F;
constexpr float kFloatingBottomWallY = 1.0F;
constexpr Vec2 kFloatingWallSize{8, 1};

Ref<Node> AddWall(Ref<Node> parent, std::string name, Vec3 position, float height, bool isDrawn) {
  const Ref<Node> wall = parent->AddChild(std::move(name), position);
  wall->SetTag(FieldTag::kSideWall);
  wall->SetLayer(FieldLayer::kWall);
  wall->Add<Body2D>(BodyType::Static);
  wall->Add<BoxCollider2D>(Vec2{kWallThickness, height});
  if (isDrawn) {
    const Ref<SpriteRenderer> rail = wall->Add<SpriteRenderer>();
    // A light rail under the scene's violet, so that a level's theme can tint it in its own colour.
    rail->sprite = Sprite("grid/side_rail");
    rail->color = kWallTint;
    rail->drawMode = SpriteDrawMode::Sliced;
    rail->size = {kWallThickness, height};
    rail->sortingOrder = kWallSortingOrder;
  }
  return wall;
}

}  // namespace

Ref<GridManager> BuildGridRig(Ref<Node> parent, const GridRigValues& values) {
  const Ref<Node> rig = parent->AddChild("Grid");
  rig->Add<GridRandomizationSystem>();
  const Ref<GridManager> grid = rig->Add<GridManager>();
  grid->gapBetweenBallsX = values.gapBetweenBallsX;
  grid->gapBetweenBallsY = values.gapBetweenBallsY;
  grid->initialKillBubbleY = values.initialKillBubbleY;
  // The cannon climbs toward the grid, and keeps the lowest bubble on the minimum line.
  grid->isKeepMovingToMinimumYLine = true;
  grid->isPlayerMoveTowardBubbles = true;
  grid->isAutoMoveAfterPop = false;
  grid->isUseAutoFallMode = false;
  grid->gridBubbleLayer = MaskOf(FieldLayer::kGridBubble);
  grid->cannonBubbleLayer = MaskOf(FieldLayer::kCannonBall);
  grid->fallingBubbleLayer = MaskOf(FieldLayer::kFallingBubble);
  grid->genericSpotsLayer = MaskOf(FieldLayer::kSnapSpot);

  const float minY = values.minYLineY;
  grid->gridParent = rig->AddChild("Grid Parent");
  grid->bubblesParent = grid->gridParent->AddChild("Bubbles");
  grid->topFrame = grid->gridParent->AddChild("Top Frame", {0, kTopFrameAboveRowZero, 0});
  grid->placementParent = grid->gridParent->AddChild("Placement Spots");

  // Top to bottom: the minimum line, the count line, the star floor, and the kill line that follows the cannon.
  grid->minYLine = rig->AddChild("Min Y Line", {0, minY, 0});
  grid->countAsDestroyedPosition =
      rig->AddChild("Count As Destroyed Line", {0, minY - values.countAsDestroyedBelowMinLine, 0});
  const Ref<Node> starFloor = rig->AddChild("Star Floor", {0, minY - values.starFloorBelowMinLine, 0});
  starFloor->SetTag(FieldTag::kGroundsParent);
  grid->maxGridLine = rig->AddChild("Max Grid Line", {0, minY + 10, 0});
  grid->ghostKillLine = rig->AddChild("Kill Line", {0, minY - grid->ballRadius, 0});
  grid->ghostKillLine->SetActive(false);

  // Walls tall enough for the longest level, from below the cannon's lowest place upward.
  const float wallY = minY - values.wallBottomBelowMinLine + values.wallHeight / 2;
  grid->leftWall = AddWall(rig, "Left Wall", {-kDefaultWallDistance, wallY, 0}, values.wallHeight, true);
  grid->RightWall = AddWall(rig, "Right Wall", {kDefaultWallDistance, wallY, 0}, values.wallHeight, true);
  const float miniY = minY - values.starFloorBelowMinLine;
  grid->miniLeftWall = AddWall(rig, "Mini Left Wall", {-kDefaultWallDistance, miniY, 0}, kMiniWallHeight, true);
  grid->miniRightWall = AddWall(rig, "Mini Right Wall", {kDefaultWallDistance, miniY, 0}, kMiniWallHeight, true);

  grid->wallMask = rig->AddChild("Wall Mask", {0, wallY, 0.1F});
  for (const float side : {-1.0F, 1.0F}) {
    const Ref<Node> shade =
        grid->wallMask->AddChild(side < 0 ? "Left" : "Right", {side * (kDefaultWallDistance + 1), 0, 0});
    const Ref<SpriteRenderer> sprite = shade->Add<SpriteRenderer>();
    sprite->sprite = Sprite("grid/wall_mask");
    sprite->drawMode = SpriteDrawMode::Sliced;
    sprite->size = {2, values.wallHeight};
    sprite->sortingOrder = kMaskSortingOrder;
  }

  grid->finishWord = grid->gridParent->AddChild("Finish Word", {0, kTopFrameAboveRowZero + 0.6F, 0});
  const Ref<SpriteRenderer> flag = grid->finishWord->Add<SpriteRenderer>();
  flag->sprite = Sprite("grid/finish_flag");
  flag->size = {2.2F, 0.9F};
  grid->finishWord->SetActive(false);

  // Walls above and below a floating grid, about the cannon that they go with: the grid drifts between the head and
  // the aim's start and never out of view. Shots and falling bubbles pass them.
  grid->floatingWallsParent = rig->AddChild("Floating Walls");
  grid->topfloatingWall = grid->floatingWallsParent->AddChild("Top Floating Wall", {0, kFloatingTopWallY, 0});
  grid->bottomfloatingWall = grid->floatingWallsParent->AddChild("Bottom Floating Wall", {0, kFloatingBottomWallY, 0});
  for (const Ref<Node>& wall : {grid->topfloatingWall, grid->bottomfloatingWall}) {
    wall->SetLayer(FieldLayer::kGridBoundary);
    wall->Add<BoxCollider2D>(kFloatingWallSize);
  }
  for (int layer = 0; layer < FieldLayer::kLayerCount; ++layer) {
    Physics2D::SetLayersCollide(FieldLayer::kGridBoundary, layer, layer == FieldLayer::kGridBubble);
  }
  grid->cloudsParent = rig->AddChild("Clouds");
  grid->cloudsParent->SetActive(false);
  grid->flySpot = rig->AddChild("Fly Spot");
  grid->flyCameraEndPosition = rig->AddChild("Fly Camera End");
  return grid;
}

}  // namespace popcomb
