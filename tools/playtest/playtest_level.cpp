/*
 * Reads the running level out of the game, cannon and grid managers into plain values.
 * ReadPlayedLevel gives scripts window pixels and, when one of the managers is missing, passes on
 * to the tower's reading. ReadBotView gives the shot planner the same field in world units,
 * without the bubbles on their way out. PixelToAim goes the other way and finds where a finger
 * must rest for a wanted barrel angle. The managers are looked up anew on each call, so nothing is
 * kept between scenes.
 */
#include "tools/playtest/playtest_level.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "grid/grid_manager.h"
#include "grid/grid_member.h"
#include "play/game_manager.h"
#include "shooting/aim_rules.h"
#include "shooting/bubble_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"
#include "shooting/projectile_reflection_emitter.h"
#include "tools/playtest/playtest_tower.h"

namespace popcomb {
namespace {

// The cannon reads a touch this many window pixels higher than it lies.
constexpr float kTouchLiftPixels = 10;
// The aim line casts a circle this much wider than the ball.
constexpr float kAimCastMargin = 0.01F;

// The camera that draws the field: the cannon's live one. A backdrop's camera may draw before it.
Ref<Camera> FieldCamera(const CannonManager& cannon) {
  // Entries can be empty. The first enabled camera on an active node wins, and the main camera
  // stands in when there is none.
  for (const Ref<Camera> camera : cannon.myCameras) {
    if (camera && camera->IsEnabled() && camera->node->IsActive()) return camera;
  }
  return Camera::Main();
}

Vec2 PixelOf(const Ref<Camera>& camera, Vec3 world) {
  if (!camera) return Vec2{0};
  return Screen::ToWindow(Vec2(camera->WorldToScreen(world)));
}

// An empty slot and a node without a BubbleManager both read as EMPTY, so callers can pass the
// cannon's slots unchecked.
BubbleType KindOf(Ref<Node> ball) {
  if (!ball) return BubbleType::EMPTY;
  const Ref<BubbleManager> bubble = ball->Get<BubbleManager>();
  return bubble ? bubble->myBubbleType : BubbleType::EMPTY;
}

// The first checks hold for both control modes; the reload time and the loaded ball matter only
// when shooting.
bool IsReady(const GameManager& game, const CannonManager& cannon) {
  if (game.gameState != GameState::InGame) return false;
  if (cannon.delayShotCounter > 0 || !cannon.isCanShoot || cannon.movesCount <= 0) return false;
  if (cannon.isAutoShootModeOn || cannon.isSpecialBubbleInUse) return false;
  // A tap pops without a loaded ball and without a reload time.
  if (game._ControlMode == ControlMode::Tap) return true;
  if (Time::Now() < cannon.nextFire) return false;
  const Ref<BubbleManager> loaded = cannon.currentBubbleToShootManager;
  return loaded && !loaded->isBeingShot;
}

// Asks for isSpecialBubbleInUse where IsReady refuses it, so the two are never true together.
// Moves and reload time play no part here.
bool IsBoosterReady(const GameManager& game, const CannonManager& cannon) {
  if (game.gameState != GameState::InGame) return false;
  if (cannon.delayShotCounter > 0 || !cannon.isCanShoot || !cannon.isSpecialBubbleInUse) return false;
  // A waiting steel volley needs no ball in the barrel, so it is settled before the ball is looked
  // at.
  if (cannon.isSteelVolleyAwaitingTouch) return true;
  if (cannon.isAutoShootModeOn || !cannon.currentSpecialBubbleToShoot) return false;
  const Ref<BubbleManager> special = cannon.currentSpecialBubbleToShoot->Get<BubbleManager>();
  return special && !special->isBeingShot;
}

// Every resting bubble in its cell, in row order.
template <class Visit>
void ForEachGridBubble(GridManager& grid, Visit visit) {
  CellArray<Ref<Node>>& cells = grid.GetGrid();
  for (int r = 0; r < cells.Rows(); ++r) {
    for (int c = 0; c < cells.Columns(); ++c) {
      const Ref<Node> node = cells.At(c, r);
      if (!node) continue;
      const Ref<BubbleManager> bubble = node->Get<BubbleManager>();
      if (!bubble) continue;
      visit(c, r, *node, *bubble);
    }
  }
}

// A side wall as the aim line meets it: its box, upright, with the face toward the field.
std::optional<bot::SideWall> SideWallOf(Ref<Node> wall, bool isLeft) {
  if (!wall || !wall->IsActive()) return std::nullopt;
  const Ref<BoxCollider2D> box = wall->Get<BoxCollider2D>();
  if (!box || !box->IsEnabled()) return std::nullopt;
  const Vec3 at = wall->Position();
  const Vec2 size = box->Size();
  // The face is half the width from the centre, toward the field: a left wall 1 wide at x -5 has
  // it at -4.5, a right one at x 5 has it at 4.5. The box is taken as centred on its node.
  return bot::SideWall{.isLeft = isLeft,
                       .face = at.x + (isLeft ? size.x : -size.x) / 2,
                       .thickness = size.x,
                       .bottom = at.y - size.y / 2,
                       .top = at.y + size.y / 2};
}

// Only the first node with the tag counts. Its lower edge is the face, or its own height when it
// has no box.
std::optional<float> TopWallFace() {
  for (const Ref<Node> wall : FindNodesWithTag(FieldTag::kTopWall)) {
    const Ref<BoxCollider2D> box = wall->Get<BoxCollider2D>();
    return box ? wall->Position().y - box->Size().y / 2 : wall->Position().y;
  }
  return std::nullopt;
}

}  // namespace

std::string_view GameStateName(GameState state) {
  // Indexed by the state's number, so the names must keep the enum's order; a number past the end
  // gives an empty name.
  static constexpr std::array<std::string_view, 6> kNames = {"MainMenu", "InGame", "Lose",
                                                             "Win",      "Bonus",  "Transition"};
  const auto index = static_cast<size_t>(state);
  return index < kNames.size() ? kNames[index] : "";
}

std::optional<PlaytestLevel> ReadPlayedLevel() {
  const Ref<GameManager> game = GameManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!game || !cannon || !grid) return ReadPlayedTowerLevel();
  PlaytestLevel level;
  level.state = game->gameState;
  level.moves = cannon->movesCount;
  level.stars = game->myStars;
  level.ready = IsReady(*game, *cannon);
  level.boosterReady = IsBoosterReady(*game, *cannon);
  level.loaded = KindOf(cannon->currentBubbleToShoot);
  level.next = KindOf(cannon->secondBubbleToShoot);
  const Ref<Camera> camera = FieldCamera(*cannon);
  if (cannon->actualCannon) level.barrel = PixelOf(camera, cannon->actualCannon->Position());
  ForEachGridBubble(*grid, [&level, &camera](int c, int r, Node& node, BubbleManager& bubble) {
    // Popping and falling bubbles still in a cell are listed here, unlike in ReadBotView.
    level.cells.push_back({c, r, bubble.myBubbleType, PixelOf(camera, node.Position())});
  });
  level.falling = grid->currentFallingBubbles;
  return level;
}

std::optional<BotView> ReadBotView() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  const Ref<GridManager> grid = GridManager::Instance;
  if (!cannon || !grid || !cannon->actualCannon) return std::nullopt;
  BotView view;
  bot::GridSnapshot& field = view.grid;
  field.columns = grid->columns;
  field.rows = grid->rows;
  field.origin = Vec2(grid->gridStartPosition);
  field.columnPitch = grid->gapBetweenBallsX;
  field.rowPitch = grid->gapBetweenBallsY + grid->extraYGapBetweenBallsPush;
  // Leaves only the walls found below in the list, whatever a new snapshot starts with.
  field.walls.clear();
  const std::pair<Ref<Node>, bool> walls[] = {
      {grid->leftWall, true}, {grid->RightWall, false}, {grid->miniLeftWall, true}, {grid->miniRightWall, false}};
  for (const auto& [wall, isLeft] : walls) {
    if (const std::optional<bot::SideWall> side = SideWallOf(wall, isLeft)) field.walls.push_back(*side);
  }
  // With no tagged wall, the top is put 100 world units above the grid's origin, so an origin at y
  // 3 gives 103.
  field.topWall = TopWallFace().value_or(field.origin.y + 100);
  field.bubbleRadius = cannon->gridBubbleColliderRadius;
  field.castRadius = cannon->cannonBallColliderRadius + kAimCastMargin;
  ForEachGridBubble(*grid, [&field](int c, int r, Node&, BubbleManager& bubble) {
    // Popping and falling bubbles are on their way out; the aim line passes them.
    const Ref<GridMember> member = bubble.myGridMember;
    // A bubble without a GridMember is kept as resting.
    if (member && member->state != GridBubbleState::IDLE) return;
    const float radius = bubble.myCircleCollider ? bubble.myCircleCollider->WorldRadius() : 0;
    field.cells.push_back({c, r, bubble.myBubbleType, bubble.isIced, radius, bubble.GetIsBirds()});
  });
  if (grid->ghost && grid->ghostNode) field.ghost = GridSpot{.row = grid->ghostNode->r, .col = grid->ghostNode->c};
  view.cannon.barrel = Vec2(cannon->actualCannon->Position());
  view.cannon.angleLimit = cannon->shootAngleLimit;
  if (cannon->projectileLogic) view.cannon.maxCasts = cannon->projectileLogic->maxReflectionCount;
  view.cannon.loaded = KindOf(cannon->currentBubbleToShoot);
  view.cannon.next = KindOf(cannon->secondBubbleToShoot);
  return view;
}

std::optional<float> BarrelAngle() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon || !cannon->actualCannon) return std::nullopt;
  return bot::AngleOf(Vec2(cannon->actualCannon->Up()));
}

std::optional<Vec2> BarrelPosition() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!cannon || !cannon->actualCannon) return std::nullopt;
  return Vec2(cannon->actualCannon->Position());
}

// Finds the finger's place by trying points through the same reading as the cannon's, rather than
// by inverting the camera. The distance from the pivot helps decide which screen row is searched.
std::optional<Vec2> PixelToAim(float angle, float distance) {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  // The cannon reads touches through the main camera.
  const Ref<Camera> camera = Camera::Main();
  if (!cannon || !cannon->actualCannon || !camera) return std::nullopt;
  const Vec2 barrel = Vec2(cannon->actualCannon->Position());
  // Window pixels turned into screen units: at 2 pixels per unit the lift is 5.
  const float lift = kTouchLiftPixels / Screen::PixelsPerUnit();
  // The angle a finger at a screen point gives, as the cannon reads it.
  auto angleAt = [&](Vec2 screen) {
    const Vec3 world = camera->ScreenToWorld(screen + Vec2{0, lift}, cannon->touchZpos);
    return BarrelAngleTo(barrel, Vec2(world), 180);
  };
  // Along the screen's row through the wanted point, the angle falls from left to right.
  const Vec3 wanted = Vec3(barrel + bot::BarrelDirection(angle) * distance, cannon->actualCannon->Position().z);
  // The lift is taken off here because angleAt adds it back, which puts the point read on the
  // wanted height.
  const float row = camera->WorldToScreen(wanted).y - lift;
  constexpr float kReach = 20000;
  constexpr int kHalvings = 60;
  float left = -kReach;
  float right = kReach;
  // Each round halves a span that starts 40000 wide. Sixty rounds are far more than a float can
  // resolve at ordinary screen positions, so a fixed count serves without a tolerance.
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (left + right) / 2;
    // Too large an angle means the point lies too far left, so the left edge moves in. The first
    // try is at 0; if its angle is too large, the search goes on between 0 and 20000.
    if (angleAt({middle, row}) > angle) {
      left = middle;
    } else {
      right = middle;
    }
  }
  return Screen::ToWindow({(left + right) / 2, row});
}

// The place comes from the grid and not from a bubble, so the cell may be empty. It goes through
// the field camera, while aiming uses the main one.
std::optional<Vec2> CellPixel(int c, int r) {
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (!grid || !cannon) return std::nullopt;
  const Ref<Camera> camera = FieldCamera(*cannon);
  if (!camera) return std::nullopt;
  return PixelOf(camera, grid->GetPositionAtSpot(c, r));
}

ControlMode PlayedControlMode() {
  const Ref<GameManager> game = GameManager::Instance;
  return game ? game->_ControlMode : ControlMode::Shooting;
}

}  // namespace popcomb
