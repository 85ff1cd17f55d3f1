// How the autoplay bot picks its next shot, over a plain picture of the level in world units: the aim line's path
// with its wall reflections, the cell that path puts the ball in, what landing there pops and drops, and the choice a
// decent player would make among every angle of the loaded ball and of the next one.
//
//   const std::optional<bot::ShotChoice> choice = bot::ChooseShot(snapshot, cannon);
//   if (choice && choice->isSwap) ...  // swap first, then aim at choice->angle
//
// Nothing here touches the scene; the playtest driver fills the snapshot from the level and plays the choice by
// touches. Angles are the barrel's: degrees about the view axis, 0 straight up, positive to the left.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "levels/bubble_type.h"
#include "levels/grid_vocabulary.h"

namespace popcomb::bot {

// A bubble resting in its cell: column c from the left, row r counted down from the top row.
struct GridCell {
  int c = 0;
  int r = 0;
  BubbleType kind = BubbleType::EMPTY;
  // An iced bubble joins no group until a pop beside it thaws it.
  bool isIced = false;
  // Its collider, when it differs from the grid's: a landed ball keeps the size it had in the cannon.
  float radius = 0;
  // A bird sits on it: popping the bubble frees the bird, dropping it only sends the bird to another bubble.
  bool hasBird = false;
};

// A side wall the aim line mirrors off, as an upright box: its face toward the field and how far it reaches.
struct SideWall {
  // The left walls face right, the right walls face left.
  bool isLeft = true;
  float face = 0;
  float thickness = 0.3F;
  float bottom = -1000;
  float top = 1000;
};

// The grid and the field around it, as the aim line meets them.
struct GridSnapshot {
  // Cells of an even row; odd rows have one fewer and sit half a cell to the right.
  int columns = 9;
  // Rows of the cell arrays: the authored ones and the spare ones below. A ball that would land lower is lost.
  int rows = 19;
  // The centre of cell (0, 0).
  Vec2 origin{-2.24F, 4};
  float columnPitch = 0.56F;
  float rowPitch = 0.5F;
  // Walls may overlap, as a short wall near the cannon does the tall one above it.
  std::vector<SideWall> walls = {{.isLeft = true, .face = -2.52F}, {.isLeft = false, .face = 2.52F}};
  // The face of the top wall.
  float topWall = 4.28F;
  // A grid bubble's collider; a landed ball's centre also stops this far from where the line touched.
  float bubbleRadius = 0.25F;
  // The circle the aim line casts.
  float castRadius = 0.135F;
  std::vector<GridCell> cells;
  // On a ghost level, the ghost's cell: it climbs through free cells, and the level is won once it reaches row 0.
  std::optional<GridSpot> ghost;
};

// The cannon as the bot sees it when a shot would fire.
struct CannonSnapshot {
  // The barrel's pivot; the path starts one unit out of it.
  Vec2 barrel{0, -4};
  float angleLimit = 60;
  // The aim line's casts; each wall it meets uses one.
  int maxCasts = 5;
  BubbleType loaded = BubbleType::EMPTY;
  // EMPTY when there is no next ball to swap with.
  BubbleType next = BubbleType::EMPTY;
};

// Where the barrel points at an angle: straight up at 0.
Vec2 BarrelDirection(float angle);
// The barrel angle that points along a direction, before the limit.
float AngleOf(Vec2 direction);

enum class PathEnd {
  // It touched a resting bubble: `aimedAt` is its cell.
  Bubble,
  TopWall,
  // Every cast met a side wall.
  Walls,
};

struct AimPath {
  // Where the path starts, each wall contact, and the end.
  std::vector<Vec2> points;
  // The point the shot is sent to: the last contact.
  Vec2 end{};
  PathEnd endsAt = PathEnd::Walls;
  std::optional<GridSpot> aimedAt;
  int reflections = 0;
};

// The aim line of a barrel at `angle` over the snapshot.
AimPath TraceAim(const GridSnapshot& grid, Vec2 barrel, float angle, int maxCasts = 5);

struct Landing {
  // False when the ball is lost: below the last row, or with no free cell near.
  bool isPlaced = false;
  GridSpot cell{};
  // Where the ball's centre comes to rest before it snaps into its cell.
  Vec2 point{};
};

// The cell that a shot along the path lands in.
Landing PredictLanding(const GridSnapshot& grid, const AimPath& path);

// What a ball landing in a free cell does.
struct ShotOutcome {
  // The group of the ball's colour, the ball included.
  int group = 0;
  // Bubbles that leave the grid by popping, the ball included, and those that fall with them; a ball that pops
  // nothing and hangs from nothing falls itself.
  int popped = 0;
  int dropped = 0;
  // The ball stays in its cell: it neither popped nor fell.
  bool isBallKept = false;
  // Locked bubbles of the group that lose their lock and stay.
  int unlocked = 0;
  // Without a pop: neighbours of other colours that the ball now covers.
  int buried = 0;
  int left = 0;
  bool clears = false;
  // Birds on bubbles that pop.
  int birdsFreed = 0;
  // On a ghost level, the highest row (the smallest number) the ghost could climb to through free cells, before the
  // shot and after it; -1 without a ghost.
  int ghostRowBefore = -1;
  int ghostRowAfter = -1;
};

ShotOutcome ResolveShot(const GridSnapshot& grid, GridSpot cell, BubbleType ball);

// How much a decent player likes the outcome: pops beat everything, what falls beats what pops, a clear beats all,
// and a ball that pops nothing should join its colour rather than cover others. On the level's own goal, a freed
// bird counts for many bubbles, and so does each row the ghost can climb; opening the ghost's way out beats a clear.
float ScoreOutcome(const ShotOutcome& outcome);

struct ShotChoice {
  // Swap the loaded and the next ball before aiming.
  bool isSwap = false;
  float angle = 0;
  Landing landing;
  ShotOutcome outcome;
  float score = 0;
};

// The best shot of the loaded ball or, after a swap, of the next one. Empty when no angle places a ball.
std::optional<ShotChoice> ChooseShot(const GridSnapshot& grid, const CannonSnapshot& cannon);

// Placement control: the free cell beside or below the bubbles where the ball does most. Empty with none.
std::optional<GridSpot> ChoosePlacement(const GridSnapshot& grid, BubbleType ball);
// Tap control: the bubble whose group is largest, the lowest among equals. Empty on an empty grid.
std::optional<GridSpot> ChooseTap(const GridSnapshot& grid);

}  // namespace popcomb::bot
