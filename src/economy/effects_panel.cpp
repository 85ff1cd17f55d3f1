/*
 * Plays reward fly-ins and floating messages by copying inactive templates and letting tweens
 * carry the copies. The fly-in calls differ mainly in template, icon limit, counting mode and
 * haptics; they meet in DoMovingElementsAnimation, whose landing callbacks share one FlyInLabel
 * and advance the counter's text. Messages go through SpawnMessage, which places and fills a copy
 * before activating it; MessageEffect then fades it in, lifts it, fades it out and destroys its
 * node. The no-internet banner is instead a single node, reset and replayed. OnWake publishes the
 * overlay in Instance, which the no-video notice looks up when called.
 */
#include "economy/effects_panel.h"

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "economy/inventory_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/localization/localization.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

// The fly-in's beats, in seconds.
constexpr float kStagger = 0.05F;
// Each energy icon crackles as it lands; softer than a coin, since up to 25 land in a row.
constexpr const char* kEnergyArrivalSound = "energy";
constexpr float kEnergyArrivalVolume = 0.6F;
constexpr float kScatterSeconds = 0.2F;
// Canvas units either way on each axis, so icons leaving the same point spread apart before they
// fly.
constexpr int kScatterReach = 100;
constexpr float kGrowSeconds = 0.5F;
constexpr float kFlySeconds = 0.8F;
// Counted from the icon's own delay, like the grow. The flight ends at 0.5 + 0.8 = 1.3 s and the
// landing bump at 1.4 s, which is when this shrink is due, so a change to one of these times
// shifts the others out of step.
constexpr float kShrinkAt = 1.4F;
constexpr float kShrinkSeconds = 0.5F;
constexpr float kShrinkScale = 0.2F;
constexpr float kLandBump = 1.2F;
constexpr float kLandBumpSeconds = 0.1F;
constexpr float kLandSettleSeconds = 0.15F;

constexpr float kNoInternetGrowSeconds = 0.2F;
constexpr float kNoInternetRise = 50;
constexpr float kNoInternetRiseSeconds = 2;
constexpr float kNoInternetShrinkSeconds = 0.3F;

// Reads the leading number and stops at the first character that cannot belong to it: "3/10" gives
// 3, and text with no number in front gives 0.
float NumberIn(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Rounds to the nearest whole number, so 12.6 shows as 13.
std::string Whole(float value) { return fmt::format("{:.0f}", value); }

// One fly-in's label: the count it runs up, and what followed a "/" in the label when it began.
struct FlyInLabel {
  Ref<Label> label;
  // Keeps the fractions that the label's rounded text loses. From 10 with a step of 2.5 it runs
  // 12.5, 15, 17.5, 20, so the rounding does not add up.
  float running = 0;
  std::string suffix = "/0";
  // Counted when an icon's landing bump ends, even if the label has gone by then; it matches total
  // on the last icon.
  int arrived = 0;
  int total = 0;
};

}  // namespace

void EffectsPanel::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  // A scene without a wallet still shows its fly-ins.
  in.Optional(_inventoryManager);
}

void EffectsPanel::OnWake() {
  // One from a scene that is going reads as gone.
  if (!Instance || Instance->IsDoomed()) Instance = this;
  // Remembered before a tween can move the banner, because ShowNoInternetErrorMessage puts it back
  // here at the start of each showing.
  if (errorMessagePanel) defaultErrorMessageLocation = RectOf(errorMessagePanel)->AnchoredPosition();
  // The notice looks Instance up when it runs instead of capturing this overlay, so after a change
  // of scene it reaches the overlay published then, or does nothing if there is none.
  SetNoVideoNotice([] {
    if (const Ref<EffectsPanel> effects = EffectsPanel::Instance) effects->ShowNoAdReady();
  });
}

// Uses the centre of the target's rectangle, not its pivot, and converts it through canvas space
// into this overlay's own coordinates. A null target, or one without a RectTransform, gives the
// overlay's centre.
Vec2 EffectsPanel::PositionOf(Ref<Node> target) const {
  if (!target) return Vec2(0);
  const Ref<RectTransform> rect = RectOf(target);
  if (!rect) return Vec2(0);
  const Vec4 onCanvas = rect->CanvasMatrix() * Vec4(rect->LocalRect().Center(), 0, 1);
  return RectOf(node)->CanvasToLocal(Vec2(onCanvas));
}

// Schedules the whole burst at once and returns; the label changes later, in the landing
// callbacks. A count of zero or less flies nothing and leaves the label as it was.
void EffectsPanel::DoMovingElementsAnimation(int max, float x, float y, Ref<Node> endPoint, Ref<Label> targetText,
                                             float targetTextStep, Ref<Node> elementTemplate, int iconsLimit,
                                             bool isTargetStepAsInt, bool isMakeHaptic) {
  // Shared by the landing callbacks, which run after this call has returned; the last callback to
  // be released frees it.
  auto counter = std::make_shared<FlyInLabel>();
  counter->label = targetText;
  if (targetText) {
    const std::string& text = targetText->text;
    const size_t slash = text.find('/');
    if (slash == std::string::npos) {
      counter->running = NumberIn(text);
    } else {
      counter->running = NumberIn(text.substr(0, slash));
      const size_t next = text.find('/', slash + 1);
      // Keeps just the part between the first slash and a second one, if there is one: "3/10"
      // gives "/10", and so does "3/10/7".
      counter->suffix = "/" + text.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    }
  }
  const Ref<Node> source = elementTemplate ? elementTemplate : element;
  if (!source) return;
  // Fewer icons then, each carrying more, so the label still ends on the same total.
  if (iconsLimit < max) {
    // For example, 120 icons at step 5 with a limit of 50 become 50 icons at step 12, and both
    // come to 600.
    targetTextStep = targetTextStep * static_cast<float>(max) / static_cast<float>(iconsLimit);
    max = iconsLimit;
  }
  counter->total = max;
  // Taken once for the whole burst, so icons do not follow an end point that moves while they are
  // in the air.
  const Vec2 destination = endPoint ? PositionOf(endPoint) : Vec2(0);
  // The checks compare the node actually flying, after the fallback above, so the generic element
  // standing in for a missing template gets no landing sound. Gems share the star's sound.
  const bool isStar = source == starElement || source == gemElement;
  const bool isCoin = source == coinElement;
  const bool isEnergy = source == energyElement;
  const bool isGem = source == gemElement;
  // Copies go beside their template, so one handed in from elsewhere keeps its own parent; a
  // template without a parent flies under the overlay.
  const Ref<Node> parent = source->Parent() ? source->Parent() : node;
  for (int i = 0; i < max; ++i) {
    const float delay = static_cast<float>(i) * kStagger;
    const Ref<Node> copy = Duplicate(source, parent);
    const Ref<RectTransform> rect = RectOf(copy);
    const Vec2 start(x, y);
    rect->SetAnchoredPosition(start);
    const Vec2 scatter(static_cast<float>(Random::Looks().Range(-kScatterReach, kScatterReach)),
                       static_cast<float>(Random::Looks().Range(-kScatterReach, kScatterReach)));
    // Takes 0.2 s, so it is over before the flight to the counter starts 0.5 s after the icon's
    // delay.
    Tween(copy).AnchoredMove(start + scatter, kScatterSeconds).Delay(delay).Ease(Ease::InCubic);
    // Set before the copy is activated: icon 10 waits 0.5 s for its turn and would otherwise sit
    // at the start point in full size.
    copy->SetLocalScale(0);
    Tween(copy).Scale(1, kGrowSeconds).Delay(delay).Ease(Ease::OutBack);
    copy->SetActive(true);
    Tween(copy)
        .AnchoredMove(destination, kFlySeconds)
        .Delay(delay + kGrowSeconds)
        .Ease(Ease::InBack)
        .OnComplete(
            [this, copy, counter, targetTextStep, isTargetStepAsInt, isMakeHaptic, isStar, isCoin, isGem, isEnergy] {
              if (isMakeHaptic && HapticManager::sharedInstance) HapticManager::sharedInstance->PlayLightHaptic();
              if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) {
                if (isStar) audio->PlayStarSound();
                if (isCoin) audio->PlayGainCoins();
              }
              if (isEnergy) Audio::PlayOneShot(kEnergyArrivalSound, kEnergyArrivalVolume);
              Tween(copy)
                  .Scale(kLandBump, kLandBumpSeconds)
                  .OnComplete([this, copy, counter, targetTextStep, isTargetStepAsInt, isGem] {
                    ++counter->arrived;
                    if (const Ref<Label> label = counter->label) {
                      const std::string& text = label->text;
                      const bool hasSlash = text.find('/') != std::string::npos;
                      // The whole-step path adds to whatever the label shows at this moment, so a
                      // change made during the flight is kept. The other path adds to the fly-in's
                      // own count and overwrites the text.
                      if (isTargetStepAsInt) {
                        const std::string sum = Whole(NumberIn(text) + targetTextStep);
                        // Only a gem counter keeps its goal: "3/10" with a step of 1 becomes
                        // "4/10", while for other icons the part from the slash on is dropped.
                        label->text = isGem && hasSlash ? sum + counter->suffix : sum;
                      } else {
                        counter->running += targetTextStep;
                        label->text = Whole(counter->running) + (isGem && hasSlash ? counter->suffix : "");
                      }
                      // Two fly-ins at once, a spend meanwhile or a step that does not divide the reward would leave
                      // the coin counter off; the last coin sets it to the balance.
                      const Ref<ITopBar> topBar = Ports::TopBar();
                      const bool isCoinCounter = topBar && topBar->CoinsCountText() == label;
                      // Without a wallet the count run up by the icons stands.
                      if (counter->arrived == counter->total && isCoinCounter && _inventoryManager) {
                        label->text = std::to_string(_inventoryManager->GetCoins());
                      }
                    }
                    // The copy has to live until here, as the bump and this settling both tween
                    // it; nothing else in the fly-in removes it.
                    Tween(copy).Scale(1, kLandSettleSeconds).Ease(Ease::OutBack).OnComplete([copy] { Destroy(copy); });
                  });
            });
    Tween(copy).Scale(kShrinkScale, kShrinkSeconds).Delay(delay + kShrinkAt).Ease(Ease::InBack);
  }
}

// Counts in fractions and always buzzes, unlike DoCoinCollectedAnimation, which flies the same
// coin with whole steps and leaves haptics to the caller.
void EffectsPanel::DoCoinsAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText,
                                    float step) {
  DoMovingElementsAnimation(count, x, y, endPoint, targetText, step, coinElement, kIconsLimit, false, true);
}

void EffectsPanel::DoHeartAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText) {
  DoMovingElementsAnimation(count, x, y, endPoint, targetText, 1, heartElement, kIconsLimit, false, true);
}

void EffectsPanel::DoEnergyAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText) {
  // The count is cut before the core sees it, so the step stays at 1: for 40 energy, 25 icons fly
  // and each adds 1.
  DoMovingElementsAnimation(std::min(count, kEnergyElementsCap), x, y, endPoint, targetText, 1, energyElement,
                            kIconsLimit, false, true);
}

void EffectsPanel::DoStarAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step,
                                   bool isMakeHaptic) {
  DoMovingElementsAnimation(count, x, y, endPoint, targetText, step, starElement, kIconsLimit, true, isMakeHaptic);
}

void EffectsPanel::DoGemAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step,
                                  bool isMakeHaptic) {
  DoMovingElementsAnimation(count, x, y, endPoint, targetText, step, gemElement, kIconsLimit, true, isMakeHaptic);
}

void EffectsPanel::DoCoinCollectedAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText,
                                            float step, bool isMakeHaptic) {
  DoMovingElementsAnimation(count, x, y, endPoint, targetText, step, coinElement, kIconsLimit, true, isMakeHaptic);
}

void EffectsPanel::DoBubbleCollectAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText,
                                            float step, bool isMakeHaptic) {
  // The lower limit makes each icon carry more: 60 bubbles at step 1 fly as 20 icons worth 3 each.
  DoMovingElementsAnimation(count, x, y, endPoint, targetText, step, specialCurrencyElement, kBubbleIconsLimit, false,
                            isMakeHaptic);
}

void EffectsPanel::ChangeElementsSprite(Sprite newSprite) {
  // Repaints the template, so call it before the fly-in that should carry the new picture.
  if (effectImage) effectImage->sprite = std::move(newSprite);
}

void EffectsPanel::SpawnMessage(Ref<Node> textTemplate, Ref<Node> location, const std::string& message) {
  if (!textTemplate) return;
  const Ref<Node> copy = Duplicate(textTemplate, node);
  // Placed before it is activated, because MessageEffect measures its rise from wherever the node
  // stands on its first frame. A missing location means the overlay's centre.
  RectOf(copy)->SetAnchoredPosition(PositionOf(location));
  if (const Ref<MessageEffect> effect = copy->Get<MessageEffect>()) effect->ChangeText(message);
  copy->SetActive(true);
}

void EffectsPanel::DoErrorMessageAnimation(const std::string& message) {
  SpawnMessage(errorMessageEffect, errorMessageLocation, message);
}

void EffectsPanel::DoNotifyMessageAnimation(const std::string& message) {
  SpawnMessage(notifyMessageEffect, notifyMessageLocation, message);
}

void EffectsPanel::DoTextMessageAnimation(const std::string& message, MessageStyle style) {
  switch (style) {
    case MessageStyle::Style1: SpawnMessage(messageEffect, messageLocation, message); break;
    case MessageStyle::Style2: SpawnMessage(messageEffect2, messageLocation, message); break;
    case MessageStyle::Style3: SpawnMessage(messageEffect3, messageLocation, message); break;
  }
}

void EffectsPanel::ShowNoAdReady() { DoErrorMessageAnimation(Localized("Try again Ads is loading")); }

void EffectsPanel::ShowNotEnoughCoinsMessage() { DoErrorMessageAnimation(Localized("Need More Coins")); }

void EffectsPanel::ShowHeartsFullErrorMessage() { DoErrorMessageAnimation(Localized("Your lives are full")); }

void EffectsPanel::ShowNoInternetErrorMessage() {
  if (!errorMessagePanel) return;
  // A second call may come while the banner is still moving. Its old tweens are stopped and its
  // place and scale reset, so it replays from the start instead of rising from halfway; one
  // showing lasts 0.2 + 2 + 0.3 = 2.5 s.
  KillTweens(errorMessagePanel);
  RectOf(errorMessagePanel)->SetAnchoredPosition(defaultErrorMessageLocation);
  errorMessagePanel->SetActive(true);
  errorMessagePanel->SetLocalScale(0);
  Tween(errorMessagePanel)
      .Sequence()
      .Then(Tween(errorMessagePanel).Scale(1, kNoInternetGrowSeconds).Ease(Ease::Linear))
      .Then(Tween(errorMessagePanel)
                .AnchoredMoveY(defaultErrorMessageLocation.y + kNoInternetRise, kNoInternetRiseSeconds))
      .Then(Tween(errorMessagePanel).Scale(0, kNoInternetShrinkSeconds));
}

void EffectsPanel::DoWinEffect() {
  if (winEffect) {
    const Ref<Node> copy = Duplicate(winEffect, node);
    RectOf(copy)->SetAnchoredPosition(PositionOf(winEffectLocation));
    copy->SetActive(true);
  }
  // The haptic and the sound do not depend on the burst: they play even when no win effect is set.
  if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayMeduimHaptic();
  if (EventAudioManager::Instance) EventAudioManager::Instance->PlayWinEvent();
}

void EffectsPanel::ShowLoadingScreen() {
  // A plain switch, not a count: one HideLoadingPanel undoes several calls to this.
  if (LoadingPanel) LoadingPanel->SetActive(true);
}

void EffectsPanel::HideLoadingPanel() {
  if (LoadingPanel) LoadingPanel->SetActive(false);
}

void MessageEffect::ChangeText(const std::string& newMessage) {
  if (text) text->text = newMessage;
}

void MessageEffect::OnFirstFrame() {
  // Made transparent before the fade starts, so the message does not flash up at full strength.
  if (bg) bg->color.a = 0;
  if (text) text->color.a = 0;
  FadeIn();
}

void MessageEffect::FadeIn() {
  if (bg) Tween(bg).Fade(fadeInVal, kFadeSeconds);
  if (text) Tween(text).Fade(1, kFadeSeconds);
  // Read now, after SpawnMessage has placed the copy. A message resting at y -120 ends its rise at
  // 80, and the fade-out starts only then, so it lives 1.4 + 0.3 = 1.7 s.
  const float restY = RectOf(node)->AnchoredPosition().y;
  Tween(node).AnchoredMoveY(restY + kRise, kRiseSeconds).OnComplete([this] { FadeOut(); });
}

void MessageEffect::FadeOut() {
  if (bg) Tween(bg).Fade(0, kFadeSeconds);
  // The text's fade is what ends the message; with no text there is no such callback, so the node
  // is destroyed at once.
  if (!text) {
    Destroy(node);
    return;
  }
  Tween(text).Fade(0, kFadeSeconds).OnComplete([this] { Destroy(node); });
}

}  // namespace popcomb
