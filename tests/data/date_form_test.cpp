// The date forms a file may use, read one text at a time.
#include "data/date_form.h"

#include <gtest/gtest.h>

#include "data/iso_date.h"

namespace exchange {
namespace {

struct DateCase {
  const char* text;
  DateForm form;
  const char* read;  // the ISO date read, or a part of the problem
};

class DateCases : public ::testing::TestWithParam<DateCase> {};

// A row does not say whether it expects a date or a refusal; the result picks the branch. A text
// that should be refused but is read still fails, because its ISO date cannot equal the wording of
// a problem.
TEST_P(DateCases, ReadAsTheFormSays) {
  std::string problem;
  const std::optional<data::CalendarDate> date =
      ReadDate(GetParam().text, GetParam().form, &problem);
  if (date) {
    // The date goes through its day offset and back, which also normalises it: "1996-2-9" must
    // return as "1996-02-09". Rows that expect a date therefore need one the calendar can number,
    // from November 5, 1995 on.
    const std::optional<int> offset = OffsetOfDate(*date);
    ASSERT_TRUE(offset);
    EXPECT_EQ(IsoDateOfOffset(*offset), GetParam().read);
  } else {
    // A substring is enough, so a row may quote just the telling part of a longer message.
    EXPECT_NE(problem.find(GetParam().read), std::string::npos) << problem;
  }
}

// The same text under two forms shows that the form decides the order: "1/2/1996" is January 2
// month first and February 1 day first. The refusals separate a text of the wrong shape from one
// of the right shape that names no real day, such as February 29, 2100, and from a real day with
// the wrong weekday.
INSTANTIATE_TEST_SUITE_P(
    Table, DateCases,
    ::testing::Values(
        DateCase{"1995-11-05", DateForm::kIso, "1995-11-05"},
        DateCase{"1996-2-9", DateForm::kIso, "1996-02-09"},
        DateCase{"12/31/1996", DateForm::kMonthDayYear, "1996-12-31"},
        DateCase{"1/2/1996", DateForm::kMonthDayYear, "1996-01-02"},
        DateCase{"1/2/1996", DateForm::kDayMonthYear, "1996-02-01"},
        DateCase{"29.02.1996", DateForm::kDayMonthYearDots, "1996-02-29"},
        DateCase{"Sunday November  5, 1995", DateForm::kText, "1995-11-05"},
        DateCase{"thursday february 29, 1996", DateForm::kText, "1996-02-29"},
        DateCase{"2000-02-29", DateForm::kIso, "2000-02-29"},
        DateCase{"1996-02-30", DateForm::kIso, "\"1996-02-30\" is not a day of the calendar"},
        DateCase{"2100-02-29", DateForm::kIso, "is not a day of the calendar"},
        DateCase{"13/13/1996", DateForm::kMonthDayYear, "is not a day of the calendar"},
        DateCase{"Monday November 5, 1995", DateForm::kText, "wrong weekday: that day is a Sunday"},
        DateCase{"1995-11-05", DateForm::kMonthDayYear, "is not a date of the form MM/DD/YYYY"},
        DateCase{"95-11-05", DateForm::kIso, "is not a date of the form YYYY-MM-DD"},
        DateCase{"1995-11-05 12:00", DateForm::kIso, "is not a date of the form"},
        // Month names, short and long, with or without the weekday.
        DateCase{"November 5, 1995", DateForm::kText, "1995-11-05"},
        DateCase{"Dec 24, 2026", DateForm::kText, "2026-12-24"},
        DateCase{"December 24, 2026", DateForm::kText, "2026-12-24"},
        DateCase{"Thursday, December 24, 2026", DateForm::kText, "2026-12-24"},
        DateCase{"Thu Dec 24 2026", DateForm::kText, "2026-12-24"},
        DateCase{"Friday, December 24, 2026", DateForm::kText, "wrong weekday: that day is a Thu"},
        DateCase{"24-Dec-2026", DateForm::kDayMonthNameYear, "2026-12-24"},
        DateCase{"24-december-2026", DateForm::kDayMonthNameYear, "2026-12-24"},
        DateCase{"5 Nov 1995", DateForm::kDayMonthNameYear, "1995-11-05"},
        DateCase{"24-Dex-2026", DateForm::kDayMonthNameYear,
                 "is not a date of the form DD-Mon-YYYY"},
        DateCase{"Decem 24, 2026", DateForm::kText,
                 "is not a date written out, such as Dec 24, 2026"}));

TEST(DateForms, NamesAreTheOptionsValues) {
  // The forms are listed by hand, so a new form is covered here once it is added to this list.
  for (DateForm form :
       {DateForm::kIso, DateForm::kMonthDayYear, DateForm::kDayMonthYear,
        DateForm::kDayMonthYearDots, DateForm::kDayMonthNameYear, DateForm::kText}) {
    // An empty optional is unequal to any form, so a name that is not recognised fails here
    // without being dereferenced.
    EXPECT_EQ(DateFormNamed(DateFormName(form)), form);
  }
  // Lower case finds the form too, but the separators count: slashes in year-first order name no
  // form.
  EXPECT_EQ(DateFormNamed("yyyy-mm-dd"), DateForm::kIso);
  EXPECT_FALSE(DateFormNamed("YYYY/MM/DD"));
}

}  // namespace
}  // namespace exchange
