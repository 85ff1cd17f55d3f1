#include "services/startup/blackout_fader.h"

#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"

namespace popcomb {
namespace {

constexpr float kFlashAlpha = 0.8F;
constexpr float kFlashInSeconds = 0.1F;
constexpr float kFlashOutSeconds = 0.05F;
constexpr float kAppleAlpha = 0.5F;
constexpr float kAppleInSeconds = 0.05F;
constexpr float kAppleOutSeconds = 0.05F;
// 97, 216, 63.
constexpr Color kAppleGreen = Color::Hex(0x61d83f);

}  // namespace

void BlackoutFader::OnWake() {
  // At once rather than on its first frame, so that a scene load asked for in the frame it is made does not take
  // it away.
  node->MakePersistent();
  BlockTouches(false);
}

void BlackoutFader::GoToScene(std::string name) {
  if (isLoadingScene) return;
  isLoadingScene = true;
  BlockTouches(true);
  KillTweens(group);
  group->alpha = 0;
  // Unscaled, so that a change asked for while the game is paused still goes to black.
  Tween(group).Fade(1, timeFade).Unscaled().OnComplete([this, name] { StartRoutine(ReplaceScene(name)); });
}

Routine BlackoutFader::ReplaceScene(std::string name) {
  const SceneLoad load = Scenes::Load(name);
  co_await Until([load] { return load.IsDone(); });
  isLoadingScene = false;
  BlockTouches(false);
  // On scaled time: a scene that starts paused stays behind the black until it lets time run.
  Tween(group).Fade(0, timeFade);
}

void BlackoutFader::ReplaceSceneVoid(const std::string& name) { Scenes::Load(name); }

void BlackoutFader::Flash() {
  image->color = kWhite.WithAlpha(0);
  Tween(image)
      .Sequence()
      .Then(Tween(image).Fade(kFlashAlpha, kFlashInSeconds))
      .Then(Tween(image).Fade(0, kFlashOutSeconds));
}

void BlackoutFader::FlashApple() {
  image->color = kAppleGreen.WithAlpha(0);
  Tween(image)
      .Sequence()
      .Then(Tween(image).Fade(kAppleAlpha, kAppleInSeconds))
      .Then(Tween(image).Fade(0, kAppleOutSeconds));
}

void BlackoutFader::BlockTouches(bool isBlocking) {
  if (group) group->blocksRaycasts = isBlocking;
}

}  // namespace popcomb
