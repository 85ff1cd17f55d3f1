// Shows the node's children only inside its rectangle, and lets touches reach them only there. Scroll views and
// pagers put one on their viewport.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace popcomb {

class ClipRect final : public Component {
 public:
  void OnAttach() override { detail::NoteParts(node); }
  void OnDetach() override { detail::NoteParts(node); }
};

}  // namespace popcomb
