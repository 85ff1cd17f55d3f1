// The four cups of the bonus stage: each has a value, the values of the balls they catch are summed, and the
// level is won with that sum once everything has fallen.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "shooting/catch_effect.h"

namespace popcomb {

class Collider2D;
class ExtraMovesCollector;
class Label;

class ExtraMovesCollectorManager final : public Component {
 public:
  static constexpr int kMaxCollectors = 4;
  static constexpr int kShuffleAccuracy = 4;
  static constexpr float kRiseFrom = 10;
  static constexpr float kRiseSeconds = 0.25F;

  static inline Ref<ExtraMovesCollectorManager> Instance;

  std::vector<Ref<ExtraMovesCollector>> myCollectors;
  // Above 0 the cups never end the level; the scene leaves it at 0.
  int currentRemainingBubbles = 0;
  int totalCollectedValue = 0;
  Ref<Node> extraMovesCollectorsParent;
  std::vector<int> valuesToAssign;
  std::vector<Color> colorsToAssign;
  Ref<Node> totalObject;
  Ref<Label> specialCurrency1Text;

  void InitExtraMovesCollectorManager();
  void StartShowingCollectors();
  void BallCollected(int collectorValue);
  void HideMyCollectors();

  void OnWake() override;
  void OnDestroy() override;

 private:
  Routine WaitAndWin();
};

class ExtraMovesCollector final : public Component {
 public:
  int scoreToGive = 100;
  CatchEffect effect;
  Ref<Label> myValueText;

  void InitExtraMovesCollector(int value, Color color);

  void OnTriggerEnter(Ref<Collider2D> other) override;
};

}  // namespace popcomb
