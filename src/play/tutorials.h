// The level's three pointing-hand tutorials, each once per player: filling the party ball, swapping the cannon's
// balls, and placing balls on the first level played by placement. Each is found through its Instance; a second
// copy destroys itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

// How long a finished tutorial's hand and highlighter shrink, and when the tutorial goes after that.
inline constexpr float kTutorialHandShrinkSeconds = 0.2F;
inline constexpr double kTutorialCloseDelay = 0.25;
// A tutorial the player has not followed on their own shows its panel after this long.
inline constexpr double kTutorialPanelDelay = 5;

class NeroOrbTutorialManager final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr double kPopupDelay = 0.1;
  static inline Ref<NeroOrbTutorialManager> Instance;

  std::string partyBallSacrificeTutorialKey = "PartyBallSacrificeTutorial";
  Ref<Node> tutorialPanel;
  Ref<Node> hand;
  Ref<Node> highlighter;
  Ref<Ombrelix::UIFrame> _uiFrame;

  // At level start, by the cannon.
  void InitNeroOrbTutorialManager();
  // The player gave a ball to the party ball.
  void NeroFillPressed();

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnDestroy() override;

 private:
  void SwitchOff();
  bool IsDone() const;
};

class SwapBallTutorialManager final : public Component {
 public:
  static inline Ref<SwapBallTutorialManager> Instance;
  // The swap tutorial is for players past this level.
  static constexpr int kAfterLevel = 10;

  std::string swapTutorialKey = "SwapTutorial";
  Ref<Node> tutorialPanel;
  Ref<Node> hand;
  Ref<Node> highlighter;

  // At every preparation of the level.
  void InitSwapBallTutorialManager();
  // The player swapped the cannon's balls.
  void SwapPressed();

  void OnWake() override;
  void OnDestroy() override;

 private:
  bool IsDone() const;
};

class PlacementTutorialManager final : public Component {
 public:
  static inline Ref<PlacementTutorialManager> Instance;
  static constexpr float kHandFadeSeconds = 0.2F;

  Ref<Node> hand1;
  Ref<Node> hand2;
  Ref<Node> hand3;

  // At every preparation of the level; only the first level played by placement keeps it.
  void InitPlacementTutorialManager();

  void OnWake() override;
  void OnDestroy() override;

 private:
  Routine ShowHands();
  Routine FollowHand(Ref<Node> handNode);

  bool _isRunning = false;
};

// Whether a tutorial's settings key says it was done.
bool IsTutorialDone(std::string_view key);

}  // namespace popcomb
