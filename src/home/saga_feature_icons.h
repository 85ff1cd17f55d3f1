// The icons of features that are still locked, shown on the saga map's stage of the level that unlocks them: the
// daily challenge, the daily gift and the special levels. The map's view makes them; once the map is built they go
// to their stages.
#pragma once

#include "engine/scene/component.h"

namespace popcomb {

class NewSagaMap;

// Whether a feature waits on the map: switched on, shown there by its settings, and not reached yet.
bool IsFeatureShownOnSagaMap(bool isEnabled, bool isShowOnSagaMap, int level, int startLevel);

class SagaFeatureIcons final : public Component {
 public:
  // Set by the view.
  Ref<Node> dailyChallengeIcon;
  Ref<Node> dailyGiftIcon;
  Ref<Node> specialLevelsIcon;

  // Hands each locked feature's icon to the map, which puts it on the stage of its start level.
  void PlaceOnMap(Ref<NewSagaMap> map, int level) const;
};

}  // namespace popcomb
