#include "economy/piggy_bank_indicator_manager.h"
