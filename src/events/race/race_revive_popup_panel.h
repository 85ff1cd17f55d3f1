// The race's progress panel in a race level's out-of-moves offer and quit screen: what giving up would cost.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace popcomb {

class BRRaceReviveManager final : public Component {
 public:
  // Set by its view.
  Ref<Label> levelsremaining;
  Ref<Label> grandPriceCurrencyText;
  Ref<Label> eventTitleText;

  // Reads the race again; the offer calls it each time it opens.
  void Refresh();

  void OnEnable() override;
};

// The panel's content, built into `parent` (the offer's race panel).
Ref<BRRaceReviveManager> BuildRaceProgressPanel(Ref<Node> parent);

}  // namespace popcomb
