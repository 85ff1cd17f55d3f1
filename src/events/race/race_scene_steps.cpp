// The race scene's step: the cards that go on jump to the next island, the eliminated ones jump into the sea,
// the island left behind sinks, and at an escape island the boat takes its cards away.
#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/alpha_group.h"
#include "events/race/br_race_manager.h"
#include "events/race/br_race_rules.h"
#include "events/race/race_escape_popup.h"
#include "events/race/race_scene_card.h"
#include "events/race/race_scene_island.h"
#include "events/race/race_scene_manager.h"
#include "events/race/race_scene_overlay.h"
#include "events/race/race_scene_rules.h"
#include "events/race/race_shared.h"
#include "events/race/race_win_popup.h"
#include "services/audio/audio_custom_manager.h"

namespace popcomb {
namespace {

constexpr float kStartPause = 0.5F;
constexpr float kAfterPlayerPause = 0.5F;
constexpr float kBeforeSinkersPause = 0.5F;
constexpr float kCardStagger = 0.2F;
constexpr float kEndPause = 1;
constexpr float kPerCardPause = 0.01F;
// The jump powers, as heights of a tenth of a unit each.
constexpr float kHeightPerPower = 0.1F;
// Multiplied by kHeightPerPower in CardJump: a step jump rises 25 * 0.1 = 2.5 units, a sinking one
// 0.5 and a boarding one 1.
constexpr float kStepPower = 25;
constexpr float kSinkPower = 5;
constexpr float kBoatPower = 10;
// The island left behind goes under slowly.
constexpr float kIslandSinkDepth = 10;
constexpr float kIslandSinkSeconds = 10;
// A landing card squashes a little; a sunk one fades and drifts down.
constexpr float kSquash = 0.85F;
constexpr float kSquashSeconds = 0.2F;
constexpr float kSinkFadeSeconds = 2;
constexpr float kSinkDrop = 0.5F;
constexpr float kSinkDropSeconds = 5;
// The boat sails off.
constexpr float kBoatDistance = 100;
constexpr float kBoatSeconds = 40;
constexpr float kBoatPause = 0.25F;

template <class T>
void ShuffleLooks(std::vector<T>& list) {
  // Walks down from the last slot, swapping each with a random one at or below it. The size
  // becomes an int before the subtraction, so an empty list starts at -1 and skips the loop
  // instead of wrapping round.
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::Looks().Range(0, i + 1))]);
  }
}

Ref<AudioCustomManager> Sounds() { return AudioCustomManager::sharedInstance; }

}  // namespace

// Callers follow this with a CardJump to a local position of zero, which lands the card on its new
// marker. Running tweens are stopped first, since an unfinished one would go on writing a position
// meant for the old parent.
void BRRaceSceneManager::MoveCardTo(Ref<Node> card, Ref<Node> marker) {
  if (!card || !marker) return;
  KillTweens(card);
  card->SetParent(marker);
}

// Plays one local jump, then branches on landing: a staying card squashes and recovers, a sinking
// one gets its effects, fades and drifts down. It returns at once, so callers do their own
// waiting.
void BRRaceSceneManager::CardJump(Ref<Node> card, Vec3 endPosition, float jumpPower, bool isSink) {
  if (!card) return;
  if (const Ref<AudioCustomManager> sounds = Sounds()) sounds->PlayCardsJumpSfx();
  // Read before the jump so that the squash returns to the height the card had: a y scale of 1
  // goes to 0.85 and back to 1 in 0.4 seconds.
  const Vec3 scale = card->LocalScale();
  Tween(card)
      .LocalJump(endPosition, jumpPower * kHeightPerPower, 1, jumpDuration)
      .Ease(Ease::Linear)
      .OnComplete([this, card, scale, isSink] {
        if (!card) return;
        if (!isSink) {
          Tween(card)
              .Sequence()
              .Then(Tween(card).ScaleY(scale.y * kSquash, kSquashSeconds))
              .Then(Tween(card).ScaleY(scale.y, kSquashSeconds));
          return;
        }
        const int style = ArtStyleIndex();
        // The effects appear at the marker rather than at the card, and are parented to the scene,
        // so they do not fade or drift with it.
        const Vec3 at = card->Parent() ? card->Parent()->Position() : card->Position();
        for (const std::vector<Template>* effects : {&waterSplashTemplates, &waterBubblesTemplates}) {
          // The style is mapped onto each list by that list's own size; a negative entry means
          // that no effect is spawned.
          const int entry = RaceRules::ArtStyleIndex(style, effects->size());
          if (entry >= 0) Instantiate((*effects)[static_cast<size_t>(entry)], at, node);
        }
        if (const Ref<AlphaGroup> group = card->GetInChildren<AlphaGroup>()) {
          Tween(group->node).Fade(0, kSinkFadeSeconds);
        }
        Tween(card).LocalMoveY(card->LocalPosition().y - kSinkDrop, kSinkDropSeconds);
      });
}

// Plays one step in a fixed order: the player's jump, the other stayers, the sinkers, the old
// island going under, then the popup or the wait for a tap. The first card in currentCardCanvasas
// is the player's, and the first marker is kept for it.
Routine BRRaceSceneManager::JumpToNextIsland(int nextIslandIndex) {
  const Ref<BRRaceScreenUIManager> overlay = BRRaceScreenUIManager::Instance;
  if (overlay) {
    overlay->ShowHideExitButton(false);
    overlay->ShowHideHintButton(false);
  }
  co_await Seconds(kStartPause);
  const Ref<BRRaceIslandManager> next = IslandAt(nextIslandIndex);
  const std::vector<Ref<Node>> markers = next ? next->Markers() : std::vector<Ref<Node>>();
  const Ref<Node> player = currentCardCanvasas.empty() ? Ref<Node>() : currentCardCanvasas.front();
  if (!isPlayerWillLose && player && !markers.empty()) {
    MoveCardTo(player, markers.front());
    co_await NextFrame();
    CardJump(player, Vec3(0), kStepPower, false);
    co_await Seconds(kAfterPlayerPause);
  }

  // The offset is capped at the list's size, so an empty card list gives an empty range instead of
  // one that starts past its end.
  std::vector<Ref<Node>> others(currentCardCanvasas.begin() + std::min<size_t>(1, currentCardCanvasas.size()),
                                currentCardCanvasas.end());
  ShuffleLooks(others);
  std::vector<Ref<Node>> sinks = next ? next->SinkMarkers() : std::vector<Ref<Node>>();
  ShuffleLooks(sinks);
  const RaceView view = RaceView::Now();
  // The shuffled list is split by position: the first `stayers` cards go on and the next `sinkers`
  // drop. The indexing below relies on the two together not exceeding others.size().
  const RaceRules::StepCards step =
      RaceRules::StepCardsOf(static_cast<int>(others.size()), view.lastRemoved, view.remaining, isPlayerWillLose);

  for (int k = 0; k < step.stayers; ++k) {
    // The gaps shrink as cards go: 0.2, 0.1, then about 0.07 seconds. Ten cards add up to about
    // 0.6 seconds rather than 2.
    co_await Seconds(kCardStagger / static_cast<float>(k + 1));
    const Ref<Node> card = others[static_cast<size_t>(k)];
    const size_t place = static_cast<size_t>(k) + 1;
    // Place 0 is the player's, so five markers hold four others; from k = 4 on, a card stays where
    // it is.
    if (!card || place >= markers.size()) continue;
    MoveCardTo(card, markers[place]);
    co_await NextFrame();
    CardJump(card, Vec3(0), kStepPower, false);
  }

  if (overlay) overlay->AnimatePlayersAndLevelsText(true, true);
  size_t sinkIndex = 0;
  // Marks the card as sinking, which later keeps it out of EscapeBoat's candidates. With sink
  // markers it only moves the card and the caller starts the jump; without them it jumps here,
  // hence the callers' checks on `sinks`.
  const auto sinkCard = [&](Ref<Node> card) {
    if (!card) return;
    if (const Ref<BRRacePlayerCard> face = card->Get<BRRacePlayerCard>()) face->isSinking = true;
    if (sinks.empty()) {
      // Nowhere free in the water: the card goes down where it stands.
      CardJump(card, card->LocalPosition() - Vec3(0, kSinkDrop, 0), kSinkPower, true);
      return;
    }
    // The index is shared by the player and the others and wraps round: with three sink markers,
    // the fourth card shares the first one's.
    MoveCardTo(card, sinks[sinkIndex++ % sinks.size()]);
  };
  if (step.playerSinks || step.sinkers > 0) co_await Seconds(kBeforeSinkersPause);
  if (step.playerSinks && player) {
    sinkCard(player);
    co_await NextFrame();
    if (!sinks.empty()) CardJump(player, Vec3(0), kSinkPower, true);
  }
  for (int k = 0; k < step.sinkers; ++k) {
    const Ref<Node> card = others[static_cast<size_t>(step.stayers) + static_cast<size_t>(k)];
    sinkCard(card);
    co_await NextFrame();
    if (card && !sinks.empty()) CardJump(card, Vec3(0), kSinkPower, true);
  }

  // For nextIslandIndex 0 there is no island behind, and the range check yields null instead of
  // reading index -1.
  if (const Ref<Node> behind = nextIslandIndex - 1 >= 0 && nextIslandIndex - 1 < static_cast<int>(allIslands.size())
                                   ? allIslands[static_cast<size_t>(nextIslandIndex - 1)]
                                   : Ref<Node>()) {
    KillTweens(behind);
    // Nothing waits for this tween. The quadratic ease starts gently: after 5 of the 10 seconds
    // the island is only 2.5 units down.
    Tween(behind).MoveY(behind->Position().y - kIslandSinkDepth, kIslandSinkSeconds).Ease(Ease::InQuad);
  }
  // When cards sink, this wait follows the last jump closely, so the sound comes about 0.1 seconds
  // before that card lands.
  co_await Seconds(jumpDuration - 0.1F);
  if (const Ref<AudioCustomManager> sounds = Sounds()) sounds->PlayCardsSinkSfx();
  co_await Seconds(kPerCardPause * static_cast<float>(markers.size()));

  const Ref<BRRaceManager> race = BRRaceManager::Instance;
  if (race) race->SetIsMakeJumpingAnimation(false);
  // A fresh snapshot, because `view` was taken before the jumps. A won event takes precedence over
  // an escape level.
  const RaceView after = RaceView::Now();
  if (after.isWonEvent) {
    co_await Seconds(kEndPause);
    if (_uiFrame) _uiFrame->Open<BRRaceWinScreen>();
  } else if (!isPlayerWillLose && race && race->IsLevelHasEscape(after.levelInRace - 1)) {
    co_await Seconds(kEndPause);
    if (_uiFrame) _uiFrame->Open<BRRaceEscapePopup>();
  } else {
    WaitForTapToLeave();
  }
}

void BRRaceSceneManager::DoEscapeAnimation(bool isHasPlayer, int currentLevelInRace) {
  if (const Ref<BRRaceScreenUIManager> overlay = BRRaceScreenUIManager::Instance) {
    overlay->ShowHideLoseText(isHasPlayer);
    if (isHasPlayer) overlay->HideTimer();
  }
  StartRoutine(EscapeBoat(isHasPlayer, currentLevelInRace));
}

Routine BRRaceSceneManager::EscapeBoat(bool isHasPlayer, int currentLevelInRace) {
  // Levels count from 1 and islands from 0, so level 8 uses island 7.
  const Ref<BRRaceIslandManager> island = IslandAt(currentLevelInRace - 1);
  const Ref<Node> boat = island ? island->ShownBoat() : Ref<Node>();
  if (!boat) {
    WaitForTapToLeave();
    co_return;
  }
  const std::vector<Ref<Node>> seats = island->BoatSeats(boat);
  std::vector<Ref<Node>> candidates;
  // Starts at 1 to leave out the player's card, which boards separately through isHasPlayer.
  for (size_t i = 1; i < currentCardCanvasas.size(); ++i) {
    const Ref<Node> card = currentCardCanvasas[i];
    const Ref<BRRacePlayerCard> face = card ? card->Get<BRRacePlayerCard>() : Ref<BRRacePlayerCard>();
    if (face && !face->isSinking) candidates.push_back(card);
  }
  ShuffleLooks(candidates);
  const int boarding = EscapingCards(RaceView::Now().lastRemoved, isHasPlayer, static_cast<int>(candidates.size()));
  const Ref<AudioCustomManager> sounds = Sounds();

  // With nobody boarding, the pause and the text animation are skipped, but the boat still sails.
  if (isHasPlayer || boarding > 0) {
    co_await Seconds(kStartPause);
    size_t seat = 0;
    const Ref<Node> player = currentCardCanvasas.empty() ? Ref<Node>() : currentCardCanvasas.front();
    if (isHasPlayer && player && !seats.empty()) {
      // The player takes the first seat. Seats wrap round, so with four of them the fifth
      // passenger shares the first.
      MoveCardTo(player, seats[seat++ % seats.size()]);
      co_await NextFrame();
      CardJump(player, Vec3(0), kBoatPower, false);
    }
    for (int k = 0; k < boarding && !seats.empty(); ++k) {
      co_await Seconds(kCardStagger / static_cast<float>(k + 1));
      const Ref<Node> card = candidates[static_cast<size_t>(k)];
      if (!card) continue;
      MoveCardTo(card, seats[seat++ % seats.size()]);
      co_await NextFrame();
      CardJump(card, Vec3(0), kBoatPower, false);
    }
    if (const Ref<BRRaceScreenUIManager> overlay = BRRaceScreenUIManager::Instance) {
      overlay->AnimatePlayersAndLevelsText(false, true);
    }
  }
  if (sounds) sounds->PlayBoatSfx();
  co_await Seconds(kBoatPause);

  // The boat leaves its island and sails off against its own right, away from the lane.
  boat->SetParent(node);
  // Taken from the boat's world rotation, so the heading depends on how its island is turned. The
  // height is then reset, which keeps a tilted boat level as it sails.
  const Vec3 right = boat->Rotation() * Vec3(1, 0, 0);
  Vec3 away = boat->Position() - right * kBoatDistance;
  away.y = boat->Position().y;
  // Covers 100 units in 40 seconds, 2.5 a second, and is not awaited, so the player can leave
  // while it sails. Cards still in the air land properly, since their jumps are local to the
  // seats.
  Tween(boat).Move(away, kBoatSeconds).Ease(Ease::Linear);
  WaitForTapToLeave();
}

}  // namespace popcomb
