/*
 * Pins down how the container stores, finds and injects objects. A registration is filed under the
 * object's class and under each interface that class lists, with or without an id, and Get, GetAll
 * and Inject read from those keys. The container refers to registered objects without owning them,
 * except for those it creates itself. Failed look-ups and refused registrations throw, and the
 * tests check the state left behind as well as the exception.
 */
#include "framework/injection/di_container.h"

#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

class IPricing {
 public:
  virtual ~IPricing() = default;
  virtual int Price() const = 0;
};

// Listing IPricing in Interfaces makes it a second key for every Shop that is registered. The
// price serves as the mark by which tests tell shops apart when they hold only the interface.
class Shop : public Entity, public IPricing {
 public:
  using Interfaces = InterfaceList<IPricing>;
  explicit Shop(int price = 0) : price(price) {}
  int Price() const override { return price; }
  int price;
};

// Inherits the interface list, so it is found as DiscountShop and as IPricing. The base class Shop
// is not a key for it, and asking for Shop does not find it.
class DiscountShop : public Shop {};

class Customer : public Entity, public Injectable {
 public:
  // Members are filled in the order of these calls. If one look-up throws, those before it keep
  // their values and those after it are not reached.
  void InjectFields(Injector& in) override {
    in(_container);
    in(_shop);
    in(_special, "special");
    in(_all);
  }
  Ref<DiContainer> _container;
  Ref<Shop> _shop;
  Ref<Shop> _special;
  std::vector<Ref<IPricing>> _all;
};

class DiContainerTest : public EngineTest {
 protected:
  // The shops live in the fixture and are registered by address, so the container must not delete
  // them.
  DiContainer container;
  Shop first{1};
  Shop second{2};
  Shop special{3};
};

TEST_F(DiContainerTest, GetGivesTheEarliestRegistrationStillPresent) {
  container.RegisterInstance(Ref<Shop>(&first));
  container.RegisterInstance(Ref<Shop>(&second));
  EXPECT_EQ(container.Get<Shop>(), &first);
  container.UnregisterInstance(Ref<Shop>(&first));
  // With the first shop gone, the second moves up under both keys, so the interface look-up gives
  // a price of 2 instead of 1.
  EXPECT_EQ(container.Get<Shop>(), &second);
  EXPECT_EQ(container.Get<IPricing>()->Price(), 2) << "the interface is a key of its own";
}

TEST_F(DiContainerTest, LookUpsThatFailNameTheClassAndTheId) {
  DiscountShop discount;
  container.RegisterInstance(Ref<DiscountShop>(&discount));
  container.RegisterInstance(Ref<Shop>(&special), "special");
  // Both objects are filed under IPricing, but the special one has an id, so a look-up without an
  // id passes over it.
  EXPECT_EQ(container.Get<IPricing>(), &discount);
  EXPECT_EQ(container.Get<Shop>("special"), &special);

  struct Case {
    std::function<void()> lookUp;
    std::string message;
  };
  // Shop has a binding with an id, and asking it for "other" gives a message that names the id.
  // DiscountShop has only an unnamed binding, and its message leaves the id out.
  const Case cases[] = {
      {[&] { container.Get<Shop>(); }, "[InjectionFramework] <color=red>Shop</color> not found in DiContainer"},
      {[&] { container.Get<Shop>("other"); },
       "[InjectionFramework] <color=red>Shop</color> with id:<color=red>other</color> not found in DiContainer"},
      {[&] { container.Get<DiscountShop>("special"); },
       "[InjectionFramework] <color=red>DiscountShop</color> not found in DiContainer"},
      {[&] { container.GetAll<Customer>(); },
       "[InjectionFramework] <color=red>Customer</color> not found in DiContainer"},
  };
  for (const Case& each : cases) {
    // The exact message is compared, which EXPECT_THROW cannot do. The added failure catches a
    // look-up that returns normally.
    try {
      each.lookUp();
      ADD_FAILURE() << "no failure for " << each.message;
    } catch (const MissingBindingError& error) {
      EXPECT_EQ(error.what(), each.message);
    }
  }
}

TEST_F(DiContainerTest, AnIdBoundTwiceForOneKeyIsRefusedWholeAndTheSameIdUnderAnotherClassIsNot) {
  DiscountShop discount;
  Customer customer;
  container.RegisterInstance(Ref<Shop>(&first), "a");
  container.RegisterInstance(Ref<Customer>(&customer), "a");
  EXPECT_THROW(container.RegisterInstance(Ref<Shop>(&second), "a"), DuplicateBindingError);
  // DiscountShop itself is free under "a", but IPricing is taken there by the first shop. The
  // conflict on the second key must undo or prevent the entry for the first, which the following
  // look-up confirms by throwing.
  EXPECT_THROW(container.RegisterInstance(Ref<DiscountShop>(&discount), "a"), DuplicateBindingError)
      << "its interface is bound under that id already";
  EXPECT_THROW(container.Get<DiscountShop>("a"), MissingBindingError) << "the refused binding left nothing behind";
  EXPECT_EQ(container.Get<Shop>("a"), &first);
  EXPECT_EQ(container.Get<Customer>("a"), &customer);
}

TEST_F(DiContainerTest, UnbindingTheLastIdLeavesTheUnnamedOnes) {
  container.RegisterInstance(Ref<Shop>(&first));
  container.RegisterInstance(Ref<Shop>(&special), "special");
  container.UnregisterInstance(Ref<Shop>(&special), "special");
  // This shop was not registered, and removing it changes nothing: the first shop is still the
  // only entry.
  container.UnregisterInstance(Ref<Shop>(&second));
  EXPECT_EQ(container.Get<Shop>(), &first);
  EXPECT_THROW(container.Get<Shop>("special"), MissingBindingError);
  EXPECT_EQ(container.GetAll<Shop>().size(), 1U);
}

TEST_F(DiContainerTest, InjectionFillsTheListedFieldsWithListsUnnamedFirst) {
  // The shop with an id is registered first on purpose. The list still comes out as prices 1, 2,
  // 3, so unnamed bindings go ahead of named ones whatever the order of registration.
  container.RegisterInstance(Ref<Shop>(&special), "special");
  container.RegisterInstance(Ref<Shop>(&first));
  container.RegisterInstance(Ref<Shop>(&second));
  Customer customer;
  container.Inject(customer);
  // Nothing registered the container, so it resolves a request for its own class to itself.
  EXPECT_EQ(customer._container, &container);
  EXPECT_EQ(customer._shop, &first);
  EXPECT_EQ(customer._special, &special);
  ASSERT_EQ(customer._all.size(), 3U);
  EXPECT_EQ(customer._all[0]->Price(), 1);
  EXPECT_EQ(customer._all[2]->Price(), 3);
}

TEST_F(DiContainerTest, AFailedInjectionIsLoggedWithTheClassAndThrownOnKeepingWhatWasFilled) {
  // Nothing is bound under "special", so injection fails at the third member, after _shop has been
  // filled.
  container.RegisterInstance(Ref<Shop>(&first));
  Customer customer;
  EXPECT_THROW(container.Inject(customer), MissingBindingError);
  EXPECT_EQ(customer._shop, &first);
  EXPECT_FALSE(customer._special);
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("[InjectionFramework] Injection error in <color=orange>Customer</color>"));
}

TEST_F(DiContainerTest, AnObjectThatIsGoneReadsAsEmptyAndCreateFromNewKeepsItsObject) {
  {
    // The shop ends with this block while its registration stays. The look-up afterwards therefore
    // finds the key and returns an empty reference, where a missing key would throw.
    Shop gone(5);
    container.RegisterInstance(Ref<Shop>(&gone));
  }
  EXPECT_FALSE(container.Get<Shop>());
  // The new object is filed under its interface as well, with the same id.
  const Ref<Shop> made = container.CreateFromNew<Shop>("made");
  EXPECT_EQ(container.Get<IPricing>("made"), made.Get());
}

}  // namespace
}  // namespace popcomb::Ombrelix
