// The saga gift box's rules over plain data: what one box holds, which cards it shows and in what picture the coins
// come. The popup draws and shows; these decide.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "services/remote/reward_configs.h"

namespace popcomb {

// One drawn gift, made fresh for each box.
struct GiftSO {
  int booster1Count = 0;
  int booster2Count = 0;
  int booster3Count = 0;
  int goldCount = 0;
};

// What a card shows: one of the three boosters, or coins.
enum class GiftPrizeKind { Booster1 = 1, Booster2 = 2, Booster3 = 3, Gold = 4 };

// Each count is one entry of its list at a uniformly drawn index. An empty list (a remote mistake) gives 0 rather
// than reading past its end.
GiftSO DrawGift(const SagaGiftConfig& config, RandomStream& random);

// The prize kinds that get a card, in kind order: a booster when its count is above 0 and the level has reached its
// unlock level, the coins when there are any.
std::vector<GiftPrizeKind> GiftPrizeKinds(const GiftSO& gift, int level, const std::array<int, 3>& unlockLevels);

// Which coin picture (1, 2 or 3) suits an amount: 3 above the third threshold, else 2 above the second, else 1.
int GiftGoldIconIndex(int goldCount, int goldIcon2AmountNeeded, int goldIcon3AmountNeeded);

// How many coin icons fly to the top bar on leaving, each worth kGiftCoinFlyStep.
constexpr float kGiftCoinFlyStep = 5;
int GiftCoinFlyCount(int totalGoldCount);

}  // namespace popcomb
