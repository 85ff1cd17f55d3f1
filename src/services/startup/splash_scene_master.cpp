/*
 * Prepares the sound settings on the first frame and then leaves for the next scene: stored keys
 * are filled in on a first run, read back as group volumes, and only then is the fader called.
 */
#include "services/startup/splash_scene_master.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/motion/delayed_call.h"
#include "engine/store/store.h"

namespace popcomb {
namespace {

// Decibels to a linear factor: 0 gives 1, and -100 gives 10 to the power of -5, or 0.00001.
float VolumeOf(float decibels) { return std::pow(10.0F, decibels / 20); }

// In these legacy keys 1 means audible.
float GroupVolume(const char* key) {
  return VolumeOf(Store::GetInt(key) != 0 ? SplashSceneMaster::kAudibleDecibels : SplashSceneMaster::kSilentDecibels);
}

}  // namespace

void SplashSceneMaster::OnFirstFrame() {
  Time::SetTargetFrameRate(kFrameRate);
  if (Store::GetInt("firstRun") == 0) {
    Store::SetInt("firstRun", 1);
    Store::SetInt("effectsMuted", 1);
    Store::SetInt("musicMuted", 0);
    Store::SetInt("vibMuted", 0);
    Store::SetInt("PastRank", kFirstPastRank);
  }
  Audio::SetVolume(AudioGroup::Effects, GroupVolume("effectsMuted"));
  Audio::SetVolume(AudioGroup::Music, GroupVolume("musicMuted"));
  After(0, [this] {
    // Both fields are read when the call runs, not when it is scheduled.
    if (fader) fader->GoToScene(nextScene);
  });
}

void SplashSceneMaster::OnHideUnity(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

}  // namespace popcomb
