// Purchases one at a time against a store that answers when the test says: a second request is refused, and the
// store's answer reaches the request it belongs to once, and only while the store still holds the charge.
#include "economy/purchase_manager.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/publisher_services.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// A store that keeps requests and answers nothing by itself. A test picks the moment, the order
// and the number of answers, and edits the charges directly to stage a store that holds one or
// does not.
class TestStore final : public Entity, public IStore {
 public:
  struct Request {
    std::string id;
    // Kept after it has been called, so a test can answer the same request twice.
    std::function<void(PurchaseResult)> done;
  };
  std::vector<Request> requests;
  // Product ids charged but not yet finished. An id may stand here more than once, one entry for
  // each charge.
  std::vector<std::string> charges;

  std::string PriceText(std::string_view /*productId*/) const override { return "$1.99"; }
  void Purchase(std::string productId, std::function<void(PurchaseResult)> done) override {
    requests.push_back({std::move(productId), std::move(done)});
  }
  std::vector<std::string> UnfinishedPurchases() const override { return charges; }
  // Closes one charge, the first with this id, and leaves duplicates for further calls. False
  // means no such charge is held.
  bool FinishPurchase(std::string_view productId) override {
    const auto found = std::find(charges.begin(), charges.end(), productId);
    if (found == charges.end()) return false;
    charges.erase(found);
    return true;
  }
  // Charges and answers the request as a store does.
  void Succeed(size_t request) {
    // The charge goes in before the answer, because the manager looks for it while handling the
    // success; the other order would turn the success into a failure.
    charges.push_back(requests.at(request).id);
    requests.at(request).done(PurchaseResult::Succeeded);
  }
};

class PurchaseManagerTest : public EngineTest {
 protected:
  // The manager member is already built when this body runs, so it can find the test store only by
  // looking it up later, at the time of a call.
  PurchaseManagerTest() { Platform::Current().store = Ref<IStore>(&store); }
  // Runs before the members are destroyed, so the platform lets go of the store while it still
  // exists.
  ~PurchaseManagerTest() override { Platform::Current().store = {}; }

  PurchaseManager::Completion Record() {
    // The callback writes into the fixture through this, so it must not be called after the test
    // has ended.
    return [this](bool success, const std::string& id) { outcomes.emplace_back(success, id); };
  }

  TestStore store;
  PurchaseManager manager;
  std::vector<std::pair<bool, std::string>> outcomes;
};

TEST_F(PurchaseManagerTest, ASecondRequestIsRefusedWhileOneIsPendingAndTheFirstCompletesOnce) {
  ASSERT_TRUE(manager.Purchase("master_pack", Record(), "Shop"));
  EXPECT_TRUE(manager.IsPurchasePending());
  EXPECT_FALSE(manager.Purchase("coin_pack1", Record(), "RemoveAdsBanner"));
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Transaction already in progress"});
  ASSERT_EQ(store.requests.size(), 1U) << "the refused request never reached the store";
  // The refused request named another place, and the context still belongs to the pending one.
  EXPECT_EQ(manager.PurchaseContext(), "Shop");

  store.Succeed(0);
  // By now the purchase is complete and its charge closed, so this repeated success must add no
  // second outcome.
  store.requests[0].done(PurchaseResult::Succeeded);
  EXPECT_EQ(outcomes, (std::vector<std::pair<bool, std::string>>{{true, "master_pack"}}));
  EXPECT_FALSE(manager.IsPurchasePending());
  EXPECT_TRUE(store.charges.empty()) << "the charge closes with its grant";
}

// Both requests carry the same product id, so the id alone cannot tell whose answer has arrived;
// the manager has to know the request itself.
TEST_F(PurchaseManagerTest, ALateAnswerToAnEarlierRequestReachesNoLaterOne) {
  ASSERT_TRUE(manager.Purchase("master_pack", Record(), "Shop"));
  store.requests[0].done(PurchaseResult::Failed);
  ASSERT_TRUE(manager.Purchase("master_pack", Record(), "Shop"));
  // The store answers the first request a second time, with a success this time.
  store.Succeed(0);
  EXPECT_EQ(outcomes, (std::vector<std::pair<bool, std::string>>{{false, "master_pack"}}));
  EXPECT_TRUE(manager.IsPurchasePending());
  // Answered directly and not through Succeed, because the ignored late answer left its charge in
  // the store. That one charge now backs the second request's success.
  store.requests[1].done(PurchaseResult::Succeeded);
  EXPECT_EQ(outcomes.back(), std::make_pair(true, std::string("master_pack")));
}

// The store says it succeeded but lists no charge, so the caller hears false, one error is logged
// and the manager is free for the next purchase.
TEST_F(PurchaseManagerTest, ASuccessTheStoreHoldsNoChargeOfGrantsNothing) {
  ASSERT_TRUE(manager.Purchase("master_pack", Record(), "Shop"));
  store.requests[0].done(PurchaseResult::Succeeded);
  EXPECT_EQ(outcomes, (std::vector<std::pair<bool, std::string>>{{false, "master_pack"}}));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_FALSE(manager.IsPurchasePending());
}

TEST_F(PurchaseManagerTest, AFeatureWithItsOwnGrantTakesItsUnfinishedChargesOnce) {
  store.charges = {"piggy_bank", "master_pack", "piggy_bank"};
  std::vector<std::string> granted;
  // The callback runs once for each matching charge, twice here, and the charge of the other
  // product is left for whoever grants it.
  manager.RestoreUnfinished("piggy_bank", [&granted](const std::string& id) { granted.push_back(id); });
  EXPECT_EQ(granted, (std::vector<std::string>{"piggy_bank", "piggy_bank"}));
  EXPECT_EQ(store.charges, std::vector<std::string>{"master_pack"});
  // The first call finished both charges, so a repeat finds none and the count stays at two.
  manager.RestoreUnfinished("piggy_bank", [&granted](const std::string& id) { granted.push_back(id); });
  EXPECT_EQ(granted.size(), 2U);
}

}  // namespace
}  // namespace popcomb
