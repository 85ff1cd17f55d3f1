// The player's three options: sound effects, music and vibration. They load once when the run's services start,
// and each is stored the moment it changes ("opt.SFX", "opt.Music", "opt.Vibration"; 1 on, 0 off), switching the
// player or the haptics it belongs to. The sound-effect player reads them itself on every play.
//
//   if (_settingsManager->Get(SettingsManager::Option::Music)) ...
//   _settingsManager->Set(SettingsManager::Option::Vibration, true, true);
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "framework/injection/interfaces.h"

namespace popcomb {

class SettingsManager final : public Entity, public Ombrelix::IInitializable {
 public:
  enum class Option { SFX = 0, Music = 1, Vibration = 2 };
  static constexpr std::array<Option, 3> kOptions = {Option::SFX, Option::Music, Option::Vibration};

  static std::string GetPrefsKey(Option option);
  // Sound and music start on, vibration off.
  static int DefaultOf(Option option);

  void Init() override;
  bool Get(Option option) const;
  void Set(Option option, bool value, bool writeToSettingsStore);

 private:
  void NotifySubsystem(Option option, bool value);

  // 1 on, 0 off.
  std::array<int, kOptions.size()> settings{};
};

const char* NameOf(SettingsManager::Option option);

}  // namespace popcomb
