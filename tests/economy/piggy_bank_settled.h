// A player whose piggy bank runs and whose reminders are far off. Journeys about other things that start past the
// bank's level take these keys, or the bank's unlock panel and reminders come up over the home tab on arrival.
#pragma once

#include <vector>

#include "engine/store/store.h"

namespace popcomb {

inline std::vector<Store::Entry> PiggyBankSettled() {
  return {{"IsPiggyBankActive", 1}, {"PiggyBankRVPopupLevel", 1000}, {"PiggyBankFullPopupLevel", 1000}};
}

}  // namespace popcomb
