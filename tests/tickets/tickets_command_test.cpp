// `keldo-analyzer tickets` as a player runs it: the real executable keeping tickets beside a
// store, listing them against chance, telling after an import what they did, and refusing bad
// input with one message while the ledger stays as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "report/report_stores.h"
#include "support/program_outcome.h"
#include "support/store_images.h"
#include "support/temp_dir.h"

namespace tickets {
namespace {

using test_support::Outcome;
using test_support::ReadFile;

// Each test gets its own directory with a store and a pay table file. The table is not in force
// until a test runs `tickets pays`, and the ledger file appears beside the store once a ticket is
// added.
class TicketsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 30 fair draws from Sunday November 5, 1995; the pay table of the README's example.
    store_ = test_support::WriteStoreFile(dir_.path() / "draws.img", report::stores::Fair(30, 3));
    Write("pays.csv", "spots,hits,payout\n1,1,3\n2,2,10\n3,2,2\n3,3,20\n5,3,2\n5,4,10\n5,5,200\n");
  }

  // Runs the executable through the shell from inside the test's directory, so that relative names
  // such as pays.csv and page.html land there, and with its data home there too. The shell splits
  // `arguments`, so a value with spaces needs its own quotes. Every run overwrites the same two
  // output files, which is why they are read before returning.
  Outcome Run(const std::string& arguments) {
    const auto out = dir_.path() / "out.txt";
    const auto err = dir_.path() / "err.txt";
    const std::string command = "cd " + dir_.path().string() +
                                " && XDG_DATA_HOME=" + (dir_.path() / "data").string() + " " +
                                KELDO_BINARY + " " + arguments + " --store " + store_.string() +
                                " </dev/null >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which matches neither the 0 nor the 1 that the
    // tests expect.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_.path() / name) << text;
  }
  // The ledger's raw text, so that tests can compare the file itself and not the program's reading
  // of it.
  std::string Ledger() { return ReadFile(dir_.path() / "draws.img.tickets"); }

  test_support::TempDir dir_;
  std::filesystem::path store_;
};

TEST_F(TicketsCommandTest, AddsListsAndRemovesTicketsWhoseIdsAreNeverGivenAgain) {
  Outcome run = Run("tickets add 3-17-22-45-60");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // The next draw's day, the day after the last of the 30, for 1 draw at 1.
  EXPECT_EQ(run.out,
            "Ticket 1: 3 17 22 45 60, from Tuesday December 5, 1995 for 1 draw at 1 a draw.\n");
  // The shell hands the numbers over as three arguments, two of them with a trailing comma. This
  // ticket takes id 2, which the next command frees.
  ASSERT_EQ(Run("tickets add 1, 2, 3 --first 1995-11-10 --draws 40 --stake 0.5").exit_code, 0);
  ASSERT_EQ(Run("tickets remove 2").exit_code, 0);
  // The inner quotes keep the date a single shell argument. The ticket must get id 3 although id 2
  // is free again.
  run = Run("tickets add 7 --first 'Nov 6, 1995' --draws 3");
  EXPECT_EQ(run.out.rfind("Ticket 3: 7, from Monday November 6, 1995 for 3 draws", 0), 0U)
      << run.out;
  run = Run("tickets");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind(
                "Your tickets: 30 draws, Sunday November 5, 1995 to Monday December 4, 1995\n", 0),
            0U)
      << run.out;
  // The last of the 30 draws is on December 4, so ticket 1, starting on the 5th, has no draw yet
  // and is listed as waiting. Ticket 3 covers November 6 to 8, all in the store, hence "3 of 3"
  // below.
  EXPECT_NE(run.out.find("     1  3 17 22 45 60  Tuesday December 5, 1995"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("waiting"), std::string::npos);
  EXPECT_NE(run.out.find("3 of 3"), std::string::npos);
  // The line break and the padding tie the 2 to the id column, since a 2 may well stand elsewhere
  // in the output.
  EXPECT_EQ(run.out.find("\n     2  "), std::string::npos);
  // The 3 is ticket 3's three draws at 1: the waiting ticket has staked nothing yet and the
  // removed one no longer counts. No pay table was given in this test, so no winnings can be told.
  EXPECT_NE(run.out.find("In all you staked 3; what the tickets won needs the game's pay table"),
            std::string::npos)
      << run.out;
  EXPECT_NE(Ledger().find("next id: 4\n"), std::string::npos) << Ledger();
}

TEST_F(TicketsCommandTest, WithAPayTableListsStakedWonThePaidDrawsAndTheBandAsJson) {
  ASSERT_EQ(Run("tickets pays pays.csv").exit_code, 0);
  ASSERT_EQ(Run("tickets add 1 2 3 --first 1995-11-05 --draws 30").exit_code, 0);
  ASSERT_EQ(Run("tickets add 4 5 6 7 8 --first 1995-11-20 --draws 10 --stake 2").exit_code, 0);
  const Outcome run = Run("tickets --json");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["draws"], 30);
  ASSERT_EQ(json["tickets"].size(), 2U);
  const nlohmann::json& second = json["tickets"][1];
  EXPECT_EQ(second["id"], 2);
  EXPECT_EQ(second["first_day"], "1995-11-20");
  EXPECT_EQ(second["bought"], 10);
  // November 20 is the 16th of the 30 draws, so all 10 bought draws lie in the store, and 10 draws
  // at 2 make the 20 staked.
  EXPECT_EQ(second["played"], 10);
  EXPECT_EQ(second["staked"], 20.0);
  double won = 0.0;
  for (const nlohmann::json& paid : json["tickets"][0]["paid"]) won += paid["won"].get<double>();
  // Exact equality holds here: at a stake of 1 the pays are the whole numbers 2 and 20, whose sums
  // a double holds without rounding.
  EXPECT_EQ(json["tickets"][0]["won"].get<double>(), won);
  const nlohmann::json& total = json["total"];
  // 30 draws at 1 for the first ticket and 10 at 2 for the second.
  EXPECT_EQ(total["staked"], 50.0);
  EXPECT_DOUBLE_EQ(total["net"].get<double>(),
                   total["won"].get<double>() - total["staked"].get<double>());
  EXPECT_LE(total["low"].get<double>(), total["expected_net"].get<double>());
  EXPECT_GE(total["high"].get<double>(), total["expected_net"].get<double>());

  // --paid lists the same paying draws in words, and --to counts fewer draws.
  const Outcome paid = Run("tickets --paid");
  std::size_t lines = 0;
  for (const nlohmann::json& ticket : json["tickets"]) lines += ticket["paid"].size();
  std::size_t said = 0;
  // Counts the paying draws by the marker each one's text carries. Stepping `at` on by one after a
  // match keeps the search from finding the same place again.
  for (std::size_t at = 0; (at = paid.out.find(": ticket ", at)) != std::string::npos; ++at) ++said;
  EXPECT_EQ(said, lines) << paid.out;
  const Outcome shorter = Run("tickets --to 1995-11-24 --json --html page.html");
  ASSERT_EQ(shorter.exit_code, 0) << shorter.err;
  // November 20 to 24 are 5 of the 10 draws bought. The same run prints the JSON and writes the
  // page.
  EXPECT_EQ(nlohmann::json::parse(shorter.out)["tickets"][1]["played"], 5);
  const std::string page = ReadFile(dir_.path() / "page.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0U);
  EXPECT_NE(page.find("the exact law of all"), std::string::npos);
}

TEST_F(TicketsCommandTest, AnImportOfNewDrawsSaysWhatTheTicketsDidInThem) {
  ASSERT_EQ(Run("tickets pays pays.csv").exit_code, 0);
  ASSERT_EQ(Run("tickets add 1 2 3 --draws 3").exit_code, 0);  // from the next draw
  std::string csv;
  // Of these 35 draws only the last five are imported, dated to follow on from the 30 in the
  // store.
  const std::vector<data::Draw> more = report::stores::Fair(35, 3);
  for (int day = 30; day < 35; ++day) {
    // Index 30 is December 5 and index 34 December 9, so the day of the month is the index less
    // 25, padded to two digits.
    csv += "1995-12-" + std::string(day - 25 < 10 ? "0" : "") + std::to_string(day - 25);
    for (int n : more[static_cast<std::size_t>(day)]) csv += "," + std::to_string(n);
    csv += "\n";
  }
  Write("new.csv", csv);
  const Outcome imported = Run("import new.csv");
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
  const Outcome list = Run("tickets --json");
  const nlohmann::json total = nlohmann::json::parse(list.out)["total"];
  // The default stream format leaves out trailing zeros, so 20.0 becomes "20", as the sentence
  // from the import writes amounts.
  const auto money = [](double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
  };
  // The ticket starts with the first new draw and covers three of the five. All it ever staked and
  // won therefore falls within this import, and the same total must appear in both halves of the
  // sentence.
  EXPECT_NE(imported.out.find("Your tickets: 1 played in the 5 new draws, won " +
                              money(total["won"].get<double>()) + "; in all you staked 3 and won " +
                              money(total["won"].get<double>()) + ".\n"),
            std::string::npos)
      << imported.out;
}

TEST_F(TicketsCommandTest, RefusesBadInputWithOneMessageAndLeavesTheLedgerAsItWas) {
  // This ticket of 3 numbers is what the last case needs: other_pays.csv reads well but has a row
  // for 5 numbers only.
  ASSERT_EQ(Run("tickets add 1 2 3").exit_code, 0);
  Write("bad_pays.csv", "5,3,2\n5,6,1\n");
  Write("other_pays.csv", "5,3,2\n");
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"tickets add 0 5", "the numbers: 0 is not a number of the game"},
      {"tickets add 5 71", "the numbers: 71 is not a number of the game"},
      {"tickets add 4 9 4", "the numbers: 4 is given twice"},
      {"tickets add 1 2 3 4 5 6 7 8 9 10 11", "the numbers: 11 numbers: a ticket holds 1 to 10"},
      {"tickets add 1 2 --stake 0", "--stake: the stake \"0\" is not a number above 0"},
      {"tickets add 1 2 --stake 2000000000",
       "--stake: the stake 2000000000 is more than 1,000,000,000"},
      {"tickets add 1 2 --first someday", "--first: \"someday\" is not a date"},
      {"tickets remove 9", "no ticket has the id 9"},
      {"tickets pays bad_pays.csv", "the pay table bad_pays.csv, line 2: hits 6 is more"},
      {"tickets pays other_pays.csv",
       "the pay table other_pays.csv: it has no row for tickets of 3 numbers, as ticket 1 is"},
  };
  // Taken after the one good command and compared as whole text, so a refused `add` that merely
  // used up an id would show as well.
  const std::string ledger = Ledger();
  for (const Case& c : cases) {
    const Outcome run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments;
    // The cases give the start of the message, which must open the error output right after the
    // program's name.
    EXPECT_EQ(run.err.rfind("keldo-analyzer: " + c.message, 0), 0U) << c.arguments << "\n"
                                                                    << run.err;
    EXPECT_EQ(Ledger(), ledger) << c.arguments;
  }
}

TEST_F(TicketsCommandTest, ADamagedLedgerLineIsNamedAndTheFileLeftForMending) {
  // Only the third line is bad, with 71 above the highest number, 70. Ticket 1 on the line before
  // it reads well, yet `tickets remove 1` must be refused too.
  Write("draws.img.tickets",
        "next id: 3\n1: 1 2 3; 1995-11-05; 1; 1\n2: 1 2 71; 1995-11-05; 1; 1\n");
  const std::string damaged = Ledger();
  for (const char* arguments : {"tickets", "tickets add 4 5", "tickets remove 1"}) {
    const Outcome run = Run(arguments);
    EXPECT_EQ(run.exit_code, 1) << arguments;
    EXPECT_EQ(
        run.err.rfind("keldo-analyzer: the tickets file " +
                          (dir_.path() / "draws.img.tickets").string() +
                          ", line 3: 71 is not a number of the game: numbers run from 1 to 70",
                      0),
        0U)
        << run.err;
    // The file must stay the same to the letter after reading and changing commands alike, so the
    // player's other lines are still there to mend.
    EXPECT_EQ(Ledger(), damaged);
  }
  // Nor is the ledger set aside under another name: the message and the untouched file are all the
  // player gets.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "draws.img.tickets.damaged"));
}

}  // namespace
}  // namespace tickets
