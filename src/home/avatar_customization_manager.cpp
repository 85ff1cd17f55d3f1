#include "home/avatar_customization_manager.h"
