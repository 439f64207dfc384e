// `keldo-analyzer check` as a player runs it: the real executable on a store file or on the
// shipped history, and the one message with which it refuses each bad input.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "report/report_stores.h"
#include "support/program_outcome.h"
#include "support/store_images.h"
#include "support/temp_dir.h"

namespace check {
namespace {

using test_support::Outcome;
using test_support::ReadFile;

// Runs the built executable through the shell in a temporary directory and compares its exit code,
// its two output streams and the page it writes with fixed texts and worked figures. A test first
// puts its store, ticket and pay files into dir_ and then calls Run, which starts the program
// there, so arguments may name those files without a path. gtest builds a new fixture for each
// test, so each has a dir_ of its own. The last test needs `report` instead of `check` and puts
// its command together itself.
class CheckCommandTest : public ::testing::Test {
 protected:
  Outcome Run(const std::string& arguments) {
    const auto out = dir_.path() / "out.txt";
    const auto err = dir_.path() / "err.txt";
    // The line goes through the shell, so an argument with spaces needs quotes of its own, as in
    // --from 'Nov 10, 1995'. XDG_DATA_HOME points into the temporary directory so that the user's
    // own data home has no part in the result, and the empty standard input keeps the program from
    // waiting at a terminal.
    const std::string command = "cd " + dir_.path().string() +
                                " && XDG_DATA_HOME=" + (dir_.path() / "data").string() + " " +
                                KELDO_BINARY + " check " + arguments + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so the code has to be unpacked from it.
    // Without a normal exit the result is -1, which matches neither the 0 nor the 1 the tests
    // expect. Both files are read here because the next Run overwrites them.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  void Write(const std::string& name, const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a later Run reads it.
    std::ofstream(dir_.path() / name) << text;
  }

  std::filesystem::path WriteStore(const std::vector<data::Draw>& draws) {
    return test_support::WriteStoreFile(dir_.path() / "draws.img", draws);
  }

  test_support::TempDir dir_;
};

TEST_F(CheckCommandTest, ChecksTicketsOfAFileWithAPayTableOnTheStoreAsJsonAndAPage) {
  const auto store = WriteStore(report::stores::Fair(600, 8));
  // Semicolons split a ticket into its numbers, first day, count of draws and stake. With November
  // 5, 1995 as day 0, the second ticket starts on day 10.
  Write("tickets.txt", "# mine\n3 17 22 45 60\n1 2; 15.11.1995; 20; 2.5\n");
  Write("pays.csv", "spots,hits,payout\n5,3,2\n5,4,10\n5,5,200\n2,2,6\n");
  const Outcome run = Run("--store " + store.string() +
                          " --tickets tickets.txt --pays pays.csv --last 500 --json --html p.html");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["draws"], 500);
  EXPECT_EQ(json["first_day"], "1996-02-13");  // day 100 of the 600
  EXPECT_EQ(json["odds"].size(), 65U);         // 2 + 3 + ... + 11 rows
  ASSERT_EQ(json["returns"].size(), 2U);
  // The entries go by ticket size, not by the order of the table's rows: entry 0 is the ticket of
  // 2 numbers, 6 × 0.078675 = 0.472.
  EXPECT_NEAR(json["returns"][0]["per_unit"].get<double>(), 0.472, 5e-4);
  ASSERT_EQ(json["tickets"].size(), 2U);
  const nlohmann::json& first = json["tickets"][0];
  EXPECT_EQ(first["numbers"], nlohmann::json({3, 17, 22, 45, 60}));
  EXPECT_EQ(first["draws"], 500);
  EXPECT_EQ(first["catches"].size(), 6U);
  // The first ticket names no stake of its own, so it plays one unit on each of the 500 draws.
  EXPECT_EQ(first["staked"], 500.0);
  for (const char* key : {"expected", "p_value", "mean", "won", "expected_won", "low", "high"}) {
    EXPECT_TRUE(first.contains(key)) << key;
  }
  // The second ticket's 20 draws from day 10 all come before the span: none is checked.
  EXPECT_EQ(json["tickets"][1]["draws"], 0);
  const std::string page = ReadFile(dir_.path() / "p.html");
  // rfind with position 0 can match nowhere but at the start, which makes it a test for a prefix.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0U);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // The odds of the tickets' own 5 and 2 numbers come first, the other sizes behind a fold.
  const std::size_t fold = page.find("<details><summary>The odds of the other ticket sizes");
  // A fold that is not found is npos, the largest size_t, and the EXPECT_LT lines below would then
  // hold for any row that is on the page, so the test stops here. A missing row is npos as well
  // and fails those lines.
  ASSERT_NE(fold, std::string::npos);
  EXPECT_LT(page.find("<tr><td>5</td><td>0</td>"), fold);
  EXPECT_LT(page.find("<tr><td>2</td><td>0</td>"), fold);
  EXPECT_GT(page.find("<tr><td>10</td><td>0</td>"), fold);
  EXPECT_NE(page.find("<th>without a catch of</th>"), std::string::npos);
  EXPECT_EQ(page.find("100&nbsp;%"), std::string::npos);
  EXPECT_NE(page.find("All 2 tickets together: staked "), std::string::npos);
  EXPECT_NE(page.find("Numbers chosen by looking at this same history"), std::string::npos);
}

TEST_F(CheckCommandTest, SaysInPlainWordsWhatATicketCaughtOnTheShippedHistory) {
  Write("pays.csv", "5,3,2\n5,4,10\n5,5,200\n");
  // Without --store the program takes the shipped history: a draw a day from November 5, 1995 (day
  // 0) to December 28, 1996 (day 419).
  const Outcome run = Run("3 17 22 45 60 --pays pays.csv");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Check: 420 draws, Sunday November 5, 1995 to Saturday December 28, "
                          "1996\n",
                          0),
            0U)
      << run.out;
  EXPECT_NE(run.out.find("Your 5 numbers caught 3 or more in "), std::string::npos) << run.out;
  // The chances of 3, 4 and 5 catches add up to 0.1154 + 0.0200 + 0.0013 = 0.1367, and 420 ×
  // 0.1367 = 57.4.
  EXPECT_NE(run.out.find("; chance gives 57.4 (band 44 to 72)."), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("With this pay table you staked 420 and won "), std::string::npos);
  EXPECT_NE(run.out.find("      5  0.001281    1 in 781\n"), std::string::npos) << run.out;
}

TEST_F(CheckCommandTest, ItsSpanTakesTheDaysInTheFormsTheReportTakes) {
  const Outcome run = Run("3 17 --from 'Nov 10, 1995' --to 20.11.1995 --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // Both ends of the span count: November 10 to November 20 is 11 days with a draw on each.
  EXPECT_EQ(json["draws"], 11);
  EXPECT_EQ(json["first_day"], "1995-11-10");
  EXPECT_EQ(json["last_day"], "1995-11-20");
}

TEST_F(CheckCommandTest, RefusesEachBadInputWithOneMessageNamingItAndExitCodeOne) {
  Write("pays_hits.csv", "5,3,2\n5,6,1\n");
  Write("pays_negative.csv", "5,3,-2\n");
  Write("pays_twice.csv", "5,3,2\n5,3,4\n");
  Write("pays_empty.csv", "spots,hits,payout\n");
  Write("pays_other.csv", "4,3,2\n");
  Write("tickets_bad.txt", "1 2 3\n\n1 2 x\n");
  Write("tickets_rich.txt", "1 2; ; ; 1e10\n");
  // Half a unit above the limit; the limit itself is accepted, as the test of money at the limits
  // shows.
  Write("pays_rich.csv", "5,5,1000000000.5\n");
  // The arguments go to Run as they stand. The message is the start of the refusal after the
  // program's name, so it may end before the printed text does.
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"0 5", "the numbers on the command line: 0 is not a number of the game"},
      {"5 71", "the numbers on the command line: 71 is not a number of the game"},
      {"4 9 4", "the numbers on the command line: 4 is given twice"},
      {"1 2 3 4 5 6 7 8 9 10 11",
       "the numbers on the command line: 11 numbers: a ticket holds 1 to 10"},
      {"1 2 --colour red", "The following argument was not expected: --colour"},
      {"1 2 3 4 5 --pays pays_hits.csv",
       "the pay table pays_hits.csv, line 2: hits 6 is more than the ticket's 5 spots"},
      {"1 2 3 4 5 --pays pays_negative.csv",
       "the pay table pays_negative.csv, line 1: payout -2 is negative"},
      {"1 2 3 4 5 --pays pays_twice.csv",
       "the pay table pays_twice.csv, line 2: the row for 5 spots and 3 hits is given twice"},
      {"1 2 3 4 5 --pays pays_empty.csv", "the pay table pays_empty.csv: it holds no row"},
      {"1 2 3 4 5 --pays pays_other.csv",
       "the pay table pays_other.csv: it has no row for tickets of 5 numbers"},
      {"--tickets tickets_bad.txt",
       "the tickets file tickets_bad.txt, line 3: \"x\" is not a number of 1..70"},
      {"1 2 --stake 0", "--stake needs a number above 0, such as 1 or 2.50; \"0\" is not"},
      {"1 2 --stake 1e17",
       "--stake 1e17 is more than 1,000,000,000, the most a stake or a payout may be"},
      {"1 2 --stake 1e308", "--stake 1e308 is more than 1,000,000,000"},
      {"--tickets tickets_rich.txt",
       "the tickets file tickets_rich.txt, line 1: the stake 1e10 is more than 1,000,000,000"},
      {"1 2 3 4 5 --pays pays_rich.csv",
       "the pay table pays_rich.csv, line 1: payout 1000000000.5 is more than 1,000,000,000"},
      {"1 2 --from 1996-13-01", "--from: \"1996-13-01\" is not a day of the calendar"},
      {"1 2 --to someday",
       "--to: \"someday\" is not a date written as YYYY-MM-DD (2026-12-24), MM/DD/YYYY"},
      {"1 2 --from 1996-02-01 --to 1996-01-01", "--from Thursday February 1, 1996 is after --to"},
      // Past the last draw only the day given is named, never a span that runs backwards.
      {"1 2 --from 2000-01-01", "the store holds no draw from Saturday January 1, 2000; its "},
      {"1 2 --to 1990-01-01", "the store holds no draw to Monday January 1, 1990"},
      {"", "give the numbers of a ticket"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(run.err.rfind("keldo-analyzer: " + c.message, 0), 0U) << c.arguments << "\n"
                                                                    << run.err;
    EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  }
}

// At the limits, a stake of 10^9 on a ticket paid 10^9 a unit for its one number, every
// figure of the text, the JSON and the page is a number, far past what a 64-bit count holds.
TEST_F(CheckCommandTest, MoneyAtTheLimitsPrintsAsNumbers) {
  Write("pays.csv", "1,1,1000000000\n");
  const Outcome run = Run("3 --pays pays.csv --stake 1e9 --html p.html");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The number 3 came up in 124 of the 420 draws: 124 × 10^9 × 10^9 = 1.24 × 10^20, while a signed
  // 64-bit integer ends near 9.22 × 10^18.
  EXPECT_NE(run.out.find("you staked 420,000,000,000 and won 124,000,000,000,000,000,000, a gain"),
            std::string::npos)
      << run.out;
  const std::string page = ReadFile(dir_.path() / "p.html");
  for (const std::string& text : {run.out, page}) {
    // The long number is how the largest signed 64-bit integer begins, the mark of a sum clamped
    // to that range. The first two entries are the marks of a negative zero or a small loss
    // rounded to nothing.
    for (const char* garbage : {"-0.", "-0 ", "922337203685477", "nan", "inf"}) {
      EXPECT_EQ(text.find(garbage), std::string::npos) << garbage;
    }
  }
  // This run overwrites out.txt, but `run` already holds the first run's text.
  const nlohmann::json json =
      nlohmann::json::parse(Run("3 --pays pays.csv --stake 1e9 --json").out);
  EXPECT_EQ(json["tickets"][0]["won"], 1.24e20);
  EXPECT_EQ(json["tickets"][0]["staked"], 4.2e11);
}

// A table paying one unit a hit makes the net of each rating its hits less its draws.
TEST_F(CheckCommandTest, TheReportsBacktestGivesEachRatingsNetMoneyWithAPayTable) {
  const auto store = WriteStore(report::stores::Fair(400, 12));
  std::string table;
  for (int hits = 1; hits <= 10; ++hits)
    table += "10," + std::to_string(hits) + "," + std::to_string(hits) + "\n";
  Write("pays.csv", table);
  const auto out = dir_.path() / "out.txt";
  // Run puts `check` before its arguments, so this command is built here, with full paths because
  // it does not change directory.
  const std::string command = std::string(KELDO_BINARY) + " report --seed 1 --json --store " +
                              store.string() + " --pays " + (dir_.path() / "pays.csv").string() +
                              " >" + out.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  const nlohmann::json backtest = nlohmann::json::parse(ReadFile(out))["backtest"];
  for (const nlohmann::json& rating : backtest["ratings"]) {
    const double draws = rating["draws"];
    // The stake is one unit a draw: 100 draws at a mean of 2.9 hits would win 290 and net 190.
    EXPECT_NEAR(rating["net"].get<double>(), draws * rating["mean_hits"].get<double>() - draws,
                1e-6)
        << rating;
  }
  const double draws = backtest["ratings"][0]["draws"];
  // Ten random numbers catch 10 × 20 / 70 = 20/7 on average, so a draw nets 20/7 - 1, about 1.857.
  // Written as 20 / 7, the integer division would give 2.
  EXPECT_NEAR(backtest["random_picks"]["expected_net"].get<double>(), draws * (20.0 / 7 - 1), 1e-9);
  EXPECT_LT(backtest["random_picks"]["low"].get<double>(),
            backtest["random_picks"]["expected_net"].get<double>());
  EXPECT_GT(backtest["random_picks"]["high"].get<double>(),
            backtest["random_picks"]["expected_net"].get<double>());
}

}  // namespace
}  // namespace check
