// The piggy bank's panels and its home indicator.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

Ombrelix::ScreenTemplate PiggyBankManagerTemplate();

}  // namespace popcomb
