/*
 * Stateless helpers for the manager: one gives a view's name for its log, the other sizes the
 * spend of one build tick.
 */
#include <algorithm>
#include <cmath>

#include "home/diorama_system_manager.h"

namespace popcomb {

const char* DioramaViewName(DioramaView view) {
  switch (view) {
    case DioramaView::MenuView: return "MenuView";
    case DioramaView::BuidlingView: return "BuidlingView";
    case DioramaView::GalleryView: return "GalleryView";
    case DioramaView::FinishCity: return "FinishCity";
    case DioramaView::Freezed: return "Freezed";
  }
  return "MenuView";
}

int64_t BuildTickAmount(double buildingSpeed, double buildingSpeedFactor, double costFactor, int64_t held,
                        int64_t remainingCost) {
  auto amount = static_cast<int64_t>(std::trunc(buildingSpeed * buildingSpeedFactor * costFactor));
  // Raising to one must come before the caps: 2 x 1 x 0.4 cuts to 0 and becomes 1, yet with 0 held
  // it drops back to 0.
  if (amount == 0) amount = 1;
  amount = std::min(amount, held);
  // A city with nothing under construction reports -1, which spends nothing.
  amount = std::min(amount, remainingCost);
  return amount < 1 ? 0 : amount;
}

}  // namespace popcomb
