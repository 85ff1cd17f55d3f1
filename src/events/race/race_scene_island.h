// One island of the race path: where its cards stand, its two boats with their seats, the markers in the water
// where sinking cards land, and the hint bubble that a tap shows.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class BRRaceIslandManager final : public Component {
 public:
  // Set by its view. Each marker parent's children are the markers, in order.
  Ref<Node> positionsParent;
  Ref<Node> leftBoatPositionsParent;
  Ref<Node> rightBoatPositionsParent;
  Ref<Node> sinkPositionsParent;
  // Built for a look at it on its own (a template sheet): the sink markers are kept as they are.
  bool isInEditor = false;
  // The hint bubble over the island, faded by its alpha group.
  Ref<Node> connectedHint;
  Ref<RectTransform> hintBubble;
  Ref<Label> hintText;
  Ref<Node> leftBoat;
  Ref<Node> rightBoat;
  bool isEscapeIsland = false;
  bool isBaseIsland = false;
  bool isFinalIsland = false;
  // The distance to the camera at which the hint shows at its own scale.
  float relativeDistance = 1;
  Vec3 initialScale{1};

  void OnClick();
  void UpdateHintData(int islandLevel);
  void UpdateMyText(int islandLevel);
  void ShowHideHint(bool value);
  // Keeps the hint's size on screen as the camera moves.
  void UpdateScale();
  void UpdateBoatVisiblity(int levelNumber, bool isWillDoJumpAnimation);
  // The placeholder cards that show where the markers are.
  void ClearTemporaryCards();

  std::vector<Ref<Node>> Markers() const;
  std::vector<Ref<Node>> SinkMarkers() const;
  // The seats of the boat that is shown, or of the left one.
  Ref<Node> ShownBoat() const;
  std::vector<Ref<Node>> BoatSeats(Ref<Node> boat) const;

  void OnWake() override;
  void OnFrame() override;

 private:
  Routine DropCoveredSinkMarkers();
  Ref<AlphaGroup> HintGroup() const;
  bool _isTracking = false;
  TweenHandle _hintFade;
};

}  // namespace popcomb
