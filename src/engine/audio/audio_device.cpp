/*
 * Plays clips through OpenAL, with one device, one context and a fixed set of sources kept in a
 * single shared state. A context that is not null marks that state as open, and the playing calls
 * do nothing for a source index out of range or while it is closed. A clip's sound is uploaded to
 * a buffer the first time it plays, and the buffer is reused until Close gives everything back.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <vector>

#include "engine/core/log.h"

namespace popcomb::detail::AudioDevice {
namespace {

struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> sources;
  // By clip serial: clips outlive runs, buffers belong to the device.
  std::map<int, ALuint> buffers;
};

Output& State() {
  static Output output;
  return output;
}

// With 32 sources the indices 0 to 31 pass. A closed state fails on the context before the index
// matters.
bool Has(int source) { return State().context && source >= 0 && source < static_cast<int>(State().sources.size()); }

// Answers from the map after the first upload, so a clip playing on several sources takes one
// buffer. The first call for a clip may also read its file through Samples(), which makes that
// play slower than later ones.
ALuint BufferOf(const AudioClip& clip) {
  Output& output = State();
  const auto found = output.buffers.find(clip.Serial());
  if (found != output.buffers.end()) return found->second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const std::vector<int16_t>& samples = clip.Samples();
  alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
  output.buffers.emplace(clip.Serial(), buffer);
  return buffer;
}

}  // namespace

bool Open(int sourceCount) {
  Output& output = State();
  if (output.context) return true;
  output.device = alcOpenDevice(nullptr);
  if (!output.device) {
    Log::Info("No sound device: the game plays silently");
    return false;
  }
  // Many voices at full volume must not clip: the device's limiter keeps the sum in range.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  // Sources and buffers are created in whichever context is current, so this one has to be current
  // before alGenSources runs.
  output.context = alcCreateContext(output.device, attributes);
  if (!output.context || !alcMakeContextCurrent(output.context)) {
    Log::Info("The sound device would not start: the game plays silently");
    if (output.context) alcDestroyContext(output.context);
    alcCloseDevice(output.device);
    // Clears the pointers just released, so IsOpen answers false and a later Open starts afresh.
    output = {};
    return false;
  }
  output.sources.resize(static_cast<size_t>(sourceCount));
  alGenSources(sourceCount, output.sources.data());
  if (alGetError() != AL_NO_ERROR) {
    Log::Info("The sound device has too few voices: the game plays silently");
    Close();
    return false;
  }
  return true;
}

void Close() {
  Output& output = State();
  if (!output.context) return;
  // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one. The
  // device goes last, since it cannot close while it has a context.
  alSourceStopv(static_cast<ALsizei>(output.sources.size()), output.sources.data());
  alDeleteSources(static_cast<ALsizei>(output.sources.size()), output.sources.data());
  for (const auto& [serial, buffer] : output.buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output.context);
  alcCloseDevice(output.device);
  output = {};
}

bool IsOpen() { return State().context != nullptr; }

void Play(int source, const AudioClip& clip, float gain, float pitch, bool isLooping, float fromSeconds) {
  if (!Has(source) || !clip) return;
  const ALuint id = State().sources[source];
  // OpenAL rejects a new buffer on a playing or paused source, so the old sound has to end first.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcef(id, AL_GAIN, gain);
  alSourcef(id, AL_PITCH, pitch);
  alSourcei(id, AL_LOOPING, isLooping ? AL_TRUE : AL_FALSE);
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  // The offset applies to the attached buffer, so it is set after the buffer and before the source
  // starts.
  alSourcef(id, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(id);
}

void Stop(int source) {
  if (!Has(source)) return;
  alSourceStop(State().sources[source]);
  alSourcei(State().sources[source], AL_BUFFER, 0);
}

void SetPaused(int source, bool isPaused) {
  if (!Has(source)) return;
  const ALuint id = State().sources[source];
  if (isPaused) {
    alSourcePause(id);
    return;
  }
  // alSourcePlay would restart a source that is already playing, so only a paused one is started
  // again.
  ALint state = 0;
  alGetSourcei(id, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(id);
}

void SetGain(int source, float gain) {
  if (Has(source)) alSourcef(State().sources[source], AL_GAIN, gain);
}
void SetPitch(int source, float pitch) {
  if (Has(source)) alSourcef(State().sources[source], AL_PITCH, pitch);
}
void SetLooping(int source, bool isLooping) {
  if (Has(source)) alSourcei(State().sources[source], AL_LOOPING, isLooping ? AL_TRUE : AL_FALSE);
}

}  // namespace popcomb::detail::AudioDevice
