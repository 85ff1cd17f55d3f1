#include "home/diorama_canvas_manager.h"
