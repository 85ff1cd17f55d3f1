// How energy looks: the manager's own canvas with the fly-in's element, the counter and the spend button that
// other screens place, and the energy popup.
#pragma once

#include <string>

#include "economy/energy_rules.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

class EnergyInventoryButton;
class SpendEnergyButton;

// The manager, made by every main menu; the first one stays for the run.
void EnergyManagerTemplate(Ref<Node> root);

// A counter: the bolt, "35/40" over a fill bar, the countdown under it and a plus. Its node is named `name`.
Ref<EnergyInventoryButton> EnergyCounter(Ref<Node> parent, EnergyButtonPlacementType placement, Vec2 size,
                                         std::string name = "EnergyCounter");
// A spend button: `label` and the price with the bolt ("Play", "x5"), on a node named `name`.
Ref<SpendEnergyButton> SpendEnergyButtonView(Ref<Node> parent, SpendEnergyType type, std::string label, Vec2 size,
                                             std::string name);

Ombrelix::ScreenTemplate MoreEnergyNavBarScreenTemplate();

}  // namespace popcomb
