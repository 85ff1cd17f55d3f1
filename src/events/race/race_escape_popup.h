// The choice at an escape island: stay in the race, or take the boat home with the boosters it offers.
#pragma once

#include "engine/motion/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/nav_bar.h"

namespace popcomb {

class BoostersManager;

class BRRaceEscapePopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by its view.
  Ref<Label> raceAvailableTimer;
  Ref<Label> grandPriceCurrencyText;
  Ref<Image> booster1image;
  Ref<Image> booster2image;
  Ref<Image> booster3image;
  Ref<Label> booster1text;
  Ref<Label> booster2text;
  Ref<Label> booster3text;

  int currentEscapeIndexValue = 0;
  int currentBooster1Count = 0;
  int currentBooster2Count = 0;
  int currentBooster3Count = 0;

  void InjectFields(Ombrelix::Injector& in) override;

  void OnClickStay();
  void OnClickEscape();

 protected:
  void OnOpening() override;

 private:
  Routine Tick();
  void Choose(bool isEscaping);
  Ref<BoostersManager> _boostersManager;
};

}  // namespace popcomb
