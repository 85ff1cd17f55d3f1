// The progress bar of a zoned or puzzle level: one segment per phase, shown briefly at each phase change.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class Image;

// One segment of the bar, and the separator after it.
class ZoningPhaseUIManager final : public Component {
 public:
  Ref<Node> myDots;
  std::vector<Ref<Image>> imagesFillers;

  void HideDots();
  void ResetFill();
  void Fill(bool isAnimate);
};

class ZoningProgressUIManager final : public Component {
 public:
  static inline Ref<ZoningProgressUIManager> Instance;

  std::vector<Ref<ZoningPhaseUIManager>> zoningPhases;
  Ref<Node> phasesGrid;

  void OnWake() override;
  void OnDestroy() override;

  void InitZoningProgressUIManager(int levelPhasesCount);
  void ProgressToPhase(int phaseReachedIndex);

 private:
  // The segments in use on this level.
  int _segments = 0;
};

}  // namespace popcomb
