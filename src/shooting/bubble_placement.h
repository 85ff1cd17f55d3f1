// A marker on a free cell in placement control: tinted in the loaded ball's colour, darkened while pressed, and
// a release over it puts the ball in its cell.
#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace popcomb {

class SpriteRenderer;

class BubblePlacement final : public Component {
 public:
  int row = 0;
  int col = 0;
  Ref<SpriteRenderer> mySprite;
  Ref<SpriteRenderer> myColorSprite;

  void SetRowCol(int rVal, int cVal) {
    row = rVal;
    col = cVal;
  }
  void UpdateColor(Color color);

  // A touch that began on the marker; its end, over the marker or elsewhere.
  void OnPointerDown() override;
  void OnPointerUp() override;
  // While pressed, a finger that leaves the marker lights it again.
  void OnFrame() override;
  // The touch's end, told whether it ended over this marker.
  void Release(bool isOverThisSpot);
  bool IsPressed() const { return _pressed; }

 private:
  // Whether the touch is over this marker now.
  bool IsTouchOver() const;

  bool _pressed = false;
  bool _isLeft = false;
};

}  // namespace popcomb
