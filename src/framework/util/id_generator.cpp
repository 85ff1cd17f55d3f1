/*
 * Hands out ids by incrementing a per-run counter before returning it, skipping its initial 0.
 */
#include "framework/util/id_generator.h"

#include "engine/core/per_run.h"

namespace popcomb::Ombrelix::IdGenerator {
namespace {
struct Counter {
  int id = 0;
};
}  // namespace

int GetNewId() { return ++PerRun<Counter>().id; }

}  // namespace popcomb::Ombrelix::IdGenerator
