/*
 * Pays a calendar day's reward into the wallet and the booster counts, and finds the wallet of the
 * current scene for managers that outlive one.
 */
#include "rewards/calendar_grant.h"

#include "framework/injection/project_context.h"

namespace popcomb::Calendar {

Ref<InventoryManager> SceneWallet(Ref<InventoryManager>& held) {
  // The handle reads as empty once its wallet is gone, so a new scene leads to a fresh lookup
  // while a live wallet is reused. A scene without the binding ends in the catch and yields an
  // empty handle, which callers must check before they call Grant.
  if (held) return held;
  try {
    held = Ombrelix::ProjectContext::Instance().GetDiContainer()->Get<InventoryManager>();
  } catch (const Ombrelix::MissingBindingError&) {
    held = nullptr;
  }
  return held;
}

void Grant(InventoryManager& wallet, BoostersManager& boosters, const DayReward& reward, PlacementType placement,
           bool isFromRV) {
  wallet.AddCoins(reward.coins, CurrencyUsed::Non, "", placement, "", isFromRV, "", 0, 0, false);
  boosters.EditBoosterCount(InGameBooster::booster1, reward.booster1, 0, CurrencyUsed::Non, "", placement, "", isFromRV,
                            "");
  boosters.EditBoosterCount(InGameBooster::booster2, reward.booster2, 0, CurrencyUsed::Non, "", placement, "", isFromRV,
                            "");
  boosters.EditBoosterCount(InGameBooster::booster3, reward.booster3, 0, CurrencyUsed::Non, "", placement, "", isFromRV,
                            "");
}

int BoosterOf(const DayReward& reward, InGameBooster booster) {
  switch (booster) {
    case InGameBooster::booster1: return reward.booster1;
    case InGameBooster::booster2: return reward.booster2;
    case InGameBooster::booster3: return reward.booster3;
    // Boosters outside the calendar's three count as 0.
    default: return 0;
  }
}

}  // namespace popcomb::Calendar
