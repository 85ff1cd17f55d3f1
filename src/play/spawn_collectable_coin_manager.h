// Coins that float between the cannon and the lowest bubbles on levels from a remote start level on. A shot ball
// that passes through one takes it; each coin taken in a row is worth more, a coin left when the next shot has
// settled fades and breaks the row, and a new one appears every few shots. What was taken is credited on a win.
//
//   if (SpawnCollectableCoinManager::Instance) SpawnCollectableCoinManager::Instance->ShotEnd();
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "play/coin_rules.h"

namespace popcomb {

class CircleCollider2D;
class Collider2D;
class CollectableCoinManager;
class Label;
class SpriteRenderer;

class SpawnCollectableCoinManager final : public Component {
 public:
  static constexpr float kFadeDrop = 0.2F;
  static constexpr float kFadeSeconds = 0.1F;

  static inline Ref<SpawnCollectableCoinManager> Instance;

  Template coinTemplate;
  int currentCoinStreak = 0;
  float currentCoinValue = 1;
  int totalCollectedCoins = 0;
  Ref<CollectableCoinManager> currentCoin;
  CoinBox spawnBounds;
  int currentCoinFrequency = 0;

  void InitSpawnCollectableCoinManager();
  void ShotEnd();
  void CoinCollected();
  int GetCollectedCoins() const { return totalCollectedCoins; }

  void OnWake() override;
  void OnDestroy() override;

 private:
  void SpawnCoin();
  void RecomputeBox();
};

class CollectableCoinManager final : public Component {
 public:
  int myValue = 1;
  Ref<Label> myValueText;
  Ref<CircleCollider2D> myCollider;
  Ref<SpriteRenderer> mySprite;

  void InitCollectableCoinManager(float value);
  void FadeCoin();

  void OnTriggerEnter(Ref<Collider2D> other) override;
};

}  // namespace popcomb
