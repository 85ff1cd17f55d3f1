// The game's look as widgets. Every screen is built from these in its view, so views say what a screen holds and
// the kit says how it looks.
#pragma once

#include "kit/button.h"
#include "kit/list_row.h"
#include "kit/palette.h"
#include "kit/picture.h"
#include "kit/pill.h"
#include "kit/popup.h"
#include "kit/progress_bar.h"
#include "kit/text_styles.h"
