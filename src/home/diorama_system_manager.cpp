#include "home/diorama_system_manager.h"
