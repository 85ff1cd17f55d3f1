// The race's rules in one popup: win levels on the first try, the field shrinks, the last ones share the prize.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "framework/ui/nav_bar.h"

namespace popcomb {

class BRRacePlayerCard;

class BRRaceTutorialPopup final : public Ombrelix::NavBarScreen {
 public:
  // Set by its view.
  Ref<AlphaGroup> myCanvasGroup;
  Ref<Label> coinsText;
  Ref<BRRacePlayerCard> mainPlayer;
  Ref<Label> eventTitleText;

  void OnClickClose();

 protected:
  void OnOpening() override;
  void OnClosing() override;

 private:
  bool _isClosing = false;
  TweenHandle _fade;
};

}  // namespace popcomb
