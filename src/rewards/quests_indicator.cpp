#include "rewards/quests_indicator.h"
