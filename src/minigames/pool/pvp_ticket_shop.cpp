// The ticket shop: a row per pack, made afresh at every opening.
#include <string>

#include "minigames/pool/pvp_meta_indicator.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_screens.h"
#include "services/remote/ab_manager.h"

namespace popcomb {

void PvPTicketRewardsScreenManager::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void PvPTicketRewardsScreenManager::OnOpening() { InitPvPTicketRewardsScreenManager(); }

// The row count follows the price list, so a pack without a price gets no row, while one missing
// from a reward list still does. Without a parent or a template no row is made, but the ticket
// count is still refreshed.
void PvPTicketRewardsScreenManager::InitPvPTicketRewardsScreenManager() {
  if (ticketRewardsParent) {
    // The rows of an earlier opening stay, hidden.
    for (const Ref<Node>& child : ticketRewardsParent->Children()) child->SetActive(false);
    const int packs = static_cast<int>(ABManager::PvPMetaConfig().prices.size());
    for (int i = 0; i < packs && packRowTemplate; ++i) {
      const Ref<Node> row = Instantiate(packRowTemplate, ticketRewardsParent);
      row->SetActive(true);
      // The row's place in the price list is its pack index: three prices make packs 0, 1 and 2.
      if (const Ref<PvPTicketsPackButton> pack = row->Get<PvPTicketsPackButton>()) pack->InitPvPTicketsPackButton(i);
    }
  }
  UpdateAvailableTickets();
}

void PvPTicketRewardsScreenManager::UpdateAvailableTickets() {
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  if (ticketsCount && manager) ticketsCount->text = std::to_string(manager->GetPlayerTickets());
}

void PvPTicketRewardsScreenManager::TicketsPaid() {
  UpdateAvailableTickets();
  if (!_uiFrame) return;
  // The lobby has a ticket label of its own, which would otherwise keep the count from before the
  // payment until its next refresh.
  if (const Ref<PvPScreenManager> lobby = _uiFrame->GetScreen<PvPScreenManager>()) lobby->UpdateAvailbleTickets();
}

void PvPTicketRewardsScreenManager::OnClickClose() { UI_Close(); }

}  // namespace popcomb
