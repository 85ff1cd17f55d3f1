/*
 * Makes an image with the given placement, then names it and sets the flags that let touches
 * through and keep its shape.
 */
#include "kit/picture.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/build.h"

namespace popcomb::Kit {

Ref<Image> Picture(Ref<Node> parent, const char* name, Sprite sprite, Vec2 size, Vec2 at, const Anchors& anchors) {
  const Ref<Image> image = NewImage(std::move(parent), std::move(sprite), anchors, size, at);
  image->node->SetName(name);
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

}  // namespace popcomb::Kit
