/*
 * Runs the level-complete screen from its opening to the way out. Opening reads the star count
 * from the running game, reports it to quests and tracking, and queues timed work: the star
 * animations up to a limit, the interstitial, and the piggy bank credit a frame later. An
 * animation sends a coin into the bank and then a star to the leaderboard, or the star alone on
 * levels before the bank takes part. The flights are for show; the credit is worked out from the
 * star count. A watched video leads to a doubling, which animates, tracks and credits the extra
 * stars once.
 */
#include "play/level_pass.h"

#include "economy/boosters_manager.h"
#include "economy/piggy_bank_indicator_manager.h"
#include "engine/motion/ease.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "play/game_manager.h"
#include "play/leaderboard.h"
#include "play/level_fail_popup.h"
#include "play/level_pass_rules.h"
#include "play/revive_offer.h"
#include "ports/tower_game.h"
#include "ports/weekly_quests.h"
#include "services/audio/audio_custom_manager.h"
#include "services/audio/event_audio_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/notifications/notifications_manager.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"
#include "services/sdk/rewarded_video.h"
#include "services/tracking/tracking_economy_manager.h"

namespace popcomb {
namespace {

constexpr float kFlyingStarScale = 0.8F;
constexpr float kFlyingStarScaleSeconds = 0.5F;
constexpr float kCounterPunch = 0.25F;
constexpr float kCounterPunchSeconds = 0.3F;

void LightHaptic() {
  if (const Ref<HapticManager> haptics = HapticManager::sharedInstance) haptics->PlayLightHaptic();
}

void ShowIcon(const std::vector<Ref<Image>>& images, InGameBooster slot, const BoostersManager* catalogue) {
  for (const Ref<Image>& image : images) {
    if (image) image->sprite = ShownBoosterIcon(slot, catalogue);
  }
}

}  // namespace

void LevelPass::InjectFields(Ombrelix::Injector& in) {
  // The two optional services may be missing: without a level manager LevelNumber gives 0, and
  // without a booster manager the icons are asked for with a null catalogue.
  in.Optional(_LevelManager);
  in(_uiFrame);
  in(_BlackoutFader);
  in(_gameData);
  in.Optional(_boosterManager);
}

bool LevelPass::IsGameRunning() const { return GameManager::Instance || Ports::TowerGame(); }

// A GameManager takes precedence here, in GameStars and in the doubling, so the tower counts only
// while there is none. The three must keep the same order, or stars could be read from one game
// and doubled in the other.
bool LevelPass::IsTower() const { return !GameManager::Instance && Ports::TowerGame(); }

int LevelPass::GameStars() const {
  if (GameManager::Instance) return GameManager::Instance->myStars;
  const Ref<ITowerGame> tower = Ports::TowerGame();
  return tower ? tower->GetStars() : 0;
}

int LevelPass::LevelNumber() const { return _LevelManager ? _LevelManager->GetCurrentLevelNumber(false) : 0; }

void LevelPass::OnOpening() { UpdateLevelPassUI(); }

void LevelPass::UpdateLevelPassUI() {
  ShowIcon(booster1Images, InGameBooster::booster1, _boosterManager.Get());
  ShowIcon(booster2Images, InGameBooster::booster2, _boosterManager.Get());
  ShowIcon(booster3Images, InGameBooster::booster3, _boosterManager.Get());

  // With no game running the member keeps what it held, 1 by default. A count of 0 is raised to 1,
  // so the counter and the animations have at least one star. The piggy bank credit does not use
  // this number but asks GameStars again.
  if (IsGameRunning()) starsNumber = GameStars();
  if (starsNumber == 0) starsNumber = 1;
  if (starsText) starsText->text = std::to_string(starsNumber);
  const Ref<IWeeklyQuests> quests = Ports::WeeklyQuests();
  if (quests && ABManager::QuestsConfig().WeeklyQuests) quests->AddQuestValue(kQuestStars, starsNumber);

  const int coinsForOneStar = ABManager::PiggyBankConfig().CoinsForOneStar;
  if (starsNumber > coinPiggyUICap) {
    extraPiggyCoinVisualDelta = ExtraPiggyCoinVisualDelta(starsNumber, coinPiggyUICap, coinsForOneStar);
  }
  ScheduleStars(starsNumber, kFirstStarDelay);
  TrackStarsEarnedEvent(starsNumber, "end_level");
  // Sent before the credit: it reports the balance the stars will make.
  if (const Ref<PiggyBankIndicatorManager> piggy = PiggyBankIndicatorManager::Instance) {
    piggy->TrackPiggyBankCreditedEvent(starsNumber);
  }
  Store::SetInt(kGameWonKey, 1);

  const bool isSpecificLevel = GameManager::Instance && GameManager::Instance->isUseSpecificLevel;
  After(InterstitialDelay(IsGameRunning(), isSpecificLevel), [this] { ShowInterstitial(); });
  StartRoutine(PiggyReward());

  // This setting picks one of two doubling offers: the collected bubbles with their own x2 button,
  // or the row that doubles the stars alone.
  const bool isCollectorOn = ABManager::RemoteSettingsConfig().ExtraMovesCollector;
  if (collectedBubblesText && _gameData) collectedBubblesText->text = std::to_string(_gameData->lastCollectedBubbles);
  if (collectedbubblesPanel) collectedbubblesPanel->SetActive(isCollectorOn);
  if (rvLeader) rvLeader->SetActive(!isCollectorOn);

  const NotificationConfig& notifications = ABManager::NotificationConfig();
  // Only a win at exactly this level number asks; a later one does not.
  if (notifications.notificationsEnabled && LevelNumber() == notifications.levelToAskForAuthentication &&
      NotificationsManager::Instance) {
    NotificationsManager::Instance->AskAuthorization(false);
  }

  // A tower win marks the minigame as finished. A win on an ordinary level clears both marks, and
  // a specific level leaves them as they were.
  if (ABManager::TowerMinigameConfig().isUseTowerMinigame && _gameData && IsTower()) {
    _gameData->SetIsFinishedTowerMinigame(true);
  } else if (ABManager::TowerMinigameConfig().isUseTowerMinigame && _gameData && IsGameRunning() && !isSpecificLevel) {
    _gameData->SetIsFinishedTowerMinigame(false);
    _gameData->SetIsSkippedTowerMinigame(false);
  }
}

void LevelPass::ScheduleStars(int stars, double firstDelay) {
  for (const StarAnimation& star : StarAnimations(stars, coinPiggyUICap, firstDelay)) {
    // Copied out of the list, which is gone when this function returns, well before the callbacks
    // run.
    const bool isCorrecting = star.isCorrecting;
    After(star.delay, [this, isCorrecting] { AnimatedStar(isCorrecting); });
  }
}

// Strictly above: with a start level of 10 the bank takes part from 11 on.
bool LevelPass::IsPiggyLevel() const { return LevelNumber() > ABManager::PiggyBankConfig().PiggyBankFeatureStartLevel; }

Routine LevelPass::PiggyReward() {
  co_await NextFrame();
  if (!IsGameRunning() || !IsPiggyLevel()) co_return;
  CreditPiggy(GameStars());
}

// Credits one sum, however many coins fly: 12 stars at 5 coins each give 60. A doubling passes
// only the extra stars, so the credit made on opening is not counted again.
void LevelPass::CreditPiggy(int stars) {
  const Ref<PiggyBankIndicatorManager> piggy = PiggyBankIndicatorManager::Instance;
  if (!piggy) return;
  const int coins = stars * ABManager::PiggyBankConfig().CoinsForOneStar;
  piggy->UpdatePiggyBankCoins(coins);
  // Sent after the credit: the balance as it now stands.
  piggy->TrackPiggyBankCreditedEvent(coins, true);
}

// On a piggy bank level a star queued for second 1 leaves at 3 and lands at 4, its coin having
// landed at 2. On other levels the star leaves at once and lands at 2.
void LevelPass::AnimatedStar(bool isCorrecting) {
  if (starsText) starsText->text = std::to_string(starsNumber);
  if (!ABManager::GeneralSettingsConfig().useHapticOptimmizationV1) LightHaptic();
  if (!IsPiggyLevel()) {
    FlyStar(starPart, targetPos);
    return;
  }
  FlyCoinToPiggy(isCorrecting);
  After(kCoinWaitSeconds, [this] { FlyStar(starPart, targetPos); });
}

void LevelPass::FlyCoinToPiggy(bool isCorrecting) {
  if (!coinTemplate || !coinPart || !coinTargetPos) return;
  const Ref<Node> layer = flightLayer ? flightLayer : coinPart->Parent();
  const Ref<Node> coin = Instantiate(coinTemplate, layer);
  coin->SetActive(true);
  coin->MakeLastSibling();
  coin->SetLocalScale(0);
  const Ref<RectTransform> rect = RectOf(coin);
  const Vec3 start3 = layer->ToLocal(coinPart->Position());
  const Vec3 end3 = layer->ToLocal(coinTargetPos->Position());
  const Vec2 start{start3.x, start3.y};
  const Vec2 end{end3.x, end3.y};
  const Vec2 startHandle = start + Vec2(kCoinSwingRight, 0);
  const Vec2 endHandle = end + Vec2(0, kCoinSwingAbove);
  if (rect) rect->SetAnchoredPosition(start);
  Tween(coin)
      .Value(0, 1, kCoinFlightSeconds,
             [rect, start, startHandle, endHandle, end](float t) {
               // InBack first swings below 0, so t leaves the range 0 to 1 for a moment. The curve
               // carries on past its start there, and the coin draws back before it flies.
               if (rect) rect->SetAnchoredPosition(CubicBezier(start, startHandle, endHandle, end, t));
             })
      .Ease(Ease::InBack)
      .OnComplete([this, coin, isCorrecting] {
        if (IsPiggyLevel()) {
          if (const Ref<PiggyBankIndicatorManager> piggy = PiggyBankIndicatorManager::Instance) {
            // The amount is read when the coin lands. With 5 coins a star and an extra of 2, one
            // landing counts 7.
            piggy->AnimatePiggy(ABManager::PiggyBankConfig().CoinsForOneStar + extraPiggyCoinVisualDelta, isCorrecting);
          }
        }
        Destroy(coin);
      });
  Tween(coin).Scale(1, kCoinScaleSeconds);
  AfterReal(kCoinFlightSeconds, [] {
    if (const Ref<AudioCustomManager> audio = AudioCustomManager::sharedInstance) audio->PlayGainCoins();
  });
}

void LevelPass::FlyStar(Ref<Node> from, Ref<Node> to) {
  // The starPart node is needed even when the star leaves from elsewhere, because its parent is
  // the layer used when no flightLayer is set.
  if (!IsGameRunning() || !starTemplate || !starPart || !from || !to) return;
  const Ref<Node> layer = flightLayer ? flightLayer : starPart->Parent();
  const Ref<Node> star = Instantiate(starTemplate, layer);
  star->SetActive(true);
  star->MakeLastSibling();
  // The layout places interface nodes by their anchored position, so the flight runs in the layer's own space.
  const Ref<RectTransform> rect = RectOf(star);
  const Vec3 start = layer->ToLocal(from->Position());
  const Vec3 end = layer->ToLocal(to->Position());
  if (rect) {
    rect->SetAnchoredPosition({start.x, start.y});
    Tween(rect).AnchoredMove({end.x, end.y}, kStarFlightSeconds).Ease(Ease::InBack).OnComplete([this, star, to] {
      Land(star, to);
    });
  } else {
    star->SetPosition(from->Position());
    Tween(star).Move(to->Position(), kStarFlightSeconds).Ease(Ease::InBack).OnComplete([this, star, to] {
      Land(star, to);
    });
  }
  Tween(star).Scale(kFlyingStarScale, kFlyingStarScaleSeconds);
  if (EventAudioManager::Instance) EventAudioManager::Instance->PlayLeaderboardStarEvent();
}

// Ends a flight and destroys the node that FlyStar made for it. Stars of a doubling land on
// starPart, which gets the haptic but no punch, as the view already runs an endless scale tween on
// it.
void LevelPass::Land(Ref<Node> star, Ref<Node> to) {
  LightHaptic();
  // The counter the star lands on bumps.
  if (to && to != starPart) Tween(to).PunchScale(Vec3(kCounterPunch), kCounterPunchSeconds);
  Destroy(star);
}

void LevelPass::ShowInterstitial() {
  // The level stays 0 when neither game runs. With a first level of 5, level 4 stops here and
  // level 5 goes on.
  int level = 0;
  if (GameManager::Instance) level = GameManager::Instance->currentLevel;
  if (IsTower()) level = LevelNumber();
  if (level < ABManager::AdsSettingsConfig().firstLevelToShowFS) return;
  // The facade keeps the rule that no interstitial shows once ads are removed or while a no-ads reward runs.
  Orvane::ShowInterstitial();
}

void LevelPass::TrackStarsEarnedEvent(int stars, const std::string& source) {
  Orvane::TrackCustomEvent("stars_earned", {{"nb_stars", stars}, {"source", source}, {"current_level", LevelNumber()}});
}

void LevelPass::ShowRVLeader() {
  if (_isDoubled) return;
  WatchRewardedVideo(this, "LeaderboardMultiStars", [this] {
    // Tested again because the flag is set by the reward and not by the click. Both offers share
    // it, so the stars double once even if two rewards arrive.
    if (_isDoubled) return;
    DoubleStarsRVEnd();
  });
}

void LevelPass::OnClickDoubleStarsAndPaint() {
  if (_isDoubled) return;
  WatchRewardedVideo(this, "LeaderboardMultiStarsAndPaint", [this] {
    if (_isDoubled) return;
    DoubleStarsRVEnd();
    DoubleCollectedBubblesValueRVEnd();
  });
}

void LevelPass::DoubleStarsRVEnd() {
  _isDoubled = true;
  // Read before the game's count is doubled below, since everything after works with the extra
  // stars alone: 12 earned gives n = 12, 24 in the game and 12 more animations.
  const int n = GameStars();
  if (const Ref<GameManager> game = GameManager::Instance) {
    game->myStars *= 2;
  } else if (const Ref<ITowerGame> tower = Ports::TowerGame()) {
    tower->SetStarsValue(tower->GetStars() * 2);
  }
  starsNumber += n;
  if (const Ref<TrackingEconomyManager> tracker = TrackingEconomyManager::Instance) {
    tracker->TrackStars(starsNumber, 0, PlacementType::Leaderboard, "RV");
  }
  if (n > coinPiggyUICap) {
    extraPiggyCoinVisualDelta =
        ExtraPiggyCoinVisualDelta(n, coinPiggyUICap, ABManager::PiggyBankConfig().CoinsForOneStar);
  }
  ScheduleStars(n, kDoubledStarDelay);
  for (int i = 0; i < n; ++i) {
    // Only the position of rvLeader is used, so hiding that node below does not stop the flights.
    // With 12 stars the last one leaves at 0.55 seconds.
    After(kDoubledFlightStep * i, [this] { FlyStar(rvLeader, starPart); });
  }
  if (leader2) leader2->InitLeaderDataX2();
  AfterReal(kDoubledTextDelay, [this] {
    if (starsText) starsText->text = std::to_string(starsNumber);
  });
  TrackStarsEarnedEvent(n, "multiplier");
  if (IsPiggyLevel()) CreditPiggy(n);
  // One doubling a screen: both buttons go.
  if (rvLeader) rvLeader->SetActive(false);
  if (rvLeaderAndPaint) rvLeaderAndPaint->SetActive(false);
}

void LevelPass::DoubleCollectedBubblesValueRVEnd() {
  if (!_gameData) return;
  _gameData->SetLastCollectedBubbles(_gameData->lastCollectedBubbles * 2);
  if (collectedBubblesText) collectedBubblesText->text = std::to_string(_gameData->lastCollectedBubbles);
}

void LevelPass::OnClickNextLevel() {
  if (_BlackoutFader) _BlackoutFader->GoToScene(SceneAfterLevel(raceLevel));
}

}  // namespace popcomb
