// Economy reports: the price in a store's text in any country's writing, and the transaction record built from
// the game's tags.
#include "services/tracking/tracking_economy_manager.h"

#include <string>

#include "engine/json/json.h"
#include "framework/injection/di_container.h"
#include "services/tracking/product_price.h"
#include "tests/platform/stand_ins_test_support.h"
#include "tests/support/fixed_level.h"

namespace popcomb {
namespace {

struct PriceCase {
  const char* text;
  float price;
};

class PriceTextTest : public testing::TestWithParam<PriceCase> {};

TEST_P(PriceTextTest, ReadsTheFirstNumberWithoutTheDevicesFormat) {
  EXPECT_FLOAT_EQ(ParsePrice(GetParam().text), GetParam().price) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Countries, PriceTextTest,
                         testing::Values(PriceCase{"$4.99", 4.99F}, PriceCase{"4,99 €", 4.99F},
                                         PriceCase{"$1,299.99", 1299.99F}, PriceCase{"1.299,99 kr", 1299.99F},
                                         PriceCase{"$1,299", 1299}, PriceCase{"1.299 Ft", 1299}, PriceCase{"¥480", 480},
                                         PriceCase{"4,5 €", 4.5F}, PriceCase{"1 299,99 €", 1299.99F},
                                         PriceCase{"1\u202f299,99\u00a0€", 1299.99F},
                                         PriceCase{"CHF 1'299.90", 1299.9F}, PriceCase{"12.345.678,90", 12345678.9F},
                                         PriceCase{"US$ 0.99.", 0.99F}, PriceCase{"2 packs for $3", 2},
                                         PriceCase{"Free", 0}, PriceCase{"", 0}));

class TrackingTest : public StandInsTest {
 protected:
  TrackingTest() {
    container.CreateFromNew<FixedLevel>();
    tracking = NewNode("Tracking")->Add<TrackingEconomyManager>();
    container.Inject(*tracking);
    Step();
  }

  Json::Value LastTransaction() const { return Json::Parse(standIns.analytics->Recorded().back().line, "events"); }

  Ombrelix::DiContainer container;
  Ref<TrackingEconomyManager> tracking;
};

TEST_F(TrackingTest, OnlyBoostersExtraMovesAndTheLeaderboardNameTheLevelPlusOne) {
  for (const PlacementType placement :
       {PlacementType::Booster, PlacementType::ExtraMoves, PlacementType::Leaderboard}) {
    tracking->TrackItemTransaction(GameItemType::Booster2, ItemKind::Consumable, 1, 0, TransactionDirection::In,
                                   CurrencyUsed::Coin, "", 4, placement, "", "");
    EXPECT_EQ(LastTransaction()["level"], "13");
    EXPECT_EQ(LastTransaction()["currencyUsed"], 1);
  }
  tracking->TrackItemTransaction(GameItemType::Booster2, ItemKind::Consumable, 1, 0, TransactionDirection::In,
                                 CurrencyUsed::Coin, "", 4, PlacementType::Shop, "", "");
  EXPECT_TRUE(LastTransaction()["level"].is_null());
}

TEST_F(TrackingTest, StarsAndEnergyGoOutWhenNegativeWithUnitsAlwaysPositive) {
  tracking->TrackStars(-3, 40, PlacementType::Quests, "weekly");
  Json::Value stars = LastTransaction();
  EXPECT_EQ(stars["item"], Json::Parse(R"({"itemName": 6, "itemType": 2})", "expected"));
  EXPECT_EQ(stars["nbUnits"], 3);
  EXPECT_EQ(stars["transactionType"], 1);
  EXPECT_EQ(stars["balance"], 40);
  EXPECT_TRUE(stars["currencyUsed"].is_null());
  EXPECT_EQ(stars["subPlacement"], "weekly");

  tracking->TrackEnergy(20, 0.5F, CurrencyUsed::iap, "$0.99", PlacementType::Energy, "pack", "RV", 9.99F, 25);
  Json::Value energy = LastTransaction();
  EXPECT_EQ(energy["item"], Json::Parse(R"({"itemName": 7, "itemType": 1})", "expected"));
  EXPECT_EQ(energy["nbUnits"], 20);
  EXPECT_EQ(energy["transactionType"], 0);
  EXPECT_EQ(energy["currencyUsed"], 0);
  EXPECT_EQ(energy["iapLocalCurrency"], "$0.99");
  EXPECT_EQ(energy["unitCost"], 0.5);
  EXPECT_EQ(energy["placement"], 19);
  EXPECT_EQ(energy["placementId"], "pack");
  EXPECT_FALSE(energy.contains("totalPrice"));
}

TEST_F(TrackingTest, PricesComeFromTheStoresText) {
  EXPECT_FLOAT_EQ(TrackingEconomyManager::GetProductPrice("mega_pack"), 9.99F);
  EXPECT_EQ(TrackingEconomyManager::GetproductIAPLocalCurrency("mega_pack"), "9,99 €");
  EXPECT_FLOAT_EQ(TrackingEconomyManager::GetProductPrice("unknown"), 0);
}

TEST_F(TrackingTest, TheFirstManagerStaysAndASecondGoes) {
  const Ref<TrackingEconomyManager> second = NewNode("Tracking")->Add<TrackingEconomyManager>();
  Step();
  EXPECT_EQ(TrackingEconomyManager::Instance, tracking);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace popcomb
