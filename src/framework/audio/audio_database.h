// The framework's list of sound clips with their playback settings, found by clip name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "framework/util/reorderable_array.h"

namespace popcomb::Ombrelix {

struct AudioData {
  AudioClip Clip;
  float Volume = 1;
  // Kept with the entry; nothing here reads them.
  float TimeBetween = 0;
  int MaxCount = 10;
};

class AudioDataList : public ReorderableArray<AudioData> {};

class AudioDatabase {
 public:
  int InitialAudioPoolSize = 20;
  AudioDataList audioList;

  // Two entries whose clips have the same name throw.
  void CacheLookUp();
  // None, with an error logged, when no entry has a clip of that name.
  std::optional<AudioData> GetAudioData(std::string_view clipName) const;
  // An entry whose clip an earlier entry lists already is emptied.
  void OnValidate();

 private:
  std::map<std::string, AudioData, std::less<>> _lookUpDict;
};

}  // namespace popcomb::Ombrelix
