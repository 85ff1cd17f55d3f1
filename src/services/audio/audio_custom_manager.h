// The game's sound effects: one sound (or a list of them) and a volume for each thing that makes a noise, and
// one play operation for each. Everything plays as overlapping one-shots on one effects source, so any number of
// different sounds ring together, while a single sound plays at most maxSimultaneousSounds times at once and,
// where it is auto-scaled, each overlapping play is quieter than the last. That keeps a cascade of fifty pops
// from piling up into a roar.
//
//   AudioCustomManager::sharedInstance->PlayPopSound();
//
// Three effects walk up a list of notes, one note a call, and start again from the first after a pause. The
// player's SFX option silences every effect; the second source plays the capture mode's music.
//
// The sound fields are set up with the manager, before the first play: a play that is running keeps its record
// until its slot frees.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace popcomb {

class AudioCustomManager final : public Component {
 public:
  // One playable sound. Operations that share a record share its running count.
  struct Sound {
    AudioClip clip;
    // Plays of this record that still count as running.
    int simultaneousPlayCount = 0;
  };
  // An unset field plays nothing and logs its operation's message.
  using SoundField = std::optional<Sound>;
  using SoundList = std::optional<std::vector<Sound>>;

  // The one of the run; a second one destroys itself.
  static inline Ref<AudioCustomManager> sharedInstance;

  int maxSimultaneousSounds = 7;

  SoundField winSfx;
  SoundField switchSfx;
  SoundField shootSfx;
  SoundList bubbleCollideSfx;
  float bubbleCollideSound = 0.5F;
  SoundField bubbleFireCollideSfx;
  float bubbleFireCollideVolume = 0.5F;
  SoundField bubbleSteelCollideSfx;
  float bubbleSteelCollideVolume = 0.5F;
  SoundField fakeCollideSfx;
  float fakeCollideVolume = 0.5F;
  SoundField bombExplodeSfx;
  float bombExplodeVolume = 0.5F;
  SoundField lockRemovedSfx;
  float lockRemovedVolume = 0.5F;
  SoundField bubbleCollectSfx;
  float bubbleCollectVolume = 0.5F;
  SoundField iceRemovedSfx;
  float iceRemovedVolume = 0.5F;
  SoundField gainMovesSfx;
  float gainMovesVolume = 0.5F;
  SoundField rocketExplodeSfx;
  float rocketExplodeVolume = 0.5F;
  // The overlays and clones of the grid, each with its own short sound.
  SoundField cloneSfx;
  float cloneVolume = 0.5F;
  SoundField birdFreedSfx;
  float birdFreedVolume = 0.5F;
  SoundField batFlySfx;
  float batFlyVolume = 0.5F;
  SoundField fairiesTakeOffSfx;
  float fairiesTakeOffVolume = 0.5F;
  SoundField cloudBlownSfx;
  float cloudBlownVolume = 0.5F;
  SoundField webTornSfx;
  float webTornVolume = 0.5F;
  // The stereo bolt's strike and the sparkling blast have sounds of their own.
  SoundField lightningExplodeSfx;
  float lightningExplodeVolume = 0.5F;
  SoundField blastExplodeSfx;
  float blastExplodeVolume = 0.5F;
  SoundField neroClickSfx;
  float neroClickVolume = 0.5F;
  SoundField neroGeneratedSfx;
  float neroGeneratedVolume = 0.5F;
  SoundList starSfx;
  float timeToResetStarNote = 2;
  double lastNoteTime = -99;
  int currentNoteIndex = 0;
  SoundList feverWallBounceSfx;
  // Above 1 on purpose: the engine plays them at full volume, the loudest an effect may be.
  float feverWallBounceVolume = 2;
  float MutateVolume = 2;
  SoundField feverSfx;
  float feverVolume = 2;
  SoundField cardsGeneratingSfx;
  float cardsGeneratingVolume = 1;
  SoundField cardsJumpingSfx;
  float cardsJumpingVolume = 1;
  SoundField cardsSinkSfx;
  float cardsSinkVolume = 1;
  SoundField winBRRaceEventSfx;
  float winBRRaceEventVolume = 1;
  SoundField boatBRRaceSfx;
  float boatBRRaceVolume = 2;
  SoundField IndicatorBRRaceAppearSfx;
  float IndicatorBRRaceAppearVolume = 1;
  SoundField IndicatorBRRaceHideSfx;
  float IndicatorBRRaceHideVolume = 1;
  // The capture mode's music.
  AudioClip bgMusic;
  Ref<AudioSource> sfxAudioSrc;
  Ref<AudioSource> bgAudioSrc;
  SoundList PopSfx;
  float timeToResetPopNote = 2;
  double lastPopNoteTime = -99;
  int currentPopNoteIndex = 0;
  SoundList waterDropSfx;
  float timeToResetWaterNote = 2;
  double lastWaterNoteTime = -99;
  int currentWaterNoteIndex = 0;
  float waterNoteVolume = 1;
  SoundField btnClickSfx;
  float btnClickVolume = 0.5F;
  SoundField popupShowSfx;
  float popupShowVolume = 0.5F;
  SoundField popupCloseSfx;
  float popupCloseVolume = 0.5F;
  SoundField rewardShowSfx;
  float rewardShowVolume = 1;
  SoundList gainCoinSfx;
  float gainCoinVolume = 1;
  SoundField buyWithCoinSfx;
  float buyWithCoinVolume = 1;
  SoundField buyWithMoneySfx;
  float buyWithMoneyVolume = 1;
  SoundField dioramaBuildingStart;
  float dioramaBuildingStartVolume = 0.5F;
  SoundField dioramaBuildingTicket;
  float dioramaBuildingTicketVolume = 0.5F;
  SoundField dioramaBuildingFinish;
  float dioramaBuildingFinishVolume = 0.5F;
  SoundField dioramaCitySwap;
  float dioramaCitySwapVolume = 0.5F;
  SoundField dioramaCityFinishedSwap;
  float dioramaCityFinishedSwapVolume = 0.5F;
  SoundField dioramaCityFinished;
  float dioramaCityFinishedVolume = 0.5F;

  void OnWake() override;
  void OnFirstFrame() override;

  // The player's options; the bubble's rolling sound asks too.
  bool IsSoundOn() const;
  bool IsMusicOn() const;

  void PlayWin();
  void PlayRewardShowSFX();
  void PlayBtnClick();
  void PlayPopupOpen();
  void PlayPopupClose();
  void PlayLockRemoved();
  void PlayBubbleCollect();
  void PlayIceRemoved();
  void PlayGainMoves();
  void PlayRocket();
  void PlayClone();
  void PlayBirdFreed();
  void PlayBatFly();
  void PlayFairiesTakeOff();
  void PlayCloudBlown();
  void PlayWebTorn();
  void PlaySwitch();
  void PlayShoot();
  // A random one of the collide sounds, each a little higher or lower.
  void PlayBubbleCollide();
  void PlayCardsSinkSfx();
  void PlayWinBRRaceEventSfx();
  void PlayBoatSfx();
  void PlayBRRaceIconAppearSfx();
  void PlayBRRaceIconHideSfx();
  void PlayBubbleFireCollide();
  void PlayBubbleSteelCollide();
  void PlayBombExplode();
  void PlayLightningBallExplode();
  void PlayRedBombExplode();
  // These two share the bomb's sound, and so its running count.
  void PlayFireworkRocketsBoosterExplode();
  void PlayDiscoBallExplode();
  void PlayPartyBallClick();
  void PlayNeroGenerated();
  void PlayFakeCollide();
  void PlayBuyWithCoins();
  void PlayGainCoins();
  void PlayBuyWithMoney();
  void PlayFever();
  // The next note of the star, pop and water-drop sequences.
  void PlayStarSound();
  void PlayPopSound();
  void PlayWaterDropSFX();
  // The note at `noteIndex`, or the last note past the end.
  void PlayFeverWallBounceSound(int noteIndex);
  void PlayMutateSound(int noteIndex);
  // The pitch is taken and not used: a dealt card always sounds the same.
  void PlayCardsGeneratingSfx(float pitch);
  void PlayCardsJumpSfx();
  void PlayDioramaBuildingTicket();
  void PlayDioramaBuildingStart();
  void PlayDioramaBuildingFinish();
  void PlayDioramaCitySwap();
  void PlayDioramaCityFinishedSwap();
  void PlayDioramaCityFinished();

  // Starts or stops the capture mode's music as the Music option says.
  void UpdateBgMusic();

 private:
  // Counts the play as running until 0.7 of the clip has sounded.
  Routine CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale);
  void Play(SoundField& field, bool autoScaleVolume, float volume, std::string_view unsetMessage);
  void PlayNote(SoundList& notes, int noteIndex, bool autoScaleVolume, float volume, std::string_view unsetMessage);
  void PlayNoteCycle(SoundList& notes, int& index, double& lastTime, float resetTime, bool autoScaleVolume,
                     float volume, std::string_view unsetMessage);
};

// The game's own clips in every field: what a designer would set on the manager in the first scene.
void SetUpGameSounds(AudioCustomManager& manager);

}  // namespace popcomb
