// The piggy bank's progress panel: how full the bank is, how to break it, and the coins a video drops in.
#include <algorithm>

#include "economy/effects_panel.h"
#include "economy/piggy_bank_manager.h"
#include "economy/piggy_bank_rules.h"
#include "engine/core/log.h"
#include "engine/ui/transitions.h"
#include "kit/button.h"
#include "ports/weekly_quests.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

using namespace PiggyBankRules;

// Peak size of the bank picture halfway through each count-up step; it then shrinks back to 1.
constexpr float kCountUpBump = 1.05F;
// Holds the key and not the shown text: each use passes it through Localized.
constexpr const char* kNoVideoMessage = TranslationKey("Ad is still loading. Try again later...");

const PiggyBankConfig& Config() { return ABManager::PiggyBankConfig(); }

void SetAll(const std::vector<Ref<Label>>& labels, const std::string& text) {
  for (const Ref<Label>& label : labels) Kit::SetButtonText(label, text);
}

// Without a haptic manager this does nothing, so callers need no check of their own.
void Haptic(bool isHeavy) {
  const Ref<HapticManager> haptics = HapticManager::sharedInstance;
  if (!haptics) return;
  if (isHeavy) {
    haptics->PlayHeavyHaptic();
  } else {
    haptics->PlayMeduimHaptic();
  }
}

}  // namespace

// Compares nodes, so of the three groups at most the one passed in stays visible. A node that is
// none of them hides all three.
void PiggyBankManager::ShowOnlyButtons(Ref<Node> shown) {
  for (const Ref<Node> group : {BreakButtonParent, BreakButtonOptimizedParent, ButtonRVParent}) {
    ShowIf(group, group == shown);
  }
}

// IsRVPanel picks the panel's mode and has to be set before opening. Closing clears it, so the
// next opening shows the ordinary progress panel unless a caller sets the flag again.
void PiggyBankManager::ToggleProgressPanel(bool isActive) {
  if (!isActive) {
    IsRVPanel = false;
    ShowIf(Background, false);
    ShowIf(ProgressPanel, false);
    return;
  }
  const PiggyBankConfig& config = Config();
  // A player below the start level gets only a message naming that level, and no panel is touched.
  if (CurrentLevel() < config.PiggyBankFeatureStartLevel) {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) {
      effects->DoNotifyMessageAnimation(
          WithValue(Localized("Piggy Bank unlocks at level {0}"), std::to_string(config.PiggyBankFeatureStartLevel)));
    }
    return;
  }
  ShowIf(removeAdsPanel, !Orvane::IsNoAdsActive());
  const std::string videoCoins = "+" + std::to_string(config.PiggyBankRVCoins);
  SetAll(ButtonRVCoinsText, videoCoins);
  const std::string price = Orvane::GetProductPriceText(PiggyBankProductID);
  // While the store gives no price text, the button reads "Break" and is not left blank.
  for (const Ref<Label>& label : BreakPriceTexts) Kit::SetButtonText(label, price.empty() ? Localized("Break") : price);
  // The video mode writes its own description and skips UpdateProgressPanel, which would overwrite
  // that text with the one for playing levels.
  if (IsRVPanel) {
    if (ProgressDescriptionText) {
      ProgressDescriptionText->text = WithValue(Localized("Watch a video and add {0} coins to the Piggy Bank!"),
                                                std::to_string(config.PiggyBankRVCoins));
    }
    ShowOnlyButtons(ButtonRVParent);
  } else {
    UpdateProgressPanel();
    // The optimized group carries the video's coins, so it is offered only while the bank still
    // has room for them. A full bank falls back to the plain break group.
    if (config.PiggyBankTweakOptimization && !IsFull()) {
      ShowOnlyButtons(BreakButtonOptimizedParent);
      SetAll(ProgressPiggyRVButtonTexts, videoCoins);
    } else {
      ShowOnlyButtons(BreakButtonParent);
    }
  }
  ShowIf(Background, true);
  Reveal(ProgressPanel, true);
}

// Refreshes the panel from the current coins, so PiggyBankCoins must be up to date before the
// call. The ordinary opening and the end of a video's count-up both come through here.
void PiggyBankManager::UpdateProgressPanel() {
  const PiggyBankConfig& config = Config();
  UpdateBreakButtons();
  const bool isFull = IsFull();
  // The bubble advertises what the next bank adds, which makes sense only below the final maximum.
  // With a maximum of 3000 and a delta of 500, a bank full at 1000 shows "+500".
  if (config.DynamicCap && PiggyBankCoins < config.DynamicMaximumCapacity) {
    if (ExtraCapacityText) ExtraCapacityText->text = "+" + std::to_string(config.DeltaCapacity);
    ShowIf(CapacityBubble, isFull);
  }
  ShowIf(ProgressPiggyBank, !isFull);
  ShowIf(ProgressPiggyBankFull, isFull);
  if (!isFull) {
    if (!ProgressDescriptionText) return;
    // The number quoted follows the breaking rule: the whole capacity when only a full bank may
    // break, otherwise the lower breakable floor.
    ProgressDescriptionText->text =
        config.BreakableWhenMaxedOnly
            ? WithValue(Localized("Play levels and collect {0} Gold Coins to break the Piggy Bank!"),
                        std::to_string(Capacity()))
            : WithValue(Localized("Play levels and collect at least {0} Gold Coins to break the Piggy Bank!"),
                        std::to_string(PiggyBankBreakableCapacity));
    return;
  }
  const std::vector<Sprite>& next = piggyBankSpritesDictionary.PiggyBankSprites;
  // The index of the next picture is checked against the list before use. With 5 sprites and 3
  // banks broken, index 4 is shown; with 4 broken, index 5 does not exist and the description
  // stays.
  if (config.PiggyBankUpgrades && PiggyBankUpgradeParent && BroughtPiggyBanks < MAXIMUM_PIGGY_BANK_UPGRADES &&
      BroughtPiggyBanks + 1 < static_cast<int>(next.size())) {
    if (ProgressDescriptionText) ProgressDescriptionText->node->SetActive(false);
    PiggyBankUpgradeParent->SetActive(true);
    if (PiggyBankNextIcon) PiggyBankNextIcon->sprite = next[BroughtPiggyBanks + 1];
  }
  if (ProgressDescriptionText) {
    ProgressDescriptionText->text = Localized("The Piggy Bank is full! It's time to collect your earnings!");
  }
  const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests();
  if (quests && ABManager::QuestsConfig().WeeklyQuests) quests->AddQuestValue(kQuestPiggyBankFull, 1);
}

void PiggyBankManager::ApplyBreakButtonsLook() {
  const ElementLook look = IsFull() ? ElementLook::Colour : ElementLook::Grey;
  for (const Ref<Image>& image : BreakButtons) {
    if (image) image->look = look;
  }
}

// Sets the look at once and again after a delay. The second pass asks IsFull anew, so coins that
// arrived in between are taken into account.
void PiggyBankManager::UpdateBreakButtons() {
  Log::Info("UPDATE BREAK BUTTONS");
  Log::Info("PiggyBankCoins {}", PiggyBankCoins);
  Log::Info("PiggyBankMaximumCapacity {}", PiggyBankMaximumCapacity);
  Log::Info("{}", IsFull() ? "Piggy bank full" : "Piggy bank not full");
  ApplyBreakButtonsLook();
  // Once more after the panel has settled, so a look set while it opened does not linger.
  After(kBreakButtonsRecheckSeconds, [this] { ApplyBreakButtonsLook(); });
}

void PiggyBankManager::OnRVButtonClicked() {
  if (Orvane::IsRewardedVideoAvailable()) {
    // The video ends long after this call returns, so WhileAlive ties its answer to this manager's
    // lifetime.
    Orvane::ShowRewardedVideo(WhileAlive(this, [this](bool completed) { AddPiggyBankRVCoins(completed); }),
                              "AddPiggyBankRVCoins");
    return;
  }
  DoErrorMessageAnimation(Localized(kNoVideoMessage));
  if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) {
    effects->DoErrorMessageAnimation(Localized(kNoVideoMessage));
  }
}

void PiggyBankManager::AddPiggyBankRVCoins(bool completed) { AddCoinsByVideo(completed, Config().PiggyBankRVCoins); }

// Takes the same path as a completed video, so cheat coins are also capped at the capacity.
void PiggyBankManager::OnAddPiggyBankCheatCoins() { AddCoinsByVideo(true, kCheatCoins); }

// The new balance is stored before any animation starts, and the steps below move only the
// displayed number. Leaving during the count-up therefore costs the player no coins. A video that
// was not completed changes nothing.
void PiggyBankManager::AddCoinsByVideo(bool completed, int amount) {
  if (!completed) return;
  const int before = PiggyBankCoins;
  const int capacity = Capacity();
  // Worked out from the balance before the addition; with the new balance, the room left would
  // come out too small.
  const int step = CountUpStep(amount, capacity, before);
  PiggyBankCoins = ClampCoins(before + amount, capacity);
  _gameData->SetPiggyBankCoins(PiggyBankCoins);
  const bool hasSteps = before < capacity;
  if (hasSteps) {
    // A member and not a local, because the steps run in later callbacks and each continues from
    // the number the last one left.
    _shownCoins = before;
    for (int i = 0; i < kCountUpSteps; ++i) {
      // The steps start at 0, 1, up to 19 step lengths from now. They capture step and capacity by
      // value, since these locals are gone by then.
      After(kCountUpStepSeconds * i, [this, step, capacity] {
        if (ProgressPiggyBank) {
          // Back to normal size first, so a bump that has not quite ended does not carry over into
          // this one.
          ProgressPiggyBank->SetLocalScale(1);
          Tween(ProgressPiggyBank)
              .Sequence()
              .Then(Tween(ProgressPiggyBank).Scale(kCountUpBump, kCountUpStepSeconds / 2))
              .Then(Tween(ProgressPiggyBank).Scale(1, kCountUpStepSeconds / 2));
        }
        // The step is at least 1 even when fewer than 20 coins fit, so the number is held at the
        // capacity: from 990 of 1000 it gets there after 10 steps and stays.
        _shownCoins = std::min(_shownCoins + step, capacity);
        if (ProgressPiggyBankCoinsText) ProgressPiggyBankCoinsText->text = std::to_string(_shownCoins);
        if (PiggyBankCoinParticle && PiggyBankCoinParticleParent) {
          Instantiate(PiggyBankCoinParticle, PiggyBankCoinParticleParent)->SetActive(true);
        }
        if (EventAudioManager::Instance) EventAudioManager::Instance->PlayPiggyCoinEventLegacy();
        Haptic(false);
      });
    }
  }
  // Reads the balance already raised, so a video that fills the bank brings up the plain break
  // group while the number is still counting.
  ShowOnlyButtons(IsFull() ? BreakButtonParent : BreakButtonOptimizedParent);
  // Runs one step length after the last step began, or with no delay when the bank was already
  // full and there was nothing to count.
  After(hasSteps ? kCountUpStepSeconds * kCountUpSteps : 0, [this] {
    if (EventAudioManager::Instance) EventAudioManager::Instance->PlayPiggyBankEventLegacy();
    if (PiggyBankConfetti) PiggyBankConfetti->Play();
    Haptic(true);
    // Passes 0 because the video's coins are already in PiggyBankCoins.
    UpdatePiggyBankCoins(0);
    UpdatePiggyBankIndicator();
    UpdateProgressPanel();
  });
}

}  // namespace popcomb
