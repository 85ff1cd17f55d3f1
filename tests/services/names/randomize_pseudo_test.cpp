/*
 * Checks how names are drawn from a pool of strings, singly and in lists, and how a pool is read
 * from text. The fixture fills small pools in memory, so the expected names can be worked out by
 * hand, while two tests load the game's own pool. Draws are random, so tests repeat them, sort
 * them or compare sets. Refusals are checked twice: by the empty result and by the warning counted
 * in the log.
 */
#include "services/names/randomize_pseudo.h"

#include <algorithm>
#include <set>

#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class NamesTest : public EngineTest {
 protected:
  // Fills the fields directly, without the clean-up of FromText(). The name matters because the
  // warning about duplicates quotes it.
  static PseudoPool Pool(std::vector<std::string> names) {
    PseudoPool pool;
    pool.name = "test pool";
    pool._strings = std::move(names);
    return pool;
  }
};

TEST_F(NamesTest, TheGamesPoolFitsEveryCallersBounds) {
  const PseudoPool pool = PseudoPool::Load("bot_names");
  const std::set<std::string> distinct(pool._strings.begin(), pool._strings.end());
  EXPECT_GE(distinct.size(), 170U) << "a leaderboard of 100 and a league of 70 without repeats";
  EXPECT_EQ(distinct.size(), pool._strings.size()) << "no name twice";
  // Lengths 5 to 9 fit both callers, as bounds are exclusive: (1, 10) admits 2 to 9, and (4, -1)
  // admits 5 and more, -1 meaning no upper limit.
  for (const std::string& name : pool._strings) {
    EXPECT_GE(CharacterCount(name), 5) << name;
    EXPECT_LE(CharacterCount(name), 9) << name;
  }
  // The race's bounds (1, 10) and the duel's (4, -1) always find a name.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(RandomizePseudo::GetRandomPseudo(&pool, 1, 10).empty());
    EXPECT_FALSE(RandomizePseudo::GetRandomPseudo(&pool, 4, -1).empty());
  }
  EXPECT_EQ(log.CountLines("No string selection"), 0);
}

TEST_F(NamesTest, LengthBoundsAreExclusive) {
  const PseudoPool pool = Pool({"Ab", "Abc", "Abcd", "Abcde"});
  std::set<std::string> drawn;
  // Two names fit, so a hundred draws all but surely bring up both.
  for (int i = 0; i < 100; ++i) drawn.insert(pool.GetRandomString(2, 5));
  EXPECT_EQ(drawn, (std::set<std::string>{"Abc", "Abcd"}));
  // Length is counted in characters; a count of bytes would put the accented name outside the
  // bounds.
  EXPECT_EQ(Pool({"Élodie"}).GetRandomString(5, 7), "Élodie") << "six characters, eight bytes";
}

TEST_F(NamesTest, ImpossibleBoundsAndUnfitPoolsGiveAnEmptyNameWithAWarning) {
  EXPECT_EQ(Pool({"Abcde"}).GetRandomString(5, 3), "");
  EXPECT_EQ(log.CountLines("Error string size asked with min:5 max:3 return empty"), 1);
  // Length 1 is not above the minimum of 1, so nothing fits. This warning differs from the one for
  // a maximum below the minimum.
  EXPECT_EQ(Pool({"A", "B", "C"}).GetRandomString(1, -1), "");
  EXPECT_EQ(log.CountLines("No string selection found with min:1 max:-1 return empty"), 1);
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(nullptr, 1, -1), "");
}

TEST_F(NamesTest, AListWithoutDuplicatesStopsWhenThePoolRunsOut) {
  const PseudoPool pool = Pool({"Amber", "Basil", "Cedar"});
  std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&pool, 5, false, 1, -1);
  EXPECT_EQ(log.CountLines("Not enough element in test pool to have no duplicate"), 1);
  // The order of the draw is random; the pool is already alphabetical, so sorting makes the two
  // comparable.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, pool._strings);
  EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(&pool, 0, false, 1, -1).empty());
  EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(nullptr, 3, false, 1, -1).empty());
}

TEST_F(NamesTest, ListsIgnoreTheirLengthBoundsAndMayRepeatWhenAllowed) {
  const PseudoPool pool = Pool({"Al", "Bo"});
  // Both names have two letters and would fail the bounds (5, 9) if lists applied them.
  EXPECT_EQ(RandomizePseudo::GetRandomPseudos(&pool, 2, false, 5, 9).size(), 2U);
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&pool, 6, true, 5, 9);
  EXPECT_EQ(names.size(), 6U);
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string()), 0);
  EXPECT_EQ(log.CountLines("Not enough element"), 0);
}

TEST_F(NamesTest, TextPoolsSkipNotesAndBlankLines) {
  const PseudoPool pool = PseudoPool::FromText("notes", "# a note\n\n  Amber \r\nBasil\n");
  EXPECT_EQ(pool._strings, (std::vector<std::string>{"Amber", "Basil"}));
  PseudoPool::Load("no such pool");
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(NamesTest, TheFirstServiceStaysAndASecondRemovesItself) {
  const Ref<Node> first = NewNode("names");
  first->Add<RandomizePseudo>();
  const Ref<Node> second = NewNode("names again");
  second->Add<RandomizePseudo>();
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(RandomizePseudo::instance.Get(), first->Get<RandomizePseudo>().Get());

  const Ref<GeneratePseudoExample> example = first->Add<GeneratePseudoExample>();
  // The pool is set before the next frame, in which the example draws its names.
  example->pseudosPool = PseudoPool::Load("bot_names");
  Step();
  const std::set<std::string> distinct(example->names.begin(), example->names.end());
  EXPECT_EQ(distinct.size(), 10U);
  EXPECT_GE(log.CountLines(example->names.back()), 1) << "each name is logged";
}

}  // namespace
}  // namespace popcomb
