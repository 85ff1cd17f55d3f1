// Plays one database entry on its node's audio source, once or in a loop, and tells when a one-shot has ended.
// The framework's sound manager is an empty service: the game's sounds go through its own sound services.
#pragma once

#include <functional>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_database.h"
#include "framework/injection/interfaces.h"

namespace popcomb::Ombrelix {

class AudioComponent : public Component {
 public:
  // The id of the sound it plays now.
  int Id = 0;

  void OnWake() override;

  // A new one-shot replaces the wait for the last one: only its own callback runs.
  void InitOneShot(const AudioData& entry, float pitch, std::function<void(int id)> finished);
  void InitLoop(const AudioData& entry, float pitch);
  void StopPlaying();
  const std::optional<AudioData>& GetAudioData() const { return _audioData; }
  void Dispose();

 private:
  Routine FinishAfter(double seconds, std::function<void(int id)> finished);

  Ref<AudioSource> _source;
  std::optional<AudioData> _audioData;
  RoutineHandle _waiting;
};

class AudioManager : public Component, public IInitializable {
 public:
  void Init() override {}
};

}  // namespace popcomb::Ombrelix
