// The race's button on the home screen: the icon of the active race's art style, a two-layer bar of the race's
// progress, the countdown and a bud while a race can be started. The race manager creates a fresh one on each
// arrival in the main menu; through the home popup queue it plays the progress fly-in after a won race level and
// presses itself when a result waits or a race has become available.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace popcomb {

class BRRaceIndicator final : public Component {
 public:
  // The live button.
  static inline Ref<BRRaceIndicator> Instance;

  // Set by its template.
  Ref<Node> NotificationBud;
  Ref<Image> mainIcon;
  Ref<Image> progressFillerBottom;
  Ref<Image> progressFillerTop;
  Ref<Image> progressFillerBg;
  Ref<Label> timerText;
  // Hidden: copied for each fly-in.
  Ref<Image> flyingIcon;
  Ref<Node> explosionEffect;
  std::vector<Sprite> eventIcons;
  std::vector<Color> progressFillerBottomColors;
  std::vector<Color> progressFillerBgColors;

  void OnWake() override;
  void OnDestroy() override;

  // The race manager's call right after creating it.
  void InitBRRaceIndicator();
  void UpdateArtStyle();
  void UpdateNotificationBud();
  void StartTimer();
  // Sets the bar; with true it first shows the progress before the last won level and queues the fly-in.
  void MakeProgressAnimation(bool isAnimate);
  float GetTargetFill(int level) const;
  void OnClickBRRaceIndicator();

 private:
  Routine TimerCR();
  Routine ProgressAnimationCR();
  void SetFill(float fill);
};

}  // namespace popcomb
