/*
 * Plays the game's sound effects and the looping music through one persistent manager. The public
 * operations pass a sound field, its volume and a scaling flag to a few private helpers, which
 * pick the record and start CRPlaySound. That routine checks the option and the record's running
 * count, plays a one-shot and holds a slot until most of the clip has passed. The counts live in
 * the sound records themselves, so operations using the same field limit one another. OnWake has
 * to run before the music can play, since it makes the sources that were not set beforehand.
 */
#include "services/audio/audio_custom_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "services/audio/sound_options.h"

namespace popcomb {
namespace {

// A play stops counting once this share of its clip has sounded, so the tail of one play overlaps the next.
constexpr double kRunningShareOfClip = 0.7;
// The range lies evenly about 1, the pitch PlayBubbleCollide puts back afterwards.
constexpr float kLowestCollidePitch = 0.9F;
constexpr float kHighestCollidePitch = 1.1F;

}  // namespace

void AudioCustomManager::OnWake() {
  // The comparison with this lets the registered manager wake again without destroying itself. A
  // duplicate takes its whole node with it, and leaves before it can add sources or replace the
  // shared instance.
  if (sharedInstance && sharedInstance != Ref<AudioCustomManager>(this)) {
    Destroy(node);
    return;
  }
  sharedInstance = this;
  if (!sfxAudioSrc) sfxAudioSrc = node->Add<AudioSource>(AudioClip(), AudioGroup::Effects);
  // Looping is switched on just for a source made here; one assigned beforehand keeps its own
  // setting.
  if (!bgAudioSrc) {
    bgAudioSrc = node->Add<AudioSource>(AudioClip(), AudioGroup::Music);
    bgAudioSrc->isLooping = true;
  }
  node->MakePersistent();
}

void AudioCustomManager::OnFirstFrame() { lastNoteTime = Time::Now(); }

bool AudioCustomManager::IsSoundOn() const { return SoundOptions::IsSoundOn(); }
bool AudioCustomManager::IsMusicOn() const { return SoundOptions::IsMusicOn(); }

// Holds a bare pointer to the record across the wait, so the field must not be reset, nor its list
// resized, while a play is running. The early exits come before the count is raised, so a refused
// play has no slot to give back.
Routine AudioCustomManager::CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale) {
  if (!IsSoundOn()) co_return;
  const int running = sound->simultaneousPlayCount;
  // With the default limit of 7, the eighth overlapping play of one record is dropped, not queued.
  if (running >= maxSimultaneousSounds) co_return;
  // A record without its clip would hold its slot for nothing.
  if (!sound->clip) {
    Log::Warning("A sound of the sound effects has no clip");
    co_return;
  }
  sound->simultaneousPlayCount = running + 1;
  // The divisor counts this play too: at a scale of 0.5, overlapping plays sound at 0.5, 0.25 and
  // then about 0.17. Without auto-scaling each of them gets 0.5.
  const float volume = autoScaleVolume ? maxVolumeScale / static_cast<float>(running + 1) : maxVolumeScale;
  // The source lends its volume and pitch to the one-shot, and both are read here, before the
  // wait. Without a source they count as 1, so the effect still plays.
  const float sourceVolume = sfxAudioSrc ? sfxAudioSrc->Volume() : 1;
  const float pitch = sfxAudioSrc ? sfxAudioSrc->Pitch() : 1;
  Audio::PlayOneShot(sound->clip, volume * sourceVolume, pitch, AudioGroup::Effects);
  // Game time: a paused game keeps the slot.
  co_await Seconds(kRunningShareOfClip * sound->clip.Length());
  // The count is read afresh, as other plays may have started or ended during the wait and the
  // value in running is out of date. The max keeps it from going below zero if the count was reset
  // meanwhile.
  sound->simultaneousPlayCount = std::max(0, sound->simultaneousPlayCount - 1);
}

// Takes the field by reference because the routine keeps the address of the record inside it; a
// copy would be gone, and its count lost, once this returns. An empty message makes an unset field
// pass silently.
void AudioCustomManager::Play(SoundField& field, bool autoScaleVolume, float volume, std::string_view unsetMessage) {
  if (!field) {
    if (!unsetMessage.empty()) Log::Info("{}", unsetMessage);
    return;
  }
  StartRoutine(CRPlaySound(&*field, autoScaleVolume, volume));
}

void AudioCustomManager::PlayNote(SoundList& notes, int noteIndex, bool autoScaleVolume, float volume,
                                  std::string_view unsetMessage) {
  if (!notes) {
    Log::Info("{}", unsetMessage);
    return;
  }
  // An empty list would make last -1, and std::clamp needs its lower bound to be no greater than
  // its upper one.
  if (notes->empty()) return;
  const int last = static_cast<int>(notes->size()) - 1;
  // With five notes, an index of 7 plays note 4 and an index of -1 plays note 0.
  StartRoutine(CRPlaySound(&(*notes)[std::clamp(noteIndex, 0, last)], autoScaleVolume, volume));
}

// The index and time are references to the caller's own fields, so the star, pop and water-drop
// sequences advance independently. A list that is set but empty plays nothing, yet still stamps
// the time.
void AudioCustomManager::PlayNoteCycle(SoundList& notes, int& index, double& lastTime, float resetTime,
                                       bool autoScaleVolume, float volume, std::string_view unsetMessage) {
  if (!notes) {
    Log::Info("{}", unsetMessage);
    return;
  }
  const int count = static_cast<int>(notes->size());
  // Guards the subscript below in case the stored index no longer fits the list, for example after
  // a shorter one was set.
  if (index >= count) index = 0;
  // The note is chosen before the option is asked, so the sequence goes on while effects are off.
  if (count > 0) StartRoutine(CRPlaySound(&(*notes)[index], autoScaleVolume, volume));
  const double now = Time::Now();
  if (now - lastTime >= resetTime) {
    index = 0;
  } else if (++index >= count) {
    index = 0;
  }
  lastTime = now;
}

// In these operations the flag chooses how overlaps sound: false keeps the given volume for each
// play, true divides it by the number running.
void AudioCustomManager::PlayWin() { Play(winSfx, false, 1, "INSERT WIN SFX!"); }
void AudioCustomManager::PlayRewardShowSFX() {
  Play(rewardShowSfx, false, rewardShowVolume, "INSERT rewardShowSfx SFX!");
}
void AudioCustomManager::PlayBtnClick() { Play(btnClickSfx, true, btnClickVolume, "INSERT Btn Click SFX!"); }
void AudioCustomManager::PlayPopupOpen() { Play(popupShowSfx, true, popupShowVolume, "INSERT Popup Show SFX!"); }
void AudioCustomManager::PlayPopupClose() { Play(popupCloseSfx, true, popupCloseVolume, "INSERT Popup Close SFX!"); }
void AudioCustomManager::PlayLockRemoved() {
  Play(lockRemovedSfx, true, lockRemovedVolume, "INSERT LOCK REMOVED SFX!");
}
void AudioCustomManager::PlayBubbleCollect() {
  Play(bubbleCollectSfx, false, bubbleCollectVolume, "INSERT Bubble Collect SFX!");
}
void AudioCustomManager::PlayIceRemoved() { Play(iceRemovedSfx, true, iceRemovedVolume, "INSERT ICE REMOVED SFX!"); }
void AudioCustomManager::PlayGainMoves() { Play(gainMovesSfx, true, gainMovesVolume, "INSERT GAIN MOVES SFX!"); }
// The rocket passes an empty message, so leaving its sound unset logs nothing.
void AudioCustomManager::PlayRocket() { Play(rocketExplodeSfx, true, rocketExplodeVolume, {}); }
void AudioCustomManager::PlayClone() { Play(cloneSfx, true, cloneVolume, "INSERT CLONE SFX!"); }
void AudioCustomManager::PlayBirdFreed() { Play(birdFreedSfx, true, birdFreedVolume, "INSERT BIRD FREED SFX!"); }
void AudioCustomManager::PlayBatFly() { Play(batFlySfx, true, batFlyVolume, "INSERT BAT FLY SFX!"); }
void AudioCustomManager::PlayFairiesTakeOff() {
  Play(fairiesTakeOffSfx, true, fairiesTakeOffVolume, "INSERT FAIRIES TAKE OFF SFX!");
}
void AudioCustomManager::PlayCloudBlown() { Play(cloudBlownSfx, true, cloudBlownVolume, "INSERT CLOUD BLOWN SFX!"); }
void AudioCustomManager::PlayWebTorn() { Play(webTornSfx, true, webTornVolume, "INSERT WEB TORN SFX!"); }
void AudioCustomManager::PlaySwitch() { Play(switchSfx, true, 1, "INSERT SWITCH SFX!"); }
void AudioCustomManager::PlayShoot() { Play(shootSfx, true, 1, "INSERT SHOOT SFX!"); }

void AudioCustomManager::PlayBubbleCollide() {
  if (!bubbleCollideSfx) {
    Log::Info("INSERT BUBBLE COLLIDE SFX!");
    return;
  }
  // An empty list has no index to draw. The same check guards PlayGainCoins.
  if (bubbleCollideSfx->empty()) return;
  // The pitch is decoration, so it draws from the looks' stream and leaves a seeded game's rules alone.
  Sound& sound = (*bubbleCollideSfx)[Random::Looks().Range(0, static_cast<int>(bubbleCollideSfx->size()))];
  // The pitch is set on the shared source just around the start of the play. This relies on
  // StartRoutine running CRPlaySound up to its wait before it returns; if the start were put off,
  // the routine would read the restored pitch of 1.
  if (sfxAudioSrc) sfxAudioSrc->SetPitch(Random::Looks().Range(kLowestCollidePitch, kHighestCollidePitch));
  StartRoutine(CRPlaySound(&sound, true, bubbleCollideSound));
  if (sfxAudioSrc) sfxAudioSrc->SetPitch(1);
}

void AudioCustomManager::PlayCardsSinkSfx() { Play(cardsSinkSfx, false, cardsSinkVolume, "INSERT cardsSinkSfx!"); }
void AudioCustomManager::PlayWinBRRaceEventSfx() {
  Play(winBRRaceEventSfx, false, winBRRaceEventVolume, "INSERT winBRRaceEventSfx!");
}
void AudioCustomManager::PlayBoatSfx() { Play(boatBRRaceSfx, false, boatBRRaceVolume, "INSERT boatBRRaceSfx!"); }
void AudioCustomManager::PlayBRRaceIconAppearSfx() {
  Play(IndicatorBRRaceAppearSfx, false, IndicatorBRRaceAppearVolume, "INSERT IndicatorBRRaceAppearSfx!");
}
void AudioCustomManager::PlayBRRaceIconHideSfx() {
  Play(IndicatorBRRaceHideSfx, false, IndicatorBRRaceHideVolume, "INSERT IndicatorBRRaceHideSfx!");
}
void AudioCustomManager::PlayBubbleFireCollide() {
  Play(bubbleFireCollideSfx, true, bubbleFireCollideVolume, "INSERT BUBBLE FIRE COLLIDE SFX!");
}
void AudioCustomManager::PlayBubbleSteelCollide() {
  Play(bubbleSteelCollideSfx, true, bubbleSteelCollideVolume, "INSERT BUBBLE STEEL COLLIDE SFX!");
}
void AudioCustomManager::PlayBombExplode() {
  Play(bombExplodeSfx, false, bombExplodeVolume, "INSERT BOMB EXPLODE SFX!");
}
void AudioCustomManager::PlayLightningBallExplode() {
  Play(lightningExplodeSfx, false, lightningExplodeVolume, "INSERT STEREO BOLT EXPLODE SFX!");
}
void AudioCustomManager::PlayRedBombExplode() {
  Play(blastExplodeSfx, false, blastExplodeVolume, "INSERT SPARKLING BLAST EXPLODE SFX!");
}
// Three bombs and four of these running together fill the default seven slots, and a further play
// of either is dropped. A change to bombExplodeVolume also reaches all the operations that use
// this field.
void AudioCustomManager::PlayFireworkRocketsBoosterExplode() {
  Play(bombExplodeSfx, false, bombExplodeVolume, "INSERT MAGIC BEAM EXPLODE SFX!");
}
void AudioCustomManager::PlayDiscoBallExplode() {
  Play(bombExplodeSfx, false, bombExplodeVolume, "INSERT SHOOTING STAR EXPLODE SFX!");
}
void AudioCustomManager::PlayPartyBallClick() { Play(neroClickSfx, false, neroClickVolume, "INSERT NERO CLICK SFX!"); }
void AudioCustomManager::PlayNeroGenerated() {
  Play(neroGeneratedSfx, false, neroGeneratedVolume, "INSERT NERO Generated SFX!");
}
void AudioCustomManager::PlayFakeCollide() {
  Play(fakeCollideSfx, true, fakeCollideVolume, "INSERT FAKE COLLIDE SFX!");
}
void AudioCustomManager::PlayBuyWithCoins() {
  Play(buyWithCoinSfx, false, buyWithCoinVolume, "INSERT buyWithCoinSfx SFX!");
}

// Picks a random variant as PlayBubbleCollide does, but leaves the pitch alone and plays overlaps
// at an undivided volume.
void AudioCustomManager::PlayGainCoins() {
  if (!gainCoinSfx) {
    Log::Info("INSERT gainCoinSfx SFX!");
    return;
  }
  if (gainCoinSfx->empty()) return;
  Sound& sound = (*gainCoinSfx)[Random::Looks().Range(0, static_cast<int>(gainCoinSfx->size()))];
  StartRoutine(CRPlaySound(&sound, false, gainCoinVolume));
}

void AudioCustomManager::PlayBuyWithMoney() {
  Play(buyWithMoneySfx, false, buyWithMoneyVolume, "INSERT buyWithMoneySfx SFX!");
}
void AudioCustomManager::PlayFever() { Play(feverSfx, false, feverVolume, "INSERT FEVER SFX!"); }

// Stars sound at a fixed volume, while pops and water drops, which use the same cycle, get quieter
// as plays of one note overlap.
void AudioCustomManager::PlayStarSound() {
  PlayNoteCycle(starSfx, currentNoteIndex, lastNoteTime, timeToResetStarNote, false, 1, "INSERT STARS SFX!");
}
void AudioCustomManager::PlayPopSound() {
  PlayNoteCycle(PopSfx, currentPopNoteIndex, lastPopNoteTime, timeToResetPopNote, true, 1, "INSERT POP SFX!");
}
void AudioCustomManager::PlayWaterDropSFX() {
  PlayNoteCycle(waterDropSfx, currentWaterNoteIndex, lastWaterNoteTime, timeToResetWaterNote, true, waterNoteVolume,
                "INSERT WAter SFX!");
}

void AudioCustomManager::PlayFeverWallBounceSound(int noteIndex) {
  PlayNote(feverWallBounceSfx, noteIndex, false, feverWallBounceVolume, "INSERT Fever Wall Bounce SFX!");
}
// Uses the wall bounce's notes, and so shares their running counts, but with scaling. At a
// MutateVolume of 2 and a source volume of 1, the first two overlapping plays of a note get 2 and
// 1, both full volume, and the third about 0.67.
void AudioCustomManager::PlayMutateSound(int noteIndex) {
  PlayNote(feverWallBounceSfx, noteIndex, true, MutateVolume, "INSERT Mutate SFX!");
}

void AudioCustomManager::PlayCardsGeneratingSfx(float /*pitch*/) {
  Play(cardsGeneratingSfx, false, cardsGeneratingVolume, "INSERT cardsGeneratingSfx!");
}
void AudioCustomManager::PlayCardsJumpSfx() {
  Play(cardsJumpingSfx, true, cardsJumpingVolume, "INSERT cardsJumpingSfx!");
}
void AudioCustomManager::PlayDioramaBuildingTicket() {
  Play(dioramaBuildingTicket, false, dioramaBuildingTicketVolume, "INSERT dioramaBuildingTicket SFX!");
}
void AudioCustomManager::PlayDioramaBuildingStart() {
  Play(dioramaBuildingStart, false, dioramaBuildingStartVolume, "INSERT dioramaBuildingStart SFX!");
}
void AudioCustomManager::PlayDioramaBuildingFinish() {
  Play(dioramaBuildingFinish, false, dioramaBuildingFinishVolume, "INSERT dioramaBuildingFinish SFX!");
}
void AudioCustomManager::PlayDioramaCitySwap() {
  Play(dioramaCitySwap, false, dioramaCitySwapVolume, "INSERT dioramaCitySwap SFX!");
}
void AudioCustomManager::PlayDioramaCityFinishedSwap() {
  Play(dioramaCityFinishedSwap, false, dioramaCityFinishedSwapVolume, "INSERT dioramaCityFinishedSwap SFX!");
}
void AudioCustomManager::PlayDioramaCityFinished() {
  Play(dioramaCityFinished, false, dioramaCityFinishedVolume, "INSERT dioramaCityFinished SFX!");
}

// The option is asked first, so switching music off stops the source even when no clip is set.
// Nothing in this class calls this, so whoever changes the option or enters the mode has to.
void AudioCustomManager::UpdateBgMusic() {
  if (!IsMusicOn()) {
    if (bgAudioSrc) bgAudioSrc->Stop();
    return;
  }
  if (!bgMusic) {
    Log::Info("INSERT BG MUSIC!");
    return;
  }
  // The source is missing until OnWake has run, unless it was assigned beforehand; a call before
  // that does nothing.
  if (!bgAudioSrc) return;
  bgAudioSrc->clip = bgMusic;
  bgAudioSrc->Play();
}

}  // namespace popcomb
