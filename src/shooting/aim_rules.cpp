/*
 * Works out the cannon's aiming, landing, camera and move-count rules from its arguments alone,
 * keeping no state between calls. TraceAimPath turns repeated casts into lists of points, one list
 * for each leg between reflections, and stores its reusable buffers in the caller's path.
 * ApplyDifficultyCut then shortens those drawn points and depends on the order in which the trace
 * laid them down. The remaining functions stand alone.
 */
#include "shooting/aim_rules.h"

#include <algorithm>
#include <cmath>

namespace popcomb {
namespace {

// A cannon ball or falling body on the path: the next cast starts this far beyond it.
constexpr float kCannonBallSkip = 2;
// In no-reflection mode the wall's contact is drawn a little toward the viewer.
constexpr float kNoReflectionWallDepth = -0.35F;
// A contact closer than this to the touched centre gives no usable direction, and normalizing it
// would divide by almost zero.
constexpr float kShortestDirection = 0.00001F;
// The cut line runs across the whole field.
constexpr float kCutLineHalfWidth = 100;

Vec3 AtDepthZero(Vec2 point) { return {point, 0}; }

// The last point pulled back to `length` from the one before it, along their direction.
void PullBackLast(std::vector<Vec3>& points, float length) {
  // A leg with a single point has no direction to pull back along and stays as it is.
  if (points.size() < 2) return;
  Vec3& last = points.back();
  const Vec3 before = points[points.size() - 2];
  last = before + Normalized(last - before) * length;
}

}  // namespace

// Passing x before y to atan2 measures the angle from straight up instead of from the right. From
// a barrel at (0, 0), the point (1, 1) gives -45 degrees, and a limit of 30 makes that -30.
float BarrelAngleTo(Vec2 barrel, Vec2 point, float limit) {
  const float angle = -std::atan2(point.x - barrel.x, point.y - barrel.y) * kAimDegreesPerRadian;
  return std::clamp(angle, -limit, limit);
}

// The part along the normal is turned round and the rest kept: (0.6, 0.8) on a wall of normal (-1,
// 0) becomes (-0.6, 0.8).
Vec2 ReflectDirection(Vec2 direction, Vec2 normal) { return direction - 2 * glm::dot(direction, normal) * normal; }

LineIntersection GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  // The cross product of the two directions, 0 when they are parallel or when one line's two
  // points coincide. For (0, 0)-(1, 1) and (-100, 3)-(100, 3) it is 200, mu is 103 / 200 = 0.515,
  // and the lines meet at (3, 3).
  const float t = (b2.x - b1.x) * (a2.y - a1.y) - (b2.y - b1.y) * (a2.x - a1.x);
  if (t == 0) return {};
  const float mu = ((a1.x - b1.x) * (a2.y - a1.y) - (a1.y - b1.y) * (a2.x - a1.x)) / t;
  return {b1 + (b2 - b1) * mu, true};
}

void TraceAimPath(Vec3 emitterPosition, Vec2 start, Vec2 direction, const AimPathSettings& settings,
                  const AimCast& cast, AimPath& path) {
  for (auto& segment : path.segments) segment.clear();
  int k = 0;
  // Gives the leg being built, adding lists up to index k, spare ones first. Adding a list may
  // move the others, so the result is fetched anew for each use and not kept.
  const auto list = [&path, &k]() -> std::vector<Vec3>& {
    while (Count(path.segments) <= k) {
      if (path.spareSegments.empty()) {
        path.segments.emplace_back();
        continue;
      }
      path.segments.push_back(std::move(path.spareSegments.back()));
      path.spareSegments.pop_back();
      path.segments.back().clear();
    }
    return path.segments[k];
  };
  path.aimedCollider = 0;
  list().push_back(emitterPosition);

  Vec2 p = start;
  Vec2 d = direction;
  // The collider the next casts pass over, so that a wall or cannon ball just met is not met again
  // at once. A grid bubble sets it back to 0, which no collider has.
  uint64_t ignored = 0;
  bool hasWallContact = false;
  Vec2 lastWallContact{0};
  // Each pass makes one cast, so steps through bubbles and through empty space use up the count as
  // reflections do.
  for (int r = settings.maxReflectionCount; r >= 1; --r) {
    // Opening each pass with its start point gives the layout the difficulty cut reads: segment 0
    // begins with emitter, start and first contact, a later one with the wall contact and the next
    // contact.
    list().push_back(AtDepthZero(p));
    cast(p, d, path.hits);
    const std::vector<AimHit>& hits = path.hits;
    // A wall the path is already leaving (one that overlaps the wall it just left) does not turn it back.
    const auto hit = std::find_if(hits.begin(), hits.end(), [ignored, d](const AimHit& h) {
      return h.collider != ignored && (h.kind != AimHitKind::Wall || glm::dot(d, h.normal) < 0);
    });
    if (hit == hits.end()) {
      // The far point is listed only when another pass begins, so a miss on the last pass adds no
      // point.
      p += d * settings.maxStepDistance;
      continue;
    }
    ignored = hit->collider;
    list().push_back(AtDepthZero(hit->point));
    p = hit->point;
    bool isEnd = false;
    switch (hit->kind) {
      case AimHitKind::AimableBubble:
        path.aimedCollider = hit->collider;
        ignored = 0;
        isEnd = true;
        break;
      case AimHitKind::OtherBubble: ignored = 0; break;
      case AimHitKind::CannonBubble: p += kCannonBallSkip * d; break;
      case AimHitKind::TopWall: isEnd = true; break;
      case AimHitKind::Wall:
        hasWallContact = true;
        lastWallContact = hit->point;
        ++k;
        // Makes the new leg's list even if no pass is left to fill it, so that Reflections()
        // counts this wall.
        list();
        d = ReflectDirection(d, hit->normal);
        if (settings.noReflectionMode) {
          // Goes into the new leg and thus also becomes lastLinePoint, depth included.
          list().push_back({hit->point, kNoReflectionWallDepth});
          isEnd = true;
        }
        break;
    }
    if (isEnd) break;
  }
  // A path that ends on a wall leaves an empty leg; its target is then that wall contact.
  if (!list().empty()) {
    path.lastLinePoint = list().back();
  } else if (hasWallContact) {
    path.lastLinePoint = AtDepthZero(lastWallContact);
  }
  // Lists past the path's end wait for a longer path.
  while (Count(path.segments) > k + 1) {
    path.spareSegments.push_back(std::move(path.segments.back()));
    path.segments.pop_back();
  }
}

void ApplyDifficultyCut(AimPath& path, float cutHeight) {
  if (path.segments.empty()) return;
  const Vec2 cutA{-kCutLineHalfWidth, cutHeight};
  const Vec2 cutB{kCutLineHalfWidth, cutHeight};
  const int k = path.Reflections();
  std::vector<Vec3>& first = path.segments[0];
  std::vector<Vec3>& building = path.segments[k];
  if (k == 0) {
    if (first.size() < 3) return;
    const LineIntersection cut = GetIntersectionPointCoordinates(first[1], first[2], cutA, cutB);
    if (cut.found) building.back() = {cut.point.x, cutHeight, 0};
    return;
  }
  if (first.size() < 3) return;
  const LineIntersection cut = GetIntersectionPointCoordinates(first[1], first[2], cutA, cutB);
  // The cut line is level, so it is missed only by a first leg with no change in height.
  if (!cut.found) {
    PullBackLast(building, kDifficultyStubLength);
    return;
  }
  // The wall contact lies below the cut, so the first leg stays whole and the reflection keeps its
  // stub.
  if (cutHeight > first[2].y) {
    if (k == 1) {
      PullBackLast(building, kDifficultyStubLength);
    } else if (path.segments[1].size() >= 2) {
      std::vector<Vec3>& reflected = path.segments[1];
      reflected[1] = reflected[0] + kDifficultyStubLength * Normalized(reflected[1] - reflected[0]);
    }
    return;
  }
  // The cut comes at or before the wall: with a contact at height 4 and a cut at 3, the first leg
  // ends at 3 and the first reflection is not drawn.
  path.segments[1].clear();
  first[2] = {cut.point.x, cutHeight, 0};
}

// With the contact at (0, 0), the centre at (0, 1) and a radius of 0.5 the ball lands at (0,
// -0.5). A contact on the centre itself is returned unchanged.
Vec3 BackedOffLandingPoint(Vec3 contact, const Vec3* touchedCenter, Vec3 cannonUp, float gridRadius) {
  Vec3 direction = cannonUp;
  if (touchedCenter != nullptr) {
    const Vec3 toCenter = *touchedCenter - contact;
    direction = glm::length(toCenter) < kShortestDirection ? Vec3{0} : glm::normalize(toCenter);
  }
  return contact - direction * gridRadius;
}

bool IsFlightOver(const FlightProgress& flight) {
  const bool isNear = glm::distance(flight.ball, flight.target) <= flight.arrivalRadius;
  // Reaching the target's height is enough, however far to the side the ball is.
  const bool isHighEnough = !flight.isPuzzleLevel && flight.ball.y >= flight.target.y;
  const bool isOver = isNear || isHighEnough || flight.timerLeft <= 0;
  if (!isOver) return false;
  // A puzzle ball still below the barrel keeps flying.
  return !flight.isPuzzleLevel || flight.ball.y > flight.barrelHeight;
}

int ChooseCameraIndex(bool isHybridCamera, bool isCaptureMode, int savedIndex, int level) {
  constexpr int kTilted = 0;
  constexpr int kFlat = 1;
  constexpr int kTiltedLevelStep = 5;
  // Any stored index but 0 takes the one flat camera: there are only two.
  if (isCaptureMode) return savedIndex == kTilted ? kTilted : kFlat;
  if (!isHybridCamera) return kFlat;
  if (savedIndex == kTilted) return kTilted;
  // With a hybrid camera and a saved index other than 0, levels 1, 5 and 10 are tilted and level 7
  // is flat.
  if (level == 1 || level % kTiltedLevelStep == 0) return kTilted;
  return kFlat;
}

float IntroCameraSpeed(float cameraSpeed, bool hasStartHeight, bool isZonedWithOnePhase) {
  if (!hasStartHeight) return cameraSpeed;
  return cameraSpeed * (isZonedWithOnePhase ? 1.5F : 2.0F);
}

int MovesAtLevelStart(const StartMovesRule& rule) {
  const int moves = rule.movesBefore + rule.shotsCount;
  if (!rule.isDynamicDifficulty || rule.isExempt) return moves;
  // A configured count replaces the whole sum, movesBefore included; 0 or less falls through to
  // the deduction, where 30 moves and -3 give 27.
  if (rule.isUseConfigShotsCountValues && rule.configShotsCount > 0) return rule.configShotsCount;
  return moves + rule.movesToDeduct;
}

// With 10 shots in the next phase, 4 moves left outside a puzzle become 10 and 6 are shown as
// added, while 12 stay 12. A puzzle banks its 12, starts again at 10 and shows nothing.
PhaseMoves MovesAtNextPhase(int moves, int banked, int shotsCount, bool isPuzzle, bool isZoned) {
  PhaseMoves result{moves, banked, 0};
  if (isPuzzle) result.banked += moves;
  if (moves < shotsCount) {
    if (isZoned) result.banked += moves;
    result.moves = shotsCount;
    if (!isPuzzle) result.shownAdded = shotsCount - moves;
  } else if (isPuzzle) {
    result.moves = shotsCount;
  }
  return result;
}

int BonusExtraMoves(const BonusMovesRule& rule) {
  constexpr int kSkillFactor = 2;
  constexpr int kMostMovesForSkillBalls = 9;
  if (!rule.isDynamicDifficulty || rule.level < rule.minLevel) return 0;
  // Without a record, or on a black-orb level, the grant depends on the moves: skill 3 gives 6
  // balls at 9 moves and none at 10.
  if (!rule.hasRecord || rule.isBlackOrbLevel) {
    return rule.moves <= kMostMovesForSkillBalls ? kSkillFactor * rule.skill : 0;
  }
  return rule.isUseConfigShotsCountValues ? rule.fixedStarsCountOnWin : kSkillFactor * rule.skill;
}

// The order follows the grid first and availableForCannon within one bubble. An empty grid gives
// an empty list.
std::vector<BubbleType> LiveCannonColors(const std::vector<BubbleColors>& gridBubbles,
                                         const std::vector<BubbleType>& availableForCannon) {
  std::vector<BubbleType> live;
  for (const BubbleColors& colors : gridBubbles) {
    for (const BubbleType kind : availableForCannon) {
      if (kind != colors.first && kind != colors.second) continue;
      if (std::find(live.begin(), live.end(), kind) == live.end()) live.push_back(kind);
    }
  }
  return live;
}

}  // namespace popcomb
