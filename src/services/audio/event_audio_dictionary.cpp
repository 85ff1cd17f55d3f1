/*
 * Loads by name the clips for the events the game uses; fields not assigned here stay unset, so
 * the event player skips them.
 */
#include "services/audio/event_audio_dictionary.h"

namespace popcomb {

EventAudioDictionary GameEventAudioDictionary() {
  EventAudioDictionary dictionary;
  dictionary.WinEvent = {AudioClip::Load("event_win")};
  dictionary.LeaderboardScrollEvent = {AudioClip::Load("leaderboard_scroll")};
  dictionary.LeaderboardScrollStopEvent = {AudioClip::Load("leaderboard_stop")};
  dictionary.LeaderboardStarEvent = {AudioClip::Load("star")};
  dictionary.QuestNotificationEvent = {AudioClip::Load("quest_notice")};
  dictionary.CoinEventLegacy = {AudioClip::Load("coin")};
  dictionary.PiggyBankEventLegacy = {AudioClip::Load("piggy_bank")};
  dictionary.PiggyCoinEventLegacy = {AudioClip::Load("piggy_coin")};
  // The only entry that overrides the defaults, which are the Effects group and no loop.
  dictionary.BackgroundEventLegacy = {AudioClip::Load("music_home"), AudioGroup::Music, true};
  return dictionary;
}

}  // namespace popcomb
