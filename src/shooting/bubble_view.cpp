#include "shooting/bubble_view.h"

#include "grid/grid_view.h"
#include "shooting/bubble_manager.h"

namespace popcomb {}  // namespace popcomb
