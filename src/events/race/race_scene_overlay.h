// The race scene's overlay: the race's title, the levels won and the players left, the time left, the path of
// dots, the exit and hint buttons, and the two lines that say how the race goes on (or that it is lost).
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/injection/interfaces.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

class BlackoutFader;

class BRRaceScreenUIManager final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static inline Ref<BRRaceScreenUIManager> Instance;

  // Set by its view.
  Ref<Node> topPanel;
  Ref<Label> title;
  Ref<Node> timerPanel;
  Ref<Label> eventTimer;
  Ref<Label> levelsText;
  Ref<Label> playersText;
  Ref<Node> dotsPanel;
  Color dotReachedColor;
  Color dotNotReachedColor;
  Template normalDotTemplate;
  Template escapeDotTemplate;
  Template finishDotTemplate;
  Ref<Node> exitButton;
  Ref<Node> hintButton;
  Ref<Node> playersCountEffect;
  Ref<Node> levelsCountEffect;
  Ref<Node> beatLevelsTextGO;
  Ref<Node> loseTextGO;
  // The panel of the two lines above; the tour clears the top of the screen for the islands it points at.
  Ref<Node> notePanel;
  // The debug buttons; they show only while debugging is switched on.
  Ref<Node> skipLevelButton;
  Ref<Node> winEventButton;

  void InjectFields(Ombrelix::Injector& in) override;

  void ShowHideLoseText(bool value);
  void HideTimer();
  void ShowHideExitButton(bool value);
  void ShowHideHintButton(bool value);
  // The title, counters, timer, dots and the line under them.
  void ShowHideHeader(bool value);
  void AnimatePlayersAndLevelsText(bool isAnimateLevelsText, bool isAnimatePlayersText);
  void OnClickExit();
  void OnClickHintButton();
  void OnClickSkipLevel();
  void OnClickWInEvent();

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnDestroyed() override;

 private:
  Routine TickTimer();
  void BuildDots();
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<BlackoutFader> _BlackoutFader;
};

}  // namespace popcomb
