// The second sound player: named sound events for rewards, leaderboards and notices, and the music of the whole
// run. It plays events of its dictionary rather than clips. One-shot events are silent while the SFX option is
// off; the music keeps running and only turns its volume down when the Music option is off, so turning it on
// again resumes the melody where it is rather than from the start.
//
//   EventAudioManager::Instance->PlayQuestNotificationEvent();
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "services/audio/audio_event.h"
#include "services/audio/event_audio_dictionary.h"

namespace popcomb {

class EventAudioManager final : public Component {
 public:
  static constexpr float SELECTION_INITIAL_PITCH = 0.8F;
  static constexpr float BREAK_INITIAL_PITCH = 0.8F;

  // The one of the run; a second one destroys itself.
  static inline Ref<EventAudioManager> Instance;

  explicit EventAudioManager(EventAudioDictionary dictionary = {}) : eventDictionary(std::move(dictionary)) {}

  EventAudioDictionary eventDictionary;
  float SelectionPitch = SELECTION_INITIAL_PITCH;
  float BreakPitch = BREAK_INITIAL_PITCH;
  // The music that plays now.
  AudioEventInstance BackgroundEventInstance;

  void OnWake() override;
  void OnFirstFrame() override;

  bool IsSoundOn() const;
  bool IsMusicOn() const;

  void PlayWinEvent();
  void PlayLeaderboardScrollEvent();
  void PlayLeaderboardScrollStopEvent();
  void PlayLeaderboardStarEvent();
  void PlayQuestNotificationEvent();
  void PlayCoinEventLegacy();
  void PlayPiggyBankEventLegacy();
  void PlayPiggyCoinEventLegacy();
  // The melody and the length of a link, placed where it happened.
  void PlayLinkEvent(int MelodyIndex, int BallCount, Vec3 SpatializationPoint);
  void PlayBurstEvent(int BallCount, Vec3 SpatializationPoint);
  // Each selection sounds a tenth higher and each deselection a tenth lower.
  void PlaySelectEventLegacy();
  void PlayDeselectEventLegacy();
  // A quick run of breaks climbs; a pause of 0.2 s starts the ladder again.
  void PlayBallBreakEventLegacy();
  void PlayBoosterButtonClickEvent();
  void PlayRocketPlacementEvent();
  void PlayRocketPopEvent();
  void PlayRocketFeverEvent();
  void PlayBombPlacementEvent();
  void PlayBombPopEvent();
  void PlaySwapEvent();
  void PlayStarCollectEvent();
  void PlayBoxBreakEventLegacy();
  void PlayDropEventLegacy();
  void PlaySwapEventLegacy();
  void PlayClaimEventLegacy();
  void PlayScrollEventLegacy();
  void PlayLevelCompleteEventLegacy();
  void PlayFortuneWheelEventLegacy();

  void ResetSelectionPitch() { SelectionPitch = SELECTION_INITIAL_PITCH; }
  void ResetBreakPitch() { BreakPitch = BREAK_INITIAL_PITCH; }

  void PlayBackgroundEventLegacy();
  void PlayInGameBackgroundEvent();
  void StopInGameBackgroundEvent();
  // Full volume with the Music option on, silent with it off.
  void UpdateBackgroundEvent();

  // The options service calls these when the player changes an option.
  void ToggleSound() {}
  void ToggleMusic() { UpdateBackgroundEvent(); }

 private:
  // Creates, prepares, starts and lets go an instance of `event`, when it is set and effects are on.
  template <class Prepare>
  void PlayOneShot(const AudioEvent& event, Prepare prepare);
  void PlayOneShot(const AudioEvent& event);
  void StartBackground(const AudioEvent& event);

  CallHandle _resetBreakPitch;
};

}  // namespace popcomb
