// The debug tools' way in from the settings screens' hidden entry: the cheat popup of the scene it is pressed in.
#pragma once

#include <optional>
#include <typeindex>

#include "framework/ui/ui_frame.h"

namespace popcomb {

class ICheatPopups {
 public:
  // The main menu's cheats, or the level's.
  virtual void OpenCheats(bool isInLevel) = 0;

 protected:
  ~ICheatPopups() = default;
};

namespace Ports {

// The frame-rate overlay's screen, in the scenes that list it.
inline std::optional<std::type_index>& FrameRateScreen() {
  static std::optional<std::type_index> type;
  return type;
}

// The home tab and the level's and the tower's displays open the overlay as they start while the level manager's
// cheat switch is set; once is enough.
inline void OpenFrameRateOverlay(Ref<Ombrelix::UIFrame> frame, bool isCheatsOn) {
  const std::optional<std::type_index> screen = FrameRateScreen();
  if (!isCheatsOn || !screen || !frame || !frame->IsInitialized() || frame->IsVisible(*screen)) return;
  frame->Open(*screen, {});
}

}  // namespace Ports
}  // namespace popcomb
