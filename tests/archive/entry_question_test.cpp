#include "archive/entry_question.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/game.h"

namespace archive {
namespace {

TEST(EntryQuestion, OnlyTheDaysTheGameIsDrawnOnAreLeftOut) {
  // Drawn on Monday, Wednesday and Friday; its last draw on Monday January 4, 2027.
  const data::Game game{.name = "mwf", .pool = 49, .drawn = 6, .days = 0x2a};
  data::DrawStore store = data::DrawStore::Empty(game, 11'383);
  std::string problem;
  ASSERT_TRUE(store.AddDrawOnDay(11'383, data::Draw{1, 2, 3, 4, 5, 6}, &problem)) << problem;
  const struct {
    int day;
    std::optional<std::string> question;
  } cases[] = {
      {11'385, std::nullopt},  // Wednesday: Tuesday is no day of the game
      {11'390,
       "Saving this draw leaves 2 days without a draw, from Wednesday January 6, 2027 to Friday "
       "January 8, 2027. Save it?"},
      {11'387, "Saving this draw leaves 1 day without a draw, Wednesday January 6, 2027. Save it?"},
  };
  for (const auto& c : cases) EXPECT_EQ(NewDrawQuestion(store, c.day, 11'400), c.question);
}

}  // namespace
}  // namespace archive
