// The one span of draws the report, the card, the check and the tickets look at.
#include "data/draw_span.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/today.h"

namespace data {
namespace {

// The text must be a valid ISO date, because the result is dereferenced without a check.
int Day(const char* iso) { return *OffsetOfIsoText(iso); }

TEST(DrawSpanTest, TakesTheDrawsBetweenTheDaysAndOfThoseTheLastN) {
  const std::vector<int> days = {Day("2026-01-02"), Day("2026-01-04"), Day("2026-01-06"),
                                 Day("2026-01-08")};
  struct Case {
    const char* what;
    DrawSpan span;
    // begin and end are indexes into days, with end one past the last draw taken: {1, 3} stands
    // for the draws of January 4 and 6.
    std::size_t begin;
    std::size_t end;
  };
  // The day limits apply first and the count then works back from their end: up to January 6
  // leaves 0..3, and the last two of those are 1..3. A count larger than what is left takes
  // nothing away, so from January 5 with 9 asked for still begins at 2.
  const Case cases[] = {
      {"all", {}, 0, 4},
      {"from a day without a draw", {.from_day = Day("2026-01-03")}, 1, 4},
      {"to a day of a draw, which it takes", {.to_day = Day("2026-01-06")}, 0, 3},
      {"both ends", {.from_day = Day("2026-01-04"), .to_day = Day("2026-01-07")}, 1, 3},
      {"the last two", {.last_draws = 2}, 2, 4},
      {"the last two of those up to a day", {.to_day = Day("2026-01-06"), .last_draws = 2}, 1, 3},
      {"more than there are", {.from_day = Day("2026-01-05"), .last_draws = 9}, 2, 4},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::optional<DrawRange> range = SelectDraws(days, c.span, &problem);
    ASSERT_TRUE(range) << c.what << ": " << problem;
    EXPECT_EQ(range->begin, c.begin) << c.what;
    EXPECT_EQ(range->end, c.end) << c.what;
  }
}

TEST(DrawSpanTest, ASpanOfNoDrawNamesOnlyTheEndsGivenAndWhereTheDrawsAre) {
  const std::vector<int> days = {Day("2026-01-02"), Day("2026-01-04")};
  struct Case {
    std::vector<int> days;
    DrawSpan span;
    const char* problem;
  };
  // Reversed ends get a message of their own instead of "holds no draw", and an empty history gets
  // the short text because it has no first or last day to name.
  const Case cases[] = {
      {days,
       {.from_day = Day("2026-02-01")},
       "the store holds no draw from Sunday February 1, 2026; its 2 draws run from Friday "
       "January 2, 2026 to Sunday January 4, 2026"},
      {days,
       {.from_day = Day("2026-01-03"), .to_day = Day("2026-01-03")},
       "the store holds no draw from Saturday January 3, 2026 to Saturday January 3, 2026; its 2 "
       "draws run from Friday January 2, 2026 to Sunday January 4, 2026"},
      {{Day("2026-01-02")},
       {.to_day = Day("2025-12-31")},
       "the store holds no draw to Wednesday December 31, 2025; its one draw is on Friday "
       "January 2, 2026"},
      {days,
       {.from_day = Day("2026-01-04"), .to_day = Day("2026-01-02")},
       "--from Sunday January 4, 2026 is after --to Friday January 2, 2026"},
      {{}, {}, "the store holds no draw"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(SelectDraws(c.days, c.span, &problem));
    // The whole text is compared, so naming an end that was not given would fail too.
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace data
