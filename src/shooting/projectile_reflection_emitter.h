// The aim line: while a finger is held on the field it draws where the loaded ball will go, straight out of the
// barrel, mirrored off the side walls, up to the first bubble it would touch. The same path gives every aimed shot
// its target (`lastLinePoint`) and the booster and party balls the bubble they act on
// (`currentAimedAtGridMember`). The difficulty switch shortens what is drawn, never the target.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics2d/contact2d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "shooting/aim_rules.h"

namespace popcomb {

class DottedLine;
class GridMember;

class ProjectileReflectionEmitter final : public Component {
 public:
  // Draws after the cannon has turned the barrel this frame.
  static constexpr int kOrder = 10;

  // The emitter of the scene; a second one destroys its own object.
  static inline Ref<ProjectileReflectionEmitter> Instance;

  // Casts of one path; each may end in a reflection.
  int maxReflectionCount = 5;
  // How far the path advances when a cast meets nothing.
  float maxStepDistance = 200;
  float max2DCheckDistance = 200;
  // Grid bubbles, walls and cannon balls; not the falling layer.
  LayerMask layersToCheckHit = 0;
  // The points of the segment being built; reused from frame to frame.
  std::vector<Vec3> lineRendererPositions;
  // The plain aiming arrow.
  Ref<Node> normalArrow;
  // Its children are the segments, in order.
  Ref<Node> lineRenderersParent;
  // Segment 0 runs up to the first reflection, segment k after the k-th.
  std::vector<Ref<DottedLine>> myLineRendererArray;
  // Height of the cut above the cannon under the difficulty switch.
  float difficultyTuneMaxYDistanceFromCannon = 2;
  // The shot's target.
  Vec3 lastLinePoint{0};
  // The line was drawn this frame.
  bool pastProjectileState = false;
  // The long-line reward is active for this level.
  bool isLongProjectileRVActive = false;
  // The idle grid bubble the path ends on.
  Ref<GridMember> currentAimedAtGridMember;
  // The path ends at the first wall instead of reflecting.
  bool noReflectionMode = false;

  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

  void SetDotsColor(const Gradient& gradient);
  void TurnOffDots();
  // For good: the Tap and Placement modes.
  void DisableProjectileMode();
  void ActivateLongProjectile();
  Ref<GridMember> GetCurrentAimedAtGridMember() const { return currentAimedAtGridMember; }
  bool GetIsProjectileVisible() const { return pastProjectileState; }
  // The path reflects at least once.
  bool IsMakingAReflectionShot() const;
  void SetNoReflectionMode(bool isOn) { noReflectionMode = isOn; }
  // Where the infinite lines a1a2 and b1b2 meet; `found` is false for parallel lines, which give zero.
  static Vec2 GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool& found) {
    const LineIntersection meeting = popcomb::GetIntersectionPointCoordinates(a1, a2, b1, b2);
    found = meeting.found;
    return meeting.point;
  }

  // Computes the path from the barrel and writes it into the segments.
  void DrawPredictedReflectionPattern2D();

 private:
  void Draw();

  // The last path, kept so its point lists are reused from frame to frame, as are the casts' lists.
  AimPath _path;
  std::vector<CastHit2D> _castHits;
  std::vector<Ref<Collider2D>> _seen;
};

}  // namespace popcomb
