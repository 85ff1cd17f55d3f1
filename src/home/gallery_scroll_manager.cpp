#include "home/gallery_scroll_manager.h"
