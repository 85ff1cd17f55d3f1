// The sound events the event player can play, one field an event; an event left unset is skipped silently.
#pragma once

#include "services/audio/audio_event.h"

namespace popcomb {

struct EventAudioDictionary {
  AudioEvent LinkEvent;
  AudioEvent BurstEvent;
  AudioEvent BoosterButtonClickEvent;
  AudioEvent RocketPlacementEvent;
  AudioEvent RocketPopEvent;
  AudioEvent RocketFeverEvent;
  AudioEvent BombPlacementEvent;
  AudioEvent BombPopEvent;
  AudioEvent SwapEvent;
  AudioEvent WinEvent;
  AudioEvent StarCollectEvent;
  AudioEvent LeaderboardScrollEvent;
  AudioEvent LeaderboardScrollStopEvent;
  AudioEvent LeaderboardStarEvent;
  AudioEvent InGameBackgroundEvent;
  AudioEvent QuestNotificationEvent;
  AudioEvent SelectEventLegacy;
  AudioEvent DeselectEventLegacy;
  AudioEvent BallBreakEventLegacy;
  AudioEvent BoxBreakEventLegacy;
  AudioEvent DropEventLegacy;
  AudioEvent SwapEventLegacy;
  AudioEvent CoinEventLegacy;
  AudioEvent ClaimEventLegacy;
  AudioEvent ScrollEventLegacy;
  AudioEvent LevelCompleteEventLegacy;
  AudioEvent PiggyBankEventLegacy;
  AudioEvent PiggyCoinEventLegacy;
  AudioEvent FortuneWheelEventLegacy;
  AudioEvent BackgroundEventLegacy;
};

// The events the game sounds: its rewards, leaderboards, notices and the music of the whole run.
EventAudioDictionary GameEventAudioDictionary();

}  // namespace popcomb
