// The gallery's pieces on the home tab: the button in the right column and the gallery itself, a framed strip of
// paintings that scrolls sideways.
#pragma once

#include "engine/scene/node.h"

namespace popcomb {

// The button goes into `column`; the gallery covers `screen` and opens from the button.
Ref<Node> BuildGallery(Ref<Node> column, Ref<Node> screen);

}  // namespace popcomb
