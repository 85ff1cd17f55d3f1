/*
 * Carries one event's settings to an engine voice. Pitch and volume are both stored and pushed to
 * the voice, so values set before Start go into Play and later ones reach the voice it returned.
 */
#include "services/audio/audio_event.h"

namespace popcomb {

AudioEventInstance AudioEventInstance::Create(const AudioEvent& event) {
  AudioEventInstance instance;
  instance._event = event;
  return instance;
}

void AudioEventInstance::SetParameterByName(std::string_view name, float value) {
  const auto found = _parameters.find(name);
  if (found != _parameters.end()) {
    found->second = value;
    return;
  }
  _parameters.emplace(std::string(name), value);
}

float AudioEventInstance::Parameter(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void AudioEventInstance::SetPitch(float pitch) {
  _pitch = pitch;
  Audio::SetPitch(_voice, pitch);
}

void AudioEventInstance::SetVolume(float volume) {
  _volume = volume;
  Audio::SetVolume(_voice, volume);
}

void AudioEventInstance::Start() {
  if (!_event) return;
  // Without this stop, overwriting _voice would leave the earlier sound running with no handle
  // here to end it.
  Audio::Stop(_voice);
  _voice = Audio::Play(_event.clip, _volume, _pitch, _event.group, _event.isLooping);
}

void AudioEventInstance::Stop() { Audio::Stop(_voice); }

}  // namespace popcomb
