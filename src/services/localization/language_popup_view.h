// The language popup's look: the kit's popup titled "Language" with the languages on two columns of buttons.
#pragma once

#include "framework/ui/ui_settings.h"

namespace popcomb {

// For a Popup layer; the screen is injected from the project's container when it is made.
Ombrelix::ScreenTemplate LanguagePopupTemplate();

}  // namespace popcomb
