// The screen of a won race: the grand prize, the player's share counted up, and the co-winners' cards. The share
// was paid when the win was applied; the claim only leaves.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/nav_bar.h"

namespace popcomb {

class BRRacePlayerCard;
class BlackoutFader;

class BRRaceWinScreen final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  // Set by its view.
  Ref<Label> grandPrizeText;
  Ref<Label> coinsWonText;
  Ref<Label> sharedText;
  Ref<Node> countEndEffect;
  std::vector<Ref<BRRacePlayerCard>> SharedCardsList;
  Ref<BRRacePlayerCard> mainPlayerCard;
  Ref<Node> coinsWonPanel;

  void InjectFields(Ombrelix::Injector& in) override;

  void OnClickClaim();

 protected:
  void OnOpening() override;

 private:
  Ref<BlackoutFader> _BlackoutFader;
};

}  // namespace popcomb
