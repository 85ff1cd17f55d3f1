/*
 * Credits the level's coins to the saved bank at once while its label catches up coin by coin. Two
 * totals make this work: PiggyBankCoins is the real one, which UpdatePiggyBankCoins clamps and
 * saves, and startingPiggyBankCoins is the shown one, which AnimatePiggy raises as coins land.
 * Both start from the saved amount in OnWake. OnFirstFrame then makes a credit of zero, so a bank
 * that is already full gets its full look before any coin is added.
 */
#include "economy/piggy_bank_indicator_manager.h"

#include "economy/piggy_bank_rules.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "services/audio/event_audio_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/device_utils.h"
#include "services/sdk/orvane.h"

namespace popcomb {

using namespace PiggyBankRules;

void PiggyBankIndicatorManager::InjectFields(Ombrelix::Injector& in) { in(_gameData); }

void PiggyBankIndicatorManager::OnWake() {
  Instance = this;
  const PiggyBankConfig& config = ABManager::PiggyBankConfig();
  PiggyBankCoins = _gameData->PiggyBankCoins;
  startingPiggyBankCoins = PiggyBankCoins;
  if (CoinsText) CoinsText->text = std::to_string(startingPiggyBankCoins);
  BoughtPiggyBanks = _gameData->BroughtPiggyBanks;
  PiggyBankBreakableCapacity = config.PiggyBankBreakableCapacity;
  PiggyBankMaximumCapacity = Capacity(config, BoughtPiggyBanks);
  // The comparison is strict: with a start level of 20 the counter still removes itself at a
  // current level of 20 and stays from 21 on.
  if (config.PiggyBank && config.PiggyBankFeatureStartLevel < _gameData->currentlevel) return;
  // No bank yet: the stars stand alone in the middle.
  if (StarIcon) StarIcon->SetActive(true);
  if (const Ref<RectTransform> label = StarLabel ? RectOf(StarLabel) : Ref<RectTransform>()) {
    label->SetAnchors(Anchors::Center());
    label->SetAnchoredPosition(kCentredStarLabel);
  }
  // Emptied before the node is destroyed, so that nobody who asks for the counter from here on is
  // given one that is going away.
  Instance = {};
  Destroy(node);
}

void PiggyBankIndicatorManager::OnFirstFrame() { UpdatePiggyBankCoins(0); }

void PiggyBankIndicatorManager::OnDestroy() {
  // A newer counter may have taken the place already, and an older one must not clear it.
  if (Instance.Get() == this) Instance = {};
}

void PiggyBankIndicatorManager::UpdatePiggyBankCoins(int DeltaCoins) {
  PiggyBankCoins = ClampCoins(PiggyBankCoins + DeltaCoins, PiggyBankMaximumCapacity);
  _gameData->SetPiggyBankCoins(PiggyBankCoins);
  if (!IsFull(PiggyBankCoins, PiggyBankMaximumCapacity)) return;
  if (DeltaCoins > 0) {
    CreateFullPiggyBankCoin();
    Store::SetInt(kPiggyBankExcessCoinsKey, Store::GetInt(kPiggyBankExcessCoinsKey) + 1);
  }
  if (!PiggyBankMiniFullActivated) {
    // Runs once, as the flag keeps later credits from switching the icons again.
    if (PiggyBankMiniIcon) PiggyBankMiniIcon->SetActive(false);
    // The credit that fills the bank shows it turning full; a bank that was full already just is.
    const bool isFilledNow = DeltaCoins > 0 && PiggyBankCoins - DeltaCoins < PiggyBankMaximumCapacity;
    const Ref<Node> fullIcon = isFilledNow ? PiggyBankMiniFullTransitionIcon : PiggyBankMiniFullIcon;
    if (fullIcon) fullIcon->SetActive(true);
    PiggyBankMiniFullActivated = true;
  }
  if (CoinsLabelParent) CoinsLabelParent->SetActive(false);
  if (FullCoinsText) FullCoinsText->text = std::to_string(PiggyBankCoins);
  if (FullLabel) FullLabel->SetActive(true);
  if (FullText) FullText->SetActive(true);
}

void PiggyBankIndicatorManager::AnimatePiggy(int DeltaCoins, bool forceCorrectPiggyCount) {
  startingPiggyBankCoins = ClampCoins(startingPiggyBankCoins + DeltaCoins, PiggyBankMaximumCapacity);
  if (CoinsText) CoinsText->text = std::to_string(startingPiggyBankCoins);
  // The shown total can run past the real one when coins were cut off at the capacity or the steps
  // do not divide evenly. With 125 in the bank, steps of 10 from 100 show 110 and 120, and the
  // third shows 125 rather than 130. Forcing it writes the real total at any step.
  if ((forceCorrectPiggyCount || startingPiggyBankCoins >= PiggyBankCoins) && CoinsText) {
    CoinsText->text = std::to_string(PiggyBankCoins);
  }
  if (EventAudioManager::Instance) EventAudioManager::Instance->PlayPiggyCoinEventLegacy();
  // Each landing coin bumps the bank and its label afresh.
  PiggyBankMiniIconBump.Complete();
  CoinsLabelParentBump.Complete();
  for (const Ref<Node> bumped : {PiggyBankMiniIcon, PiggyBankMiniFullIcon, PiggyBankMiniFullTransitionIcon}) {
    if (!bumped || !bumped->IsActiveSelf()) continue;
    bumped->SetLocalScale(kBumpScale);
    // One handle is enough for three icons, since the view and UpdatePiggyBankCoins keep only one
    // of them active at a time.
    PiggyBankMiniIconBump = Tween(bumped).Scale(1, kBumpSeconds);
  }
  if (CoinsLabelParent) {
    CoinsLabelParent->SetLocalScale(kBumpScale);
    CoinsLabelParentBump = Tween(CoinsLabelParent).Scale(1, kBumpSeconds);
  }
}

void PiggyBankIndicatorManager::CreateFullPiggyBankCoin() {
  if (!FullPiggyBankCoin || !node->Parent()) return;
  // The coin is placed beside the counter and not inside it, so the template has to repeat the
  // counter's own position.
  const Ref<Node> coin = Instantiate(FullPiggyBankCoin, node->Parent());
  coin->SetActive(true);
}

void PiggyBankIndicatorManager::TrackPiggyBankCreditedEvent(int AmountGiven, bool isCredited) {
  // With 90 coins, a capacity of 100 and a gift of 20, both ways report a balance of 100, while
  // the amount is sent uncut as 20.
  const int balance = isCredited ? PiggyBankCoins : ClampCoins(PiggyBankCoins + AmountGiven, PiggyBankMaximumCapacity);
  Orvane::TrackCustomEvent(
      "piggy_bank_credited",
      CreditedEvent(_gameData->currentlevel, InstanceId(AnalyticsUserIdHelper::GetUserId(), BoughtPiggyBanks),
                    AmountGiven, balance, PiggyBankMaximumCapacity));
}

}  // namespace popcomb
