// The piggy bank's counter for the level-complete screen: a little bank with its coin count, and its full look.
#pragma once

#include "economy/piggy_bank_indicator_manager.h"

namespace popcomb {

struct PiggyBankCounterParts {
  Ref<PiggyBankIndicatorManager> counter;
  // Where the coins fly to.
  Ref<Node> target;
};

// Under `parent`; `starIcon` and `starLabel` are the screen's, which the counter centres when it goes.
PiggyBankCounterParts PiggyBankCounter(Ref<Node> parent, Ref<Node> starIcon, Ref<Node> starLabel);

}  // namespace popcomb
