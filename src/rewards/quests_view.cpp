#include "rewards/quests_view.h"
