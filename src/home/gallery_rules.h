// The gallery's arithmetic over plain data: how a batch of collected bubbles is poured into the current painting as
// flying drops, what is carried on to the next painting, and whether the finish-by-video offer shows. The scroll
// manager flies the drops; these decide their targets.
#pragma once

#include <vector>

namespace popcomb {

// Bubbles carried by one drop in the normal mode.
constexpr int kGalleryBubblesPerDrop = 8;
// The offer needs the painting this full.
constexpr float kGalleryOfferFillShare = 0.75F;

// One drop: the painting's count once it lands, and whether it is the drop that ends the pour.
struct GalleryDrop {
  int target = 0;
  bool isLast = false;
};

// A pour into one painting.
struct GalleryPour {
  std::vector<GalleryDrop> drops;
  // Bubbles beyond the painting's need, waiting for the next painting.
  int overflow = 0;
};

// Pours `bubbles` into a painting that still needs `remaining` of `needed`. Each drop carries 8 (or everything in
// the one-drop mode); a batch under one drop's worth still flies as one drop, so it is seen and can complete the
// painting. No drop's target passes the need, and whatever is beyond the need is carried over whole.
GalleryPour PlanGalleryPour(int bubbles, int remaining, int needed, bool isSpawnOnlyOneBubble);

// The facts the finish-by-video offer looks at.
struct GalleryOfferState {
  int roll = 0;  // 0 to 99
  int percentage = 50;
  int currentIndex = 0;
  int paintingCount = 0;
  int savedListLength = 0;
  int needed = 800;
  int remaining = 800;
};

// Shown when the roll is at most the percentage, the current painting is not the end marker nor past the saved
// list's last entry, and the painting is at least three quarters full.
bool ShouldOfferCompletePaint(const GalleryOfferState& state);

// The needs to register for paintings that the saved list does not hold yet, in painting order.
std::vector<int> MissingGalleryNeeds(const std::vector<int>& neededPerPainting, int savedListLength);

}  // namespace popcomb
