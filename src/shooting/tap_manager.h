// Tap control: the bubble under the finger when it goes down pops with its group when the finger lifts.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

class BubbleManager;

class TapManager final : public Component {
 public:
  static inline Ref<TapManager> Instance;

  LayerMask layersToCheckHit = 0;
  Ref<BubbleManager> currentSelectedBubble;

  void OnWake() override;
  void OnDestroy() override;
  void OnFrame() override;

  void InitTapManager();
  void PopBubble();
};

}  // namespace popcomb
