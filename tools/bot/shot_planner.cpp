#include "tools/bot/shot_planner.h"

#include "grid/grid_geometry.h"
#include "grid/spot_rules.h"

#include <array>
#include <cstddef>
#include <deque>
#include <limits>
#include <map>

namespace popcomb::bot {
namespace {

// A cast that meets nothing gives up this far away; the field is far smaller.
constexpr float kCastLength = 200;
// How near a collider the end of the path must lie for the landing to back off it, as the flight does.
constexpr float kTouchSlack = 0.001F;
// The aim line starts this far out of the barrel's pivot.
constexpr float kMuzzle = 1;
// Angles are tried at this step; the game's barrel takes any angle, so the bot aims at the middle of a run of angles
// that all land in the same cell, where a small error changes nothing.
constexpr float kAngleStep = 0.1F;
// A run narrower than this may land elsewhere in the game: the bot only takes it when nothing else is left.
constexpr float kNarrowRun = 0.3F;

// The six neighbours in the grid's own order: up, up, down, down, left, right.
constexpr std::array<int, 6> kRowSteps = {-1, -1, 1, 1, 0, 0};
constexpr std::array<int, 6> kEvenColumnSteps = {-1, 0, -1, 0, -1, 1};
constexpr std::array<int, 6> kOddColumnSteps = {1, 0, 1, 0, -1, 1};

bool IsOdd(int r) { return r % 2 != 0; }

Vec2 CellCentre(const GridSnapshot& grid, int c, int r) {
  const float shift = IsOdd(r) ? grid.columnPitch / 2 : 0;
  return {grid.origin.x + grid.columnPitch * static_cast<float>(c) + shift,
          grid.origin.y - grid.rowPitch * static_cast<float>(r)};
}

float RadiusOf(const GridSnapshot& grid, const GridCell& cell) {
  return cell.radius > 0 ? cell.radius : grid.bubbleRadius;
}

bool IsInRange(const GridSnapshot& grid, int c, int r) {
  if (c < 0 || r < 0 || r >= grid.rows) return false;
  return c < (IsOdd(r) ? grid.columns - 1 : grid.columns);
}

// The cells as a dense board, for the flood fills.
class Board {
 public:
  explicit Board(const GridSnapshot& grid)
      : _columns(std::max(grid.columns, 0)),
        _rows(std::max(grid.rows, 0)),
        _cells(static_cast<size_t>(_columns) * static_cast<size_t>(_rows)) {
    for (const GridCell& cell : grid.cells) {
      if (IsInRange(grid, cell.c, cell.r)) At(cell.c, cell.r) = {cell.kind, cell.isIced, cell.hasBird};
    }
  }

  struct Slot {
    BubbleType kind = BubbleType::EMPTY;
    bool isIced = false;
    bool hasBird = false;
  };

  Slot& At(int c, int r) { return _cells[static_cast<size_t>(r) * static_cast<size_t>(_columns) + c]; }
  bool IsFilled(int c, int r) { return At(c, r).kind != BubbleType::EMPTY; }
  int Count() const {
    int count = 0;
    for (const Slot& slot : _cells) count += slot.kind != BubbleType::EMPTY ? 1 : 0;
    return count;
  }

 private:
  int _columns;
  int _rows;
  std::vector<Slot> _cells;
};

template <class Visit>
void ForEachNeighbour(const GridSnapshot& grid, int c, int r, Visit visit) {
  const std::array<int, 6>& columnSteps = IsOdd(r) ? kOddColumnSteps : kEvenColumnSteps;
  for (size_t i = 0; i < kRowSteps.size(); ++i) {
    const int nc = c + columnSteps[i];
    const int nr = r + kRowSteps[i];
    if (IsInRange(grid, nc, nr)) visit(nc, nr);
  }
}

enum class Collider { None, Bubble, SideWall, TopWall };

struct Hit {
  float distance = std::numeric_limits<float>::max();
  Collider collider = Collider::None;
  const GridCell* cell = nullptr;
  // Which of the side walls.
  int wall = -1;
  Vec2 contact{};
};

// The circle of the aim line, cast from `from` along `direction`, against one bubble: the distance its centre
// travels before it touches, or nothing.
std::optional<float> CastAtBubble(Vec2 from, Vec2 direction, Vec2 centre, float reach) {
  const Vec2 offset = from - centre;
  const float along = glm::dot(offset, direction);
  const float beyond = glm::dot(offset, offset) - reach * reach;
  // Starting inside it touches at once.
  if (beyond <= 0) return 0.0F;
  const float discriminant = along * along - beyond;
  if (discriminant < 0) return std::nullopt;
  const float distance = -along - std::sqrt(discriminant);
  if (distance < 0) return std::nullopt;
  return distance;
}

// Where the circle, cast from `from` along `direction`, first touches a side wall's face: at once when it starts on
// or in the wall, as the physics cast has it. A wall the line is already leaving does not turn it back, so the tall
// wall and the short one that overlaps it near the cannon mirror the line once between them.
std::optional<float> CastAtWall(const SideWall& wall, Vec2 from, Vec2 direction, float radius) {
  constexpr float kParallel = 1e-6F;
  const float inward = wall.isLeft ? 1.0F : -1.0F;
  const float closing = -direction.x * inward;
  if (closing <= kParallel) return std::nullopt;
  // How far the circle's edge still is from the face; below 0 it overlaps the wall.
  const float gap = (from.x - wall.face) * inward - radius;
  const float beyond = (wall.face - from.x) * inward - wall.thickness - radius;
  if (gap <= 0 && beyond >= 0) return std::nullopt;
  const float distance = gap > 0 ? gap / closing : 0;
  const float y = from.y + direction.y * distance;
  if (y < wall.bottom || y > wall.top) return std::nullopt;
  return distance;
}

Hit Cast(const GridSnapshot& grid, Vec2 from, Vec2 direction, Collider ignored, int ignoredWall) {
  Hit nearest;
  for (const GridCell& cell : grid.cells) {
    // The pivot of a turning grid never stops the line.
    if (cell.kind == BubbleType::ROTATOR_CENTER || cell.kind == BubbleType::EMPTY) continue;
    const Vec2 centre = CellCentre(grid, cell.c, cell.r);
    const float radius = RadiusOf(grid, cell);
    const std::optional<float> distance = CastAtBubble(from, direction, centre, radius + grid.castRadius);
    if (!distance || *distance >= nearest.distance || *distance > kCastLength) continue;
    const Vec2 touching = from + direction * *distance;
    const Vec2 outward = Normalized(touching - centre);
    nearest = {*distance, Collider::Bubble, &cell, -1, centre + outward * radius};
  }
  for (size_t i = 0; i < grid.walls.size(); ++i) {
    const int index = static_cast<int>(i);
    if (ignored == Collider::SideWall && ignoredWall == index) continue;
    const SideWall& wall = grid.walls[i];
    const std::optional<float> distance = CastAtWall(wall, from, direction, grid.castRadius);
    if (!distance || *distance >= nearest.distance || *distance > kCastLength) continue;
    nearest = {*distance, Collider::SideWall, nullptr, index, {wall.face, from.y + direction.y * *distance}};
  }
  constexpr float kParallel = 1e-6F;
  if (ignored != Collider::TopWall && direction.y > kParallel) {
    const float distance = (grid.topWall - grid.castRadius - from.y) / direction.y;
    if (distance >= 0 && distance <= kCastLength && distance < nearest.distance) {
      nearest = {distance, Collider::TopWall, nullptr, -1, {from.x + direction.x * distance, grid.topWall}};
    }
  }
  return nearest;
}

int RoundHalfEven(float value) { return RoundToInt(static_cast<double>(value)); }

// The grid's snapping of a point to the cell nearest to it: the column on the row's own half-cell shift.
GridSpot SnapToCell(const GridSnapshot& grid, Vec2 point) {
  const float dx = point.x - grid.origin.x;
  const int v = RoundHalfEven((point.y - grid.origin.y) / grid.rowPitch);
  float u = static_cast<float>(RoundHalfEven(dx / grid.columnPitch));
  if (IsOdd(v)) u += dx > u * grid.columnPitch ? 0.5F : -0.5F;
  const float column = u - (IsOdd(v) ? 0.5F : 0);
  return {.row = -v, .col = RoundHalfEven(column)};
}

// The free cell among the six around `cell` whose centre is nearest to the ball.
std::optional<GridSpot> NearestFreeNeighbour(const GridSnapshot& grid, Board& board, GridSpot cell, Vec2 point) {
  std::optional<GridSpot> best;
  float bestDistance = std::numeric_limits<float>::max();
  ForEachNeighbour(grid, cell.col, cell.row, [&](int c, int r) {
    if (board.IsFilled(c, r)) return;
    const float distance = glm::length(CellCentre(grid, c, r) - point);
    if (distance >= bestDistance) return;
    bestDistance = distance;
    best = GridSpot{.row = r, .col = c};
  });
  return best;
}

struct Sample {
  Landing landing;
  int reflections = 0;
};

bool SameLanding(const Landing& a, const Landing& b) {
  return a.isPlaced == b.isPlaced && (!a.isPlaced || a.cell == b.cell);
}

struct Candidate {
  float angle = 0;
  float width = 0;
  Sample sample;
};

// Every run of neighbouring angles that land the ball alike, at its middle.
std::vector<Candidate> Runs(const GridSnapshot& grid, const CannonSnapshot& cannon) {
  std::vector<Candidate> runs;
  const int steps = RoundToInt(2 * cannon.angleLimit / kAngleStep);
  int runStart = 0;
  Sample previous;
  for (int i = 0; i <= steps + 1; ++i) {
    Sample sample;
    if (i <= steps) {
      const float angle = std::min(-cannon.angleLimit + kAngleStep * static_cast<float>(i), cannon.angleLimit);
      const AimPath path = TraceAim(grid, cannon.barrel, angle, cannon.maxCasts);
      sample = {PredictLanding(grid, path), path.reflections};
    }
    const bool isRunOver =
        i > steps ||
        (i > 0 && (!SameLanding(sample.landing, previous.landing) || sample.reflections != previous.reflections));
    if (isRunOver) {
      const float first = -cannon.angleLimit + kAngleStep * static_cast<float>(runStart);
      const float last = std::min(-cannon.angleLimit + kAngleStep * static_cast<float>(i - 1), cannon.angleLimit);
      runs.push_back({(first + last) / 2, last - first + kAngleStep, previous});
      runStart = i;
    }
    previous = sample;
  }
  return runs;
}

}  // namespace

Vec2 BarrelDirection(float angle) {
  const float radians = Radians(angle);
  return {-std::sin(radians), std::cos(radians)};
}

float AngleOf(Vec2 direction) { return -Degrees(std::atan2(direction.x, direction.y)); }

AimPath TraceAim(const GridSnapshot& grid, Vec2 barrel, float angle, int maxCasts) {
  AimPath path;
  Vec2 direction = BarrelDirection(angle);
  Vec2 from = barrel + direction * kMuzzle;
  path.points.push_back(from);
  path.end = from;
  Collider ignored = Collider::None;
  int ignoredWall = -1;
  for (int cast = 0; cast < maxCasts; ++cast) {
    const Hit hit = Cast(grid, from, direction, ignored, ignoredWall);
    if (hit.collider == Collider::None) {
      from += direction * kCastLength;
      continue;
    }
    path.points.push_back(hit.contact);
    path.end = hit.contact;
    if (hit.collider == Collider::Bubble) {
      path.endsAt = PathEnd::Bubble;
      path.aimedAt = GridSpot{.row = hit.cell->r, .col = hit.cell->c};
      return path;
    }
    if (hit.collider == Collider::TopWall) {
      path.endsAt = PathEnd::TopWall;
      return path;
    }
    // A side wall mirrors the line, which goes on from the contact on the wall. Another wall that the circle
    // overlaps there mirrors it straight back.
    const Vec2 normal = grid.walls[static_cast<size_t>(hit.wall)].isLeft ? Vec2{1, 0} : Vec2{-1, 0};
    direction -= 2 * glm::dot(direction, normal) * normal;
    from = hit.contact;
    ignored = hit.collider;
    ignoredWall = hit.wall;
    ++path.reflections;
  }
  path.endsAt = PathEnd::Walls;
  return path;
}

Landing PredictLanding(const GridSnapshot& grid, const AimPath& path) {
  Landing landing;
  // The ball's centre stops one grid radius short of the contact, away from the bubble it touches, or below the
  // point when it touches none.
  Vec2 away{0, -1};
  float nearest = std::numeric_limits<float>::max();
  for (const GridCell& cell : grid.cells) {
    const float distance = glm::length(path.end - CellCentre(grid, cell.c, cell.r));
    if (distance > RadiusOf(grid, cell) + kTouchSlack || distance >= nearest) continue;
    nearest = distance;
    away = Normalized(path.end - CellCentre(grid, cell.c, cell.r));
  }
  landing.point = path.end + away * grid.bubbleRadius;

  Board board(grid);
  GridSpot cell = SnapToCell(grid, landing.point);
  auto isFree = [&](int c, int r) { return IsInRange(grid, c, r) && !board.IsFilled(c, r); };
  // A ball just off the edge of a row takes the row's edge cell, or the one below it.
  if (cell.col < 0) {
    if (isFree(0, cell.row)) {
      cell.col = 0;
    } else if (isFree(0, cell.row + 1)) {
      cell = {.row = cell.row + 1, .col = 0};
    }
  } else if (cell.col == grid.columns - 1 && IsOdd(cell.row)) {
    if (isFree(grid.columns - 2, cell.row)) {
      cell.col = grid.columns - 2;
    } else if (isFree(grid.columns - 1, cell.row + 1)) {
      cell.row += 1;
    }
  }
  if (cell.row >= grid.rows) return landing;
  if (!isFree(cell.col, cell.row)) {
    const std::optional<GridSpot> neighbour = NearestFreeNeighbour(grid, board, cell, landing.point);
    if (!neighbour) return landing;
    cell = *neighbour;
  }
  landing.isPlaced = true;
  landing.cell = cell;
  return landing;
}

namespace {

// The highest row the ghost reaches from its cell through free cells of the board, or -1 without a ghost. It starts
// below the bubbles, where a cell may lie past the arrays: from there it climbs into the free cells of the last row.
int GhostReach(const GridSnapshot& grid, Board& board) {
  if (!grid.ghost || grid.rows <= 0 || grid.columns <= 0) return -1;
  const GridSpot start = *grid.ghost;
  const size_t cellCount = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
  std::vector<bool> seen(cellCount, false);
  auto index = [&](int c, int r) { return static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + c; };
  std::deque<GridSpot> queue;
  auto enter = [&](int c, int r) {
    if (!IsInRange(grid, c, r) || seen[index(c, r)] || board.IsFilled(c, r)) return;
    seen[index(c, r)] = true;
    queue.push_back({.row = r, .col = c});
  };
  int best = start.row;
  if (IsInRange(grid, start.col, start.row)) {
    enter(start.col, start.row);
  } else {
    const int last = std::min(start.row, grid.rows) - 1;
    for (int c = 0; c < grid.columns; ++c) enter(c, last);
  }
  while (!queue.empty()) {
    const GridSpot at = queue.front();
    queue.pop_front();
    best = std::min(best, at.row);
    ForEachNeighbour(grid, at.col, at.row, [&](int c, int r) { enter(c, r); });
  }
  return best;
}

}  // namespace

ShotOutcome ResolveShot(const GridSnapshot& grid, GridSpot cell, BubbleType ball) {
  ShotOutcome outcome;
  if (!IsInRange(grid, cell.col, cell.row)) return outcome;
  Board board(grid);
  outcome.ghostRowBefore = GhostReach(grid, board);
  board.At(cell.col, cell.row) = {ball, false};
  // Only a ball of one plain colour gathers a group; anything else the bot may be handed stands alone.
  const bool isColour = IsPlainColor(ball);

  // The group of the ball's colour, breadth first from the ball.
  const size_t cellCount = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
  std::vector<bool> visited(cellCount, false);
  auto index = [&](int c, int r) { return static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + c; };
  std::vector<GridSpot> group;
  std::deque<GridSpot> queue{cell};
  visited[index(cell.col, cell.row)] = true;
  while (!queue.empty()) {
    const GridSpot at = queue.front();
    queue.pop_front();
    group.push_back(at);
    ForEachNeighbour(grid, at.col, at.row, [&](int c, int r) {
      const Board::Slot& slot = board.At(c, r);
      if (slot.kind == BubbleType::EMPTY || visited[index(c, r)]) return;
      const bool joins =
          isColour && !slot.isIced && MatchesColor(ColorsOf(slot.kind), ball) && !IsExplosiveGridBubble(slot.kind);
      if (!joins) return;
      visited[index(c, r)] = true;
      queue.push_back({.row = r, .col = c});
    });
  }
  outcome.group = static_cast<int>(group.size());

  constexpr int kGroupThatPops = 3;
  const bool pops = outcome.group >= kGroupThatPops;
  if (pops) {
    for (const GridSpot& at : group) {
      if (IsLockBubble(board.At(at.col, at.row).kind)) {
        ++outcome.unlocked;
        continue;
      }
      if (board.At(at.col, at.row).hasBird) ++outcome.birdsFreed;
      board.At(at.col, at.row) = {};
      ++outcome.popped;
    }
  } else {
    ForEachNeighbour(grid, cell.col, cell.row, [&](int c, int r) {
      const Board::Slot& slot = board.At(c, r);
      if (slot.kind != BubbleType::EMPTY && !visited[index(c, r)]) ++outcome.buried;
    });
  }

  // What still hangs from the top row stays; the rest falls, a ball that touches nothing included.
  std::vector<bool> anchored(cellCount, false);
  std::deque<GridSpot> anchors;
  for (int c = 0; c < grid.columns; ++c) {
    if (grid.rows == 0 || !board.IsFilled(c, 0)) continue;
    anchored[index(c, 0)] = true;
    anchors.push_back({.row = 0, .col = c});
  }
  while (!anchors.empty()) {
    const GridSpot at = anchors.front();
    anchors.pop_front();
    ForEachNeighbour(grid, at.col, at.row, [&](int c, int r) {
      if (!board.IsFilled(c, r) || anchored[index(c, r)]) return;
      anchored[index(c, r)] = true;
      anchors.push_back({.row = r, .col = c});
    });
  }
  outcome.isBallKept = !pops && anchored[index(cell.col, cell.row)];
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (!IsInRange(grid, c, r) || !board.IsFilled(c, r) || anchored[index(c, r)]) continue;
      board.At(c, r) = {};
      ++outcome.dropped;
    }
  }
  outcome.left = board.Count();
  outcome.clears = outcome.left == 0;
  outcome.ghostRowAfter = GhostReach(grid, board);
  return outcome;
}

float ScoreOutcome(const ShotOutcome& outcome) {
  constexpr float kClear = 1000;
  constexpr float kPop = 10;
  constexpr float kPerPopped = 1;
  constexpr float kPerDropped = 2;
  constexpr float kPerUnlocked = 0.5F;
  constexpr float kPerJoined = 1;
  constexpr float kPerBuried = 0.6F;
  constexpr float kPerBirdFreed = 15;
  constexpr float kPerGhostRow = 8;
  float goal = kPerBirdFreed * static_cast<float>(outcome.birdsFreed);
  if (outcome.ghostRowBefore >= 0 && outcome.ghostRowAfter >= 0) {
    goal += kPerGhostRow * static_cast<float>(outcome.ghostRowBefore - outcome.ghostRowAfter);
    if (outcome.ghostRowAfter == 0 && outcome.ghostRowBefore > 0) goal += kClear;
  }
  if (outcome.popped > 0 || outcome.unlocked > 0) {
    const float score = kPop + kPerPopped * static_cast<float>(outcome.popped) +
                        kPerDropped * static_cast<float>(outcome.dropped) +
                        kPerUnlocked * static_cast<float>(outcome.unlocked) + goal;
    return outcome.clears ? score + kClear : score;
  }
  // A ball that falls straight off the grid spends a move for nothing.
  constexpr float kFallsAlone = -5;
  if (!outcome.isBallKept) return kFallsAlone;
  return kPerJoined * static_cast<float>(outcome.group - 1) - kPerBuried * static_cast<float>(outcome.buried);
}

std::optional<ShotChoice> ChooseShot(const GridSnapshot& grid, const CannonSnapshot& cannon) {
  constexpr float kLost = -100;
  constexpr float kNarrow = -5;
  constexpr float kPerReflection = 0.05F;
  constexpr float kPerDegreeOfRoom = 0.05F;
  constexpr float kMostRoomCounted = 4;
  // Swapping costs a tap and a moment; it has to buy something.
  constexpr float kSwap = 0.3F;

  std::optional<ShotChoice> best;
  const std::vector<Candidate> runs = Runs(grid, cannon);
  struct Ball {
    BubbleType kind;
    bool isSwap;
  };
  std::vector<Ball> balls = {{cannon.loaded, false}};
  if (cannon.next != BubbleType::EMPTY && cannon.next != cannon.loaded) balls.push_back({cannon.next, true});
  for (const Ball& ball : balls) {
    std::map<std::pair<int, int>, ShotOutcome> outcomes;
    for (const Candidate& run : runs) {
      ShotChoice choice{.isSwap = ball.isSwap, .angle = run.angle, .landing = run.sample.landing};
      if (!choice.landing.isPlaced) {
        choice.score = kLost;
      } else {
        const std::pair<int, int> key{choice.landing.cell.col, choice.landing.cell.row};
        auto found = outcomes.find(key);
        if (found == outcomes.end()) {
          found = outcomes.emplace(key, ResolveShot(grid, choice.landing.cell, ball.kind)).first;
        }
        choice.outcome = found->second;
        choice.score = ScoreOutcome(choice.outcome);
      }
      choice.score += kPerDegreeOfRoom * std::min(run.width, kMostRoomCounted);
      choice.score -= kPerReflection * static_cast<float>(run.sample.reflections);
      if (run.width < kNarrowRun - kAngleStep / 2) choice.score += kNarrow;
      if (ball.isSwap) choice.score -= kSwap;
      if (!best || choice.score > best->score) best = choice;
    }
  }
  if (best && !best->landing.isPlaced) return std::nullopt;
  return best;
}

namespace {

// The cells of the snapshot as the grid's plain rules read them.
CellArray<CellState> CellsOf(const GridSnapshot& grid) {
  CellArray<CellState> cells(grid.columns, grid.rows);
  for (const GridCell& cell : grid.cells) {
    if (!cells.Contains(cell.c, cell.r)) continue;
    CellState& state = cells.At(cell.c, cell.r);
    state.isFilled = true;
    state.kind = cell.kind;
    state.colors = ColorsOf(cell.kind);
    state.isIced = cell.isIced;
  }
  return cells;
}

}  // namespace

std::optional<GridSpot> ChoosePlacement(const GridSnapshot& grid, BubbleType ball) {
  const CellArray<CellState> cells = CellsOf(grid);
  CellArray<bool> markers(grid.columns, grid.rows);
  for (int c = 0; c < grid.columns; ++c) {
    for (int r = 0; r < grid.rows; ++r) markers.At(c, r) = popcomb::IsInRange(grid.columns, grid.rows, c, r);
  }
  std::optional<GridSpot> best;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (const GridSpot spot : ActivePlacementSpots(cells, markers)) {
    const float score = ScoreOutcome(ResolveShot(grid, spot, ball));
    if (score > bestScore) {
      bestScore = score;
      best = spot;
    }
  }
  return best;
}

std::optional<GridSpot> ChooseTap(const GridSnapshot& grid) {
  const CellArray<CellState> cells = CellsOf(grid);
  std::optional<GridSpot> best;
  int bestGroup = 0;
  for (const GridCell& cell : grid.cells) {
    if (!cells.Contains(cell.c, cell.r)) continue;
    const GridSpot spot{.row = cell.r, .col = cell.c};
    const int group = static_cast<int>(FillCluster(cells, spot, cell.kind).cluster.size());
    if (group > bestGroup || (group == bestGroup && best && cell.r > best->row)) {
      bestGroup = group;
      best = spot;
    }
  }
  return best;
}

}  // namespace popcomb::bot
