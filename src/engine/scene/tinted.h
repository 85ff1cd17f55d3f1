// The base of everything drawn with a colour: sprites, meshes, images and labels. Tweens tint and fade it.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace popcomb {

class Tinted : public Component {
 public:
  Color color = kWhite;

  void CopyFrom(const Component& original) override { color = static_cast<const Tinted&>(original).color; }
};

// Something whose whole look fades at once, such as a group of interface elements. Fade prefers it to a Tinted.
class Fadable {
 public:
  virtual ~Fadable() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace popcomb
