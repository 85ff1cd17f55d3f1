/*
 * Keeps a fixed table of voices that age by the frame clock, and passes each change on to the
 * device. Play picks a slot, fills it and returns a handle of slot and generation; the controls
 * look that handle up with Find and do nothing when it is stale. Update moves the positions on and
 * frees the one-shots that have ended, without asking the device. The gain is worked out from the
 * voice, group and master volumes whenever it is needed, so a volume change must be followed by
 * Refresh to be heard.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixdown.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace popcomb::Audio {
namespace {

// Above zero, so that a one-shot always moves towards its end and gives its slot back.
constexpr float kLowestPitch = 1.0F / 16;
constexpr float kHighestPitch = 8;

struct Slot {
  // Goes up with each sound the slot takes. 0 means never used, which is also what an empty Voice
  // carries.
  uint32_t generation = 0;
  bool isBusy = false;
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  AudioGroup group = AudioGroup::Effects;
  bool isLooping = false;
  // The caller's own pause, kept apart from the mixer's isSuspended so that coming back from the
  // background does not wake it.
  bool isPaused = false;
  // Seconds into the clip, not seconds since the start: at pitch 2 it runs twice as fast.
  double position = 0;
  // Which frame it began in and in which order, so a voice is not aged by the frame before it began.
  int64_t startFrame = 0;
  uint64_t order = 0;
};

struct Mixer {
  std::array<Slot, kVoiceLimit> slots;
  // Indexed by AudioGroup, so it needs one entry for each of its values.
  std::array<float, 3> volumes{1, 1, 1};
  uint64_t nextOrder = 0;
  bool isSuspended = false;
  Event<const std::string&> soundStarted;
};

Mixer& State() { return PerRun<Mixer>(); }

// Master at 0.5 and music at 0.8 give 0.4 for music. The master group returns early, or its volume
// would be applied twice.
float GroupGain(AudioGroup group) {
  const Mixer& mixer = State();
  const float master = mixer.volumes[static_cast<size_t>(AudioGroup::Master)];
  if (group == AudioGroup::Master) return master;
  return master * mixer.volumes[static_cast<size_t>(group)];
}

float GainOf(const Slot& slot) { return slot.volume * GroupGain(slot.group); }

// Null once the voice has ended, also when its slot already plays something else: a handle of
// generation 5 does not match a slot at 6.
Slot* Find(Voice voice) {
  if (voice.generation == 0 || voice.slot >= kVoiceLimit) return nullptr;
  Slot& slot = State().slots[voice.slot];
  return slot.isBusy && slot.generation == voice.generation ? &slot : nullptr;
}

// The generation stays as it is; Play raises it when the slot is used again. Clearing the clip
// lets go of its share of the samples.
void Free(int index) {
  Slot& slot = State().slots[static_cast<size_t>(index)];
  slot.isBusy = false;
  slot.clip = {};
  detail::AudioDevice::Stop(index);
}

// Music may be turned down to nothing by the player's switch and still be wanted when it is turned up again,
// so its voices are never taken for others.
bool IsTakeable(const Slot& slot) { return slot.group != AudioGroup::Music; }

// Which slot a new voice of this loudness may have, or -1 when it is refused.
int ChooseSlot(float gain, bool isLooping) {
  Mixer& mixer = State();
  int quietest = -1;
  for (int index = 0; index < kVoiceLimit; ++index) {
    const Slot& slot = mixer.slots[static_cast<size_t>(index)];
    // A free slot ends the search, so nothing is cut off until all the slots are busy.
    if (!slot.isBusy) return index;
    if (!IsTakeable(slot)) continue;
    if (quietest < 0) {
      quietest = index;
      continue;
    }
    const Slot& best = mixer.slots[static_cast<size_t>(quietest)];
    const float slotGain = GainOf(slot);
    const float bestGain = GainOf(best);
    // Among equally quiet voices the oldest is chosen.
    if (slotGain < bestGain || (slotGain == bestGain && slot.order < best.order)) quietest = index;
  }
  // Music holds every slot.
  if (quietest < 0) return -1;
  const Slot& victim = mixer.slots[static_cast<size_t>(quietest)];
  if (GainOf(victim) < gain) return quietest;
  // A fresh one-shot matters more than the tail of an old one of the same loudness; a loop can wait.
  if (isLooping) return -1;
  int oldestOneShot = -1;
  for (int index = 0; index < kVoiceLimit; ++index) {
    const Slot& slot = mixer.slots[static_cast<size_t>(index)];
    // No takeable voice is quieter than `gain` by now, so this leaves those exactly as loud. With
    // a loop of order 2 and one-shots of orders 7 and 9 all at 0.5, a new one-shot at 0.5 takes
    // the place of 7.
    if (!IsTakeable(slot) || slot.isLooping || GainOf(slot) > gain) continue;
    if (oldestOneShot < 0 || slot.order < mixer.slots[static_cast<size_t>(oldestOneShot)].order) oldestOneShot = index;
  }
  return oldestOneShot;
}

void Refresh(int index) {
  const Slot& slot = State().slots[static_cast<size_t>(index)];
  detail::AudioDevice::SetGain(index, GainOf(slot));
}

}  // namespace

Voice Play(const AudioClip& clip, float volume, float pitch, AudioGroup group, bool isLooping, float fromSeconds) {
  // An empty clip would also leave Update wrapping a loop by a length of zero.
  if (!clip || clip.Length() <= 0) return {};
  volume = std::clamp(volume, 0.0F, 1.0F);
  pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
  const float gain = volume * GroupGain(group);
  const int index = ChooseSlot(gain, isLooping);
  if (index < 0) return {};
  Mixer& mixer = State();
  // Stops the old sound on the device before the slot is filled anew.
  if (mixer.slots[static_cast<size_t>(index)].isBusy) Free(index);
  Slot& slot = mixer.slots[static_cast<size_t>(index)];
  slot.isBusy = true;
  // From here on, handles to the slot's earlier sounds no longer match.
  ++slot.generation;
  slot.clip = clip;
  slot.volume = volume;
  slot.pitch = pitch;
  slot.group = group;
  slot.isLooping = isLooping;
  slot.isPaused = false;
  slot.position = std::clamp(static_cast<double>(fromSeconds), 0.0, static_cast<double>(clip.Length()));
  slot.startFrame = Time::FrameCount();
  slot.order = ++mixer.nextOrder;
  detail::AudioDevice::Play(index, clip, gain, pitch, isLooping, static_cast<float>(slot.position));
  // The slot itself is not marked as paused, so SetSuspended(false) starts it.
  if (mixer.isSuspended) detail::AudioDevice::SetPaused(index, true);
  const Voice voice{static_cast<uint32_t>(index), slot.generation};
  // Sent last: the slot is complete and the handle already made, so a listener may itself play or
  // stop sounds.
  mixer.soundStarted(clip.Name());
  return voice;
}

Voice PlayOneShot(const AudioClip& clip, float volume, float pitch, AudioGroup group) {
  return Play(clip, volume, pitch, group, false);
}

Voice PlayOneShot(std::string_view clipName, float volume, float pitch, AudioGroup group) {
  return PlayOneShot(AudioClip::Load(clipName), volume, pitch, group);
}

void Stop(Voice voice) {
  if (Find(voice)) Free(static_cast<int>(voice.slot));
}

void SetPaused(Voice voice, bool isPaused) {
  Slot* slot = Find(voice);
  if (!slot) return;
  slot->isPaused = isPaused;
  // While suspended only the flag changes; the device stays paused, and SetSuspended reads the
  // flag on the way back.
  if (!State().isSuspended) detail::AudioDevice::SetPaused(static_cast<int>(voice.slot), isPaused);
}

void SetVolume(Voice voice, float volume) {
  Slot* slot = Find(voice);
  if (!slot) return;
  slot->volume = std::clamp(volume, 0.0F, 1.0F);
  Refresh(static_cast<int>(voice.slot));
}

void SetPitch(Voice voice, float pitch) {
  Slot* slot = Find(voice);
  if (!slot) return;
  slot->pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
  detail::AudioDevice::SetPitch(static_cast<int>(voice.slot), slot->pitch);
}

void SetLooping(Voice voice, bool isLooping) {
  Slot* slot = Find(voice);
  if (!slot) return;
  slot->isLooping = isLooping;
  detail::AudioDevice::SetLooping(static_cast<int>(voice.slot), isLooping);
}

bool IsPlaying(Voice voice) {
  const Slot* slot = Find(voice);
  // Remains true while the program is suspended, since that does not touch the slot's flag.
  return slot && !slot->isPaused;
}

float TimeOf(Voice voice) {
  const Slot* slot = Find(voice);
  return slot ? static_cast<float>(slot->position) : 0;
}

float Loudness(Voice voice) {
  const Slot* slot = Find(voice);
  return slot ? GainOf(*slot) : 0;
}

void StopAll() {
  for (int index = 0; index < kVoiceLimit; ++index) {
    if (State().slots[static_cast<size_t>(index)].isBusy) Free(index);
  }
}

float Volume(AudioGroup group) { return State().volumes[static_cast<size_t>(group)]; }

void SetVolume(AudioGroup group, float volume) {
  State().volumes[static_cast<size_t>(group)] = std::clamp(volume, 0.0F, 1.0F);
  // Every busy voice is refreshed, not just the group's own, because the master volume reaches
  // them all.
  for (int index = 0; index < kVoiceLimit; ++index) {
    if (State().slots[static_cast<size_t>(index)].isBusy) Refresh(index);
  }
}

int VoiceCount() {
  const Mixer& mixer = State();
  return static_cast<int>(
      std::count_if(mixer.slots.begin(), mixer.slots.end(), [](const Slot& slot) { return slot.isBusy; }));
}

bool HasDevice() { return detail::AudioDevice::IsOpen(); }

Event<const std::string&>& SoundStarted() { return State().soundStarted; }

void Start(Output output) {
  State();
  if (output == Output::Device) detail::AudioDevice::Open(kVoiceLimit);
}

void Shutdown() {
  // The voices are stopped while the device is still open.
  StopAll();
  detail::AudioDevice::Close();
}

void Update() {
  Mixer& mixer = State();
  if (mixer.isSuspended) return;
  const double delta = Time::RealDelta();
  // Mixed before the positions move, so each voice sounds from where the frame found it. The list
  // points at the clips' samples, and the loop below may let go of those clips.
  if (IsMixingDown()) {
    std::vector<mixing::MixVoice> sounding;
    for (const Slot& slot : mixer.slots) {
      if (!slot.isBusy || slot.isPaused || slot.startFrame == Time::FrameCount()) continue;
      sounding.push_back({&slot.clip.Samples(), slot.clip.Channels(), slot.clip.SampleRate(), slot.position, slot.pitch,
                          GainOf(slot), slot.isLooping});
    }
    mixing::MixFrame(sounding, delta);
  }
  for (int index = 0; index < kVoiceLimit; ++index) {
    Slot& slot = mixer.slots[static_cast<size_t>(index)];
    // The same test as for the mixdown above; if they differed, the mixed sound and the voices'
    // clock would drift apart.
    if (!slot.isBusy || slot.isPaused || slot.startFrame == Time::FrameCount()) continue;
    const double length = slot.clip.Length();
    slot.position += delta * slot.pitch;
    if (slot.position < length) continue;
    if (slot.isLooping) {
      // Keeps the overshoot rather than going back to 0: a clip of 1.5 seconds at 1.53 goes on
      // from 0.03, so the loop stays in time.
      slot.position = std::fmod(slot.position, length);
      continue;
    }
    Free(index);
  }
}

void SetSuspended(bool isSuspended) {
  Mixer& mixer = State();
  if (mixer.isSuspended == isSuspended) return;
  mixer.isSuspended = isSuspended;
  for (int index = 0; index < kVoiceLimit; ++index) {
    const Slot& slot = mixer.slots[static_cast<size_t>(index)];
    // Voices the caller paused are left alone both ways: they are silent already and must not
    // start on return.
    if (slot.isBusy && !slot.isPaused) detail::AudioDevice::SetPaused(index, isSuspended);
  }
}

}  // namespace popcomb::Audio
