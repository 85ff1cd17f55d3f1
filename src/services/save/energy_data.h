// The energy count as the save record keeps it (`_EnergyData`), for when energy replaces lives by remote switch.
// The energy manager gives it meaning; the save record only stores it.
#pragma once

#include "engine/clock/clock.h"
#include "framework/data/record.h"

namespace popcomb {

struct EnergyData {
  // -1 until the energy manager first gives the player energy.
  int currentEnergyCount = -1;
  DateTime dateOfNextEnergyRefill;
  DateTime dateToTurnOffInfiniteEnergy;
  DateTime dateOfNextDailyAttemptsEnergyRefill = Clock::Today().AddDays(1);
  int currentAttemptsUsedToRefillEnergyByCoins = 0;
  int currentAttemptsUsedToRefillEnergyByRV = 0;

  void Fields(Ombrelix::FieldList& f) {
    f("currentEnergyCount", currentEnergyCount);
    f("dateOfNextEnergyRefill", dateOfNextEnergyRefill);
    f("dateToTurnOffInfiniteEnergy", dateToTurnOffInfiniteEnergy);
    f("dateOfNextDailyAttemptsEnergyRefill", dateOfNextDailyAttemptsEnergyRefill);
    f("currentAttemptsUsedToRefillEnergyByCoins", currentAttemptsUsedToRefillEnergyByCoins);
    f("currentAttemptsUsedToRefillEnergyByRV", currentAttemptsUsedToRefillEnergyByRV);
  }
  bool operator==(const EnergyData&) const = default;
};

}  // namespace popcomb
