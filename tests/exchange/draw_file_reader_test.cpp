// Reading files of draws: the layouts found, and every bad row with the message it gets.
#include "exchange/draw_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/iso_date.h"
#include "exchange/draw_files.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

using fixtures::CsvOfDays;
using fixtures::DrawOfDay;

// Holds the outcome of one ReadDrawFile call: its return value, the contents it filled through the
// pointer, and the errors as one text. A test can so compare a whole message, or check that no
// second error followed it.
struct Reading {
  bool ok = false;
  DrawFileContents contents;
  std::string errors;
};

// Writes the text to f.csv in a temporary folder and reads it back through the real file path.
// ImportErrors gets the bare name rather than the path, which is why the expected messages can
// begin with "f.csv:" whatever folder the run was given.
Reading ReadText(const std::string& text, const LayoutChoices& choices = {}) {
  test_support::TempDir dir;
  fixtures::WriteText(dir.path() / "f.csv", text);
  Reading reading;
  ImportErrors errors("f.csv");
  reading.ok = ReadDrawFile(dir.path() / "f.csv", choices, &reading.contents, &errors);
  reading.errors = errors.Text();
  return reading;
}

// The separator goes in front of a number once text holds something, so none leads or trails: 1,
// 4, 7 with "-" becomes "1-4-7". std::to_string takes the uint8_t as an int and so writes digits,
// not a character.
std::string Joined(const data::Draw& draw, const std::string& separator) {
  std::string text;
  for (std::uint8_t number : draw) text += (text.empty() ? "" : separator) + std::to_string(number);
  return text;
}

// Day 0 (Sunday November 5, 1995) to day 29 in several layouts, numbers as DrawOfDay gives them.
std::string Layout(const std::string& name) {
  std::string text;
  for (int day = 0; day < 30; ++day) {
    const data::CalendarDate date = data::OffsetToDate(day);
    // Month and day get no leading zero: day 0 gives "11" and "5", so the layouts below hold dates
    // such as 11/5/1995 and 5.11.1995, unlike the ISO rows, which have two digits for both.
    const std::string mm = std::to_string(date.month);
    const std::string dd = std::to_string(date.day);
    const std::string yyyy = std::to_string(date.year);
    // DrawOfDay returns its numbers ascending. Reversed here, they match the draw expected by
    // AreFoundFromTheFile only if the reader sorts what it reads.
    data::Draw draw = DrawOfDay(day);
    std::reverse(draw.begin(), draw.end());  // any order in the file
    if (name == "semicolons, one field, extra columns") {
      if (day == 0) text += "Draw;Date;Numbers;Bonus\n";
      // Day 0 becomes "1000;11/5/1995;58 55 ... 4 1;7". Columns 1 and 4 hold plain whole numbers
      // too, but one number each and not the 20 of a draw.
      text += std::to_string(day + 1000) + ";" + mm + "/" + dd + "/" + yyyy + ";" +
              Joined(draw, " ") + ";7\n";
    } else if (name == "tabs, dashes, day first") {
      // The first eight days, 5/11/1995 to 12/11/1995, could be read either way. Day 8 is
      // 13/11/1995, and as there is no month 13 it settles the whole file as day first.
      text += dd + "/" + mm + "/" + yyyy + "\t" + Joined(draw, "-") + "\r\n";
    } else if (name == "dots, quoted commas") {
      // The comma separates the fields and also stands between the numbers, so the quotes are what
      // keep all 20 numbers in one field.
      text += dd + "." + mm + "." + yyyy + ",\"" + Joined(draw, ", ") + "\"\n";
    } else if (name == "text dates, byte-order mark") {
      // The mark belongs before the first character of the file, hence day 0 alone. Wrapping the
      // quote in std::string makes the + join strings, as two plain literals cannot be added. The
      // date is quoted because its text holds a comma.
      text += (day == 0 ? "\xEF\xBB\xBF" : "") + std::string("\"") + data::DateText(day) + "\"," +
              Joined(draw, ",") + "\n";
    } else if (name == "a spreadsheet's sep= line, header, text dates") {
      // The dates hold commas: only the first line says the delimiter is the semicolon.
      if (day == 0) text += "sep=;\r\nDate;" + Joined(draw, ";") + "\r\n";
      text += data::DateText(day) + ";" + Joined(draw, ";") + "\r\n";
    } else if (name == "day, short month name, year; a header of numbered columns") {
      // The header calls its number columns 1, 4, 7 and so on to 58, which are the numbers of day
      // 0's draw. "Date" is the one field that tells this line from a row.
      if (day == 0) text += "Date," + Joined(DrawOfDay(0), ",") + "\n";
      // kMonthNames is indexed by the month number itself, 11 for November, and the first three
      // letters give 5-Nov-1995.
      text += dd + "-" + std::string(data::kMonthNames[date.month].substr(0, 3)) + "-" + yyyy +
              "," + Joined(draw, ",") + "\n";
    } else if (name == "long month name first, weekday and comma, quoted") {
      text += "\"" + std::string(data::kWeekdayNames[data::WeekdayOfOffset(day)]) + ", " +
              std::string(data::kMonthNames[date.month]) + " " + dd + ", " + yyyy + "\"," +
              Joined(draw, ",") + "\n";
    } else if (name == "two-digit years, month first, numbers joined by dashes") {
      // Day 0 is 11/5/95, which could be May or November. Day 8, 11/13/95, has a second part above
      // 12 and so shows that the month comes first.
      text += mm + "/" + dd + "/" + yyyy.substr(2) + "\t" + Joined(draw, "-") + "\n";
    } else if (name == "two-digit years with dots, a Bonus column after the numbers") {
      if (day == 0) text += "Date;" + Joined(DrawOfDay(0), ";") + ";Bonus\n";
      // The bonus is the lowest number of the next day's draw, 2 for day 0. Draws of neighbouring
      // days share no number, so the row holds 21 different numbers within 1..70, and the name
      // "Bonus" in the header is what sets the last one apart.
      text += dd + "." + mm + "." + yyyy.substr(2) + ";" + Joined(draw, ";") + ";" +
              std::to_string(DrawOfDay(day + 1)[0]) + "\n";
    } else if (name == "two-digit years first, an Extra column before the numbers") {
      if (day == 0) text += "Date,Extra," + Joined(DrawOfDay(0), ",") + "\n";
      // The column to leave out stands between the date and the draw here, which puts the draw in
      // columns 3 to 22. Day 0 starts with 95-11-5.
      text += yyyy.substr(2) + "-" + mm + "-" + dd + ",7," + Joined(draw, ",") + "\n";
    } else if (name == "a title, a comment and an empty line before the header") {
      // Three lines come before the header, the count that lines_skipped is checked against below.
      // The comment line holds a comma, so it splits into two fields just as the header does.
      if (day == 0) text += "My results\n# typed from the newspaper, by hand\n\nDate,Numbers\n";
      text += IsoDateOfOffset(day) + "," + Joined(draw, " ") + "\n";
    } else {
      // A name that matches no branch above also ends up with these plain ISO rows, so the names
      // in the table and in the branches must agree letter for letter when either is changed.
      text += fixtures::RowOf(day, draw);
    }
  }
  return text;
}

class Layouts : public ::testing::TestWithParam<const char*> {};

TEST_P(Layouts, AreFoundFromTheFile) {
  const Reading reading = ReadText(Layout(GetParam()));
  ASSERT_TRUE(reading.ok) << reading.errors;
  // A wrong count has to end the test here, because the loop below indexes draws up to 29.
  ASSERT_EQ(reading.contents.draws.size(), 30U);
  EXPECT_EQ(reading.contents.rows, 30);
  for (int day = 0; day < 30; ++day) {
    // Index and day agree because the draws come out in order of their days and days 0 to 29 have
    // no gap.
    const FileDraw& draw = reading.contents.draws[static_cast<std::size_t>(day)];
    EXPECT_EQ(draw.day_offset, day);
    EXPECT_EQ(draw.draw, DrawOfDay(day)) << "stored ascending";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Layouts,
                         ::testing::Values("ISO, 20 columns, no header",
                                           "semicolons, one field, extra columns",
                                           "tabs, dashes, day first", "dots, quoted commas",
                                           "text dates, byte-order mark",
                                           "a spreadsheet's sep= line, header, text dates",
                                           "day, short month name, year; a header of numbered "
                                           "columns",
                                           "long month name first, weekday and comma, quoted",
                                           "two-digit years, month first, numbers joined by "
                                           "dashes",
                                           "two-digit years with dots, a Bonus column after the "
                                           "numbers",
                                           "two-digit years first, an Extra column before the "
                                           "numbers",
                                           "a title, a comment and an empty line before the "
                                           "header"));

// What the summary says of the reading: the lines skipped, the columns left out, the years.
TEST(DrawFileReader, SaysWhatItSkippedLeftOutAndHowTwoDigitYearsWereRead) {
  const Reading titled = ReadText(Layout("a title, a comment and an empty line before the header"));
  ASSERT_TRUE(titled.ok) << titled.errors;
  EXPECT_TRUE(titled.contents.header);
  // The title, the comment and the empty line make three. The header is not among them; it is
  // reported by its own flag.
  EXPECT_EQ(titled.contents.lines_skipped, 3);
  const Reading bonus =
      ReadText(Layout("two-digit years with dots, a Bonus column after the numbers"));
  ASSERT_TRUE(bonus.ok) << bonus.errors;
  // Columns count from 1: the date is column 1, the 20 numbers are columns 2 to 21, and the bonus
  // follows as 22 under the name its header gave it.
  EXPECT_EQ(bonus.contents.layout.ColumnsText(),
            "day from column 1 (DD.MM.YYYY), numbers from columns 2 to 21, column 22 \"Bonus\" "
            "left out");
  // Days 0 to 29 run from November 5 to December 4, 1995, so the year 95 stands in all rows and
  // the first and last year are the same.
  EXPECT_EQ(bonus.contents.first_short_year, 1995);
  EXPECT_EQ(bonus.contents.last_short_year, 1995);
}

TEST(DrawFileReader, ATwoDigitYearIsTheLatestEndingSoThatIsNotAfterNextYear) {
  // With today in 2027, the latest year allowed is 2028. The ending 28 therefore becomes 2028,
  // while 30 would be 2030, which is too late, and falls back a century to 1930.
  const int in_2027 = *OffsetOfDate({2027, 6, 1});
  const std::string text = "12/30/28," + Joined(DrawOfDay(0), ",") + "\n" + "12/31/30," +
                           Joined(DrawOfDay(1), ",") + "\n";
  // ReadText has no parameter for today's day, so the file is read here with in_2027 as the last
  // argument. That pins the century chosen, whatever the date of the run.
  const Reading reading = [&] {
    test_support::TempDir dir;
    fixtures::WriteText(dir.path() / "f.csv", text);
    Reading r;
    ImportErrors errors("f.csv");
    r.ok = ReadDrawFile(dir.path() / "f.csv", {}, &r.contents, &errors, in_2027);
    r.errors = errors.Text();
    return r;
  }();
  ASSERT_TRUE(reading.ok) << reading.errors;
  ASSERT_EQ(reading.contents.draws.size(), 2U);
  // The draws are ordered by day, so the second line of the file, read as 1930, comes out first.
  EXPECT_EQ(IsoDateOfOffset(reading.contents.draws[0].day_offset), "1930-12-31");
  EXPECT_EQ(IsoDateOfOffset(reading.contents.draws[1].day_offset), "2028-12-30");
}

// Columns 2 to 22 all hold numbers, so the draw could be columns 2 to 21 or 3 to 22. In the
// layouts with a header the name "Bonus" or "Extra" settles this; without one the reader has to
// ask.
TEST(DrawFileReader, WithoutAHeaderABonusBesideTheDrawStillAsksWhichTwenty) {
  std::string text;
  for (int day = 0; day < 3; ++day) {
    text += IsoDateOfOffset(day) + "," + Joined(DrawOfDay(day), ",") + ",7\n";
  }
  const Reading reading = ReadText(text);
  EXPECT_FALSE(reading.ok);
  EXPECT_NE(reading.errors.find("give --number-columns"), std::string::npos) << reading.errors;
}

TEST(DrawFileReader, ALineWithTheTablesFieldsAfterTheHeaderStaysABadRow) {
  const std::string text = "My results\nDate," + Joined(DrawOfDay(0), ",") + "\n" + "yesterday," +
                           std::string(20, ',') + "\n" + CsvOfDays(0, 3, false);
  const Reading reading = ReadText(text);
  EXPECT_FALSE(reading.ok);
  EXPECT_NE(reading.errors.find("f.csv:3: column 1: \"yesterday\" is not a date"),
            std::string::npos)
      << reading.errors;
}

TEST(DrawFileReader, ARowThatReadsAsADrawIsNeverTakenForAHeader) {
  // The first row's date is in a form the import does not read: it is a bad row, not a header
  // that would let the import go on without it.
  const std::string text = "1996/12/28," + Joined(DrawOfDay(419), ",") + "\n" +
                           fixtures::RowOf(420, DrawOfDay(420)) +
                           fixtures::RowOf(421, DrawOfDay(421));
  const Reading reading = ReadText(text);
  EXPECT_FALSE(reading.ok);
  // The two good rows settle the form of the date column as YYYY-MM-DD, and the message for the
  // first row names that form.
  EXPECT_EQ(reading.errors,
            "f.csv:1: column 1: \"1996/12/28\" is not a date of the form YYYY-MM-DD\n");
  EXPECT_FALSE(reading.contents.header);
}

TEST(DrawFileReader, AGivenDateColumnThatHoldsNoDateShowsItsValueAndEveryForm) {
  std::string text;
  for (int day = 0; day < 3; ++day) text += "24 of Dec 2026," + Joined(DrawOfDay(day), ",") + "\n";
  LayoutChoices choices;
  // Naming the column changes the message: the reader no longer searches for a date column but
  // shows what the given one holds, with the first line as the sample.
  choices.date_column = 1;
  const Reading reading = ReadText(text, choices);
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(reading.errors,
            "f.csv: column 1 holds no date the import reads, such as \"24 of Dec 2026\" on line "
            "1; the dates read are YYYY-MM-DD (2026-12-24), MM/DD/YYYY (12/24/2026), DD/MM/YYYY "
            "(24/12/2026), DD.MM.YYYY (24.12.2026), DD-Mon-YYYY (24-Dec-2026) or text (Dec 24, "
            "2026 or Thursday, December 24, 2026)\n");
}

TEST(DrawFileReader, ASepLineIsNoRecordAndLeavesTheLineNumbers) {
  const std::string rows = CsvOfDays(0, 2, false);
  const Reading reading = ReadText("sep=,\n" + rows + "1995-11-07,1,2\n");
  EXPECT_FALSE(reading.ok);
  EXPECT_NE(reading.errors.find("f.csv:4: holds 2 numbers"), std::string::npos) << reading.errors;
}

TEST(DrawFileReader, RowsComeInAnyOrderAndRepeatsOfADayAreCounted) {
  const std::string rows = CsvOfDays(0, 3, false);
  const Reading reading = ReadText(rows.substr(rows.find('\n') + 1) + rows);
  ASSERT_TRUE(reading.ok) << reading.errors;
  ASSERT_EQ(reading.contents.draws.size(), 3U);
  EXPECT_EQ(reading.contents.draws[0].line, 3);
  EXPECT_EQ(reading.contents.repeated_rows, 2);
}

TEST(DrawFileReader, TheUsersColumnsSettleAnAmbiguousFile) {
  // A bonus number beside the 20 leaves 21 columns of numbers.
  std::string text;
  for (int day = 0; day < 5; ++day) {
    // The first ten characters of RowOf are its ISO date. A row is then "x", the date, the bonus 9
    // and the draw, so the draw is in columns 4 to 23 and the bonus in column 3.
    text += "x," + fixtures::RowOf(day, DrawOfDay(day)).substr(0, 10) + ",9," +
            Joined(DrawOfDay(day), ",") + "\n";
  }
  const Reading unsure = ReadText(text);
  EXPECT_FALSE(unsure.ok);
  EXPECT_EQ(unsure.errors,
            "f.csv: columns 3 to 23 all hold numbers; give --number-columns with the 20 of the "
            "draw, such as --number-columns 3-22\n");
  LayoutChoices choices;
  // The message offers 3-22 as an example of the option's form. The right answer for this file is
  // 4-23, which the user alone can know.
  choices.first_number_column = 4;
  choices.last_number_column = 23;
  const Reading settled = ReadText(text, choices);
  ASSERT_TRUE(settled.ok) << settled.errors;
  EXPECT_EQ(settled.contents.draws[4].draw, DrawOfDay(4));
}

TEST(DrawFileReader, AWrongDelimiterGivenIsNamedAsTheLikelyCause) {
  const std::string text = "1996-02-01;" + Joined(DrawOfDay(0), ";") + "\n";
  LayoutChoices choices;
  // The file is separated by semicolons, so with a comma the line does not split into a date and
  // numbers. The end of the message points to the option, and the same text reads well once the
  // delimiter is right.
  choices.delimiter = ',';
  const Reading wrong = ReadText(text, choices);
  EXPECT_FALSE(wrong.ok);
  EXPECT_TRUE(wrong.errors.ends_with("; or is ',', the --delimiter given, not the file's?\n"))
      << wrong.errors;
  choices.delimiter = ';';
  EXPECT_TRUE(ReadText(text, choices).ok);
}

TEST(DrawFileReader, SlashDatesThatCouldBeEitherWayAskForTheForm) {
  // One row leaves nothing to settle the order: 01/02/1996 is January 2 or February 1, and no
  // other line has a part above 12.
  const std::string text = "01/02/1996," + Joined(DrawOfDay(0), ",") + "\n";
  const Reading unsure = ReadText(text);
  EXPECT_FALSE(unsure.ok);
  EXPECT_EQ(unsure.errors,
            "f.csv: the dates may be read month first or day first, as on line 1 (01/02/1996," +
                Joined(DrawOfDay(0), ",") +
                "); give --date-format MM/DD/YYYY or --date-format DD/MM/YYYY\n");
  LayoutChoices choices;
  choices.date_form = DateForm::kDayMonthYear;
  const Reading settled = ReadText(text, choices);
  ASSERT_TRUE(settled.ok) << settled.errors;
  // Day first gives February 1, day 88. Month first would have given January 2, day 58.
  EXPECT_EQ(settled.contents.draws[0].day_offset, 88);  // Thursday February 1, 1996
}

struct BadRow {
  std::string row;    // after two good rows and the header
  const char* error;  // the whole message, from the file name on
};

// Gives count consecutive numbers from first on, which makes the ranges easy to push over an edge:
// 20 from 0 run from 0 to 19, and 20 from 52 run from 52 to 71.
std::string Numbers(const std::string& separator, int count, int first = 1) {
  std::string text;
  for (int n = first; n < first + count; ++n)
    text += (n == first ? "" : separator) + std::to_string(n);
  return text;
}

class BadRows : public ::testing::TestWithParam<BadRow> {};

TEST_P(BadRows, GetAMessageNamingFileLineAndColumn) {
  const Reading reading =
      ReadText(CsvOfDays(0, 2) + GetParam().row + "\n" + CsvOfDays(3, 2, false));
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(reading.errors, std::string(GetParam().error) + "\n");
}

// The date is column 1, so the k-th number is in column k + 1: the 71 that ends 52..71 is in
// column 21. The dates 1900-12-31 and 2085-07-18 lie one day outside either end of the calendar,
// January 1, 1901 to July 17, 2085.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRows,
    ::testing::Values(
        BadRow{"1995-11-07," + Numbers(",", 19), "f.csv:4: holds 19 numbers, a draw has 20"},
        BadRow{"1995-11-07," + Numbers(",", 21), "f.csv:4: holds 21 numbers, a draw has 20"},
        BadRow{"1995-11-07," + Numbers(",", 20, 0), "f.csv:4: column 2: 0 is outside 1..70"},
        BadRow{"1995-11-07," + Numbers(",", 20, 52), "f.csv:4: column 21: 71 is outside 1..70"},
        BadRow{"1995-11-07,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,5",
               "f.csv:4: column 21: 5 is drawn twice, also in column 6"},
        BadRow{"1995-11-07,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,2x",
               "f.csv:4: column 21: \"2x\" is not a whole number"},
        BadRow{"1995-11-07,1,2,3,4,,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
               "f.csv:4: column 6: no number"},
        BadRow{"1996-02-30," + Numbers(",", 20),
               "f.csv:4: column 1: \"1996-02-30\" is not a day of the calendar"},
        BadRow{"1900-12-31," + Numbers(",", 20),
               "f.csv:4: column 1: \"1900-12-31\" is before the first day of the calendar, "
               "Tuesday January 1, 1901"},
        BadRow{"2085-07-18," + Numbers(",", 20),
               "f.csv:4: column 1: \"2085-07-18\" is after the last day of the calendar, Tuesday "
               "July 17, 2085"},
        BadRow{"9999-12-31," + Numbers(",", 20),
               "f.csv:4: column 1: \"9999-12-31\" is after the last day of the calendar, Tuesday "
               "July 17, 2085"},
        BadRow{"11/07/1995," + Numbers(",", 20),
               "f.csv:4: column 1: \"11/07/1995\" is not a date of the form YYYY-MM-DD"},
        BadRow{"1995-11-05," + Numbers(",", 20),
               "f.csv:4: column 1: Sunday November 5, 1995 is also on line 2, with other "
               "numbers"},
        BadRow{"," + Numbers(",", 20), "f.csv:4: column 1: no date"}));

// Half of the rows are bad here, yet the reader must still find the layout and blame the row, not
// the file.
TEST(DrawFileReader, InASmallFileOneBadRowGetsItsOwnMessage) {
  const Reading reading =
      ReadText(fixtures::RowOf(0, DrawOfDay(0)) + "1995-11-06," + Numbers(",", 19) + "\n");
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(reading.errors, "f.csv:2: holds 19 numbers, a draw has 20\n");
}

TEST(DrawFileReader, ARowOfMoreOrFewerNumbersBeforeATurnoverColumnIsRefused) {
  // The extra or missing number moves the turnover a column on or back: not a draw.
  for (const int count : {19, 21}) {
    std::string text = "date;" + Numbers(";", 20) + ";turnover\n";
    for (int day = 0; day < 5; ++day) {
      text += "1995-11-0" + std::to_string(day + 5) + ";" + Numbers(";", day == 2 ? count : 20) +
              ";1200,50\n";
    }
    // A row without its turnover still holds its draw.
    text += "1995-11-10;" + Numbers(";", 20) + "\n";
    const Reading reading = ReadText(text);
    EXPECT_FALSE(reading.ok);
    // With 19 numbers the turnover slides into column 21, where a number belongs; with 21 the
    // extra number takes the turnover's place. The count is reported in both cases, and the last
    // row, which has no turnover, adds no error.
    EXPECT_EQ(reading.errors,
              "f.csv:4: holds " + std::to_string(count) + " numbers, a draw has 20\n");
  }
}

struct BadFile {
  std::string text;
  const char* error;
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// A file refused as a whole gets this one message, with no errors of single rows after it.
TEST_P(BadFiles, AreRefusedWithAMessage) {
  const Reading reading = ReadText(GetParam().text);
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(reading.errors, std::string(GetParam().error) + "\n");
}

// Texts with zero bytes are built with their length, as a plain literal would end at the first
// zero. The literals are split after an escape such as \xFE because a digit right behind it would
// be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(
        BadFile{"", "f.csv: it holds no draws: it is empty"},
        BadFile{"\n\r\n  \n", "f.csv: it holds no draws: it is empty"},
        BadFile{",,,\n\"\",\n", "f.csv: it holds no draws: its rows hold only empty fields"},
        BadFile{"date,n1,n2\n", "f.csv: it holds no draws, only a line of column names"},
        BadFile{std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "garbage",
                "f.csv:1: is a ZIP archive, such as a spreadsheet (.xlsx, .ods), not a CSV file; "
                "save it as CSV from the spreadsheet program and import that"},
        BadFile{std::string("\xFF\xFE"
                            "1\x00"
                            "9\x00",
                            6),
                "f.csv:1: is written in UTF-16, not as a CSV file of plain text; save it as CSV "
                "(UTF-8) and import that"},
        BadFile{std::string("\xFE\xFF\x00"
                            "1",
                            4),
                "f.csv:1: is written in UTF-16, not as a CSV file of plain text; save it as CSV "
                "(UTF-8) and import that"},
        BadFile{"[\n  {\"date\": \"1995-11-05\", \"numbers\": [3, 15]}\n]\n",
                "f.csv:1: is JSON, not CSV; import reads CSV files (export --format csv writes "
                "one)"},
        BadFile{std::string("1995-11-05,\x1e", 12),
                "f.csv:1: holds the byte 0x1E, which no text file holds; is it the right file?"},
        BadFile{"1995-11-05,\"3 4\n", "f.csv:1: a quote opened on this line is never closed"},
        BadFile{"a,b,c\n1,2,3\n",
                "f.csv: no column holds dates in most rows; the dates read are YYYY-MM-DD "
                "(2026-12-24), MM/DD/YYYY (12/24/2026), DD/MM/YYYY (24/12/2026), DD.MM.YYYY "
                "(24.12.2026), DD-Mon-YYYY (24-Dec-2026) or text (Dec 24, 2026 or Thursday, "
                "December 24, 2026); give --date-column"},
        BadFile{"1995-11-05,1995-11-06,x\n",
                "f.csv: columns 1 and 2 all hold dates; give --date-column"},
        BadFile{"1995-11-05,1,2,3\n",
                "f.csv: no 20 neighbouring columns, and no one column, hold the numbers of a draw "
                "in most rows; give --number-columns"}));

TEST(DrawFileReader, ListsFiftyErrorsAndCountsTheRest) {
  std::string text;
  for (int day = 0; day < 60; ++day) {
    data::Draw draw = DrawOfDay(day);
    // 71 replaces the first number, which is column 2 of the row. It cannot repeat another number,
    // since DrawOfDay stays within 1..70.
    draw[0] = 71;
    text += fixtures::RowOf(day, draw);
  }
  const Reading reading = ReadText(text);
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(std::count(reading.errors.begin(), reading.errors.end(), '\n'), 51);
  EXPECT_NE(
      reading.errors.find("f.csv:50: column 2: 71 is outside 1..70\n... and 10 more errors\n"),
      std::string::npos)
      << reading.errors;
}

TEST(DrawFileReader, RefusesAHugeFileAtOnce) {
  test_support::TempDir dir;
  const auto path = dir.path() / "huge.csv";
  // The file starts as a good CSV, so its size is the one reason to refuse it. ReadText of this
  // test cannot be used, as the file has to be enlarged between writing and reading.
  fixtures::WriteText(path, CsvOfDays(0, 3));
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: costs no disk
  ImportErrors errors("huge.csv");
  DrawFileContents contents;
  EXPECT_FALSE(ReadDrawFile(path, {}, &contents, &errors));
  EXPECT_EQ(errors.Text(),
            "huge.csv: is 1,073,741,824 bytes, larger than any history of draws (more than 64 "
            "MB); is it the right file?\n");
}

}  // namespace
}  // namespace exchange
