/*
 * Keeps a run's templates in one registry, where adding overwrites and finding hands out a pointer
 * to the stored entry.
 */
#include "framework/core/resources.h"

#include <map>

#include "engine/core/per_run.h"

namespace popcomb::Ombrelix::Resources {
namespace {

struct Registry {
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

void AddTemplate(std::string name, Template source) {
  PerRun<Registry>().templates.insert_or_assign(std::move(name), std::move(source));
}

const Template* FindTemplate(std::string_view name) {
  const Registry& registry = PerRun<Registry>();
  const auto found = registry.templates.find(name);
  // Map entries do not move when others are added, so the pointer outlasts later calls.
  return found == registry.templates.end() ? nullptr : &found->second;
}

}  // namespace popcomb::Ombrelix::Resources
