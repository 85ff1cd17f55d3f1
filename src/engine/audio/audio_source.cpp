/*
 * Keeps the settings of a node's sound and drives one mixer voice with them. Setters store a value
 * and pass it to the current voice, so it also holds for the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace popcomb {

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0F, 1.0F);
  Audio::SetVolume(_voice, _volume);
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  Audio::SetPitch(_voice, pitch);
}

void AudioSource::SetLooping(bool looping) {
  isLooping = looping;
  Audio::SetLooping(_voice, looping);
}

void AudioSource::Play() {
  // The old voice is stopped while its handle is still known, as the next Play overwrites it.
  Audio::Stop(_voice);
  _isPaused = false;
  _voice = Audio::Play(clip, _volume, _pitch, group, isLooping);
}

void AudioSource::Stop() {
  Audio::Stop(_voice);
  _voice = {};
  _isPaused = false;
}

void AudioSource::Pause() {
  // With nothing playing the flag stays false, so a later Resume does nothing.
  if (!Audio::IsPlaying(_voice)) return;
  Audio::SetPaused(_voice, true);
  _isPaused = true;
}

void AudioSource::Resume() {
  if (!_isPaused) return;
  Audio::SetPaused(_voice, false);
  _isPaused = false;
}

void AudioSource::OnEnable() {
  if (playOnWake && !IsPlaying()) Play();
}

void AudioSource::OnDisable() { Stop(); }

// The voice and the paused state are left out, so a copy does not control the original's sound.
void AudioSource::CopyFrom(const Component& original) {
  const auto& source = static_cast<const AudioSource&>(original);
  clip = source.clip;
  group = source.group;
  isLooping = source.isLooping;
  playOnWake = source.playOnWake;
  _volume = source._volume;
  _pitch = source._pitch;
}

}  // namespace popcomb
