/*
 * Drives the two sound managers and inspects the baked clips. AudioCustomManager is judged by the
 * names of the sounds that start, by its play counts and by its stored note, while
 * EventAudioManager is judged mostly by its voices and pitches. Both follow the opt.SFX and
 * opt.Music settings in the Store, but react differently when these are off. StepSeconds moves the
 * time on which note pauses, held slots and pitch resets depend.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "services/audio/audio_custom_manager.h"
#include "services/audio/event_audio_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/wav_clip.h"

namespace popcomb {
namespace {

using Sound = AudioCustomManager::Sound;

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    // Listening starts before the manager exists, so a sound it started while being added would be
    // recorded too.
    Audio::SoundStarted().Add(listener, [this](const std::string& name) { started.push_back(name); });
    manager = NewNode("Sound")->Add<AudioCustomManager>();
  }

  Sound Make(const std::string& name, double seconds = 1) { return {WavClip(folder, name, seconds), 0}; }
  // Names count from 1 while note indexes count from 0, so index 0 plays "pop1".
  std::vector<Sound> Notes(const std::string& prefix, int count) {
    std::vector<Sound> notes;
    for (int i = 1; i <= count; ++i) notes.push_back(Make(prefix + std::to_string(i)));
    return notes;
  }

  // Members are destroyed in reverse order, so the folder the clips are made in outlasts the
  // manager that plays them.
  TempFolder folder;
  Ref<Node> listener = NewNode("Listener");
  std::vector<std::string> started;
  Ref<AudioCustomManager> manager;
};

TEST_F(SoundTest, ANoteCycleWalksUpItsNotesAndStartsAgainAfterAPause) {
  manager->PopSfx = Notes("pop", 4);
  // Game seconds from now; the cycle plays the stored note first and resets from the next call on.
  double now = 0;
  for (const double at : {0.0, 0.5, 1.0, 1.5, 4.0, 4.5, 5.0}) {
    // The table holds times from the start, so the step is the difference from the call before.
    StepSeconds(at - now);
    now = at;
    manager->PlayPopSound();
  }
  // The first call leaves the stored note at pop1, which is why it is heard twice. The call at 4.0
  // comes after 2.5 seconds of quiet and still plays the stored pop4; the restart is heard one
  // call later, at 4.5.
  EXPECT_THAT(started, testing::ElementsAre("pop1", "pop1", "pop2", "pop3", "pop4", "pop1", "pop2"));
}

TEST_F(SoundTest, ThreeExplosionsShareOneRunningCountAndASlotFreesAfterMostOfTheClip) {
  manager->bombExplodeSfx = Make("bomb", 1);
  manager->lightningExplodeSfx = Make("lightning", 1);
  manager->blastExplodeSfx = Make("blast", 1);
  // All three methods play bombExplodeSfx, so nine calls compete for the seven plays it allows at
  // once.
  for (int i = 0; i < 3; ++i) {
    manager->PlayBombExplode();
    manager->PlayFireworkRocketsBoosterExplode();
    manager->PlayDiscoBallExplode();
  }
  EXPECT_EQ(manager->bombExplodeSfx->simultaneousPlayCount, 7);
  EXPECT_EQ(started.size(), 7U) << "the eighth and ninth are dropped without a word";

  manager->PlayLightningBallExplode();
  manager->PlayRedBombExplode();
  EXPECT_EQ(started.size(), 9U) << "the bolt and the blast have clips and counts of their own";
  EXPECT_EQ(started[7], "lightning");
  EXPECT_EQ(started[8], "blast");

  // At 0.6 seconds the seven slots are still held, since a 1 second clip keeps them for 0.7; at
  // 0.8 they are free.
  StepSeconds(0.6);
  manager->PlayDiscoBallExplode();
  EXPECT_EQ(started.size(), 9U) << "a slot is held for 0.7 of the clip";
  StepSeconds(0.2);
  // Zero shows that the seven plays gave their slots back and that the three refused calls never
  // took one.
  EXPECT_EQ(manager->bombExplodeSfx->simultaneousPlayCount, 0);
  manager->PlayDiscoBallExplode();
  EXPECT_EQ(started.size(), 10U);
}

TEST_F(SoundTest, WithEffectsOffNothingPlaysNorCountsButTheNotesStillAdvance) {
  Store::SetInt("opt.SFX", 0);
  manager->shootSfx = Make("shoot");
  manager->PopSfx = Notes("pop", 4);
  manager->PlayShoot();
  manager->PlayPopSound();
  StepSeconds(0.5);
  manager->PlayPopSound();
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(manager->shootSfx->simultaneousPlayCount, 0);
  // As with sound on, the first call stays at index 0 and the second, half a second later, moves
  // to 1. That is why the first audible note below is pop2.
  EXPECT_EQ(manager->currentPopNoteIndex, 1);
  EXPECT_DOUBLE_EQ(manager->lastPopNoteTime, Time::Now());

  Store::SetInt("opt.SFX", 1);
  manager->PlayPopSound();
  EXPECT_THAT(started, testing::ElementsAre("pop2"));
}

TEST_F(SoundTest, NotesPastTheEndPlayTheLastAndUnsetSoundsOnlySaySo) {
  manager->feverWallBounceSfx = Notes("bounce", 5);
  // Index 9 is past the five notes and is held to the last one, bounce5.
  manager->PlayFeverWallBounceSound(9);
  // The mutate sound borrows the bounce notes, so index 0 gives bounce1 although no clip of its
  // own was set.
  manager->PlayMutateSound(0);
  manager->PlayWin();
  // An empty list differs from a sound never set: it plays nothing and, as the single logged line
  // shows, says nothing either.
  manager->gainCoinSfx = std::vector<Sound>{};
  manager->PlayGainCoins();
  // A record left without its clip must not hold a slot.
  manager->switchSfx = Sound{};
  manager->PlaySwitch();
  EXPECT_THAT(started, testing::ElementsAre("bounce5", "bounce1"));
  EXPECT_EQ(log.CountLines("INSERT WIN SFX!"), 1);
  EXPECT_EQ(manager->switchSfx->simultaneousPlayCount, 0);
}

TEST_F(SoundTest, EveryPlayOperationFindsItsBakedClip) {
  SetUpGameSounds(*manager);
  using Play = void (AudioCustomManager::*)();
  const Play plays[] = {
      &AudioCustomManager::PlayWin,
      &AudioCustomManager::PlayRewardShowSFX,
      &AudioCustomManager::PlayBtnClick,
      &AudioCustomManager::PlayPopupOpen,
      &AudioCustomManager::PlayPopupClose,
      &AudioCustomManager::PlayLockRemoved,
      &AudioCustomManager::PlayBubbleCollect,
      &AudioCustomManager::PlayIceRemoved,
      &AudioCustomManager::PlayGainMoves,
      &AudioCustomManager::PlayRocket,
      &AudioCustomManager::PlayClone,
      &AudioCustomManager::PlayBirdFreed,
      &AudioCustomManager::PlayBatFly,
      &AudioCustomManager::PlayFairiesTakeOff,
      &AudioCustomManager::PlayCloudBlown,
      &AudioCustomManager::PlayWebTorn,
      &AudioCustomManager::PlaySwitch,
      &AudioCustomManager::PlayShoot,
      &AudioCustomManager::PlayBubbleCollide,
      &AudioCustomManager::PlayCardsSinkSfx,
      &AudioCustomManager::PlayWinBRRaceEventSfx,
      &AudioCustomManager::PlayBoatSfx,
      &AudioCustomManager::PlayBRRaceIconAppearSfx,
      &AudioCustomManager::PlayBRRaceIconHideSfx,
      &AudioCustomManager::PlayBubbleFireCollide,
      &AudioCustomManager::PlayBubbleSteelCollide,
      &AudioCustomManager::PlayBombExplode,
      &AudioCustomManager::PlayLightningBallExplode,
      &AudioCustomManager::PlayRedBombExplode,
      &AudioCustomManager::PlayFireworkRocketsBoosterExplode,
      &AudioCustomManager::PlayDiscoBallExplode,
      &AudioCustomManager::PlayPartyBallClick,
      &AudioCustomManager::PlayNeroGenerated,
      &AudioCustomManager::PlayFakeCollide,
      &AudioCustomManager::PlayBuyWithCoins,
      &AudioCustomManager::PlayGainCoins,
      &AudioCustomManager::PlayBuyWithMoney,
      &AudioCustomManager::PlayFever,
      &AudioCustomManager::PlayStarSound,
      &AudioCustomManager::PlayPopSound,
      &AudioCustomManager::PlayWaterDropSFX,
      &AudioCustomManager::PlayCardsJumpSfx,
      &AudioCustomManager::PlayDioramaBuildingTicket,
      &AudioCustomManager::PlayDioramaBuildingStart,
      &AudioCustomManager::PlayDioramaBuildingFinish,
      &AudioCustomManager::PlayDioramaCitySwap,
      &AudioCustomManager::PlayDioramaCityFinishedSwap,
      &AudioCustomManager::PlayDioramaCityFinished,
  };
  // The member pointers need a raw pointer on their left, hence Get().
  for (const Play play : plays) (manager.Get()->*play)();
  manager->PlayFeverWallBounceSound(0);
  manager->PlayMutateSound(4);
  manager->PlayCardsGeneratingSfx(1.5F);
  // The 48 methods in the table and the three with arguments start one sound each. A new play
  // method belongs in the table, and this total goes up with it.
  EXPECT_EQ(started.size(), 51U);
  EXPECT_EQ(log.CountLines("INSERT"), 0);

  manager->UpdateBgMusic();
  EXPECT_TRUE(manager->bgAudioSrc->IsPlaying());
  EXPECT_EQ(manager->bgAudioSrc->clip.Name(), "music_capture");
  Store::SetInt("opt.Music", 0);
  manager->UpdateBgMusic();
  EXPECT_FALSE(manager->bgAudioSrc->IsPlaying());

  const Ref<EventAudioManager> events = NewNode("Events")->Add<EventAudioManager>(GameEventAudioDictionary());
  Step();
  // Clearing after the step drops the 51 earlier names and anything the event manager started as
  // it came up.
  started.clear();
  events->PlayWinEvent();
  events->PlayLeaderboardScrollEvent();
  events->PlayLeaderboardScrollStopEvent();
  events->PlayLeaderboardStarEvent();
  events->PlayQuestNotificationEvent();
  events->PlayCoinEventLegacy();
  events->PlayPiggyBankEventLegacy();
  events->PlayPiggyCoinEventLegacy();
  events->PlayLinkEvent(1, 4, Vec3(0));
  // Nine calls are expected to give eight starts, so this is not a count of one sound per call.
  EXPECT_EQ(started.size(), 8U);
  // opt.Music is still 0 from above: the event manager's music plays on regardless, whereas
  // bgAudioSrc stopped.
  EXPECT_TRUE(events->BackgroundEventInstance.IsPlaying());
}

// Every baked clip is normalised with headroom, so fifty falling bubbles leave room before the mixer's limit.
TEST(GameSounds, NoBakedClipComesNearFullScale) {
  ErrorTrap log;
  int clips = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Assets() + "/sound")) {
    // Clips are loaded by file name without its extension, so each entry in the sound folder has
    // to be a loadable clip.
    const AudioClip clip = AudioClip::Load(entry.path().stem().string());
    ASSERT_TRUE(clip) << entry.path();
    int peak = 0;
    // Widening to int first keeps the lowest sample, -32768, representable once its sign is
    // dropped.
    for (const int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // The bounds come to 26214 and 8191: a peak above about 80 % of full scale is too loud, and
    // one at a quarter or less is too quiet.
    EXPECT_LE(peak, 32767 * 8 / 10 + 1) << entry.path();
    EXPECT_GT(peak, 32767 / 4) << entry.path();
    ++clips;
  }
  // Without this count an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(clips, 60);
}

TEST(GameSounds, TheCaptureMusicLoopsWithoutASeam) {
  const AudioClip music = AudioClip::Load("music_capture");
  ASSERT_TRUE(music);
  const std::vector<int16_t>& samples = music.Samples();
  int largestStep = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  }
  // Looping puts the first sample right after the last. That jump may be at most half the largest
  // step inside the music, so with a largest step of 1000 it may reach 500.
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep / 2);
}

class EventAudioTest : public EngineTest {
 protected:
  TempFolder folder;
};

TEST_F(EventAudioTest, MusicTurnedOffKeepsPlayingSilentlyAndComesBackWhereItIs) {
  // The setting is written before the manager exists, so the music has to start silent and not be
  // turned down later.
  Store::SetInt("opt.Music", 0);
  EventAudioDictionary dictionary;
  dictionary.BackgroundEventLegacy = {WavClip(folder, "loop", 10), AudioGroup::Music, true};
  const Ref<EventAudioManager> events = NewNode("Events")->Add<EventAudioManager>(dictionary);
  Step();
  // The handle is kept so that the later checks ask about this same voice and would notice if it
  // were lost.
  const Voice music = events->BackgroundEventInstance.PlayingVoice();
  EXPECT_TRUE(Audio::IsPlaying(music));
  EXPECT_EQ(Audio::Loudness(music), 0);

  // A crowd of effects does not steal the silent music's voice.
  const AudioClip shot = WavClip(folder, "shot", 1);
  // Four shots more than there are voices, so some have to give way, and a silent voice would be
  // an easy choice.
  for (int i = 0; i < Audio::kVoiceLimit + 4; ++i) Audio::PlayOneShot(shot);
  // Two seconds outlast the 1 second shots but not the 10 second loop, and put the music past the
  // 1.5 seconds checked below; a restart would read close to 0.
  StepSeconds(2);
  EXPECT_TRUE(Audio::IsPlaying(music));

  Store::SetInt("opt.Music", 1);
  events->ToggleMusic();
  EXPECT_GT(Audio::Loudness(music), 0);
  EXPECT_GT(Audio::TimeOf(music), 1.5F) << "turned up, not started again";
}

TEST_F(EventAudioTest, SelectionsClimbAndBreaksStartTheirLadderAgainAfterAPause) {
  EventAudioDictionary dictionary;
  const AudioClip pop = WavClip(folder, "pop", 0.1);
  // One clip serves all three events, as the test reads the pitch fields and not what is heard.
  dictionary.SelectEventLegacy = {pop};
  dictionary.DeselectEventLegacy = {pop};
  dictionary.BallBreakEventLegacy = {pop};
  const Ref<EventAudioManager> events = NewNode("Events")->Add<EventAudioManager>(dictionary);
  Step();
  for (int i = 0; i < 3; ++i) events->PlaySelectEventLegacy();
  EXPECT_FLOAT_EQ(events->SelectionPitch, 1.1F);
  // Deselecting steps the pitch back down, here from 1.1 to 1.0.
  events->PlayDeselectEventLegacy();
  EXPECT_FLOAT_EQ(events->SelectionPitch, 1.0F);

  events->PlayBallBreakEventLegacy();
  StepSeconds(0.1);
  events->PlayBallBreakEventLegacy();
  EXPECT_FLOAT_EQ(events->BreakPitch, 1.0F);
  StepSeconds(0.3);
  // No break is played in between: the passing time alone puts the pitch back, 0.3 seconds after
  // the last break, while the 0.1 seconds before it did not.
  EXPECT_FLOAT_EQ(events->BreakPitch, EventAudioManager::BREAK_INITIAL_PITCH);

  Store::SetInt("opt.SFX", 0);
  events->PlaySelectEventLegacy();
  // The pitch stays where the deselect left it, unlike the pop notes of AudioCustomManager, which
  // advance even with effects off.
  EXPECT_FLOAT_EQ(events->SelectionPitch, 1.0F) << "a silenced event changes nothing";
}

}  // namespace
}  // namespace popcomb
