// The tags of an economy transaction: what item changed, what paid for it, and where in the game it happened.
// Their numbers go to analytics as they are.
#pragma once

namespace popcomb {

enum class GameItemType {
  Booster1 = 0,
  Booster2 = 1,
  Booster3 = 2,
  Booster4 = 3,
  Booster5 = 4,
  Coin = 5,
  Stars = 6,
  Energy = 7,
  Paint = 8
};

// Non: nothing paid; reported as absent.
enum class CurrencyUsed { iap = 0, Coin = 1, PvPTickets = 2, Non = -1 };

enum class PlacementType {
  Shop = 0,
  Gift = 1,
  RV = 2,
  Booster = 3,
  ExtraLives = 4,
  DailyChallenge = 5,
  DailyGift = 6,
  SpecialLevel = 7,
  ExtraMoves = 8,
  EpisodeRace = 9,
  PiggyBank = 10,
  Leaderboard = 11,
  Quests = 12,
  SpinningWheel = 13,
  ZoningLock = 14,
  TowerMinigame = 15,
  GameCollectedCoin = 16,
  BRRaceEscape = 17,
  BRRaceFinish = 18,
  Energy = 19,
  FreeBoosters = 20,
  WeeklyPuzzle = 21,
  Album = 22,
  Survey = 23,
  RoomRen = 24,
  Seeding = 25,
  GoblinChest = 26,
  SkinShop = 27,
  DailyLogin = 28,
  AvatarSystem = 29,
  LeagueSystem = 30,
  PvPTicketRewards = 31,
};

}  // namespace popcomb
