// The player's sound options as the settings store holds them: "opt.SFX" and "opt.Music", 1 on and 0 off, on
// until the player turns them off. The options service writes them the moment the player changes one, so the
// sound players read the store on every play and need no word of the change.
#pragma once

#include "engine/store/store.h"

namespace popcomb::SoundOptions {

inline constexpr const char* kSoundKey = "opt.SFX";
inline constexpr const char* kMusicKey = "opt.Music";

inline bool IsSoundOn() { return Store::GetInt(kSoundKey, 1) != 0; }
inline bool IsMusicOn() { return Store::GetInt(kMusicKey, 1) != 0; }

}  // namespace popcomb::SoundOptions
