/*
 * Plays dictionary events along two paths. One-shots pass through PlayOneShot, which lets a
 * callback adjust a temporary instance before it starts. Music passes through StartBackground,
 * which keeps its instance in BackgroundEventInstance so it can be stopped or silenced later.
 * SelectionPitch and BreakPitch persist between plays, so the pitch of a selection or a break
 * depends on what sounded before it.
 */
#include "services/audio/event_audio_manager.h"

#include "engine/scene/node.h"
#include "services/audio/sound_options.h"

namespace popcomb {
namespace {

constexpr float kPitchStep = 0.1F;
constexpr double kBreakLadderSeconds = 0.2;

}  // namespace

void EventAudioManager::OnWake() {
  node->MakePersistent();
  // The first manager to wake keeps the role. A later one destroys its whole node, so whatever
  // else sits on that node goes with it.
  if (Instance && Instance != Ref<EventAudioManager>(this)) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void EventAudioManager::OnFirstFrame() {
  SelectionPitch = SELECTION_INITIAL_PITCH;
  BreakPitch = BREAK_INITIAL_PITCH;
  // The dictionary must be filled by now for the home music to start: an unset event is skipped
  // and nothing in this class tries again.
  PlayBackgroundEventLegacy();
}

bool EventAudioManager::IsSoundOn() const { return SoundOptions::IsSoundOn(); }
bool EventAudioManager::IsMusicOn() const { return SoundOptions::IsMusicOn(); }

template <class Prepare>
void EventAudioManager::PlayOneShot(const AudioEvent& event, Prepare prepare) {
  // Returning before prepare runs also freezes the pitch ladders: with sound off, selections and
  // breaks neither step the pitch nor touch the reset timer.
  if (!event || !IsSoundOn()) return;
  AudioEventInstance instance = AudioEventInstance::Create(event);
  prepare(instance);
  instance.Start();
  instance.Release();
}

void EventAudioManager::PlayOneShot(const AudioEvent& event) {
  PlayOneShot(event, [](AudioEventInstance& /*instance*/) {});
}

void EventAudioManager::PlayWinEvent() { PlayOneShot(eventDictionary.WinEvent); }
void EventAudioManager::PlayLeaderboardScrollEvent() { PlayOneShot(eventDictionary.LeaderboardScrollEvent); }
void EventAudioManager::PlayLeaderboardScrollStopEvent() { PlayOneShot(eventDictionary.LeaderboardScrollStopEvent); }
void EventAudioManager::PlayLeaderboardStarEvent() { PlayOneShot(eventDictionary.LeaderboardStarEvent); }
void EventAudioManager::PlayQuestNotificationEvent() { PlayOneShot(eventDictionary.QuestNotificationEvent); }
void EventAudioManager::PlayCoinEventLegacy() { PlayOneShot(eventDictionary.CoinEventLegacy); }
void EventAudioManager::PlayPiggyBankEventLegacy() { PlayOneShot(eventDictionary.PiggyBankEventLegacy); }
void EventAudioManager::PlayPiggyCoinEventLegacy() { PlayOneShot(eventDictionary.PiggyCoinEventLegacy); }

void EventAudioManager::PlayLinkEvent(int MelodyIndex, int BallCount, Vec3 SpatializationPoint) {
  // Turns the scene point into an offset from this node, which serves as the listener: a link at x
  // = 5 with the node at x = 2 gives 3.
  const Vec3 position = SpatializationPoint - node->Position();
  // Capturing by reference is fine because prepare runs before PlayOneShot returns, and the
  // callback is not kept.
  PlayOneShot(eventDictionary.LinkEvent, [&](AudioEventInstance& instance) {
    instance.SetParameterByName("melody_number", static_cast<float>(MelodyIndex));
    instance.SetParameterByName("link_number", static_cast<float>(BallCount));
    instance.Set3DAttributes(position);
  });
}

void EventAudioManager::PlayBurstEvent(int BallCount, Vec3 SpatializationPoint) {
  const Vec3 position = SpatializationPoint - node->Position();
  PlayOneShot(eventDictionary.BurstEvent, [&](AudioEventInstance& instance) {
    instance.SetParameterByName("link_number", static_cast<float>(BallCount));
    instance.Set3DAttributes(position);
  });
}

void EventAudioManager::PlaySelectEventLegacy() {
  PlayOneShot(eventDictionary.SelectEventLegacy, [this](AudioEventInstance& instance) {
    // The pitch is used first and stepped afterwards, so the first selection sounds at 0.8 and
    // leaves 0.9 for the next. No timer resets this ladder; it holds its place until
    // ResetSelectionPitch.
    instance.SetPitch(SelectionPitch);
    SelectionPitch += kPitchStep;
  });
}

void EventAudioManager::PlayDeselectEventLegacy() {
  PlayOneShot(eventDictionary.DeselectEventLegacy, [this](AudioEventInstance& instance) {
    // Sounds at the pitch waiting for the next selection, then steps down. After selections at 0.8
    // and 0.9, a deselection sounds at 1.0 and the next selection at 0.9 again.
    instance.SetPitch(SelectionPitch);
    SelectionPitch -= kPitchStep;
  });
}

void EventAudioManager::PlayBallBreakEventLegacy() {
  PlayOneShot(eventDictionary.BallBreakEventLegacy, [this](AudioEventInstance& instance) {
    instance.SetPitch(BreakPitch);
    BreakPitch += kPitchStep;
    // Each break restarts the wait. With breaks at 0, 0.15 and 0.3 s the pitches are 0.8, 0.9 and
    // 1.0; if the first timer were left running, it would fire at 0.2 s and drop the third break
    // back to 0.8.
    _resetBreakPitch.Cancel();
    _resetBreakPitch = After(kBreakLadderSeconds, [this] { ResetBreakPitch(); });
  });
}

void EventAudioManager::PlayBoosterButtonClickEvent() { PlayOneShot(eventDictionary.BoosterButtonClickEvent); }
void EventAudioManager::PlayRocketPlacementEvent() { PlayOneShot(eventDictionary.RocketPlacementEvent); }
void EventAudioManager::PlayRocketPopEvent() { PlayOneShot(eventDictionary.RocketPopEvent); }
void EventAudioManager::PlayRocketFeverEvent() { PlayOneShot(eventDictionary.RocketFeverEvent); }
void EventAudioManager::PlayBombPlacementEvent() { PlayOneShot(eventDictionary.BombPlacementEvent); }
void EventAudioManager::PlayBombPopEvent() { PlayOneShot(eventDictionary.BombPopEvent); }
void EventAudioManager::PlaySwapEvent() { PlayOneShot(eventDictionary.SwapEvent); }
void EventAudioManager::PlayStarCollectEvent() { PlayOneShot(eventDictionary.StarCollectEvent); }
void EventAudioManager::PlayBoxBreakEventLegacy() { PlayOneShot(eventDictionary.BoxBreakEventLegacy); }
void EventAudioManager::PlayDropEventLegacy() { PlayOneShot(eventDictionary.DropEventLegacy); }
void EventAudioManager::PlaySwapEventLegacy() { PlayOneShot(eventDictionary.SwapEventLegacy); }
void EventAudioManager::PlayClaimEventLegacy() { PlayOneShot(eventDictionary.ClaimEventLegacy); }
void EventAudioManager::PlayScrollEventLegacy() { PlayOneShot(eventDictionary.ScrollEventLegacy); }
void EventAudioManager::PlayLevelCompleteEventLegacy() { PlayOneShot(eventDictionary.LevelCompleteEventLegacy); }
void EventAudioManager::PlayFortuneWheelEventLegacy() { PlayOneShot(eventDictionary.FortuneWheelEventLegacy); }

void EventAudioManager::StartBackground(const AudioEvent& event) {
  // A loop whose handle were lost could never be stopped nor silenced again, so the one playing always goes.
  BackgroundEventInstance.Stop();
  BackgroundEventInstance = AudioEventInstance::Create(event);
  // Must come before Start, which hands the stored volume to Play; otherwise the track would begin
  // at the default volume of 1 even with music off.
  BackgroundEventInstance.SetVolume(IsMusicOn() ? 1 : 0);
  BackgroundEventInstance.Start();
  BackgroundEventInstance.Release();
  UpdateBackgroundEvent();
}

void EventAudioManager::PlayBackgroundEventLegacy() {
  // Tested before anything is stopped, so an unset home event leaves the current music playing.
  if (!eventDictionary.BackgroundEventLegacy) return;
  StopInGameBackgroundEvent();
  StartBackground(eventDictionary.BackgroundEventLegacy);
}

void EventAudioManager::PlayInGameBackgroundEvent() {
  if (!eventDictionary.InGameBackgroundEvent) return;
  StartBackground(eventDictionary.InGameBackgroundEvent);
}

void EventAudioManager::StopInGameBackgroundEvent() {
  // Both tracks share BackgroundEventInstance. With the dictionary from GameEventAudioDictionary
  // the in-game event is unset, so this returns here and the home music plays on.
  if (!eventDictionary.InGameBackgroundEvent) return;
  BackgroundEventInstance.Stop();
}

void EventAudioManager::UpdateBackgroundEvent() { BackgroundEventInstance.SetVolume(IsMusicOn() ? 1 : 0); }

}  // namespace popcomb
