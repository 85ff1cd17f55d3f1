/*
 * Draws one painting's count, fill and panels from the values the gallery hands in, and reports
 * back to the gallery when the fill of a final drop ends.
 */
#include "home/gallery_item_manager.h"

#include <string>

#include "engine/motion/tween.h"
#include "home/gallery_scroll_manager.h"
#include "services/localization/localization.h"

namespace popcomb {

void GalleryItemManager::OnFirstFrame() {
  if (galleryName) galleryName->text = Localized(paintingName);
}

void GalleryItemManager::UpdateImageFill(bool isAnimate, int currentCollectedBubbles, bool isFinalPaint) {
  if (myBubblesText) {
    myBubblesText->text = std::to_string(currentCollectedBubbles) + "/" + std::to_string(neededBubblesToFill);
  }
  if (!imageToFill) return;
  // 600 of 800 gives a fill of 0.75; a need of zero or less counts as full, which avoids the
  // division.
  const float share = neededBubblesToFill > 0
                          ? static_cast<float>(currentCollectedBubbles) / static_cast<float>(neededBubblesToFill)
                          : 1.0F;
  if (!isAnimate) {
    imageToFill->fillAmount = share;
    return;
  }
  TweenHandle fill = Tween(imageToFill->node).Fill(share, kFillSeconds);
  if (!isFinalPaint) return;
  // The gallery takes this sibling index as the painting's index, so the strip's children must
  // stay in the order of galleryImagesManager.
  const int index = node->SiblingIndex();
  fill.OnComplete([index] {
    if (const Ref<GalleryScrollManager> gallery = GalleryScrollManager::Instance) gallery->ImageFillAnimationEnd(index);
  });
}

void GalleryItemManager::ShowHideGalleryNameFrame(bool val) {
  if (galleryNameFrame) galleryNameFrame->SetActive(val);
  if (lockTitle) lockTitle->SetActive(!val);
}

void GalleryItemManager::ShowHideSpecialTagPanel(bool val) {
  if (specialTagPanel) specialTagPanel->SetActive(val);
}

void GalleryItemManager::ShowHideBubbleRemainingPanel(bool val) {
  if (bubblesRemainingPanel) bubblesRemainingPanel->SetActive(val);
}

}  // namespace popcomb
