#include "engine/core/log.h"
#include "engine/core/version.h"

int main() { popcomb::Log::Info("Popcomb {}", popcomb::AppVersion()); }
