// Named sound events and their playing instances: a thin layer over the engine's voices in the shape of an
// event-audio runtime, so the event player can create an instance of an event, set its parameters, place it,
// set its pitch and volume, start it, let it go when it has sounded, or stop it at once.
//
//   AudioEventInstance win = AudioEventInstance::Create(dictionary.WinEvent);
//   win.Start();
//   win.Release();
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace popcomb {

// What the event sounds like: a clip, its group and whether it loops. Unset when it has no clip.
struct AudioEvent {
  AudioClip clip;
  AudioGroup group = AudioGroup::Effects;
  bool isLooping = false;

  explicit operator bool() const { return static_cast<bool>(clip); }
};

class AudioEventInstance {
 public:
  AudioEventInstance() = default;
  static AudioEventInstance Create(const AudioEvent& event);

  // Parameters the event's sound may follow, such as "link_number"; kept with the instance.
  void SetParameterByName(std::string_view name, float value);
  float Parameter(std::string_view name) const;
  // Where it sounds, from the listener.
  void Set3DAttributes(Vec3 position) { _position = position; }
  Vec3 Position() const { return _position; }
  void SetPitch(float pitch);
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  float Volume() const { return _volume; }

  void Start();
  // It goes on sounding and is freed once it has: a voice lets itself go when its clip ends.
  void Release() {}
  // At once, without a fade.
  void Stop();

  bool IsValid() const { return static_cast<bool>(_event); }
  bool IsPlaying() const { return Audio::IsPlaying(_voice); }
  // Its voice, for reading what it plays at.
  Voice PlayingVoice() const { return _voice; }

 private:
  AudioEvent _event;
  Voice _voice;
  std::map<std::string, float, std::less<>> _parameters;
  Vec3 _position{0};
  float _pitch = 1;
  float _volume = 1;
};

}  // namespace popcomb
