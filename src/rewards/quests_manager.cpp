#include "rewards/quests_manager.h"
