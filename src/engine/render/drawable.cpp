/*
 * Enlists drawables and trees while they are enabled and takes them out when disabled. Both draw
 * their numbers from one counter, so a tree in the world can be ordered among drawables.
 */
#include "engine/render/drawable.h"

#include "engine/core/per_run.h"
#include "engine/render/draw_registry.h"

namespace popcomb {

detail::DrawRegistry& detail::Registry() { return PerRun<DrawRegistry>(); }

void Drawable::OnEnable() {
  detail::DrawRegistry& registry = detail::Registry();
  _enableOrder = ++registry.lastOrder;
  registry.drawables.emplace_back(this);
}

void Drawable::OnDisable() { detail::Unlist(detail::Registry().drawables, static_cast<const Drawable*>(this)); }

// The enabling order is not copied, as each component gets its own in OnEnable.
void Drawable::CopyFrom(const Component& original) {
  Tinted::CopyFrom(original);
  sortingOrder = static_cast<const Drawable&>(original).sortingOrder;
}

void DrawnTree::OnEnable() {
  detail::DrawRegistry& registry = detail::Registry();
  _enableOrder = ++registry.lastOrder;
  registry.trees.emplace_back(this);
}

void DrawnTree::OnDisable() { detail::Unlist(detail::Registry().trees, static_cast<const DrawnTree*>(this)); }

}  // namespace popcomb
