// The lobby: the player's standing, the attempts left, and the search for an opponent.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "economy/effects_panel.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "home/avatar_customization_assets.h"
#include "minigames/pool/pvp_meta_manager.h"
#include "minigames/pool/pvp_meta_rules.h"
#include "minigames/pool/pvp_screens.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/names/randomize_pseudo.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"

namespace popcomb {
namespace {

constexpr float kPanelsMoveSeconds = 0.1F;
constexpr double kTickSeconds = 1;
constexpr float kBlinkSeconds = 0.5F;
// Two yoyo loops are one leg to the blink colour and one back, so the text ends on the white it
// started from after 2 × 0.5 = 1 second. An odd count would leave it red.
constexpr int kBlinkLoops = 2;
constexpr Color kBlinkColour = Color::Hex(0xff2a2a);
// The opponent's trophies lie this far from the player's; a draw that leaves none takes 1 to 9 instead.
constexpr int kOpponentOffsetMin = -10;
// Exclusive, like the fallback's end below: the offsets drawn run from -10 to 9.
constexpr int kOpponentOffsetEnd = 10;
constexpr int kOpponentFallbackMin = 1;
constexpr int kOpponentFallbackEnd = 10;
// A name drawn for the opponent is longer than this.
constexpr int kOpponentNameMinLength = 4;
constexpr const char* kSearchingName = "..........";
constexpr const char* kSearchingTrophies = "....";
constexpr const char* kFindMatchPlacement = "PvPFindMatchRV";

// This and the helpers below accept an empty reference and do nothing, so a screen built without
// some of its parts still works.
void Show(const Ref<Node>& node, bool isShow) {
  if (node) node->SetActive(isShow);
}

template <class T>
void ShowPart(const Ref<T>& part, bool isShow) {
  if (part) part->node->SetActive(isShow);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// "Remaining Attempts: 2": the label's words in the run's language, then the count.
std::string Counted(const std::string& preString, int count) {
  // Trailing spaces are cut so that the lookup key does not depend on them; the single space
  // before the count is added back here. A text of spaces alone has no last character to find and
  // looks up an empty key.
  const size_t end = preString.find_last_not_of(' ');
  return Localized(preString.substr(0, end == std::string::npos ? 0 : end + 1)) + " " + std::to_string(count);
}

// A missing node, or one without a rect, counts as lying at 0.
float YOf(const Ref<Node>& node) {
  const Ref<RectTransform> rect = node ? node->Get<RectTransform>() : Ref<RectTransform>();
  return rect ? rect->AnchoredPosition().y : 0;
}

void SetY(const Ref<Node>& node, float y) {
  if (const Ref<RectTransform> rect = node ? node->Get<RectTransform>() : Ref<RectTransform>()) rect->SetAnchoredY(y);
}

const PvPMetaConfig& Config() { return ABManager::PvPMetaConfig(); }

const AvatarCustomizationAssets& Assets() { return AvatarCustomizationAssets::Shared(); }

// An index outside the list gives an empty sprite, so a saved or drawn id never reads past the
// end, even when the list is empty.
Sprite SpriteAt(const std::vector<Sprite>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<size_t>(index)];
}

}  // namespace

void PvPScreenManager::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_gameData);
  in(_fader);
}

void PvPScreenManager::OnCreated() {
  // As built: a search moves the panels and the reel and counts up the caption, and a cancelled one may leave
  // them anywhere.
  _panelsRestingY = YOf(playerPanel);
  // Slot 0 stands for the whole reel: the other slots are laid out from this height, and the
  // chosen one settles on it.
  _reelRestingY = YOf(opponentAvatarParents[0]);
  // Kept before localization, because the caption is overwritten on every tick and each new text
  // is built from this one.
  searchDefaultText = searchingText ? searchingText->text : std::string();
}

void PvPScreenManager::OnOpening() { UpdatePvPScreenData(); }

void PvPScreenManager::ShowPlayer() {
  if (!_gameData) return;
  PlayerData player = _gameData->playerData;
  const int avatars = static_cast<int>(Assets().Avatars.size());
  // An avatar id past the end of the list falls back to the last avatar and is saved that way:
  // with 12 avatars, a saved 15 becomes 11. The change is made on a copy, so it lasts only through
  // the save. A frame id is not corrected and just shows an empty sprite when out of range.
  if (avatars > 0 && player.CurrentAvatarId >= avatars) {
    player.CurrentAvatarId = avatars - 1;
    _gameData->SavePlayerData(player);
  }
  if (Avatar) Avatar->sprite = SpriteAt(Assets().Avatars, player.CurrentAvatarId);
  if (Frame) Frame->sprite = SpriteAt(Assets().Frames, player.CurrentFrameId);
  SetText(playerName, player.PlayerName);
  SetText(playerTrophiesCount, std::to_string(_gameData->_PvPMetaData.PvPTrophies));
}

// Earlier tweens are killed on both panels first; otherwise a cancel pressed during the short
// opening move would leave two tweens pulling the same panel to different heights.
void PvPScreenManager::MovePanels(float playerY, float opponentY) {
  for (const Ref<Node>& panel : {playerPanel, opponentPanel}) {
    if (panel) KillTweens(panel);
  }
  if (playerPanel) Tween(playerPanel).AnchoredMoveY(playerY, kPanelsMoveSeconds);
  if (opponentPanel) Tween(opponentPanel).AnchoredMoveY(opponentY, kPanelsMoveSeconds);
}

// Puts the whole lobby into its idle state from the saved data. It runs on opening, after a
// cancelled search and when the attempts reset, so it must set every part that SearchMatch hides
// or shows, whatever state it finds them in.
void PvPScreenManager::UpdatePvPScreenData() {
  if (!_gameData) return;
  const PvPMetaData& data = _gameData->_PvPMetaData;
  ShowPart(ticketRewardsBtn, true);
  Show(ticketsPanel, true);
  UpdateAvailbleTickets();
  ShowPlayer();

  const int freeAttempts = Config().maxAttemptsPerDay - data.attemptsDoneToday;
  SetText(remainingAttemptsText, Counted(remainingAttemptsPreString, freeAttempts));
  ShowPart(remainingAttemptsText, true);
  ShowPart(remainingRVAttemptsText, false);

  ShowPart(freeRVButton, false);
  Show(attemptsRefillObj, false);
  // Stopped before the choice below, so that a refresh does not leave an older timer ticking
  // beside a new one.
  _resetTimerRoutine.Stop();
  MovePanels(_panelsRestingY, _panelsRestingY);
  ShowPart(deactivatedPlayButton, false);
  Show(remainingAttemptsPanel, false);

  // Free attempts come first, then video attempts, then the wait. With limits of 3 free and 2 by
  // video, 3 and 1 done shows the video button with 1 left; 3 and 2 done shows the refill time and
  // the deactivated button.
  if (freeAttempts > 0) {
    ShowPart(playButton, true);
    Show(remainingAttemptsPanel, true);
  } else {
    ShowPart(playButton, false);
    const int videoAttempts = Config().maxAttemptsPerDayByRV - data.attemptsDoneTodayByRV;
    SetText(remainingRVAttemptsText, Counted(remainingRVAttemptsPreString, videoAttempts));
    ShowPart(remainingAttemptsText, false);
    ShowPart(remainingRVAttemptsText, true);
    if (videoAttempts > 0) {
      ShowPart(freeRVButton, true);
      Show(remainingAttemptsPanel, true);
    } else {
      Show(attemptsRefillObj, true);
      ShowPart(deactivatedPlayButton, true);
    }
    // Last, since its first step may refresh the whole lobby when the reset has already come.
    _resetTimerRoutine = StartRoutine(StartAttemptsResetTimer());
  }

  ShowPart(cancelButton, false);
  ShowPart(searchingText, false);
  ShowPart(exitBtn, true);
  Show(cheatsMenu, false);
}

void PvPScreenManager::UpdateAvailbleTickets() {
  if (_gameData) SetText(playerTicketsCountText, std::to_string(_gameData->_PvPMetaData.PvPTickets));
}

// Checks once a second whether the day's counts have been reset, and writes the time left until
// then. It ends itself through a full refresh, which starts a new timer if there are still no free
// attempts.
Routine PvPScreenManager::StartAttemptsResetTimer() {
  // Without free attempts in the settings only the video count tells that the reset has come.
  const int videoAttemptsAtStart = _gameData ? _gameData->_PvPMetaData.attemptsDoneTodayByRV : 0;
  while (true) {
    // With a free limit of 0 the first test can never hold, since no count is below 0. The second
    // then notices the reset: a video count of 2 at the start that drops to 0 refreshes the lobby.
    if (_gameData && (_gameData->_PvPMetaData.attemptsDoneToday < Config().maxAttemptsPerDay ||
                      _gameData->_PvPMetaData.attemptsDoneTodayByRV < videoAttemptsAtStart)) {
      UpdatePvPScreenData();
      co_return;
    }
    if (const Ref<PvPMetaManager> manager = PvPMetaManager::Instance) {
      SetText(attemptsRefillTimer, manager->GetTimeOfAttemptsResetStr());
    }
    // Real time, so the countdown keeps going whatever the game's time scale is.
    co_await RealSeconds(kTickSeconds);
  }
}

void PvPScreenManager::OnClickClose() { UI_Close(); }

void PvPScreenManager::OnClickFindMatch(bool isByRV) {
  if (isSearching) return;
  // This also ends the reset timer, whose refresh would otherwise draw the idle lobby over a
  // running search.
  StopAllRoutines();
  _searchRoutine = StartRoutine(SearchMatch(isByRV));
}

void PvPScreenManager::OnClickFindMatchDeactivated() {
  if (!attemptsRefillTimer) return;
  // A press during a blink starts over from white; without the reset the new blink would take the
  // half-tinted colour as its start and return to it.
  KillTweens(attemptsRefillTimer->node);
  attemptsRefillTimer->color = kWhite;
  Tween(attemptsRefillTimer->node).Tint(kBlinkColour, kBlinkSeconds).Loops(kBlinkLoops, Loop::Yoyo);
}

void PvPScreenManager::OnClickFindMatchByRV() {
  WatchRewardedVideo(this, kFindMatchPlacement, [this] { OnFindMatchByRVEnd(true); });
}

// The true passed on here travels through SearchMatch to MatchToStart, which is how the manager
// learns that the attempt came from a video.
void PvPScreenManager::OnFindMatchByRVEnd(bool completed) {
  if (completed) OnClickFindMatch(true);
}

void PvPScreenManager::OnClickCancelSearch() {
  if (!isSearching) return;
  // Must come before CancelMatch: its refresh may start the reset timer, which stopping all
  // routines afterwards would kill.
  StopAllRoutines();
  CancelMatch();
}

void PvPScreenManager::CancelMatch() {
  isSearching = false;
  UpdatePvPScreenData();
}

void PvPScreenManager::OnClickTicketShop() {
  if (_uiFrame) _uiFrame->Open<PvPTicketRewardsScreenManager>();
}

// Draws a new face and frame for one slot. The indices are kept beside the sprites because the
// slot that wins the search hands them to the manager.
void PvPScreenManager::RandomizeAvatar(int slot) {
  if (slot < 0 || slot >= kReelSlots) return;
  const size_t i = static_cast<size_t>(slot);
  opponentAvatarsIndex[i] = Random::Range(0, static_cast<int>(Assets().Avatars.size()));
  opponentAvatarFramesIndex[i] = Random::Range(0, static_cast<int>(Assets().Frames.size()));
  if (opponentAvatars[i]) opponentAvatars[i]->sprite = SpriteAt(Assets().Avatars, opponentAvatarsIndex[i]);
  if (opponentFrames[i]) opponentFrames[i]->sprite = SpriteAt(Assets().Frames, opponentAvatarFramesIndex[i]);
}

Routine PvPScreenManager::StartSearchCountTextCR() {
  SetText(searchingText, Localized(searchDefaultText));
  int counter = 0;
  while (true) {
    co_await Seconds(kTickSeconds);
    // SearchMatch does not stop this routine when an opponent is found; the flag ends it at its
    // next tick, leaving the last count on the caption.
    if (!isSearching) co_return;
    ++counter;
    SetText(searchingText, Localized(searchDefaultText) + "(" + std::to_string(counter) + ")");
  }
}

// Runs the whole search in one routine: sets up the search look, spins the reel for a random time,
// settles on the nearest slot, reports the opponent to the manager and starts the match. A cancel
// can stop it only while the reel spins.
Routine PvPScreenManager::SearchMatch(bool isByRV) {
  isSearching = true;
  ShowPart(exitBtn, false);
  ShowPart(ticketRewardsBtn, false);
  Show(ticketsPanel, false);
  ShowPart(remainingAttemptsText, false);
  ShowPart(playButton, false);
  Show(attemptsRefillObj, false);
  ShowPart(freeRVButton, false);
  Show(remainingAttemptsPanel, false);
  ShowPart(cancelButton, true);
  Show(opponentPanel, true);
  SetText(opponentName, kSearchingName);
  SetText(opponentTrophiesCount, kSearchingTrophies);
  // Both targets are measured from the player panel's resting height, the same height the idle
  // lobby returns both panels to.
  MovePanels(_panelsRestingY + playerPanelYMovement, _panelsRestingY + opponentPanelYMovement);
  ShowPart(searchingText, true);
  StartRoutine(StartSearchCountTextCR());
  for (int slot = 0; slot < kReelSlots; ++slot) {
    const Ref<Node>& parent = opponentAvatarParents[static_cast<size_t>(slot)];
    Show(parent, true);
    RandomizeAvatar(slot);
    // The slots are stacked upward from the resting height: with a spacing of 100 they start at 0,
    // 100, 200 and so on above it.
    SetY(parent, _reelRestingY + opponentDistanceBetweenAvatars * static_cast<float>(slot));
  }
  float soundTimer = 0;
  float searchTime = Random::Range(searchMinDuration, searchMaxDuration);

  while (true) {
    const float delta = Time::Delta();
    // Starting at 0, the timer plays the first sound in the very first frame.
    if (soundTimer <= 0) {
      soundTimer = delayBetweenSearchSFX;
      if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBubbleCollect();
    }
    soundTimer -= delta;
    searchTime -= delta;
    for (int slot = 0; slot < kReelSlots; ++slot) {
      const Ref<Node>& parent = opponentAvatarParents[static_cast<size_t>(slot)];
      SetY(parent, YOf(parent) - opponentAvatarsScrollSpeed * delta);
    }
    // Wrapped after all have moved: a slot goes on top of the one before it, slot 0 on top of the last.
    for (int slot = 0; slot < kReelSlots; ++slot) {
      const Ref<Node>& parent = opponentAvatarParents[static_cast<size_t>(slot)];
      // A slot wraps once it is a full spacing below rest. With three slots, a spacing of 100 and
      // rest at 0, heights of -104, -4 and 96 send slot 0 to 96 + 100 = 196, so the gaps stay even
      // however far a frame moved them.
      if (YOf(parent) > _reelRestingY - opponentDistanceBetweenAvatars) continue;
      // Adding the slot count keeps the remainder from going negative: with three slots, slot 0
      // gives 2, the last one.
      const int before = (slot + kReelSlots - 1) % kReelSlots;
      SetY(parent, YOf(opponentAvatarParents[static_cast<size_t>(before)]) + opponentDistanceBetweenAvatars);
      RandomizeAvatar(slot);
    }
    if (searchTime <= 0) break;
    co_await NextFrame();
  }

  // Cleared in the same step that reports the match, so a cancel pressed from here on does nothing
  // and cannot bring back the idle lobby after MatchToStart.
  isSearching = false;
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  if (manager) manager->MatchToStart(isByRV);
  ShowPart(cancelButton, false);
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayGainMoves();

  // The reel stops wherever the time ran out, so the slot closest to rest is chosen and then
  // snapped there. Heights of -30, 70 and 170 around a rest of 0 choose the first; on a tie the
  // lower slot wins.
  int nearest = 0;
  float nearestDistance = std::numeric_limits<float>::max();
  for (int slot = 0; slot < kReelSlots; ++slot) {
    const float distance = std::abs(YOf(opponentAvatarParents[static_cast<size_t>(slot)]) - _reelRestingY);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = slot;
    }
  }
  // The other slots stay hidden until the next search shows them all again.
  for (int slot = 0; slot < kReelSlots; ++slot) Show(opponentAvatarParents[static_cast<size_t>(slot)], slot == nearest);
  SetY(opponentAvatarParents[static_cast<size_t>(nearest)], _reelRestingY);

  const std::string name = RandomizePseudo::GetRandomPseudo(pseudoPool, kOpponentNameMinLength, PseudoPool::kNoMaximum);
  const int playerTrophies = _gameData ? _gameData->_PvPMetaData.PvPTrophies : 0;
  // Both numbers are drawn every time, and the rule decides which counts. A player with 3 trophies
  // and an offset of -7 would face -4, so the fallback draw is used.
  const int trophies =
      PvPMetaRules::OpponentTrophies(playerTrophies, Random::Range(kOpponentOffsetMin, kOpponentOffsetEnd),
                                     Random::Range(kOpponentFallbackMin, kOpponentFallbackEnd));
  SetText(opponentName, name);
  if (manager) {
    // The same slot's indices that are on screen are passed on, so the manager is given the
    // opponent the player was shown.
    manager->SetCurrentOpponentData(opponentAvatarsIndex[static_cast<size_t>(nearest)],
                                    opponentAvatarFramesIndex[static_cast<size_t>(nearest)], name, trophies);
  }
  SetText(opponentTrophiesCount, std::to_string(trophies));

  co_await Seconds(delayAfterSearchEnd);
  // In debug mode the routine ends here with the cheats menu open, and the match waits for a
  // button instead of starting by itself.
  if (Store::GetInt(kDebugModeKey) == 1) {
    Show(cheatsMenu, true);
    co_return;
  }
  OnClickStartMatch();
}

// Books a win without a match being played and goes straight to the end screen; the cheat below
// does the same with a loss.
void PvPScreenManager::OnClickCheatWin() {
  if (const Ref<PvPMetaManager> manager = PvPMetaManager::Instance) manager->MatchWon();
  if (_uiFrame) _uiFrame->Open<PvPMatchEndScreenManager>();
}

void PvPScreenManager::OnClickCheatLose() {
  if (const Ref<PvPMetaManager> manager = PvPMetaManager::Instance) manager->MatchLose();
  if (_uiFrame) _uiFrame->Open<PvPMatchEndScreenManager>();
}

void PvPScreenManager::OnClickStartMatch() {
  // A temporary ad-free period holds back the banner just as the lasting one does.
  const bool isAdFree = Orvane::IsNoAdsActive() || (_gameData && _gameData->GetTemporaryNoAdsActive());
  if (!isAdFree) Orvane::ShowBanner();
  const Ref<PvPMetaManager> manager = PvPMetaManager::Instance;
  if (!_fader || !manager) return;
  // Until the tutorial is done, a found match leads to the tutorial scene instead of the real one.
  _fader->GoToScene(manager->GetIsTutorialDone() ? manager->pvpMatchSceneName : manager->pvpTutorialSceneName);
}

}  // namespace popcomb
