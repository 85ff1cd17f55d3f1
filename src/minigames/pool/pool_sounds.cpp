#include "minigames/pool/pool_sounds.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/per_run.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb::PoolSounds {
namespace {

using Sound = AudioCustomManager::Sound;

// The sounds not in use on the manager. They live as long as the run: a sound that is playing keeps a pointer to
// its record until its slot frees, so a record is only ever swapped between here and the manager, never freed.
struct Shelf {
  bool isFilled = false;
  int takers = 0;
  AudioCustomManager::SoundField shot;
  AudioCustomManager::SoundList knocks;
  AudioCustomManager::SoundField cushion;
  AudioCustomManager::SoundField pocket;
};

void Fill(Shelf& shelf) {
  if (shelf.isFilled) return;
  shelf.isFilled = true;
  shelf.shot = Sound{AudioClip::Load("pool_cue"), 0};
  shelf.knocks = std::vector<Sound>{{AudioClip::Load("pool_click_1"), 0}, {AudioClip::Load("pool_click_2"), 0}};
  shelf.cushion = Sound{AudioClip::Load("pool_cushion"), 0};
  shelf.pocket = Sound{AudioClip::Load("pool_pocket"), 0};
}

void Swap(Shelf& shelf, AudioCustomManager& sounds) {
  std::swap(shelf.shot, sounds.shootSfx);
  std::swap(shelf.knocks, sounds.bubbleCollideSfx);
  std::swap(shelf.cushion, sounds.fakeCollideSfx);
  std::swap(shelf.pocket, sounds.bubbleCollectSfx);
}

}  // namespace

void Take(AudioCustomManager& sounds) {
  Shelf& shelf = PerRun<Shelf>();
  Fill(shelf);
  if (shelf.takers++ == 0) Swap(shelf, sounds);
}

void Give(AudioCustomManager& sounds) {
  Shelf& shelf = PerRun<Shelf>();
  if (shelf.takers == 0) return;
  if (--shelf.takers == 0) Swap(shelf, sounds);
}

}  // namespace popcomb::PoolSounds
