// The piggy bank's counter on the level-complete screen: it takes the level's coins into the bank (clamped to its
// capacity and saved) and counts its label up as each flying coin lands, bumping the little bank. A bank that
// fills turns to its full look; coins beyond the capacity are dropped and counted. Without the feature, or
// before its level, the counter takes itself off the screen and leaves the stars in the middle.
//
//   if (const Ref<PiggyBankIndicatorManager> piggy = PiggyBankIndicatorManager::Instance) {
//     piggy->UpdatePiggyBankCoins(stars * coinsForOneStar);
//     piggy->TrackPiggyBankCreditedEvent(stars * coinsForOneStar, true);
//   }
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "framework/injection/di_container.h"
#include "services/save/game_data.h"

namespace popcomb {

class PiggyBankIndicatorManager final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr float kBumpScale = 1.25F;
  static constexpr float kBumpSeconds = 0.125F;
  // Where the stars stand without the counter: the middle of their row.
  static constexpr Vec2 kCentredStarLabel{0, 0};

  // The live counter; empty when it has taken itself off.
  static inline Ref<PiggyBankIndicatorManager> Instance;

  // The real total, and the total the label shows while coins fly.
  int PiggyBankCoins = 0;
  int startingPiggyBankCoins = 0;
  int PiggyBankBreakableCapacity = 0;
  int PiggyBankMaximumCapacity = 0;
  int BoughtPiggyBanks = 0;
  bool PiggyBankMiniFullActivated = false;

  // Set by the view.
  Ref<Node> PiggyBankMiniIcon;
  Ref<Node> PiggyBankMiniFullIcon;
  Ref<Node> PiggyBankMiniFullTransitionIcon;
  Ref<Node> CoinsLabelParent;
  Ref<Label> CoinsText;
  Ref<Node> FullLabel;
  Ref<Label> FullCoinsText;
  Ref<Node> FullText;
  Template FullPiggyBankCoin;
  // The stars' icon and label of the screen, which the counter centres when it goes.
  Ref<Node> StarIcon;
  Ref<Node> StarLabel;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void UpdatePiggyBankCoins(int DeltaCoins);
  void AnimatePiggy(int DeltaCoins, bool forceCorrectPiggyCount);
  void CreateFullPiggyBankCoin();
  // "piggy_bank_credited". Sent before the credit, it reports the balance the amount will make; sent after it
  // (`isCredited`), the balance as it stands, so the amount is not counted twice.
  void TrackPiggyBankCreditedEvent(int AmountGiven, bool isCredited = false);

 private:
  Ref<GameData> _gameData;
  TweenHandle PiggyBankMiniIconBump;
  TweenHandle CoinsLabelParentBump;
};

}  // namespace popcomb
