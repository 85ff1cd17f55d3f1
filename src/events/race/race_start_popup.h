// The popup that the race's home button opens while no race runs: the grand prize, the time left to start a race
// (or to the next one) and the start button.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class BRRaceStartPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by its view. The start button sits inside the race panel: only an available race can be started.
  Ref<Node> startBtn;
  Ref<Node> raceAvailablePanel;
  Ref<Node> nextRaceAvailablePanel;
  Ref<Label> raceAvailableTimer;
  Ref<Label> nextRaceAvailableTimer;
  Ref<Label> grandPriceCurrencyText;
  Ref<Label> eventTitleText;
  Ref<Node> raceAvailableText;
  Ref<Node> raceMissedText;
  Ref<Node> raceLostText;
  Ref<Node> adventurePendingText;
  Ref<Image> eventSplash;
  std::vector<Sprite> eventMainSplash;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnScreenInit(Ref<Ombrelix::UIFrame> frame, Ref<Ombrelix::NavButton> button) override;

  void OnClickStartEvent();
  void OnClickClose();

 protected:
  void OnOpening() override;

 private:
  Routine Tick();
  void ShowState();
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<Ombrelix::NavButton> _button;
};

}  // namespace popcomb
