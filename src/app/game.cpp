#include "app/game.h"

#include "engine/core/log.h"
#include "engine/core/version.h"

namespace popcomb {

void StartGame(const GameOptions& /*options*/) { Log::Info("Popcomb {}", AppVersion()); }

}  // namespace popcomb
