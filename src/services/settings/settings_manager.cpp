#include "services/settings/settings_manager.h"

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "platform/haptics.h"
#include "services/audio/event_audio_manager.h"

namespace popcomb {

const char* NameOf(SettingsManager::Option option) {
  switch (option) {
    case SettingsManager::Option::SFX: return "SFX";
    case SettingsManager::Option::Music: return "Music";
    case SettingsManager::Option::Vibration: return "Vibration";
  }
  return "";
}

std::string SettingsManager::GetPrefsKey(Option option) { return std::string("opt.") + NameOf(option); }

int SettingsManager::DefaultOf(Option option) { return option == Option::Vibration ? 0 : 1; }

void SettingsManager::Init() {
  for (const Option option : kOptions) Set(option, Store::GetInt(GetPrefsKey(option), DefaultOf(option)) != 0, false);
}

bool SettingsManager::Get(Option option) const { return settings[static_cast<size_t>(option)] != 0; }

void SettingsManager::Set(Option option, bool value, bool writeToSettingsStore) {
  int& stored = settings[static_cast<size_t>(option)];
  stored = value ? 1 : 0;
  // Stored before the players hear of it: they read the option from the store.
  if (writeToSettingsStore) Store::SetInt(GetPrefsKey(option), stored);
  NotifySubsystem(option, value);
}

void SettingsManager::NotifySubsystem(Option option, bool value) {
  const Ref<EventAudioManager> eventAudio = EventAudioManager::Instance;
  switch (option) {
    case Option::SFX:
      // The kit's own clicks and whooshes play straight through the mixer, so the effects group follows the option.
      Audio::SetVolume(AudioGroup::Effects, value ? 1.0F : 0.0F);
      if (eventAudio) eventAudio->ToggleSound();
      return;
    case Option::Music:
      if (eventAudio) eventAudio->ToggleMusic();
      return;
    case Option::Vibration: Haptics::SetHapticsActive(value); return;
  }
}

}  // namespace popcomb
