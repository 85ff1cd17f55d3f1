// A sound that belongs to a node: music, a loop under a moving thing, a voice the game starts and stops.
//
//   auto music = node->Add<AudioSource>(AudioClip::Load("music_home"), AudioGroup::Music);
//   music->isLooping = true;
//   music->Play();
//
// It stops when its node is hidden or destroyed, or when it is removed. Fields set while it plays take effect
// at once through the setters, or at the next Play.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace popcomb {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClip clip, AudioGroup group = AudioGroup::Effects) : clip(std::move(clip)), group(group) {}

  AudioClip clip;
  AudioGroup group = AudioGroup::Effects;
  bool isLooping = false;
  // Starts as soon as it is live.
  bool playOnWake = false;

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  void SetLooping(bool looping);

  // From the start. A source that the voice limit refused is simply not playing.
  void Play();
  void Stop();
  void Pause();
  // Goes on from where Pause left it.
  void Resume();
  bool IsPlaying() const { return Audio::IsPlaying(_voice); }
  bool IsPaused() const { return _isPaused; }
  // Seconds into the clip; 0 when stopped.
  float Time() const { return Audio::TimeOf(_voice); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDetach() override { Stop(); }
  void CopyFrom(const Component& original) override;

 private:
  Voice _voice;
  float _volume = 1;
  float _pitch = 1;
  bool _isPaused = false;
};

}  // namespace popcomb
