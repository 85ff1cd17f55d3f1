// Sound: one-shots, the voices that play them, and the mixer's group volumes.
//
//   Audio::PlayOneShot(AudioClip::Load("pop"), 0.8F, 1.0F + 0.1F * cascade);
//   Audio::SetVolume(AudioGroup::Music, settings.musicVolume);
//
// Voices keep their own time by the frame clock, so lengths, what is playing and how many voices there are come out
// the same with a sound device, without one, and in tests. No device means silence, never an error.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

namespace popcomb {

enum class AudioGroup { Master, Music, Effects };

// A voice that is playing, or was. Every call on one that has ended (or was refused) does nothing.
struct Voice {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const Voice&) const = default;
};

namespace Audio {

// No more than this many sounds play at once. A new one takes the place of the quietest if it is louder; among
// equals it takes the place of the oldest one-shot, and a loop is refused. Music keeps its voices, even silenced.
inline constexpr int kVoiceLimit = 32;

// Plays the clip once at `volume` (0 to 1) times its group's and the master volume; `pitch` 2 is an octave up
// and twice as fast. Returns an empty voice when it was refused.
Voice PlayOneShot(const AudioClip& clip, float volume = 1, float pitch = 1, AudioGroup group = AudioGroup::Effects);
Voice PlayOneShot(std::string_view clipName, float volume = 1, float pitch = 1, AudioGroup group = AudioGroup::Effects);

// The voice's own controls, for AudioSource and the like.
Voice Play(const AudioClip& clip, float volume, float pitch, AudioGroup group, bool isLooping, float fromSeconds = 0);
void Stop(Voice voice);
void SetPaused(Voice voice, bool isPaused);
void SetVolume(Voice voice, float volume);
void SetPitch(Voice voice, float pitch);
void SetLooping(Voice voice, bool isLooping);
bool IsPlaying(Voice voice);
// Seconds into the clip.
float TimeOf(Voice voice);
// What it plays at: its volume times its group's and the master volume. 0 once it has ended.
float Loudness(Voice voice);
void StopAll();

// 0 to 1; the master volume multiplies the others.
float Volume(AudioGroup group);
void SetVolume(AudioGroup group, float volume);

// Voices that are playing or paused now.
int VoiceCount();
// Whether sound reaches a device; false means silence.
bool HasDevice();

// The clip's name each time a sound starts, for the playtest driver.
Event<const std::string&>& SoundStarted();

// For the engine.
enum class Output { Device, Silent };
void Start(Output output = Output::Device);
void Shutdown();
// For the frame loop: advances the voices by this frame's real time and lets those that ended go.
void Update();
// The program goes to the background or comes back: everything pauses and resumes where it was.
void SetSuspended(bool isSuspended);

}  // namespace Audio
}  // namespace popcomb
