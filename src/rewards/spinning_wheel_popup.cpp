/*
 * Runs the wheel popup from the spin to the paid prize. Spin charges one spin to the manager and
 * picks the slot before the wheel moves; the animation merely travels to that result. Its natural
 * end and Skip both lead to OnSpinFinished, which opens the reward panel, and ClaimReward pays and
 * closes it. The prize table and RewardIndex are shared by all these steps, so what is drawn, won
 * and paid comes from the same slot. A routine of its own follows the manager's refill and
 * countdown.
 */
#include "rewards/spinning_wheel_popup.h"

#include <cmath>

#include "economy/effects_panel.h"
#include "engine/core/random.h"
#include "framework/ui/nav_bar.h"
#include "levels/level_manager.h"
#include "ports/top_bar.h"
#include "rewards/spinning_wheel_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/clicking.h"
#include "services/haptics/haptic_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {

namespace {

void Show(const Ref<Node>& target, bool isShown) {
  if (target) target->SetActive(isShown);
}

// No manager counts as no spins, so the popup then shows its empty state and Spin refuses.
int SpinsLeft() {
  const Ref<SpinningWheelManager> manager = SpinningWheelManager::Instance;
  return manager ? manager->GetCurrentRemainingSpins() : 0;
}

// Valid only for slot types below kCoinsSmallType; from there on the types mean coins.
InGameBooster BoosterOfType(int type) { return static_cast<InGameBooster>(type); }

}  // namespace

void LightsCompositionController::StartLightsComposition() {
  // A second start would otherwise leave two routines stepping the same frame index.
  _blink.Stop();
  _blink = StartRoutine(Blink());
}

void LightsCompositionController::StopLightsComposition() {
  _blink.Stop();
  // Goes back to the first picture, so the lights rest in the same state wherever the blinking
  // stopped.
  FrameIndex = 0;
  if (lightsImage && !LightsCompositions.empty()) lightsImage->sprite = LightsCompositions.front();
}

Routine LightsCompositionController::Blink() {
  while (!LightsCompositions.empty()) {
    // Steps before it draws, since the first picture is already on show at rest: with three
    // pictures the order is 1, 2, 0. The loop tests for an empty list each time round, which keeps
    // the remainder from dividing by zero.
    FrameIndex = (FrameIndex + 1) % static_cast<int>(LightsCompositions.size());
    if (lightsImage) lightsImage->sprite = LightsCompositions[static_cast<size_t>(FrameIndex)];
    co_await Seconds(kFrameSeconds);
  }
}

void SpinningWheelPopupManager::InjectFields(Ombrelix::Injector& in) {
  in(_boosterManager);
  in(_inventoryManager);
  in(_uiFrame);
  in(_levelManager);
}

void SpinningWheelPopupManager::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = Ref<SpinningWheelPopupManager>(this);
}

void SpinningWheelPopupManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void SpinningWheelPopupManager::OnOpening() { InitSpinningWheelPopupManager(); }

void SpinningWheelPopupManager::InitSpinningWheelPopupManager() {
  RewardSprites.clear();
  // A booster's picture has to sit at the index equal to its type. A missing icon therefore still
  // adds an empty sprite; leaving it out would shift every picture after it.
  for (int type = 0; type < WheelRules::kCoinsSmallType; ++type) {
    const std::string icon = _boosterManager ? _boosterManager->GetBoosterIcon(BoosterOfType(type)) : std::string();
    RewardSprites.push_back(icon.empty() ? Sprite() : Sprite(icon));
  }
  // The coin pictures follow the boosters directly, in the order small, big, small. Slots find
  // them by number, so the order matters.
  RewardSprites.push_back(smallCoinsIcon);
  RewardSprites.push_back(bigCoinsIcon);
  RewardSprites.push_back(smallCoinsIcon);
  // Needed before UpdateRewards, which compares it with the unlock levels. Without a level manager
  // the player counts as level 1.
  currentLevel = _levelManager ? _levelManager->GetCurrentLevelNumber(false) : 1;
  UpdateRewards();
  UpdateSpinBuds();
  UpdateSpinningWheelPanel();
  // A spin that turned, or ended, while the popup was closed keeps its lights and prize: the spin is paid for.
  _timer.Stop();
  _timer = StartRoutine(UpdateTimer());
}

void SpinningWheelPopupManager::UpdateRewards() {
  WheelRules::BoosterUnlockLevels unlock;
  if (_boosterManager) {
    unlock.booster1 = _boosterManager->GetBoosterUnlockLevel(InGameBooster::booster1);
    unlock.booster2 = _boosterManager->GetBoosterUnlockLevel(InGameBooster::booster2);
    unlock.booster3 = _boosterManager->GetBoosterUnlockLevel(InGameBooster::booster3);
  }
  // Locked boosters are swapped in the table itself, before anything is drawn. The pick, the
  // reward panel and the payment read the same table, so the player gets what the slot shows.
  WheelRules::ReplaceLockedBoosters(table, currentLevel, unlock);
  for (size_t i = 0; i < WheelRules::kSlotCount; ++i) {
    const int type = table.Rewards[i];
    const int value = table.Values[i];
    const auto picture = static_cast<size_t>(WheelRules::SlotPicture(type, value));
    if (RewardImages[i] && picture < RewardSprites.size()) RewardImages[i]->sprite = RewardSprites[picture];
    if (RewardTexts[i]) RewardTexts[i]->text = WheelRules::SlotText(type, value);
  }
}

// Spent spins are marked from the left. Of four with three left, place 0 shows its checkmark and
// places 1 to 3 their buds; each place shows exactly one of the two.
void SpinningWheelPopupManager::UpdateSpinBuds() {
  const int spins = SpinsLeft();
  for (int k = 0; k < WheelRules::kMaximumSpins; ++k) {
    const auto at = static_cast<size_t>(k);
    if (at < SpinBuds.size()) Show(SpinBuds[at], k >= WheelRules::kMaximumSpins - spins);
    if (at < Checkmarks.size()) Show(Checkmarks[at], k < WheelRules::kMaximumSpins - spins);
  }
}

// A full count offers the plain spin button, a partly used one the video button, and zero the
// out-of-spins texts. The skip button belongs to a turning wheel only and is hidden here.
void SpinningWheelPopupManager::UpdateSpinningWheelPanel() {
  const int spins = SpinsLeft();
  Show(SkipButton, false);
  Show(SpinButton, spins == WheelRules::kMaximumSpins);
  Show(RVSpinButton, spins >= 1 && spins < WheelRules::kMaximumSpins);
  Show(NoSpinsLabel, spins <= 0);
  Show(NoSpinsParent, spins <= 0);
  Show(SpinsLeftParent, spins > 0);
}

Routine SpinningWheelPopupManager::UpdateTimer() {
  while (true) {
    if (const Ref<SpinningWheelManager> manager = SpinningWheelManager::Instance) {
      // The manager leaves the time at or below zero for a moment after its refill. That is the
      // sign here that the buds and buttons are out of date.
      if (manager->GetTimeLeftForNextSpin().TotalSeconds() <= 0) {
        UpdateSpinBuds();
        UpdateSpinningWheelPanel();
      }
      if (manager->GetCurrentRemainingSpins() <= 0 && mytimerText) mytimerText->text = manager->GetCurrentTimerString();
    }
    co_await Seconds(1);
  }
}

void SpinningWheelPopupManager::SetButtonsInteractable(bool on) {
  for (const Ref<popcomb::Button>& button : AllButtons) {
    if (!button) continue;
    button->SetInteractable(on);
    // Press feedback is switched together with the button, so the two stay in step.
    if (const Ref<Clicking> clicking = button->node->Get<Clicking>()) clicking->SetEnabled(on);
  }
}

void SpinningWheelPopupManager::TrySpin() {
  // With no video ready the player gets a notice and loses nothing, as a spin is charged only in
  // Spin.
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (EffectsPanel::Instance) EffectsPanel::Instance->ShowNoAdReady();
    return;
  }
  Orvane::ShowRewardedVideo(
      [self = Ref<SpinningWheelPopupManager>(this)](bool completed) { self->SpinWithAd(completed); }, kSpinPlacement);
}

void SpinningWheelPopupManager::SpinWithAd(bool completed) {
  if (completed) Spin();
}

void SpinningWheelPopupManager::Spin() {
  // A spin is paid for before it turns: with none left there is nothing to turn.
  if (SpinsLeft() <= 0 || !Wheel) return;
  Show(SkipButton, true);
  Show(SpinButton, false);
  Show(RVSpinButton, false);
  SetButtonsInteractable(false);
  if (LightsComposition) LightsComposition->StartLightsComposition();
  if (const Ref<SpinningWheelManager> manager = SpinningWheelManager::Instance) manager->SpinUsed();
  UpdateSpinBuds();
  // An earlier tween has to be gone before the wheel is put back to its rest angle, or it would go
  // on turning it.
  WheelSpinTween.Kill();
  Wheel->SetLocalAngles({0, 0, WheelRules::kRestAngle});
  // The result is settled here, before any movement. That is why Skip can jump to the end, and why
  // a spin seen by nobody still has its prize.
  RewardIndex = WheelRules::PickSlot(table, Random::Value(), RewardIndex);
  // The random offset runs equally to both sides, so the wheel doesn't stop at the very same point
  // of a slot each time.
  SpinAngle =
      WheelRules::SpinAngle(RewardIndex, Random::Range(-WheelRules::kSpinOffsetRange, WheelRules::kSpinOffsetRange));
  // The time grows with the angle, which keeps the average speed equal for every slot: two and a
  // half times FULL_SPIN_ANGLE takes two and a half times DURATION_PER_FULL_SPIN.
  WheelSpinTween = Tween(Wheel)
                       .Spin({0, 0, SpinAngle}, SpinAngle / FULL_SPIN_ANGLE * DURATION_PER_FULL_SPIN)
                       .OnUpdate([this] { OnWheelUpdate(); })
                       .OnComplete([this] { OnSpinFinished(); });
}

void SpinningWheelPopupManager::OnWheelUpdate() {
  if (!Wheel || !WheelFlipper) return;
  // The position within the current segment. The remainder keeps the sign of the angle, so a
  // negative one is lifted into range: with segments of 45 degrees, -10 would become 35.
  float r = std::fmod(Wheel->LocalAngles().z, SEGMENT_ANGLE);
  if (r < 0) r += SEGMENT_ANGLE;
  // Near the end of a segment the flipper leans further with each degree, as if pushed by a peg.
  if (r > TICK_THRESHOLD_ANGLE) {
    WheelFlipper->SetLocalAngles({0, 0, kFlipperDegreesPerDegree * (r - TICK_THRESHOLD_ANGLE)});
    return;
  }
  // Past the peg the flipper drops back with one sound and one tap. On the next update its angle
  // is already zero, so the tick doesn't repeat. At or below kFlipperRestBelow the flipper is left
  // as it is.
  if (r > kFlipperRestBelow && std::abs(WheelFlipper->LocalAngles().z) > 0.001F) {
    WheelFlipper->SetLocalAngles({0, 0, 0});
    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayLeaderboardScrollEvent();
    if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayMeduimHaptic();
  }
}

void SpinningWheelPopupManager::Skip() {
  // Killed first, so the tween can't move the wheel again after it is set to its final angle. The
  // prize is the one already picked; skipping changes nothing about it.
  WheelSpinTween.Kill();
  if (WheelFlipper) WheelFlipper->SetLocalAngles({0, 0, 0});
  if (Wheel) Wheel->SetLocalAngles({0, 0, SpinAngle});
  OnSpinFinished();
}

// Lights, buttons and panel choice are all restored here, so every way of ending a spin has to
// pass through it.
void SpinningWheelPopupManager::OnSpinFinished() {
  if (EventAudioManager::Instance) EventAudioManager::Instance->PlayWinEvent();
  ShowRewardPanel();
  if (LightsComposition) LightsComposition->StopLightsComposition();
  SetButtonsInteractable(true);
  UpdateSpinningWheelPanel();
}

void SpinningWheelPopupManager::ShowRewardPanel() {
  const auto at = static_cast<size_t>(RewardIndex);
  const int type = table.Rewards[at];
  const int value = table.Values[at];
  const bool isCoins = WheelRules::ShowsCoinsPanel(type, value);
  if (!isCoins) {
    if (BoostersImage && static_cast<size_t>(type) < RewardSprites.size()) BoostersImage->sprite = RewardSprites[type];
    // Asks for the text with the last booster type, so the amount is written the way booster slots
    // write it.
    if (BoostersText) BoostersText->text = WheelRules::SlotText(WheelRules::kCoinsSmallType - 1, value);
  } else {
    // The amount decides the picture, not the slot type: a value equal to kBigCoinsFrom already
    // gets the big one.
    const auto picture = static_cast<size_t>(value < WheelRules::kBigCoinsFrom ? WheelRules::kSmallCoinsPicture
                                                                               : WheelRules::kBigCoinsPicture);
    if (CoinsImage && picture < RewardSprites.size()) CoinsImage->sprite = RewardSprites[picture];
    if (CoinsText) CoinsText->text = std::to_string(value);
  }
  Show(CoinsParent, isCoins);
  Show(BoostersParent, !isCoins);
  Show(RewardsPanel, true);
}

void SpinningWheelPopupManager::TryClaimReward() {
  if (!Orvane::IsRewardedVideoAvailable()) {
    if (EffectsPanel::Instance) EffectsPanel::Instance->ShowNoAdReady();
    return;
  }
  Orvane::ShowRewardedVideo(
      [self = Ref<SpinningWheelPopupManager>(this)](bool completed) {
        // Pays double, so a slot of 50 coins gives 100. After an unfinished video the panel stays
        // open and the prize can still be claimed.
        if (completed) self->ClaimReward(2);
      },
      kClaimPlacement);
}

void SpinningWheelPopupManager::ClaimReward(int multiplier) {
  // The panel pays once: a second press while it fades, or a late video, finds it closed.
  if (!RewardsPanel || !RewardsPanel->IsActiveSelf()) return;
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
  const auto at = static_cast<size_t>(RewardIndex);
  const int type = table.Rewards[at];
  const int amount = table.Values[at] * multiplier;
  // The spin was charged before the wheel turned, so the count read here no longer includes it:
  // after the first of four it is 3.
  const bool isRV = WheelRules::IsVideoGrant(SpinsLeft(), multiplier);
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  // The icons fly from the spawn point, or from the popup itself if the view has none.
  const Vec2 from = effects ? effects->PositionOf(rewardsSpawnPoint ? rewardsSpawnPoint : node) : Vec2();
  if (type < WheelRules::kCoinsSmallType) {
    const InGameBooster booster = BoosterOfType(type);
    // Payment doesn't depend on the effects panel: without one the boosters are still added, just
    // with no icons flying.
    if (_boosterManager) {
      _boosterManager->EditBoosterCount(booster, amount, 0, CurrencyUsed::Non, "", PlacementType::SpinningWheel, "",
                                        isRV, "");
    }
    if (effects && _boosterManager) {
      Ref<Node> navTarget;
      if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) navTarget = navBar->node;
      effects->ChangeElementsSprite(Sprite(_boosterManager->GetBoosterIcon(booster)));
      effects->DoMovingElementsAnimation(amount, from.x, from.y, navTarget, {}, 1, effects->element, kIconsLimit, true,
                                         true);
    }
  } else {
    if (_inventoryManager) {
      _inventoryManager->AddCoins(amount, CurrencyUsed::Non, "", PlacementType::SpinningWheel, "", isRV, "", 0, 0,
                                  false);
    }
    if (effects) {
      const Ref<ITopBar> topBar = Ports::TopBar();
      // Only a share of the amount flies, with the fraction cut off. This is for show; the full
      // amount was added above.
      effects->DoCoinsAnimation(static_cast<int>(static_cast<float>(amount) * kCoinFlyShare), from.x, from.y,
                                topBar ? topBar->CoinsIcon() : Ref<Node>(),
                                topBar ? topBar->CoinsCountText() : Ref<Label>(), kCoinFlyStep);
    }
  }
  // Hiding the panel is what marks the prize as paid, because the check at the top looks at
  // exactly this state.
  Show(RewardsPanel, false);
}

// Neither stops the wheel nor drops an unclaimed prize; both are found again when the popup opens.
void SpinningWheelPopupManager::OnClickClose() {
  if (_uiFrame) _uiFrame->Close<SpinningWheelPopupManager>();
}

}  // namespace popcomb
