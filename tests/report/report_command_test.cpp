// `keldo-analyzer report` as a user runs it: the real executable on a store file or on the
// shipped history, and what it says when it cannot do what was asked.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/draw_store.h"
#include "report/chance_report.h"
#include "report/json_report.h"
#include "report/report_stores.h"
#include "support/program_outcome.h"
#include "support/store_images.h"
#include "support/temp_dir.h"

namespace report {
namespace {

using test_support::Outcome;
using test_support::ReadFile;

// Runs the built program through the shell, captures its exit code and both output streams, and
// compares them with fixed text or with a report computed in this process from the same draws and
// options. A test puts the files it needs into the fixture's temporary folder and then calls Run,
// which reads the captured streams back into memory. Stores, pages and captured output share that
// folder, so a second run replaces the stream files of the first. Refusals are judged by exit
// code, message and the absence of output.
class ReportCommandTest : public ::testing::Test {
 protected:
  // XDG_DATA_HOME points into the temporary folder, so a store saved by whoever runs the tests is
  // not picked up. The arguments enter the shell line unquoted, so a path in them must hold no
  // spaces.
  Outcome Run(const std::string& arguments) {
    const auto out = dir_.path() / "out.txt";
    const auto err = dir_.path() / "err.txt";
    const std::string command = "XDG_DATA_HOME=" + (dir_.path() / "data").string() + " " +
                                KELDO_BINARY + " report " + arguments + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit code; -1 then matches none of the codes 0, 1 and 2
    // that the tests expect.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  std::filesystem::path WriteStore(const std::vector<data::Draw>& draws) {
    return test_support::WriteStoreFile(dir_.path() / "draws.img", draws);
  }

  test_support::TempDir dir_;
};

TEST_F(ReportCommandTest, ReportsOnTheStoreFileWithTheGivenPicksAndSeed) {
  const std::vector<data::Draw> draws = stores::Fair(500, 31);
  const auto store = WriteStore(draws);
  const auto page = dir_.path() / "page.html";
  const Outcome run =
      Run("--store " + store.string() + " --json --picks 5 --seed 3 --html " + page.string());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The whole output is compared, so with --json nothing else may reach standard output, even
  // though the same run also writes a page.
  std::ostringstream expected;
  WriteJsonReport(BuildChanceReport(draws, data::BuiltInGame(), {.picks = 5, .seed = 3}), expected);
  EXPECT_EQ(run.out, expected.str());
  // A search by rfind from position 0 can match only at the start, so a result of 0 means "begins
  // with".
  EXPECT_EQ(ReadFile(page).rfind("<!DOCTYPE html>", 0), 0U);
}

TEST_F(ReportCommandTest, WithNoSavedStoreReportsOnTheShippedHistory) {
  const Outcome run = Run("--seed 3");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Chance report: 420 draws, Sunday November 5, 1995 to Saturday "
                          "December 28, 1996\n",
                          0),
            0U)
      << run.out;
  EXPECT_NE(run.out.find("Random generator: 1,000,000 numbers in sets of 10, each reseeded as "
                         "the screen reseeds\n  set i from the clock reading seed + i, seed 3"),
            std::string::npos)
      << run.out;
}

// A history of its own: 500 draws from Monday February 2, 2004 (day 3011), without one on
// February 10.
TEST_F(ReportCommandTest, ASpanOfAnOwnHistoryIsNamedByItsFirstAndLastDay) {
  const std::vector<data::Draw> draws = stores::Fair(500, 32);
  data::DrawStore own;
  int day = 3011;
  for (const data::Draw& draw : draws) {
    // Draws 0 to 7 take days 3011 to 3018; draw 8 would fall on 3019 and moves to 3020. From there
    // draw i lies on day 3012 + i, so a draw's index and its day no longer differ by a fixed
    // amount.
    if (day == 3011 + 8) ++day;
    ASSERT_TRUE(own.AddDrawOnDay(day++, draw, nullptr));
  }
  const auto store = dir_.path() / "own.img";
  const std::vector<std::uint8_t> image = own.ToImage();
  std::ofstream(store, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));

  const Outcome whole = Run("--store " + store.string() + " --seed 3");
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  EXPECT_EQ(whole.out.rfind("Chance report: 500 draws, Monday February 2, 2004 to Thursday June "
                            "16, 2005\n",
                            0),
            0U)
      << whole.out;

  // From February 5 to May 31 are draws 3..118; the last 100 of them are draws 19..118.
  const Outcome span = Run("--store " + store.string() +
                           " --seed 3 --json --from 2004-02-05 --to 2004-05-31 --last 100");
  ASSERT_EQ(span.exit_code, 0) << span.err;
  // The end of the range is exclusive: 119 - 19 gives the 100 draws 19 to 118. The picks are left
  // out here and in the command, so their defaults must agree too.
  ChanceReport expected =
      BuildChanceReport(std::vector<data::Draw>(draws.begin() + 19, draws.begin() + 119),
                        data::BuiltInGame(), {.seed = 3});
  // The report is built from draws alone, which carry no day, so the days of the span have to be
  // taken from the store.
  expected.first_day = own.DayOfDraw(19);
  expected.last_day = own.DayOfDraw(118);
  std::ostringstream json;
  WriteJsonReport(expected, json);
  EXPECT_EQ(span.out, json.str());
  // Fixed values back up the comparison above, which would not notice a mistake shared by both
  // sides. Draw 19 lies on day 3031, which is 20 days after February 2.
  const nlohmann::json figures = nlohmann::json::parse(span.out);
  EXPECT_EQ(figures["draws"], 100);
  EXPECT_EQ(figures["first_day"], "2004-02-22");
  EXPECT_EQ(figures["last_day"], "2004-05-31");

  const Outcome none = Run("--store " + store.string() + " --from 2006-01-01");
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.err.find("the store holds no draw from Sunday January 1, 2006; its 500 draws "
                          "run from Monday February 2, 2004 to Thursday June 16, 2005"),
            std::string::npos)
      << none.err;
}

TEST_F(ReportCommandTest, SaysWhatIsWrongAndWritesNothing) {
  const auto damaged = dir_.path() / "damaged.img";
  std::ofstream(damaged) << "not a store";
  const auto page = dir_.path() / "page.html";
  struct Case {
    std::string arguments;
    // The code is 2 where an argument itself cannot be accepted, and 1 where the arguments can be
    // read but the request cannot be met, as with reversed days or a missing file.
    int exit_code;
    std::string message;
  };
  const Case cases[] = {
      {"--picks 0", 2, "--picks needs a whole number from 1 to 69"},
      {"--picks 70", 2, "--picks needs a whole number from 1 to 69"},
      {"--from 2004-13-01", 2, "--from needs a day of the calendar, such as 2026-12-24"},
      {"--last 0", 2, "--last needs a whole number of draws from 1"},
      {"--from 1996-01-01 --to 1995-12-31", 1,
       "--from Monday January 1, 1996 is after --to Sunday December 31, 1995"},
      {"--seed -1", 2, "--seed needs a whole number"},
      {"--store " + (dir_.path() / "missing.img").string(), 1, "there is no store file at"},
      {"--store " + damaged.string() + " --html " + page.string(), 1, damaged.string()},
      {"--html " + (dir_.path() / "no-such-folder" / "page.html").string(), 1, "no-such-folder"},
  };
  for (const Case& bad : cases) {
    const Outcome run = Run(bad.arguments);
    EXPECT_EQ(run.exit_code, bad.exit_code) << bad.arguments;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.arguments << ": " << run.err;
    EXPECT_EQ(run.out, "") << bad.arguments;
  }
  // Only the damaged store's case names this page, so its absence shows that the store is read
  // before the page is created.
  EXPECT_FALSE(std::filesystem::exists(page));
}

}  // namespace
}  // namespace report
