#include "home/gallery_item_manager.h"
