// The overlay over every screen of the main menu and of a level: reward fly-ins, in which a burst of small icons
// scatters from a point and flies to a counter that counts up as each one lands, and short floating texts (error
// toasts, notices, in-level words) that rise and fade by themselves. It never touches the wallet or any other
// state: a reward is granted first, and the fly-in only shows it.
//
//   effects->DoCoinsAnimation(amount / 5, from.x, from.y, topBar->CoinsIcon(), topBar->CoinsCountText(), 5);
//   effects->ShowNotEnoughCoinsMessage();
//
// Positions are in the overlay's canvas units (the interface's 1080 x 1920 reference, origin at the centre);
// PositionOf gives a node's.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"

namespace popcomb {

class InventoryManager;

enum class MessageStyle { Style1 = 0, Style2 = 1, Style3 = 2 };

class EffectsPanel final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  static constexpr int kIconsLimit = 50;
  static constexpr int kBubbleIconsLimit = 20;
  static constexpr int kEnergyElementsCap = 25;

  // The live overlay.
  static inline Ref<EffectsPanel> Instance;

  // Set by the view. The generic element carries whatever picture ChangeElementsSprite gave it.
  Ref<Node> element;
  Ref<Image> effectImage;
  Ref<Node> coinElement;
  Ref<Node> starElement;
  Ref<Node> gemElement;
  Ref<Node> heartElement;
  Ref<Node> specialCurrencyElement;
  // The energy manager hands in its own element; without one the generic element flies.
  Ref<Node> energyElement;
  Ref<Node> messageEffect;
  Ref<Node> messageEffect2;
  Ref<Node> messageEffect3;
  Ref<Node> messageLocation;
  Ref<Node> errorMessageEffect;
  Ref<Node> errorMessageLocation;
  Ref<Node> notifyMessageEffect;
  Ref<Node> notifyMessageLocation;
  Ref<Node> errorMessagePanel;
  Ref<Node> winEffect;
  Ref<Node> winEffectLocation;
  Ref<Node> LoadingPanel;
  Vec2 defaultErrorMessageLocation{0};

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;

  // A node's centre in the overlay's canvas units.
  Vec2 PositionOf(Ref<Node> target) const;

  // The core fly-in; see the header comment. `max` elements at most `iconsLimit`, the label still ending at the same
  // total; no end point flies to the centre.
  void DoMovingElementsAnimation(int max, float x, float y, Ref<Node> endPoint, Ref<Label> targetText,
                                 float targetTextStep, Ref<Node> elementTemplate, int iconsLimit,
                                 bool isTargetStepAsInt, bool isMakeHaptic);
  void DoCoinsAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step);
  void DoHeartAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText);
  void DoEnergyAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText);
  void DoStarAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step,
                       bool isMakeHaptic);
  void DoGemAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step,
                      bool isMakeHaptic);
  void DoCoinCollectedAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step,
                                bool isMakeHaptic);
  void DoBubbleCollectAnimation(int count, float x, float y, Ref<Node> endPoint, Ref<Label> targetText, float step,
                                bool isMakeHaptic);
  void ChangeElementsSprite(Sprite newSprite);

  void DoErrorMessageAnimation(const std::string& message);
  void DoNotifyMessageAnimation(const std::string& message);
  void DoTextMessageAnimation(const std::string& message, MessageStyle style);
  // "Try again Ads is loading".
  void ShowNoAdReady();
  // "Need More Coins".
  void ShowNotEnoughCoinsMessage();
  // "Your lives are full".
  void ShowHeartsFullErrorMessage();
  void ShowNoInternetErrorMessage();
  void DoWinEffect();
  void ShowLoadingScreen();
  void HideLoadingPanel();

 private:
  void SpawnMessage(Ref<Node> textTemplate, Ref<Node> location, const std::string& message);

  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<InventoryManager> _inventoryManager;
};

// Every floating text: it fades in, rises, fades out and destroys itself.
class MessageEffect final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3F;
  static constexpr float kRise = 200;
  static constexpr float kRiseSeconds = 1.4F;

  Ref<Image> bg;
  Ref<Label> text;
  // The background's alpha when shown.
  float fadeInVal = 1;

  // Right after creation, before it starts.
  void ChangeText(const std::string& newMessage);
  void FadeIn();
  void FadeOut();

  void OnFirstFrame() override;
};

}  // namespace popcomb
