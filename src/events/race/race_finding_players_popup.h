// The popup that gathers the players at the start of a race: the cards deal in while the count runs up to the
// field; closing it lays the cards out on the start island.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/nav_bar.h"

namespace popcomb {

class BRRacePlayerCard;

class BRRaceFindingPlayersPopup final : public Ombrelix::NavBarScreen {
 public:
  // Set by its view.
  Ref<AlphaGroup> myCanvasGroup;
  Ref<Label> coinsText;
  Ref<Label> eventTitleText;
  Ref<Label> playersCountText;
  Ref<Node> countEndEffect;
  std::vector<Ref<Node>> playerCardsList;
  Ref<BRRacePlayerCard> mainPlayerCard;
  Ref<Image> findingPlayerBg;
  Ref<Image> findingPlayerBgOutline;
  std::vector<Color> findingPlayersBgColors;
  std::vector<Color> findingPlayersBgOutlineColors;

  void OnClickClose();
  bool IsClosing() const { return _isClosing; }

 protected:
  void OnOpening() override;

 private:
  Routine DealCards();
  bool _isClosing = false;
};

}  // namespace popcomb
