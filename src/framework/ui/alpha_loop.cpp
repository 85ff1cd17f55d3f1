/*
 * Runs one endless routine that starts each fade as a tween and waits out its length; with the
 * default delays a cycle takes 1 + 2 + 1 + 1 = 5 seconds.
 */
#include "framework/ui/alpha_loop.h"

#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

void AlphaLoop::OnFirstFrame() {
  if (!mySprite) mySprite = node->Get<Tinted>();
  if (mySprite) StartRoutine(Loop());
}

Routine AlphaLoop::Loop() {
  while (mySprite) {
    mySprite->color.a = 0;
    Tween(mySprite).Fade(1, kFadeSeconds).Ease(Ease::OutQuad);
    co_await Seconds(kFadeSeconds);
    co_await RealSeconds(delayToStayOn);
    // The sprite may have gone during the waits; the loop's condition makes the same test before
    // fading in.
    if (!mySprite) co_return;
    Tween(mySprite).Fade(0, kFadeSeconds).Ease(Ease::OutQuad);
    co_await Seconds(kFadeSeconds);
    co_await RealSeconds(delayToStayOff);
  }
}

}  // namespace popcomb::Ombrelix
