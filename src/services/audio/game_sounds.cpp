// Which of the baked clips each sound of the game plays.
#include <initializer_list>
#include <string_view>

#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

using Sound = AudioCustomManager::Sound;

// Every sound built through this helper gets 0 as its second value; an entry that needs another
// value has to be built directly.
Sound Clip(std::string_view name) { return {AudioClip::Load(name), 0}; }

// Keeps the order of the names, which the ladders below rely on: star_note_1 lands at index 0 and
// star_note_5 at index 4.
std::vector<Sound> Clips(std::initializer_list<std::string_view> names) {
  std::vector<Sound> sounds;
  for (const std::string_view name : names) sounds.push_back(Clip(name));
  return sounds;
}

}  // namespace

// Assigns fields rather than appending to them, so a second call replaces each list instead of
// doubling it. A field takes one Sound from Clip or a vector from Clips, and the music takes a
// bare AudioClip. Clip names are plain strings, so the compiler does not notice one that matches
// no clip.
void SetUpGameSounds(AudioCustomManager& manager) {
  manager.winSfx = Clip("win");
  manager.switchSfx = Clip("switch");
  manager.shootSfx = Clip("shoot");
  manager.bubbleCollideSfx = Clips({"collide_1", "collide_2", "collide_3"});
  manager.bubbleFireCollideSfx = Clip("fire_collide");
  manager.bubbleSteelCollideSfx = Clip("steel_collide");
  manager.fakeCollideSfx = Clip("fake_collide");
  manager.bombExplodeSfx = Clip("bomb");
  manager.lockRemovedSfx = Clip("lock_removed");
  manager.bubbleCollectSfx = Clip("collect");
  manager.iceRemovedSfx = Clip("ice_removed");
  manager.gainMovesSfx = Clip("gain_moves");
  manager.rocketExplodeSfx = Clip("rocket");
  manager.cloneSfx = Clip("clone");
  manager.birdFreedSfx = Clip("bird");
  manager.batFlySfx = Clip("bat");
  manager.fairiesTakeOffSfx = Clip("fairies");
  manager.cloudBlownSfx = Clip("cloud");
  manager.webTornSfx = Clip("web");
  manager.lightningExplodeSfx = Clip("lightning");
  manager.blastExplodeSfx = Clip("blast");
  // Field and clip names do not always match: this field plays party_click, and popupShowSfx below
  // plays whoosh. Look for the string, not the field, when a clip is renamed.
  manager.neroClickSfx = Clip("party_click");
  manager.neroGeneratedSfx = Clip("party_ready");
  // A star chime a step higher for each star of a run.
  manager.starSfx = Clips({"star_note_1", "star_note_2", "star_note_3", "star_note_4", "star_note_5"});
  // The fever ball climbs with every bounce; mutating bubbles climb the same ladder.
  manager.feverWallBounceSfx = Clips(
      {"fever_bounce_1", "fever_bounce_2", "fever_bounce_3", "fever_bounce_4", "fever_bounce_5", "fever_bounce_6"});
  manager.feverSfx = Clip("fever");
  manager.cardsGeneratingSfx = Clip("card_deal");
  manager.cardsJumpingSfx = Clip("card_jump");
  manager.cardsSinkSfx = Clip("card_sink");
  manager.winBRRaceEventSfx = Clip("race_win");
  manager.boatBRRaceSfx = Clip("boat");
  manager.IndicatorBRRaceAppearSfx = Clip("race_icon_show");
  manager.IndicatorBRRaceHideSfx = Clip("race_icon_hide");
  // A different track from music_home, which GameEventAudioDictionary gives to the event player.
  manager.bgMusic = AudioClip::Load("music_capture");
  // A chain of pops climbs the scale, one step a pop.
  manager.PopSfx = Clips({"pop_cascade_1", "pop_cascade_2", "pop_cascade_3", "pop_cascade_4", "pop_cascade_5",
                          "pop_cascade_6", "pop_cascade_7", "pop_cascade_8"});
  manager.waterDropSfx = Clips({"water_drop_1", "water_drop_2", "water_drop_3", "water_drop_4", "water_drop_5"});
  manager.btnClickSfx = Clip("button");
  manager.popupShowSfx = Clip("whoosh");
  manager.popupCloseSfx = Clip("popup_close");
  manager.rewardShowSfx = Clip("reward_show");
  // The first clip, coin, is also the one behind CoinEventLegacy in the event dictionary, so
  // replacing that clip changes the sound in both players.
  manager.gainCoinSfx = Clips({"coin", "coin_2", "coin_3"});
  manager.buyWithCoinSfx = Clip("buy_coins");
  manager.buyWithMoneySfx = Clip("buy_money");
  manager.dioramaBuildingStart = Clip("build_start");
  manager.dioramaBuildingTicket = Clip("build_ticket");
  manager.dioramaBuildingFinish = Clip("build_finish");
  manager.dioramaCitySwap = Clip("city_swap");
  // Easily mixed up with the next field, whose name differs by one word: the swap takes city_next,
  // the finish takes city_finished.
  manager.dioramaCityFinishedSwap = Clip("city_next");
  manager.dioramaCityFinished = Clip("city_finished");
}

}  // namespace popcomb
