// The one way scenes change after the start: the screen fades to black, the named scene replaces every open one,
// and the black fades away again. The fader lives for the whole run and takes no second request while a change is
// fading out or loading; while it is busy it also swallows every touch, so a second tap on "Play" cannot start a
// second level (and take a second life).
//
//   _BlackoutFader->GoToScene("MainMenu");
#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"

namespace popcomb {

class BlackoutFader final : public Component {
 public:
  static constexpr float kDefaultFadeSeconds = 1;

  // Set by the template: the flash image and the black cover whose alpha is the fade.
  Ref<Image> image;
  Ref<AlphaGroup> group;
  // Each half of a change.
  float timeFade = kDefaultFadeSeconds;
  // From the start of a change until its scene has loaded.
  bool isLoadingScene = false;

  // Dropped while a change is fading out or loading. The change happens over the next frames.
  void GoToScene(std::string name);
  // At once, without a fade.
  void ReplaceSceneVoid(const std::string& name);
  void Flash();
  void FlashApple();

  void OnWake() override;

 private:
  Routine ReplaceScene(std::string name);
  void BlockTouches(bool isBlocking);
};

// The fader's template: a canvas above every screen with the black cover and the flash image.
void BlackoutFaderTemplate(Ref<Node> root);

}  // namespace popcomb
