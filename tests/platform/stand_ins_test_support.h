// An engine with the publisher's stand-ins in place, and a finger to press what their cards show.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "platform/platform_settings.h"
#include "platform/stand_ins.h"
#include "tests/support/engine_test.h"

namespace popcomb {

class StandInsTest : public EngineTest {
 protected:
  StandInsTest() {
    standIns = InstallStandIns(
        {.eventsFile = folder.Path() + "/events.jsonl",
         .catalogue = {{"coin_pack1", "Pile of Coins", "$0.99"}, {"mega_pack", "Mega Pack", "9,99 €"}}});
    Step();
  }

  // Presses the button of that name, which must be showing and pressable; false when there is none.
  bool Press(std::string_view name) {
    for (const UI::InspectedElement& element : UI::Inspect()) {
      if (element.name != name || !element.pressable) continue;
      const Vec2 centre{element.rect.x + element.rect.z / 2, element.rect.y + element.rect.w / 2};
      Input::PushTouch(TouchPhase::Down, centre);
      Step();
      Input::PushTouch(TouchPhase::Up, centre);
      Step();
      return true;
    }
    return false;
  }

  bool IsShowing(std::string_view screen) const {
    for (const UI::InspectedElement& element : UI::Inspect()) {
      if (element.screen == screen) return true;
    }
    return false;
  }

  TempFolder folder;
  StandIns standIns;
};

}  // namespace popcomb
