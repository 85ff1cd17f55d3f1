// The cannon's rules over plain numbers: the barrel's angle, the reflecting aim path and its difficulty cut, the
// landing point, the camera choice and the move counts of level start, phase change and bonus stage.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "levels/bubble_type.h"

namespace popcomb {

// The barrel turns by this many degrees per radian of atan2.
inline constexpr float kAimDegreesPerRadian = 57.29578F;

// The barrel's angle about the view axis that points its up direction at `point`, within +-limit. A point to the
// right gives a negative angle.
float BarrelAngleTo(Vec2 barrel, Vec2 point, float limit);

// `direction` mirrored on a surface of unit normal `normal`.
Vec2 ReflectDirection(Vec2 direction, Vec2 normal);

// Where the infinite lines a1a2 and b1b2 meet; parallel lines meet nowhere.
struct LineIntersection {
  Vec2 point{0};
  bool found = false;
};
LineIntersection GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

// What one cast of the aim path can meet.
enum class AimHitKind {
  AimableBubble,  // An idle grid bubble that is not a rotator centre: the path ends on it.
  OtherBubble,    // Any other grid bubble: the path goes on through it.
  CannonBubble,   // A ball in the cannon or in flight, or a falling body: the path jumps 2 units past it.
  TopWall,        // The path ends.
  Wall,           // The path reflects.
};
struct AimHit {
  // Tells colliders apart; never 0.
  uint64_t collider = 0;
  AimHitKind kind = AimHitKind::Wall;
  Vec2 point{0};
  Vec2 normal{0};
};
// A circle cast from an origin along a unit direction: every hit, nearest first, in place of what `hits` held.
using AimCast = std::function<void(Vec2 origin, Vec2 direction, std::vector<AimHit>& hits)>;

struct AimPathSettings {
  int maxReflectionCount = 5;
  float maxStepDistance = 200;
  bool noReflectionMode = false;
};

struct AimPath {
  // Segment 0 runs to the first reflection, segment k after the k-th; the last one is the leg being built when
  // the path ended. Point 0 of segment 0 is the emitter itself, at its own depth; all others lie at depth 0.
  std::vector<std::vector<Vec3>> segments;
  // The shot's target: the last point of the path.
  Vec3 lastLinePoint{0};
  // The collider of the bubble the path ends on, or 0.
  uint64_t aimedCollider = 0;
  int Reflections() const { return segments.empty() ? 0 : Count(segments) - 1; }

  // Kept between traces, so that a path traced every frame allocates nothing once its lists are large enough:
  // the last cast's hits, and the point lists of segments that a shorter path left over.
  std::vector<AimHit> hits;
  std::vector<std::vector<Vec3>> spareSegments;
};

// Traces the path into `path`, whose vectors are reused from call to call.
void TraceAimPath(Vec3 emitterPosition, Vec2 start, Vec2 direction, const AimPathSettings& settings,
                  const AimCast& cast, AimPath& path);

// The difficulty switch draws at most the first leg and a 0.5-unit stub of the first reflection, cut at height
// `cutHeight`. Changes only the drawn points; `lastLinePoint` stays.
inline constexpr float kDifficultyStubLength = 0.5F;
void ApplyDifficultyCut(AimPath& path, float cutHeight);

// Where a ball aimed at `contact` lands: one grid radius back from the contact, away from the centre of the
// touched bubble, or below it (against the cannon's up direction) when nothing was touched.
Vec3 BackedOffLandingPoint(Vec3 contact, const Vec3* touchedCenter, Vec3 cannonUp, float gridRadius);

// The per-step arrival test of an aimed flight.
struct FlightProgress {
  Vec2 ball{0};
  Vec2 target{0};
  float arrivalRadius = 0.25F;
  float timerLeft = 2;
  bool isPuzzleLevel = false;
  float barrelHeight = 0;
};
bool IsFlightOver(const FlightProgress& flight);

// The level camera: 0 tilted, 1 flat. A stored index other than 0 or 1 takes the flat camera.
int ChooseCameraIndex(bool isHybridCamera, bool isCaptureMode, int savedIndex, int level);

// The intro camera's speed once the level's start height is known.
float IntroCameraSpeed(float cameraSpeed, bool hasStartHeight, bool isZonedWithOnePhase);

// Moves at level start.
struct StartMovesRule {
  int movesBefore = 0;
  int shotsCount = 0;
  bool isDynamicDifficulty = false;
  bool isExempt = false;  // Puzzle, a specific level or a black-orb level.
  bool isUseConfigShotsCountValues = false;
  int configShotsCount = 0;
  int movesToDeduct = 0;  // Zero or negative.
};
int MovesAtLevelStart(const StartMovesRule& rule);

// Moves when the next zone or puzzle phase loads.
struct PhaseMoves {
  int moves = 0;
  int banked = 0;
  // The moves-added word shows this when above 0.
  int shownAdded = 0;
};
PhaseMoves MovesAtNextPhase(int moves, int banked, int shotsCount, bool isPuzzle, bool isZoned);

// Extra balls of the bonus stage that dynamic difficulty grants.
struct BonusMovesRule {
  bool isDynamicDifficulty = false;
  int level = 0;
  int minLevel = 1;
  bool hasRecord = true;
  bool isBlackOrbLevel = false;
  int moves = 0;
  bool isUseConfigShotsCountValues = false;
  int fixedStarsCountOnWin = 20;
  int skill = 0;
};
int BonusExtraMoves(const BonusMovesRule& rule);

// The cannon colours still present on the grid, in the order first met: each available colour that equals a
// bubble's first or second colour.
std::vector<BubbleType> LiveCannonColors(const std::vector<BubbleColors>& gridBubbles,
                                         const std::vector<BubbleType>& availableForCannon);

}  // namespace popcomb
