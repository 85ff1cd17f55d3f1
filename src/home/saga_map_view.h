// The look of the saga map: stages on small islands floating up the sky, joined by a lane that turns gold as it is
// walked, and the first-try popup. The home tab holds a vertical map and a horizontal one.
#pragma once

#include "framework/ui/ui_settings.h"
#include "home/saga_map.h"

namespace popcomb {

// The map over the whole of `parent`; `isVertical` false lays the stages out from left to right.
Ref<NewSagaMap> SagaMapView(Ref<Node> parent, bool isVertical);

// The locked features' icons, made hidden under `parent` until the map takes them onto their stages.
Ref<Node> SagaFeatureIconView(Ref<Node> parent, const char* name, Sprite icon);

Ombrelix::ScreenTemplate FirstAttemptWinPopupTemplate();

}  // namespace popcomb
