/*
 * Shows the race manager's state on a home button and feeds the popup queue. InitBRRaceIndicator
 * paints the art, empties the bar, starts the countdown and may then queue two actions: the
 * progress fly-in and a forced press. The queue can run these later, so each action checks that
 * the button still exists. Race data is read from the manager whenever it is needed and not kept
 * here.
 */
#include "events/race/br_race_indicator.h"

#include "engine/motion/tween.h"
#include "events/race/br_race_manager.h"
#include "home/popup_list_system.h"
#include "services/audio/audio_custom_manager.h"
#include "services/remote/ab_manager.h"

namespace popcomb {
namespace {

constexpr double kTickSeconds = 1;
constexpr double kAppearDelay = 0.5;
constexpr float kFadeInSeconds = 0.25F;
constexpr double kLandingDelay = 0.5;
constexpr float kSquash = 0.1F;
constexpr float kSquashSeconds = 0.1F;
constexpr float kJumpPower = 175;
constexpr float kJumpSeconds = 0.25F;
constexpr float kFillSeconds = 1;
constexpr float kTopFillDelay = 0.5F;

Ref<BRRaceManager> Manager() { return BRRaceManager::Instance; }

// How many world units one unit of the button's canvas is, so that a jump keeps its height on any screen.
float CanvasUnit(Ref<Node> node) {
  if (!node || !node->Parent()) return 1;
  // Column 1 of the parent's world matrix is its y axis, so the length is its vertical world
  // scale: at 0.01 a jump power of 175 becomes 1.75 world units.
  return glm::length(Vec3(node->Parent()->WorldMatrix()[1]));
}

}  // namespace

void BRRaceIndicator::OnWake() {
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void BRRaceIndicator::OnDestroy() {
  // Only the registered button clears Instance, so a rejected duplicate, or an old button
  // destroyed after its successor has registered, leaves the live one in place.
  if (Instance.Get() == this) Instance = nullptr;
}

void BRRaceIndicator::InitBRRaceIndicator() {
  const Ref<BRRaceManager> manager = Manager();
  if (!manager) return;
  UpdateArtStyle();
  SetFill(0);
  UpdateNotificationBud();
  StartTimer();
  if (manager->currentBRRaceState == BRRaceState::EventOnRaceRunning) {
    // The flag must be read before it is cleared below; clearing it makes the fly-in play once per
    // won level and not on each new button.
    MakeProgressAnimation(manager->CheckIfMakeIndicatorProgressionAnimation());
  }
  manager->SetIsMakeIndicatorProgressionAnimation(false);
  if (manager->CheckIfShouldForceClickOnIndicator()) {
    if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) {
      const Ref<BRRaceIndicator> self = this;
      queue->AddPopupAction(PopupType::BRRace, [self] {
        if (self) self->OnClickBRRaceIndicator();
      });
    }
  }
}

void BRRaceIndicator::UpdateArtStyle() {
  const Ref<BRRaceManager> manager = Manager();
  if (!manager) return;
  const int record = manager->GetStoredBRRaceActiveIndex();
  // The three art lists may differ in length, so each gets its own index; a negative one keeps the
  // template's look.
  if (const int i = RaceRules::ArtStyleIndex(record, eventIcons.size()); i >= 0) {
    if (mainIcon) mainIcon->sprite = eventIcons[i];
    if (flyingIcon) flyingIcon->sprite = eventIcons[i];
  }
  if (const int i = RaceRules::ArtStyleIndex(record, progressFillerBottomColors.size());
      i >= 0 && progressFillerBottom) {
    progressFillerBottom->color = progressFillerBottomColors[i];
  }
  if (const int i = RaceRules::ArtStyleIndex(record, progressFillerBgColors.size()); i >= 0 && progressFillerBg) {
    progressFillerBg->color = progressFillerBgColors[i];
  }
}

void BRRaceIndicator::UpdateNotificationBud() {
  const Ref<BRRaceManager> manager = Manager();
  if (!NotificationBud || !manager) return;
  NotificationBud->SetActive(manager->currentBRRaceState == BRRaceState::EventOnNoRace);
}

void BRRaceIndicator::StartTimer() {
  // This stops every routine of the button, a running fly-in included, so it belongs before the
  // fly-in is queued.
  StopAllRoutines();
  StartRoutine(TimerCR());
}

Routine BRRaceIndicator::TimerCR() {
  while (true) {
    if (const Ref<BRRaceManager> manager = Manager(); manager && timerText) {
      timerText->text = manager->GetCurrentTimer();
    }
    co_await Seconds(kTickSeconds);
  }
}

void BRRaceIndicator::SetFill(float fill) {
  if (progressFillerBottom) progressFillerBottom->fillAmount = fill;
  if (progressFillerTop) progressFillerTop->fillAmount = fill;
}

float BRRaceIndicator::GetTargetFill(int level) const {
  const Ref<BRRaceManager> manager = Manager();
  return RaceRules::TargetFill(level, manager ? manager->GetTotalRaceLevels() : 0);
}

void BRRaceIndicator::MakeProgressAnimation(bool isAnimate) {
  const Ref<BRRaceManager> manager = Manager();
  if (!manager) return;
  const int level = manager->GetCurrentLevelInRace();
  if (isAnimate) {
    // The bar waits at the previous level until the queue runs the fly-in: at level 3 it shows the
    // fill for level 2, then grows to that for level 3.
    SetFill(GetTargetFill(level - 1));
    if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) {
      const Ref<BRRaceIndicator> self = this;
      queue->AddPopupAction(PopupType::BRRaceProgressEffect, [self] {
        if (self) self->StartRoutine(self->ProgressAnimationCR());
      });
    }
    return;
  }
  SetFill(manager->currentBRRaceState == BRRaceState::EventOnRaceRunning ? GetTargetFill(level) : 0);
}

Routine BRRaceIndicator::ProgressAnimationCR() {
  const Ref<PopupListSystem> queue = PopupListSystem::Instance;
  if (!flyingIcon || !mainIcon) {
    // The queue has to hear that the action ended on this early exit too, not only after the
    // animation.
    if (queue) queue->ActionFinished();
    co_return;
  }
  const Ref<Node> copy = Duplicate(flyingIcon->node, flyingIcon->node->Parent());
  copy->SetActive(true);
  const Ref<Image> image = copy->Get<Image>();
  // Made transparent before the first wait, so the copy is not seen at full strength ahead of its
  // fade.
  if (image) image->color = image->color.WithAlpha(0);
  co_await Seconds(kAppearDelay);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBRRaceIconAppearSfx();
  Tween(copy).Fade(1, kFadeInSeconds);
  // Covers the fade and a pause: 0.25 + 0.5 = 0.75 seconds, so the jump begins 1.25 seconds after
  // the start.
  co_await Seconds(kFadeInSeconds + kLandingDelay);
  const float height = copy->LocalScale().y;
  // Two yoyo loops squash the icon to 90% of its height and back in 0.2 seconds, within the
  // 0.25-second jump that starts alongside.
  Tween(copy).ScaleY(height * (1 - kSquash), kSquashSeconds).Loops(2, Loop::Yoyo);
  const TweenHandle jump =
      Tween(copy).Jump(mainIcon->node->Position(), kJumpPower * CanvasUnit(copy), 1, kJumpSeconds).Ease(Ease::Linear);
  co_await Until([jump] { return !jump.IsRunning(); });
  if (explosionEffect) explosionEffect->SetActive(true);
  const float fill = GetTargetFill(Manager() ? Manager()->GetCurrentLevelInRace() : 1);
  if (progressFillerBottom) Tween(progressFillerBottom).Fill(fill, kFillSeconds).Ease(Ease::OutCubic);
  // The top layer trails the bottom one by half a second, so the bar finishes after 1.5 seconds.
  // The queue is released below without waiting for it.
  if (progressFillerTop) Tween(progressFillerTop).Fill(fill, kFillSeconds).Ease(Ease::Linear).Delay(kTopFillDelay);
  copy->SetActive(false);
  Destroy(copy);
  if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayBRRaceIconHideSfx();
  if (queue) queue->ActionFinished();
}

void BRRaceIndicator::OnClickBRRaceIndicator() {
  if (const Ref<BRRaceManager> manager = Manager()) manager->OnClickBattleRoyaleRaceIndicator(false);
}

}  // namespace popcomb
