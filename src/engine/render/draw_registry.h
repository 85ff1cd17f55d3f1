// Private to the renderer: what is enabled for drawing in this run, in the order it was enabled.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace popcomb {

class Camera;
class Drawable;
class DrawnTree;
class Light;
class MeshRenderer;

namespace detail {

struct DrawRegistry {
  uint64_t lastOrder = 0;
  std::vector<Ref<Drawable>> drawables;
  std::vector<Ref<DrawnTree>> trees;
  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<MeshRenderer>> meshes;
  std::vector<Ref<Light>> lights;
};

DrawRegistry& Registry();

// Lists stay in enabling order; a disabled entry leaves at once so no handle to it is kept.
template <class T>
void Unlist(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const Ref<T>& entry) { return !entry || entry.Get() == item; });
}

}  // namespace detail
}  // namespace popcomb
