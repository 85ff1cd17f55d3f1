#include "home/avatar_views.h"
