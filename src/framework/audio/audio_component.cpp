/*
 * Plays one sound at a time on the node's audio source. Each start takes a new id, sets the source
 * up and plays; a one-shot also starts a routine that stops the source and reports the id after
 * the clip's length. OnWake must have run first, as it provides the source.
 */
#include "framework/audio/audio_component.h"

#include "engine/scene/node.h"
#include "framework/util/id_generator.h"

namespace popcomb::Ombrelix {

void AudioComponent::OnWake() { _source = node->GetOrAdd<AudioSource>(); }

void AudioComponent::InitOneShot(const AudioData& entry, float pitch, std::function<void(int id)> finished) {
  Id = IdGenerator::GetNewId();
  _audioData = entry;
  _source->SetVolume(entry.Volume);
  _source->SetLooping(false);
  _source->SetPitch(pitch);
  _source->clip = entry.Clip;
  _source->Play();
  _waiting.Stop();
  _waiting = StartRoutine(FinishAfter(entry.Clip.Length(), std::move(finished)));
}

void AudioComponent::InitLoop(const AudioData& entry, float pitch) {
  Id = IdGenerator::GetNewId();
  _audioData = entry;
  _source->SetVolume(entry.Volume);
  _source->SetLooping(true);
  _source->SetPitch(pitch);
  _source->clip = entry.Clip;
  _source->Play();
  // A wait left from an earlier one-shot would stop this loop when it ran out.
  _waiting.Stop();
}

Routine AudioComponent::FinishAfter(double seconds, std::function<void(int id)> finished) {
  co_await Seconds(seconds);
  _source->Stop();
  if (finished) finished(Id);
}

void AudioComponent::StopPlaying() { _source->Stop(); }

void AudioComponent::Dispose() {
  _source->clip = {};
  _audioData.reset();
}

}  // namespace popcomb::Ombrelix
