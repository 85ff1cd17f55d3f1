/*
 * Keeps a lookup from clip name to settings, built from the editable list. CacheLookUp must run
 * before GetAudioData can find anything, and again after the list changes, because the lookup
 * holds copies.
 */
#include "framework/audio/audio_database.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace popcomb::Ombrelix {

void AudioDatabase::CacheLookUp() {
  std::map<std::string, AudioData, std::less<>> lookUp;
  for (const AudioData& entry : audioList) {
    if (!lookUp.emplace(entry.Clip.Name(), entry).second) {
      throw std::invalid_argument("AudioClip listed twice in database: " + entry.Clip.Name());
    }
  }
  // Replaced only once complete, so a throw leaves the former lookup in use.
  _lookUpDict = std::move(lookUp);
}

std::optional<AudioData> AudioDatabase::GetAudioData(std::string_view clipName) const {
  const auto found = _lookUpDict.find(clipName);
  if (found == _lookUpDict.end()) {
    Log::Error("AudioClip not found in database: {}", clipName);
    return std::nullopt;
  }
  return found->second;
}

void AudioDatabase::OnValidate() {
  std::vector<int> seen;
  for (AudioData& entry : audioList) {
    // Entries without a clip are not compared, so several may stay empty.
    if (!entry.Clip) continue;
    const bool isRepeat = std::find(seen.begin(), seen.end(), entry.Clip.Serial()) != seen.end();
    seen.push_back(entry.Clip.Serial());
    if (isRepeat) entry = AudioData{.Clip = {}, .Volume = 1, .TimeBetween = 0, .MaxCount = 0};
  }
}

}  // namespace popcomb::Ombrelix
