/*
 * Works out pours, offers and missing entries from its arguments alone, with no state kept between
 * calls.
 */
#include "home/gallery_rules.h"

#include <algorithm>

namespace popcomb {

GalleryPour PlanGalleryPour(int bubbles, int remaining, int needed, bool isSpawnOnlyOneBubble) {
  GalleryPour pour;
  if (bubbles <= 0 || needed <= 0) return pour;
  const int already = needed - remaining;
  const int fits = std::min(bubbles, std::max(0, remaining));
  const int finalCount = already + fits;
  const int perDrop = isSpawnOnlyOneBubble ? bubbles : kGalleryBubblesPerDrop;
  // 20 bubbles make 20 / 8 = 2 drops, and the last takes the rest: from an empty painting the
  // targets are 8 and 20.
  const int dropCount = std::max(1, bubbles / perDrop);
  for (int i = 0; i < dropCount; ++i) {
    const bool isPlannedLast = i == dropCount - 1;
    int target = isPlannedLast ? finalCount : already + perDrop * (i + 1);
    target = std::min(target, finalCount);
    // With 10 of 800 remaining, 40 bubbles plan five drops, but the targets run 798, 800 and the
    // loop ends there, with 30 as overflow.
    const bool isLast = isPlannedLast || target >= needed;
    pour.drops.push_back({target, isLast});
    if (isLast) break;
  }
  pour.overflow = std::max(0, bubbles - std::max(0, remaining));
  return pour;
}

bool ShouldOfferCompletePaint(const GalleryOfferState& s) {
  if (s.roll > s.percentage) return false;
  if (s.currentIndex >= s.paintingCount - 1 || s.currentIndex >= s.savedListLength - 1) return false;
  // Guards the division below.
  if (s.needed <= 0) return false;
  const float share = static_cast<float>(s.needed - s.remaining) / static_cast<float>(s.needed);
  return share >= kGalleryOfferFillShare;
}

std::vector<int> MissingGalleryNeeds(const std::vector<int>& neededPerPainting, int savedListLength) {
  std::vector<int> missing;
  // Seven needs against five saved entries give the last two.
  for (size_t i = static_cast<size_t>(std::max(0, savedListLength)); i < neededPerPainting.size(); ++i) {
    missing.push_back(neededPerPainting[i]);
  }
  return missing;
}

}  // namespace popcomb
