// The sound device behind the mixer: one output source a voice slot. Only this folder's sources see it.
#pragma once

#include "engine/audio/audio_clip.h"

namespace popcomb::detail::AudioDevice {

// False when there is no device; every call below then does nothing.
bool Open(int sourceCount);
void Close();
bool IsOpen();

void Play(int source, const AudioClip& clip, float gain, float pitch, bool isLooping, float fromSeconds);
void Stop(int source);
void SetPaused(int source, bool isPaused);
void SetGain(int source, float gain);
void SetPitch(int source, float pitch);
void SetLooping(int source, bool isLooping);

}  // namespace popcomb::detail::AudioDevice
