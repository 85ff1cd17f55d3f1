// A short tutorial clip of a game mechanic (the party ball), shown when a level first brings it. The clip starts
// a moment after the popup has sprung in; the play button closes it.
#pragma once

#include "framework/injection/di_container.h"
#include "framework/ui/nav_bar.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

// The clip: the popup's own pictures acting the mechanic out, from the start at each Play.
class TutorialClip : public Component {
 public:
  virtual void Play() = 0;
};

class MechanicTutorialPopup final : public Ombrelix::NavBarScreen, public Ombrelix::Injectable {
 public:
  static constexpr double kVideoDelay = 2.7;

  void InjectFields(Ombrelix::Injector& in) override;

  // Set by the view.
  Ref<TutorialClip> myVideo;

  void OnClickPlay();

 protected:
  void OnOpening() override;

 private:
  Ref<Ombrelix::UIFrame> _uiFrame;
};

}  // namespace popcomb
