/*
 * Checks that dates become day counts from November 5, 1995, and that the today setting overrides
 * the clock only when it names a date.
 */
#include "data/today.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace data {
namespace {

// Days before the start count below zero. 1999 has no February 29, so that text gives nothing, as
// do texts not written exactly as YYYY-MM-DD.
TEST(TodayTest, IsoTextsGiveTheirDayOrNothing) {
  const struct {
    std::string text;
    std::optional<int> offset;
  } cases[] = {
      {"1995-11-05", 0},
      {"1995-11-04", -1},
      {"2027-01-05", 11'384},
      {"2000-02-29", 1'577},
      {"1999-02-29", std::nullopt},
      {"2027-1-05", std::nullopt},
      {"2027-01-05x", std::nullopt},
      {"2027/01/05", std::nullopt},
      {"", std::nullopt},
      {"20a7-01-05", std::nullopt},
      {"2027-13-01", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OffsetOfIsoText(c.text), c.offset) << c.text;
}

TEST(TodayTest, TheSettingFixesTodayAndATextThatNamesNoDateIsIgnored) {
  ::unsetenv(kTodaySetting);
  const int by_clock = TodayOffset();
  ::setenv(kTodaySetting, "2027-01-05", 1);
  EXPECT_EQ(TodayOffset(), 11'384);
  ::setenv(kTodaySetting, "tomorrow", 1);
  EXPECT_EQ(TodayOffset(), by_clock);
  ::unsetenv(kTodaySetting);
}

}  // namespace
}  // namespace data
