/*
 * Drives clips, voices and audio sources through the engine's frame clock and checks which sounds
 * are playing, how loud they are and how far they have got. Clips are generated as WAV files in a
 * temporary folder and loaded from there. Sixty steps make one second, so times and endings are
 * exact step counts rather than waits. Voices are played directly through Audio or through an
 * AudioSource on a node, and both draw on the same limited set of voices.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

#include <cstring>
#include <vector>

#include "tests/support/engine_test.h"
#include "tests/support/wav_clip.h"

namespace popcomb {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioClip MakeClip(const std::string& name, double seconds) {
    // The frame count takes the rate to be 44100, so 0.5 seconds becomes 22050 frames, which last
    // 30 steps.
    return AudioClip::FromFile(name, folder.Write(name + ".wav", WavBytes(static_cast<int>(seconds * 44100))));
  }

  TempFolder folder;
};

TEST_F(AudioTest, ClipLengthComesFromTheFile) {
  struct Case {
    int frames;
    int channels;
    int sampleRate;
    float seconds;
  };
  for (const Case& c : {Case{22050, 1, 44100, 0.5F}, Case{44100, 2, 44100, 1.0F}, Case{11025, 2, 22050, 0.5F}}) {
    const AudioClip clip =
        AudioClip::FromFile("c", folder.Write("c.wav", WavBytes(c.frames, c.channels, c.sampleRate)));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip.Length(), c.seconds) << c.frames << " frames, " << c.channels << " channels";
    EXPECT_EQ(clip.Channels(), c.channels);
  }
}

TEST_F(AudioTest, ABrokenOrMissingFileIsLoggedByPathAndPlaysNothing) {
  const std::string broken = folder.Write("broken.wav", "RIFF....WAVEjunk");
  std::string truncated = WavBytes(100);
  // A standard WAV header takes 44 bytes, so 30 bytes end inside it, before any sample data.
  truncated.resize(30);
  const std::string cut = folder.Write("cut.wav", truncated);
  for (const std::string& path : {broken, cut, folder.Path() + "/absent.wav"}) {
    const AudioClip clip = AudioClip::FromFile("x", path);
    EXPECT_FALSE(clip);
    // Playing the empty clip gives the empty voice and must add no error of its own: the count of
    // one below covers both the load and this call.
    EXPECT_EQ(Audio::PlayOneShot(clip), Voice{});
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr(path));
  }
  EXPECT_EQ(Audio::VoiceCount(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirClipByTheFrameClock) {
  const AudioClip pop = MakeClip("pop", 0.5);
  // This one runs for 30 steps at normal pitch. The second starts at step 15 and at pitch 2 lasts
  // 0.25 s, so both end on step 30, while the third goes on to step 45.
  const Voice first = Audio::PlayOneShot(pop, 0.5F, 1);
  Step(15);
  const Voice second = Audio::PlayOneShot(pop, 0.5F, 2);  // An octave up: over in half the time.
  const Voice third = Audio::PlayOneShot(pop, 0.5F, 1);
  EXPECT_EQ(Audio::VoiceCount(), 3);
  EXPECT_NEAR(Audio::TimeOf(first), 0.25F, 1e-4);
  // Step 29, the last frame on which the first two are still heard.
  Step(14);
  EXPECT_TRUE(Audio::IsPlaying(first));
  EXPECT_TRUE(Audio::IsPlaying(second));
  Step(1);  // 0.5 s since the first began.
  EXPECT_FALSE(Audio::IsPlaying(first));
  EXPECT_FALSE(Audio::IsPlaying(second));
  EXPECT_TRUE(Audio::IsPlaying(third));
  Step(15);
  EXPECT_FALSE(Audio::IsPlaying(third));
  EXPECT_EQ(Audio::VoiceCount(), 0);
}

TEST_F(AudioTest, TheVoiceLimitHoldsUnderTwoHundredLoops) {
  const AudioClip hum = MakeClip("hum", 0.2);
  std::vector<Voice> loops;
  // A looping sound that is no louder than those playing is refused once the limit is reached.
  // One-shots of equal loudness behave differently and push out the oldest, as
  // OneShotsOfEqualLoudnessReplaceTheOldest shows.
  for (int i = 0; i < 200; ++i) loops.push_back(Audio::Play(hum, 0.5F, 1, AudioGroup::Effects, true));
  EXPECT_EQ(Audio::VoiceCount(), Audio::kVoiceLimit);
  // The first ones keep playing; the rest were refused, and none of that is an error.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Audio::IsPlaying(loops[i]), i < Audio::kVoiceLimit) << i;

  // A louder sound takes the place of a quieter one; a quieter one is refused.
  const Voice loud = Audio::PlayOneShot(hum, 0.9F);
  EXPECT_TRUE(Audio::IsPlaying(loud));
  EXPECT_EQ(Audio::PlayOneShot(hum, 0.1F), Voice{});
  EXPECT_EQ(Audio::VoiceCount(), Audio::kVoiceLimit);

  // Sixty steps are one second, five rounds of the 0.2 s clip.
  Step(60);  // Loops go round; the one-shot ends and frees its voice.
  EXPECT_EQ(Audio::VoiceCount(), Audio::kVoiceLimit - 1);
  EXPECT_FALSE(Audio::IsPlaying(loud));
}

// The player's music switch turns the music down, not off: it must still be there when it is turned up again.
TEST_F(AudioTest, SilencedMusicKeepsItsVoiceUnderAFullMixer) {
  const Ref<AudioSource> music = NewNode("music")->Add<AudioSource>(MakeClip("tune", 2), AudioGroup::Music);
  music->SetLooping(true);
  music->Play();
  // With the source and its group both at zero, the music is the quietest voice of all, and by
  // loudness alone it would be the first to be replaced.
  music->SetVolume(0);
  Audio::SetVolume(AudioGroup::Music, 0);
  const AudioClip roll = MakeClip("roll", 0.5);
  for (int i = 0; i < 200; ++i) Audio::Play(roll, 0.5F, 1, AudioGroup::Effects, true);
  // Louder than the loops around it, this one-shot has to take a voice from one of the effects and
  // not from the music.
  Audio::PlayOneShot(roll, 1);
  EXPECT_EQ(Audio::VoiceCount(), Audio::kVoiceLimit);
  EXPECT_TRUE(music->IsPlaying());
  Audio::SetVolume(AudioGroup::Music, 1);
  music->SetVolume(1);
  EXPECT_EQ(Audio::Loudness(Audio::Play(roll, 0.9F, 1, AudioGroup::Effects, false)), 0.9F);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, OneShotsOfEqualLoudnessReplaceTheOldest) {
  const AudioClip pop = MakeClip("pop", 1);
  std::vector<Voice> voices;
  // No step passes between the starts, so the clips' playing times are all equal and age has to
  // come from the order of starting. The three extra sounds push out voices 0, 1 and 2.
  for (int i = 0; i < Audio::kVoiceLimit + 3; ++i) voices.push_back(Audio::PlayOneShot(pop, 0.5F));
  EXPECT_EQ(Audio::VoiceCount(), Audio::kVoiceLimit);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Audio::IsPlaying(voices[i])) << i;
  for (int i = 3; i < Audio::kVoiceLimit + 3; ++i) EXPECT_TRUE(Audio::IsPlaying(voices[i])) << i;
}

TEST_F(AudioTest, GroupVolumesMultiply) {
  const AudioClip clip = MakeClip("tune", 1);
  const Voice music = Audio::PlayOneShot(clip, 0.8F, 1, AudioGroup::Music);
  const Voice effect = Audio::PlayOneShot(clip, 0.8F, 1, AudioGroup::Effects);
  // The groups change after both voices have started, so loudness must follow the current volumes.
  // The music comes to 0.8 * 0.5 * 0.25 = 0.1 and the effect to 0.8 * 0.5 = 0.4.
  Audio::SetVolume(AudioGroup::Master, 0.5F);
  Audio::SetVolume(AudioGroup::Music, 0.25F);
  EXPECT_FLOAT_EQ(Audio::Loudness(music), 0.8F * 0.5F * 0.25F);
  EXPECT_FLOAT_EQ(Audio::Loudness(effect), 0.8F * 0.5F);
  // This replaces the voice's own 0.8 and leaves the groups as they are: 0.2 * 0.5 = 0.1.
  Audio::SetVolume(effect, 0.2F);
  EXPECT_FLOAT_EQ(Audio::Loudness(effect), 0.2F * 0.5F);
  Audio::SetVolume(AudioGroup::Effects, 3);  // Kept to 0..1.
  EXPECT_FLOAT_EQ(Audio::Volume(AudioGroup::Effects), 1);
}

TEST_F(AudioTest, SuspensionStopsTheClock) {
  const AudioClip clip = MakeClip("tune", 0.5);
  const Voice voice = Audio::PlayOneShot(clip);
  Step(6);
  engine->SetSuspended(true);
  // Twice the clip's length goes by, yet the voice stays at the 0.1 s it had reached after 6
  // steps.
  Step(60);
  EXPECT_TRUE(Audio::IsPlaying(voice));
  EXPECT_NEAR(Audio::TimeOf(voice), 0.1F, 1e-4);
  engine->SetSuspended(false);
  // 6 + 30 running steps make 0.6 s, past the end of the 0.5 s clip.
  Step(30);
  EXPECT_FALSE(Audio::IsPlaying(voice));
}

TEST_F(AudioTest, EverySoundThatStartsIsTold) {
  // Declared before the listener, so it outlives the owner of the callback that refers to it.
  std::vector<std::string> heard;
  Entity listener;
  Audio::SoundStarted().Add(&listener, [&heard](const std::string& name) { heard.push_back(name); });
  const AudioClip coin = MakeClip("coin", 0.1);
  const AudioClip star = MakeClip("star", 0.1);
  Audio::PlayOneShot(coin);
  Audio::PlayOneShot(star, 0.3F, 1.5F);
  // An empty clip starts nothing, so no name may be reported for it.
  Audio::PlayOneShot(AudioClip{});
  EXPECT_THAT(heard, testing::ElementsAre("coin", "star"));
}

// Voices are counted and timed without a device, which is why the other tests here can follow
// them.
TEST_F(AudioTest, WithoutADeviceAllIsSilent) { EXPECT_FALSE(Audio::HasDevice()); }

TEST_F(AudioTest, ASourceStopsWithItsNode) {
  const AudioClip hum = MakeClip("hum", 0.5);
  struct Case {
    const char* how;
    void (*end)(Ref<Node> node, Ref<AudioSource> source);
  };
  const Case cases[] = {
      {"destroyed", [](Ref<Node> node, Ref<AudioSource>) { Destroy(node); }},
      {"parent destroyed", [](Ref<Node> node, Ref<AudioSource>) { Destroy(node->Parent()); }},
      {"hidden", [](Ref<Node> node, Ref<AudioSource>) { node->SetActive(false); }},
      {"removed", [](Ref<Node>, Ref<AudioSource> source) { RemoveComponent(source); }},
  };
  for (const Case& c : cases) {
    const Ref<Node> parent = NewNode("parent");
    const Ref<Node> node = NewNode("speaker", parent);
    const Ref<AudioSource> source = node->Add<AudioSource>(hum);
    // The clip loops and just two steps run in a case, so a count of zero comes from the ending
    // under test and not from the clip running out.
    source->isLooping = true;
    source->Play();
    Step();
    ASSERT_TRUE(source->IsPlaying()) << c.how;
    c.end(node, source);
    // Destroy takes effect when the phase is over, so the voices are counted after a step.
    Step();
    EXPECT_EQ(Audio::VoiceCount(), 0) << c.how;
    // Clears what is left before the next case. After "parent destroyed" the handle is already
    // empty here, and the call has to accept that.
    DestroyNow(parent);
  }
}

TEST_F(AudioTest, ASourcePausesLoopsAndKeepsItsTime) {
  const Ref<AudioSource> source = NewNode("music")->Add<AudioSource>(MakeClip("tune", 0.5), AudioGroup::Music);
  source->SetLooping(true);
  source->Play();
  Step(12);
  EXPECT_NEAR(source->Time(), 0.2F, 1e-4);
  source->Pause();
  Step(60);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_NEAR(source->Time(), 0.2F, 1e-4);
  source->Resume();
  Step(24);  // 0.6 s in: round once.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.1F, 1e-4);
  // The change reaches the voice already playing: it finishes the current round from 0.1 s and
  // then ends, and its time goes back to 0.
  source->SetLooping(false);
  Step(30);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioTest, ASourceMayStartOnWake) {
  const Ref<Node> node = NewNode("music");
  // The node is inactive while the component is added, so waking waits until playOnWake has been
  // set.
  node->SetActive(false);
  const Ref<AudioSource> source = node->Add<AudioSource>(MakeClip("tune", 0.5));
  source->playOnWake = true;
  EXPECT_FALSE(source->IsPlaying());
  node->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace popcomb
