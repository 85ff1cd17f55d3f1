/*
 * Works out what a gift holds, which prizes get a card, and how its coins are pictured and flown.
 * Nothing is kept between calls except the random stream's own progress.
 */
#include "home/gift_rules.h"

namespace popcomb {
namespace {

// An empty list gives 0 without drawing a number, and a prize of 0 gets no card.
int DrawFrom(const std::vector<int>& list, RandomStream& random) {
  if (list.empty()) return 0;
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// The order of draws is part of the result: swapping two lines would change the gifts a given
// stream yields.
GiftSO DrawGift(const SagaGiftConfig& config, RandomStream& random) {
  GiftSO gift;
  gift.booster1Count = DrawFrom(config.booster1Gifts, random);
  gift.booster2Count = DrawFrom(config.booster2Gifts, random);
  gift.booster3Count = DrawFrom(config.booster3Gifts, random);
  gift.goldCount = DrawFrom(config.coinsGifts, random);
  return gift;
}

// Counts of 2, 0 and 1 with 50 gold, all unlocked, give Booster1, Booster3, Gold.
std::vector<GiftPrizeKind> GiftPrizeKinds(const GiftSO& gift, int level, const std::array<int, 3>& unlockLevels) {
  std::vector<GiftPrizeKind> kinds;
  const int counts[] = {gift.booster1Count, gift.booster2Count, gift.booster3Count};
  const GiftPrizeKind boosters[] = {GiftPrizeKind::Booster1, GiftPrizeKind::Booster2, GiftPrizeKind::Booster3};
  for (size_t i = 0; i < unlockLevels.size(); ++i) {
    if (counts[i] > 0 && level >= unlockLevels[i]) kinds.push_back(boosters[i]);
  }
  if (gift.goldCount > 0) kinds.push_back(GiftPrizeKind::Gold);
  return kinds;
}

int GiftGoldIconIndex(int goldCount, int goldIcon2AmountNeeded, int goldIcon3AmountNeeded) {
  if (goldCount > goldIcon3AmountNeeded) return 3;
  if (goldCount > goldIcon2AmountNeeded) return 2;
  return 1;
}

// Rounds down: 24 coins fly as 4, and fewer than 5 as none.
int GiftCoinFlyCount(int totalGoldCount) { return static_cast<int>(static_cast<float>(totalGoldCount) * 0.2F); }

}  // namespace popcomb
