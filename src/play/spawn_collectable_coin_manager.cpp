/*
 * Keeps at most one collectable coin current and ties its life to the shots. ShotEnd drives the
 * cycle: it fades a coin that was missed, then lets SpawnCoin count towards or place the next. A
 * touch by a cannon ball goes from the coin's trigger to CoinCollected, which adds to the total
 * and the streak. currentCoin is the shared state that decides which coin still counts, so it is
 * cleared as soon as a coin is taken or missed.
 */
#include "play/spawn_collectable_coin_manager.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "play/in_game_ui_manager.h"
#include "services/audio/event_audio_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {

void SpawnCollectableCoinManager::OnWake() {
  // A second manager removes its own node, while one that finds the old instance already doomed
  // takes its place.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void SpawnCollectableCoinManager::OnDestroy() {
  // The test matters when a rejected duplicate is destroyed: it must not clear the surviving
  // manager's Instance.
  if (Instance == this) Instance = nullptr;
}

void SpawnCollectableCoinManager::InitSpawnCollectableCoinManager() {
  const Ref<GameManager> game = GameManager::Instance;
  const SpawnCoinConfig& config = ABManager::SpawnCoinConfig();
  if (!game || !config.isUseSpawnCoin || game->currentLevel < config.startLevel) {
    // Without a manager no coin is placed and nothing is credited.
    if (Instance == this) Instance = nullptr;
    Destroy(node);
    return;
  }
  SpawnCoin();
}

void SpawnCollectableCoinManager::RecomputeBox() {
  const Ref<GridManager> grid = GridManager::Instance;
  const Ref<CannonManager> cannon = CannonManager::Instance;
  // If a reference is missing, the previous box stays in use.
  if (!grid || !cannon || !grid->minYLine || !grid->leftWall || !grid->RightWall) return;
  spawnBounds = CoinSpawnBox(grid->minYLine->Position().y, cannon->node->Position().y, grid->leftWall->Position().x,
                             grid->RightWall->Position().x, grid->ballRadius);
}

void SpawnCollectableCoinManager::SpawnCoin() {
  if (currentCoin) Destroy(currentCoin->node);
  currentCoin = nullptr;
  const SpawnCoinConfig& config = ABManager::SpawnCoinConfig();
  // The counter holds the calls skipped since the last coin. With a frequency of 2, starting from
  // 0, two calls raise it to 1 and 2, and the third places a coin and resets it; with 0, every
  // call places one.
  if (currentCoinFrequency != config.coinFrequency) {
    ++currentCoinFrequency;
    return;
  }
  currentCoinFrequency = 0;
  RecomputeBox();
  if (!coinTemplate) return;
  const Vec3 half = spawnBounds.size / 2.0F;
  const Vec3 low = spawnBounds.centre - half;
  const Vec3 high = spawnBounds.centre + half;
  const Vec3 place{Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
  const Ref<Node> coin = Instantiate(coinTemplate, place, node);
  currentCoin = coin->Get<CollectableCoinManager>();
  currentCoinValue = CoinValue(config, currentCoinStreak);
  if (currentCoin) currentCoin->InitCollectableCoinManager(currentCoinValue);
}

void SpawnCollectableCoinManager::CoinCollected() {
  // Two bodies may touch the coin in one step; only the first takes it.
  const Ref<CollectableCoinManager> coin = currentCoin;
  if (!coin) return;
  // Cleared before the reward is given, while the local reference keeps the coin at hand for its
  // value and position.
  currentCoin = nullptr;
  totalCollectedCoins += coin->myValue;
  if (InGameUIManager::sharedInstance) {
    InGameUIManager::sharedInstance->DoCoinAnimation(coin->myValue, coin->node->Position(), true, false);
  }
  ++currentCoinStreak;
  if (EventAudioManager::Instance) EventAudioManager::Instance->PlayPiggyCoinEventLegacy();
}

void SpawnCollectableCoinManager::ShotEnd() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  // While delayed shots are pending, the coin, the streak and the counter are all left alone.
  if (cannon && cannon->GetDelayShotCounter() > 0) return;
  // No current coin means it was taken or none was placed, and neither breaks the streak.
  if (currentCoin) {
    currentCoinStreak = 0;
    currentCoin->FadeCoin();
    currentCoin = nullptr;
  }
  // With a special bubble in use, a missed coin has already faded, but no new one comes and the
  // counter doesn't advance.
  if (cannon && cannon->GetIsSpecialBubbleInUse()) return;
  SpawnCoin();
}

void CollectableCoinManager::InitCollectableCoinManager(float value) {
  // Rounds down, so 2.75 is shown and credited as 2.
  myValue = static_cast<int>(std::floor(value));
  if (myValueText) myValueText->text = std::to_string(myValue);
}

void CollectableCoinManager::FadeCoin() {
  using Coins = SpawnCollectableCoinManager;
  // Turned off first so that a ball can't touch the coin during its fade.
  if (myCollider) myCollider->SetEnabled(false);
  Tween(node).MoveY(node->Position().y - Coins::kFadeDrop, Coins::kFadeSeconds);
  if (myValueText) Tween(myValueText).Fade(0, Coins::kFadeSeconds).Ease(Ease::Linear);
  // The node must outlive the fade, so the sprite's tween destroys it on completion; without a
  // sprite, a delay of the same length does.
  if (mySprite) {
    Tween(mySprite).Fade(0, Coins::kFadeSeconds).Ease(Ease::Linear).OnComplete([this] { Destroy(node); });
  } else {
    Destroy(node, Coins::kFadeSeconds);
  }
}

void CollectableCoinManager::OnTriggerEnter(Ref<Collider2D> other) {
  if (!other || !other->node->HasTag(FieldTag::kCannonBubble)) return;
  const Ref<SpawnCollectableCoinManager> coins = SpawnCollectableCoinManager::Instance;
  // Turns away a second touch in the same step, since the first has already cleared currentCoin.
  if (!coins || coins->currentCoin != this) return;
  // Must come before Destroy, because the coin animation starts from this node's position.
  coins->CoinCollected();
  Destroy(node);
}

}  // namespace popcomb
