// The tickets file as the program writes it and as a player may edit it by hand.
#include "tickets/ledger_format.h"

#include <gtest/gtest.h>

namespace tickets {
namespace {

TEST(LedgerFormatTest, ReadsBackWhatItWritesAndHandEditsInAnyDayForm) {
  Ledger ledger;
  // Day 0 is November 5, 1995, so 392 is December 1, 1996, the date the hand-edited text below
  // spells out.
  ledger.Add({.id = 0, .numbers = {3, 17, 22}, .first_day = 392, .bought = 28, .stake = 1.0});
  // The negative day puts a first day before day 0 through the round trip, and 0.25 a stake that
  // is not whole.
  ledger.Add({.id = 0, .numbers = {8}, .first_day = -5, .bought = 1, .stake = 0.25});
  ledger.Remove(2);  // its id stays spent
  std::string problem;
  const std::optional<Ledger> read =
      ReadLedgerText(LedgerText(ledger), data::BuiltInGame(), &problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_EQ(*read, ledger);
  // Ids 1 and 2 were given and 2 was removed, so the highest kept id alone would lead to 2. The 3
  // has to come from the text's own next id line.
  EXPECT_EQ(read->next_id(), 3);

  // One text gathers what a hand edit may bring: a blank line, a comment, indentation, numbers out
  // of order and joined by dashes, and a date with a comma inside. The numbers must come back
  // sorted.
  const std::optional<Ledger> edited = ReadLedgerText(
      "\n# mine\n  7: 45-3-17 ; Dec 1, 1996; 2; 2.5\nnext id: 2\n", data::BuiltInGame(), &problem);
  ASSERT_TRUE(edited) << problem;
  ASSERT_EQ(edited->tickets().size(), 1U);
  EXPECT_EQ(edited->tickets()[0].numbers, (std::vector<int>{3, 17, 45}));
  EXPECT_EQ(edited->tickets()[0].first_day, 392);
  EXPECT_EQ(edited->next_id(), 8);  // never below a kept id, whatever the edit says
}

TEST(LedgerFormatTest, NamesTheLineAndTheValueThatDoesNotRead) {
  // A ledger is kept beside one store, so its numbers are checked against that store's game.
  const data::Game five_of_40{.name = "small", .pool = 40, .drawn = 5};
  // `message` holds the start of the expected problem, and a case that names no game is read
  // against the built-in one.
  struct Case {
    const char* text;
    const char* message;
    const data::Game* game = &data::BuiltInGame();
  };
  // Each text has one fault. The 41 is refused by the pool of 40 though the built-in game runs to
  // 70, and six numbers are too many where five are drawn. Texts of two lines show that the count
  // includes the lines that read well.
  const Case cases[] = {
      {"1: 5 71; 1996-01-01; 1; 1\n",
       "line 1: 71 is not a number of the game: numbers run from 1 to 70"},
      {"1: 5 41; 1996-01-01; 1; 1\n",
       "line 1: 41 is not a number of the game: numbers run from 1 to 40", &five_of_40},
      {"1: 1 2 3 4 5 6; 1996-01-01; 1; 1\n",
       "line 1: 6 numbers: a ticket of the game small holds 1 to 5", &five_of_40},
      {"next id: 2\n1: 0 5; 1996-01-01; 1; 1\n", "line 2: 0 is not a number of the game"},
      {"1: 5 91; 1996-01-01; 1; 1\n", "line 1: 91 is not a number of the game"},
      {"1: 4 9 4; 1996-01-01; 1; 1\n", "line 1: 4 is given twice"},
      {"1: 1 2 3 4 5 6 7 8 9 10 11; 1996-01-01; 1; 1\n", "line 1: 11 numbers: a ticket holds 1"},
      {"1: 1 2; 1996-01-01; 1; free\n", "line 1: the stake \"free\" is not a number above 0"},
      {"1: 1 2; 1996-01-01; 1; 2000000000\n",
       "line 1: the stake 2000000000 is more than 1,000,000,000"},
      {"1: 1 2; someday; 1; 1\n", "line 1: the first day \"someday\" is not a date"},
      {"1: 1 2\n", "line 1: ticket 1 needs its first day, its count of draws and its stake"},
      {"x: 1 2; 1996-01-01; 1; 1\n", "line 1: the id \"x\" is not a whole number from 1"},
      {"3 17 22\n", "line 1: a ticket line is ID: NUMBERS; FIRST-DAY; DRAWS; STAKE"},
      {"1: 1; 1996-01-01; 1; 1\n1: 2; 1996-01-01; 1; 1\n", "line 2: the id 1 is given twice"},
      {"next id: none\n", "line 1: the next id \"none\" is not a whole number from 1"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case keeps an earlier message from passing for this one.
    std::string problem;
    EXPECT_FALSE(ReadLedgerText(c.text, *c.game, &problem)) << c.text;
    // A match at position 0 means "starts with", so a case may leave out the end of a long
    // message.
    EXPECT_EQ(problem.rfind(c.message, 0), 0U) << problem;
  }
}

}  // namespace
}  // namespace tickets
