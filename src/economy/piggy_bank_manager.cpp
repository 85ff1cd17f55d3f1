#include "economy/piggy_bank_manager.h"
