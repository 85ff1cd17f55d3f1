/*
 * Checks three small helpers: a shuffle that draws from the seeded random stream, a singleton that
 * finds its component among the living nodes, and an id counter that a restart sets back. The
 * shuffle tests need no engine, while the others run on the engine fixture.
 */
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "framework/util/id_generator.h"
#include "framework/util/shuffle.h"
#include "framework/util/singleton.h"
#include "tests/support/engine_test.h"

namespace popcomb::Ombrelix {
namespace {

TEST(ShuffleTest, ListsOfFewerThanTwoAreLeftAloneAndDrawNothing) {
  Random::Seed(5);
  std::vector<int> none;
  std::vector<int> one{7};
  Shuffle(none, 3);
  Shuffle(one, 3);
  EXPECT_EQ(one, std::vector<int>{7});
  // The same seed gives the same first number, so a match below shows that neither call to Shuffle
  // drew one.
  const uint32_t next = Random::Rules().Next();
  Random::Seed(5);
  EXPECT_EQ(Random::Rules().Next(), next);
}

TEST(ShuffleTest, EachPassSwapsTheFirstElementWithAnother) {
  std::array<int, 2> pair{1, 2};
  Shuffle(pair, 0);
  EXPECT_EQ(pair, (std::array<int, 2>{1, 2}));
  Shuffle(pair, 1);
  EXPECT_EQ(pair, (std::array<int, 2>{2, 1}));
  // The pair is still {2, 1} from the call before; two passes swap it to {1, 2} and back.
  Shuffle(pair, 2);
  EXPECT_EQ(pair, (std::array<int, 2>{2, 1}));

  std::vector<int> levels(50);
  for (int i = 0; i < 50; ++i) levels[i] = i;
  Shuffle(levels, 50);
  std::vector<int> sorted = levels;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
}

class Manager : public SingletonMB<Manager> {};

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, FindsTheInstanceOnceWarnsOfTwinsAndLooksAgainWhenItGoes) {
  EXPECT_FALSE(Manager::Instance());
  const Ref<Manager> first = NewNode("First")->Add<Manager>();
  const Ref<Manager> second = NewNode("Second")->Add<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::Instance(), first);
  // Instance was asked twice with both managers alive, yet the warning comes once.
  EXPECT_EQ(log.CountLines("Il y a plusieurs managers du meme type sur la scène : Manager"), 1);
  DestroyNow(first->node);
  EXPECT_EQ(Manager::Instance(), second);
  Manager::SetActive(false);
  EXPECT_FALSE(second->node->IsActive());
  EXPECT_EQ(Manager::Instance(), second) << "a hidden one stays the instance while it lives";
}

TEST_F(SingletonTest, IdsCountFromOneInEveryRun) {
  EXPECT_EQ(IdGenerator::GetNewId(), 1);
  EXPECT_EQ(IdGenerator::GetNewId(), 2);
  Restart();
  EXPECT_EQ(IdGenerator::GetNewId(), 1);
}

}  // namespace
}  // namespace popcomb::Ombrelix
