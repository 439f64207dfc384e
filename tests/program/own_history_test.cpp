// A user's own history, shaped as a real game publishes it, through the real executable: it goes
// in with one command, the screens show it, the next draw is entered and it comes out again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/draw.h"
#include "data/iso_date.h"
#include "support/program_outcome.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;

// The result is dereferenced unchecked, so pass only dates that have an offset; the callers use
// fixed calendar days.
int Day(int year, int month, int day) { return *exchange::OffsetOfDate({year, month, day}); }

struct DayDraw {
  int day;
  data::Draw numbers;  // ascending
};

// Every day from Monday February 2, 2004 to Thursday December 24, 2026 but three, newest first,
// DD.MM.YYYY, semicolons, a weekday and a turnover column, the numbers in the order drawn.
struct RealShapedHistory {
  std::vector<DayDraw> draws;  // oldest first
  // Initialized before the constructor body runs, which needs these days to leave them out.
  std::vector<int> without = {Day(2004, 12, 25), Day(2013, 1, 1), Day(2020, 3, 17)};
  std::string csv;

  RealShapedHistory() {
    // A fixed seed gives the same history on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(2004);
    std::array<std::uint8_t, data::kHighestNumber> all;
    std::iota(all.begin(), all.end(), std::uint8_t{1});
    for (int day = Day(2004, 2, 2); day <= Day(2026, 12, 24); ++day) {
      if (std::find(without.begin(), without.end(), day) != without.end()) continue;
      DayDraw draw{day, {}};
      // std::sample keeps the order of its source when it reads from forward iterators, so the
      // numbers come out ascending, as ExportCsv and DayDraw need.
      std::sample(all.begin(), all.end(), draw.numbers.begin(), data::kNumbersPerDraw, rng);
      draws.push_back(draw);
    }
    csv = "Datum;Wochentag";
    for (int i = 1; i <= data::kNumbersPerDraw; ++i) csv += ";Zahl " + std::to_string(i);
    csv += ";Spieleinsatz\r\n";
    // Walking backwards puts the newest row first in the file while draws stays oldest first, so
    // the import has to reverse the order for the export to match.
    for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
      const data::CalendarDate date = data::OffsetToDate(draw->day);
      char text[16];
      std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
      csv += std::string(text) + ";" +
             std::string(
                 data::kWeekdayNames[static_cast<std::size_t>(data::WeekdayOfOffset(draw->day))]);
      // Only this copy is shuffled; the stored draw must stay ascending for the comparison with
      // the export.
      data::Draw drawn = draw->numbers;
      std::shuffle(drawn.begin(), drawn.end(), rng);
      for (const std::uint8_t n : drawn) csv += ";" + std::to_string(n);
      // A turnover looks like 512.347,50: two groups from 100 to 999 and a decimal comma. That
      // comma must not split the column, since semicolons separate the fields, and the groups must
      // not be taken for drawn numbers.
      csv += ";" + std::to_string(rng() % 900 + 100) + "." + std::to_string(rng() % 900 + 100) +
             ",50\r\n";
    }
  }

  // The text the program's export must equal: ISO dates, oldest first, commas, ascending numbers
  // and plain newlines. It is built from draws and not from csv, so it does not depend on how the
  // import reads the file.
  std::string ExportCsv() const {
    std::string text = "date";
    for (int i = 1; i <= data::kNumbersPerDraw; ++i) text += ",n" + std::to_string(i);
    text += "\n";
    for (const DayDraw& draw : draws) {
      text += exchange::IsoDateOfOffset(draw.day);
      for (const std::uint8_t n : draw.numbers) text += "," + std::to_string(n);
      text += "\n";
    }
    return text;
  }
};

// Runs in dir, so the file names in the arguments can be relative and the output files land there,
// replaced by the next run. DISPLAY is removed from the environment, so the program gets no
// display from it. The exit code is -1 when the shell did not end normally.
Outcome RunProgram(const fs::path& dir, const std::string& data, const std::string& arguments) {
  const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY XDG_DATA_HOME='" + data +
                              "' " + KELDO_BINARY + " " + arguments + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                 ReadFile(dir / "err.txt")};
}

// The texts a window drew, in order, with where and in which colour.
struct DrawnText {
  int x;
  int y;
  std::string text;
  std::array<int, 3> color;
};

// Texts from several groups of the same window are joined in the order of the file, so a window
// that was drawn more than once yields its older texts first.
std::vector<DrawnText> TextsOf(const fs::path& calls, const std::string& window) {
  std::vector<DrawnText> texts;
  for (const nlohmann::json& group : nlohmann::json::parse(ReadFile(calls))) {
    if (group["window"] != window) continue;
    for (const nlohmann::json& call : group["calls"]) {
      if (call["op"] != "text") continue;
      texts.push_back({call["x"], call["y"], call["text"], call["color"]});
    }
  }
  return texts;
}

// The skipping table's counts for `number` over every draw, counted here from the draws alone:
// a hit on the first draw starts the count, each later hit ends a gap, and the misses since the
// last hit are the open gap.
std::array<int, 100> SkipCounts(const std::vector<DayDraw>& draws, int number) {
  // Indexed by the length of the gap in draws, not days; the last entry gathers gaps of 99 and
  // more. With hits on rows 0 and 3 of six draws, row 3 ends a gap of 3 - 0 - 1 = 2, and the two
  // misses after it are an open gap of 2, so counts[2] becomes 2.
  std::array<int, 100> counts{};
  // Stands for a hit just before the first draw, so a first hit on row 4 counts 4 - (-1) - 1 = 4
  // misses.
  int previous = -1;
  for (int row = 0; row < static_cast<int>(draws.size()); ++row) {
    const data::Draw& d = draws[static_cast<std::size_t>(row)].numbers;
    if (std::find(d.begin(), d.end(), number) == d.end()) continue;
    if (row > 0) ++counts[static_cast<std::size_t>(std::min(row - previous - 1, 99))];
    previous = row;
  }
  const int last = static_cast<int>(draws.size()) - 1;
  // A hit on the last draw leaves no open gap. A number that was never drawn has all the draws as
  // its open gap, because previous is still -1.
  if (previous < last) ++counts[static_cast<std::size_t>(std::min(last - previous, 99))];
  return counts;
}

class OwnHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The history is a member, so it is already built when SetUp runs. Binary mode keeps the \r\n
    // line ends as they are in the text.
    std::ofstream(dir_.path() / "results.csv", std::ios::binary) << history_.csv;
  }
  std::string Data() const { return (dir_.path() / "data").string(); }

  test_support::TempDir dir_;
  const RealShapedHistory history_;
};

TEST_F(OwnHistory, GoesInWithOneCommandAndComesOutAsItWent) {
  const Outcome imported = RunProgram(dir_.path(), Data(), "import results.csv");
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
  const std::string count = "8,359";
  ASSERT_EQ(history_.draws.size(), 8359U);
  EXPECT_NE(imported.out.find("results.csv: " + count +
                              " rows of draws after a line of column names.\n"
                              "  Read as: day from column 1 (DD.MM.YYYY), numbers from columns 3 "
                              "to 22, columns 2 \"Wochentag\" and 23 \"Spieleinsatz\" left out.\n"
                              "  Started your own history: " +
                              count +
                              " draws from Monday February 2, 2004 to Thursday December 24, "
                              "2026.\n"),
            std::string::npos)
      << imported.out;
  EXPECT_NE(imported.out.find("  Days without a draw: 3 (Saturday December 25, 2004; Tuesday "
                              "January 1, 2013; Tuesday March 17, 2020).\n"),
            std::string::npos)
      << imported.out;

  const Outcome exported = RunProgram(dir_.path(), Data(), "export out.csv");
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  EXPECT_EQ(ReadFile(dir_.path() / "out.csv"), history_.ExportCsv());

  // The export imported into an empty folder gives the same store, byte for byte.
  const std::string other = (dir_.path() / "other").string();
  const Outcome again = RunProgram(dir_.path(), other, "import out.csv");
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(ReadFile(fs::path(other) / "keldo-analyzer" / "draws.img"),
            ReadFile(dir_.path() / "data" / "keldo-analyzer" / "draws.img"));
}

TEST_F(OwnHistory, TheScreensShowItAndTheNextDrawGoesOnADayPicked) {
  ASSERT_EQ(RunProgram(dir_.path(), Data(), "import results.csv").exit_code, 0);
  const fs::path calls = dir_.path() / "calls.json";
  std::ofstream(dir_.path() / "screens.txt")
      << "press 1008\nmenu 106\nstate\npress 1013\n"
         // The graph selector from the first draw to the draw before the first day without one.
         "press 1007\nstate\nmenu 401\nmenu 401\nmenu 401\npress 1027\npress 1027\npress 1027\n"
         "press 1025\npress 1025\nstate\npress 1025\nstate\npress 1013\n"
         // The chart selector opens at the last draw.
         "press 1004\nstate\npress 1023\npress 1012\npress 1013\n"
         // The next draw, for Sunday December 27, 2026: numbers 1 to 20.
         "press 1006\npress 1025\nclick 40 247\nstate\npress 1023\n";
  for (int n = 1; n <= 20; ++n) {
    std::ofstream(dir_.path() / "screens.txt", std::ios::app)
        << "click " << 55 + 39 * ((n - 1) / 10) << " " << 52 + 37 * ((n - 1) % 10) << "\n";
  }
  std::ofstream(dir_.path() / "screens.txt", std::ios::app)
      // Saving leaves December 25 and 26 without a draw: asked about, and Yes.
      << "press 1000\nkey Enter\nstate\ncalls " << calls.string() << "\n";
  const Outcome screens = RunProgram(dir_.path(), Data(), "--script screens.txt");
  ASSERT_EQ(screens.exit_code, 0) << screens.err;

  std::vector<nlohmann::json> states;
  std::size_t at = 0;
  while ((at = screens.out.find('{', at)) != std::string::npos) {
    const std::size_t end = screens.out.find('\n', at);
    states.push_back(nlohmann::json::parse(screens.out.substr(at, end - at)));
    at = end;
  }
  ASSERT_EQ(states.size(), 7U) << screens.out;

  // The skipping table since the history's first day, its counts as counted here.
  const std::vector<DrawnText> table = TextsOf(calls, "Skipping Habit Table");
  const auto label = std::find_if(table.rbegin(), table.rend(),
                                  [](const DrawnText& t) { return t.x == 610 && t.y == 7; });
  ASSERT_NE(label, table.rend());
  std::map<std::pair<int, int>, std::string> cells;
  std::vector<std::string> header;
  for (auto t = label.base(); t != table.end(); ++t) {
    if (t->y == 7) header.push_back(t->text);
    if (t->y >= 70) cells[{t->x, t->y}] = t->text;
  }
  EXPECT_EQ(header, (std::vector<std::string>{std::string(10, ' '),
                                              "  Draws since February 2, 2004", "8359"}));
  const std::array<int, 100> expected = SkipCounts(history_.draws, 1);
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      const int count = expected[static_cast<std::size_t>(10 * r + c)];
      const auto cell = cells.find({40 * c + 147, 30 * r + 70});
      if (count == 0) {
        EXPECT_EQ(cell, cells.end()) << "gap " << 10 * r + c;
      } else {
        ASSERT_NE(cell, cells.end()) << "gap " << 10 * r + c;
        EXPECT_EQ(std::stoi(cell->second), count) << "gap " << 10 * r + c;
      }
    }
  }

  // The graph selector starts at the first draw and steps over the day without a draw.
  EXPECT_EQ(states[1]["selected_date_text"], "Monday February  2, 2004");
  EXPECT_EQ(states[2]["selected_date_text"], "Friday December 24, 2004");
  EXPECT_EQ(states[3]["selected_date_text"], "Sunday December 26, 2004");
  const std::vector<DrawnText> graph = TextsOf(calls, "Archives - Trend Graph Select Date");
  EXPECT_TRUE(std::any_of(graph.begin(), graph.end(), [](const DrawnText& t) {
    return t.text == " 25 " && t.color == std::array<int, 3>{127, 127, 127};
  })) << "December 25, 2004 shows as a day without a draw";

  EXPECT_EQ(states[4]["selected_count_text"], "Thursday December 24, 2026    (8359 Draws)");
  const std::vector<DrawnText> chart = TextsOf(calls, "Frequency Chart");
  EXPECT_TRUE(std::any_of(chart.begin(), chart.end(), [](const DrawnText& t) {
    return t.x == 51 && t.y == 395 && t.text == "Monday February 2, 2004";
  })) << "the chart counts from the history's first day";
  EXPECT_EQ(states[5]["selected_date_text"], "Sunday December 27, 2026");
  EXPECT_EQ(states[6]["total_draws"], 8360);

  const Outcome exported = RunProgram(dir_.path(), Data(), "export out.csv");
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  EXPECT_TRUE(
      ReadFile(dir_.path() / "out.csv")
          .ends_with("2026-12-24" +
                     history_.ExportCsv().substr(history_.ExportCsv().rfind("2026-12-24") + 10) +
                     "2026-12-27,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n"));
}

}  // namespace
