// The elimination race's scene "BRRace": its installer with the race's screens, and the world of islands.
#pragma once

#include "framework/injection/installer.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

inline constexpr const char* kRaceSceneName = "BRRace";

// "BRRace": the wallet, the screen queue, the store and the race's screen frame.
class BRRaceInstaller final : public Ombrelix::Installer {
 public:
  Ombrelix::UISettings _UISettings;

 protected:
  void Setup() override;
};

// The race's screens, bottom up: the overlay, the popups, and the effects over them.
Ombrelix::UISettings RaceUISettings();

void BuildRaceScene();

}  // namespace popcomb
