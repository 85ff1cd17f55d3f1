/*
 * Keeps the one set of bound services that the run shares.
 */
#include "platform/publisher_services.h"

#include "engine/core/per_run.h"

namespace popcomb {

Platform::Services& Platform::Current() { return PerRun<Services>(); }

}  // namespace popcomb
