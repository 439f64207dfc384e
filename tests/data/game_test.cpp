/*
 * Checks the rules a game description must meet and what follows from it: its shares and pairs,
 * its name, its weekdays and the draws it allows. The problem functions return an empty text when
 * nothing is wrong and otherwise a text that names the fault, so the tests can compare messages.
 */
#include "data/game.h"

#include <gtest/gtest.h>

#include <string>

#include "data/draw.h"

namespace data {
namespace {

Game Lotto() { return {"lotto", 49, 6, 1, 0, 0b1001000}; }

TEST(GameTest, TheBuiltInGameIsTwentyOfSeventyEveryDay) {
  const Game& game = BuiltInGame();
  EXPECT_EQ(game.pool, 70);
  EXPECT_EQ(game.drawn, 20);
  EXPECT_EQ(game.bonus, 0);
  EXPECT_TRUE(game.DrawnEveryDay());
  EXPECT_TRUE(game.IsBuiltIn());
  // Exact equality of doubles can be asked for here because 20/70 and 2/7 are the same fraction
  // and round to the same value.
  EXPECT_EQ(game.Share(), 2.0 / 7.0);
  EXPECT_EQ(game.PairShare(), (20.0 * 19.0) / (70.0 * 69.0));
  EXPECT_EQ(game.Pairs(), 2415);
  EXPECT_EQ(GameProblem(game), "");
  EXPECT_FALSE(Lotto().IsBuiltIn());
  EXPECT_EQ(Lotto().Pairs(), 1176);
}

TEST(GameTest, AnUnplayableGameIsToldByItsFirstFault) {
  struct Case {
    Game game;
    std::string problem;
  };
  // Entries that stop early take the defaults of the remaining fields. The 12-number pool fails
  // because 10 + 2 uses all of it; the last two entries sit at the ends of the allowed ranges and
  // are playable.
  const Case cases[] = {
      {{"a", 91, 6}, "the pool is 10 to 90 numbers, not 91"},
      {{"a", 9, 6}, "the pool is 10 to 90 numbers, not 9"},
      {{"a", 49, 0}, "a draw is 1 to 20 numbers, fewer than the pool's 49, not 0"},
      {{"a", 15, 15}, "a draw is 1 to 20 numbers, fewer than the pool's 15, not 15"},
      {{"a", 80, 21}, "a draw is 1 to 20 numbers, fewer than the pool's 80, not 21"},
      {{"a", 49, 6, 3}, "a draw has 0 to 2 bonus numbers, not 3"},
      {{"a", 49, 6, 0, 10}, "a bonus pool needs bonus numbers (--bonus)"},
      {{"a", 49, 6, 1, 21}, "the bonus pool is 2 to 20 numbers, not 21"},
      {{"a", 12, 10, 2}, "the 10 numbers and 2 bonus numbers leave too few of the pool's 12"},
      {{"a", 49, 6, 0, 0, 0}, "a game is drawn on one weekday at least"},
      {{"a", 90, 20, 2, 20}, ""},
      {{"a", 10, 1}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GameProblem(c.game), c.problem) << c.game.pool;
}

TEST(GameTest, NamesArePlainWords) {
  EXPECT_EQ(GameNameProblem("lotto-6_49"), "");
  EXPECT_EQ(GameNameProblem(""), "a game needs a name");
  EXPECT_EQ(GameNameProblem("6of49"), "the game name \"6of49\" does not start with a letter");
  EXPECT_EQ(GameNameProblem("../x"), "the game name \"../x\" does not start with a letter");
  EXPECT_EQ(GameNameProblem("a/b"),
            "the game name \"a/b\" is not a plain word (letters, digits, - and _)");
  EXPECT_EQ(GameNameProblem("a b"),
            "the game name \"a b\" is not a plain word (letters, digits, - and _)");
  EXPECT_NE(GameNameProblem(std::string(33, 'a')), "");
}

TEST(GameTest, DaysReadAndTellWeekdays) {
  std::uint8_t days = 0;
  ASSERT_TRUE(ParseGameDays("wed,Sat", &days));
  EXPECT_EQ(days, Lotto().days);
  EXPECT_EQ(GameDaysText(days), "Wednesday and Saturday");
  ASSERT_TRUE(ParseGameDays("monday wed  FRI", &days));
  EXPECT_EQ(GameDaysText(days), "Monday, Wednesday and Friday");
  EXPECT_EQ(GameDaysText(kEveryDay), "every day");
  for (const char* bad : {"", "we", "wed,funday", " , "}) {
    // A value set beforehand shows that a refused text leaves the output untouched, even when its
    // first word is a valid day.
    days = 1;
    EXPECT_FALSE(ParseGameDays(bad, &days)) << bad;
    EXPECT_EQ(days, 1);
  }
}

TEST(GameTest, ADrawHoldsItsGamesCountAndZerosAfter) {
  const Game lotto = Lotto();
  Draw draw{3, 11, 19, 27, 40, 49};
  EXPECT_EQ(DrawProblem(draw, lotto), "");
  // Without a game the draw is held to the built-in 20 numbers, so the zero at position 7 counts
  // as missing.
  EXPECT_EQ(DrawProblem(draw), "no number at position 7");
  draw[5] = 50;
  EXPECT_EQ(DrawProblem(draw, lotto), "number 50 at position 6 is outside 1..49");
  // Puts back a valid sixth number, so that the stray seventh is the only fault left.
  draw[5] = 49;
  draw[6] = 2;
  EXPECT_EQ(DrawProblem(draw, lotto), "number 2 at position 7 is past the game's 6");
}

}  // namespace
}  // namespace data
