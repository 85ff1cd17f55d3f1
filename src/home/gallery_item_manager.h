// One painting of the gallery: its title, its need, the picture whose fill shows the bubbles brought in, its
// progress label and the panels that tell a finished painting from one in progress.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace popcomb {

class GalleryItemManager final : public Component {
 public:
  static constexpr int kDefaultNeededBubbles = 800;
  static constexpr float kFillSeconds = 0.1F;

  std::string paintingName = "PAINTING";
  // Not read: nothing tags a painting as special.
  bool isSpecial = false;
  int neededBubblesToFill = kDefaultNeededBubbles;

  // Set by the view.
  Ref<Image> imageToFill;
  Ref<Label> myBubblesText;
  Ref<Label> galleryName;
  Ref<Node> galleryNameFrame;
  Ref<Node> bubblesRemainingPanel;
  Ref<Node> specialTagPanel;
  Ref<Node> lockTitle;

  void OnFirstFrame() override;

  // Shows `currentCollectedBubbles` of the need; an animated final drop tells the gallery the painting is done.
  void UpdateImageFill(bool isAnimate, int currentCollectedBubbles, bool isFinalPaint);
  // The name frame takes `val`, the lock title the opposite.
  void ShowHideGalleryNameFrame(bool val);
  void ShowHideSpecialTagPanel(bool val);
  void ShowHideBubbleRemainingPanel(bool val);
  void HoldPressed() {}
};

}  // namespace popcomb
