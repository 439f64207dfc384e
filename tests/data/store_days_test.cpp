/*
 * Exercises a store whose draws do not fall on consecutive days. StoreOnDays builds a history with
 * chosen gaps; the tests then check how days map to draw positions, what filling a gap or adding
 * an earlier draw does, and how the image records the gaps. Days are counted from November 5,
 * 1995, which is day 0, and may be negative. The damage test edits that image by byte position, so
 * it depends on the layout that the test before it spells out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/draw_fixtures.h"
#include "data/draw_store.h"

namespace data {
namespace {

using fixtures::ExpectStoreHolds;
using fixtures::RandomDraws;

// Monday February 2, 2004.
constexpr int kFeb2004 = 3011;

// A store of `draws` from `first_day`, leaving out the given days.
DrawStore StoreOnDays(const std::vector<Draw>& draws, int first_day,
                      const std::vector<int>& without) {
  DrawStore store;
  // `day` moves past each draw and over any run of left-out days. Days in `without` that come
  // after the last draw are never reached and so leave no gap.
  int day = first_day;
  for (const Draw& draw : draws) {
    while (std::find(without.begin(), without.end(), day) != without.end()) ++day;
    EXPECT_TRUE(store.AddDrawOnDay(day++, draw, nullptr));
  }
  return store;
}

TEST(StoreDaysTest, AHistoryFromAnyDayWithDaysWithoutADrawCountsDraws) {
  const std::vector<Draw> draws = RandomDraws(400, 11);
  const std::vector<int> without = {kFeb2004 + 1, kFeb2004 + 200, kFeb2004 + 201};
  const DrawStore store = StoreOnDays(draws, kFeb2004, without);
  ExpectStoreHolds(store, draws);
  EXPECT_EQ(PlainDateText(store.first_day()), "Monday February 2, 2004");
  // Draw positions count from 0 and pass over gaps: position 1 falls on the third day because the
  // second has no draw.
  EXPECT_EQ(store.DayOfDraw(1), kFeb2004 + 2);
  // 400 draws and 3 gaps span 403 days, so the last is 402 days after the first.
  EXPECT_EQ(store.last_day(), kFeb2004 + 402);
  EXPECT_EQ(store.DaysWithoutDraw(), without);
  EXPECT_FALSE(store.DrawOnDay(kFeb2004 + 1));
  // Days 0 to 201 of this history are 202 days with 3 gaps, so 199 draws come before day 202 and
  // its own position is 199.
  EXPECT_EQ(store.DrawOnDay(kFeb2004 + 202), 199);
  EXPECT_EQ(store.DrawsUpToDay(kFeb2004 + 201), 199);
  EXPECT_FALSE(store.HasShippedCalendar());

  std::string problem;
  const std::optional<DrawStore> reread = DrawStore::FromImage(store.ToImage(), &problem);
  ASSERT_TRUE(reread) << problem;
  EXPECT_TRUE(*reread == store);
}

TEST(StoreDaysTest, FillingADayWithoutADrawShiftsTheLaterDrawsAndTheRing) {
  std::vector<Draw> draws = RandomDraws(300, 12);
  DrawStore store = StoreOnDays(draws, kFeb2004, {kFeb2004 + 250});
  const Draw filler = RandomDraws(1, 13)[0];
  ASSERT_TRUE(store.AddDrawOnDay(kFeb2004 + 250, filler, nullptr));
  // No gap comes before day 250, so the day's distance from the start is also the draw's position.
  // The 50 later draws each move up by one, and the latest 182 of the 301, which the ring covers,
  // now include the filler.
  draws.insert(draws.begin() + 250, filler);
  ExpectStoreHolds(store, draws);
  EXPECT_TRUE(store.DaysWithoutDraw().empty());

  // A draw before the first leaves the days between as days without a draw.
  ASSERT_TRUE(store.AddDrawOnDay(kFeb2004 - 3, filler, nullptr));
  EXPECT_EQ(store.DaysWithoutDraw(), (std::vector<int>{kFeb2004 - 2, kFeb2004 - 1}));
  std::string problem;
  // The earlier start has not changed which day is which: this one still holds the original first
  // draw and is refused.
  EXPECT_FALSE(store.AddDrawOnDay(kFeb2004, filler, &problem));
  EXPECT_EQ(problem, "Monday February 2, 2004 already holds a draw.");
}

TEST(StoreDaysTest, OnlyAnotherCalendarCarriesTheDayTable) {
  // A history from November 5, 1995 with a draw every day keeps the shipped layout.
  const DrawStore plain = StoreOnDays(RandomDraws(200, 14), 0, {});
  EXPECT_TRUE(plain.HasShippedCalendar());
  EXPECT_EQ(plain.ToImage(), fixtures::ImageOf(RandomDraws(200, 14)));

  // Six days without a draw take two rows of five values after the 200 archive rows.
  const DrawStore gaps = StoreOnDays(RandomDraws(200, 14), 0, {3, 4, 5, 6, 7, 8});
  const std::vector<std::uint8_t> image = gaps.ToImage();
  // The table opens with its count, so six days need seven values of four bytes, which two 20-byte
  // rows hold with room to spare.
  EXPECT_EQ(image.size(), (183u + 200u + 2u) * 20u);
  EXPECT_EQ(std::string(image.begin() + 10, image.begin() + 14), "DAYS");
  // The count is stored low byte first, so a small count shows in the first byte alone.
  EXPECT_EQ(image[(183 + 200) * 20], 6);

  // Before 1995 too: the calendar dates it.
  const DrawStore early = StoreOnDays(RandomDraws(3, 15), -365 * 20, {});
  // Twenty years of 365 days leave out the five leap days from 1976 to 1992, so the date lands on
  // November 10 and not November 5.
  EXPECT_EQ(PlainDateText(early.first_day()), "Monday November 10, 1975");
  const std::optional<DrawStore> reread = DrawStore::FromImage(early.ToImage(), nullptr);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->first_day(), early.first_day());
}

TEST(StoreDaysTest, ADamagedDayTableIsNamed) {
  const DrawStore store = StoreOnDays(RandomDraws(200, 16), kFeb2004, {kFeb2004 + 5, kFeb2004 + 9});
  // From here the table holds the count at +0, the first gap at +4 and the second at +8. These
  // three values fit in one row, so cutting 20 bytes removes the whole table. A count of 9 needs
  // ten values and so two rows, which leaves 199 of the 201 rows for draws.
  const std::size_t table = (183 + 200) * 20;
  struct Case {
    std::string name;
    void (*damage)(std::vector<std::uint8_t>&, std::size_t table);
    std::string problem;
  };
  const Case cases[] = {
      {"table cut off", [](auto& image, std::size_t) { image.resize(image.size() - 20); },
       "its first two bytes say it holds 200 draws (1 rounds of 182 and 18) but its list of days "
       "without a draw cannot be read"},
      {"count too large", [](auto& image, std::size_t at) { image[at] = 9; },
       "its first two bytes say it holds 200 draws (1 rounds of 182 and 18) but it has rows for "
       "199"},
      {"days out of order", [](auto& image, std::size_t at) { image[at + 8] = image[at + 4]; },
       "its list of days without a draw is out of order at entry 2 (3,016)"},
      {"day after the last draw",
       [](auto& image, std::size_t at) {
         // These two low bytes turn the second gap into 0x7FFF, day 32,767, which is still in
         // order but far beyond the last draw.
         image[at + 8] = 0xFF;
         image[at + 9] = 0x7F;
       },
       "its list of days without a draw names Sunday July 22, 2085, after its last draw"},
      {"first day outside the calendar", [](auto& image, std::size_t) { image[17] = 0x40; },
       "its first draw's day, 1,073,744,835 days from November 5, 1995, lies outside the "
       "calendar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages a fresh copy, so that no problem carries over to the next.
    std::vector<std::uint8_t> image = store.ToImage();
    c.damage(image, table);
    std::string problem;
    EXPECT_FALSE(DrawStore::FromImage(image, &problem));
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(StoreDaysTest, TheCalendarDatesDaysBeforeNovember1995) {
  EXPECT_EQ(PlainDateText(-1), "Saturday November 4, 1995");
  EXPECT_EQ(PlainDateText(-310), "Friday December 30, 1994");
  EXPECT_EQ(PlainDateText(kFirstCalendarOffset), "Tuesday January 1, 1901");
  // -34641 is January 1, 1901. Adding 31 + 28 = 59 days gives March 1, as 1901 is no leap year.
  EXPECT_EQ(PlainDateText(-34641 + 59), "Friday March 1, 1901");
}

}  // namespace
}  // namespace data
