// A picture that only shows: named, kept to its aspect, and passed through by touches.
//
//   Kit::Picture(tile, "Icon", Sprite("icons/wheel"), {150, 150});
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/anchors.h"
#include "engine/ui/image.h"

namespace popcomb::Kit {

Ref<Image> Picture(Ref<Node> parent, const char* name, Sprite sprite, Vec2 size, Vec2 at = Vec2(0),
                   const Anchors& anchors = Anchors::Center());

}  // namespace popcomb::Kit
