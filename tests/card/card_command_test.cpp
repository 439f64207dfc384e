// `keldo-analyzer card` as a player runs it: the real executable on a store file or on the
// shipped history, and the one message with which it refuses each bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "report/report_stores.h"
#include "support/program_outcome.h"
#include "support/store_images.h"
#include "support/temp_dir.h"

namespace card {
namespace {

using test_support::Outcome;
using test_support::ReadFile;

class CardCommandTest : public ::testing::Test {
 protected:
  // Runs the binary through a shell inside the test's own folder, so a relative card.html lands
  // there. XDG_DATA_HOME points into that folder too, which keeps a store of whoever runs the
  // tests out of the results. The shell splits the arguments: "19 20" arrives as two and an empty
  // text as none.
  Outcome Run(const std::string& arguments) {
    const auto out = dir_.path() / "out.txt";
    const auto err = dir_.path() / "err.txt";
    const std::string command = "cd " + dir_.path().string() +
                                " && XDG_DATA_HOME=" + (dir_.path() / "data").string() + " " +
                                KELDO_BINARY + " card " + arguments + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // -1 marks a shell that did not exit normally, so it matches neither the 0 nor the 1 that the
    // tests expect.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  test_support::TempDir dir_;
};

TEST_F(CardCommandTest, GivesTheFiguresAsJsonAndAPageOfTheSpan) {
  const auto store =
      test_support::WriteStoreFile(dir_.path() / "draws.img", report::stores::Fair(600, 8));
  const Outcome run = Run("45 --store " + store.string() + " --last 500 --json --html card.html");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // ordered_json keeps the keys as printed; plain nlohmann::json would sort them, and their order
  // could not be checked.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "number", "draws", "first_day", "last_day", "last_drawn", "current_skip",
                      "longest_skip", "mean_skip", "periods", "last_days", "companions", "trend"}));
  EXPECT_EQ(json["number"], 45);
  EXPECT_EQ(json["draws"], 500);
  // 100 days after November 5, 1995: 25 to the end of that month, then 31, 31 and 13.
  EXPECT_EQ(json["first_day"], "1996-02-13");  // day 100 of the 600
  for (const char* key : {"draws", "from", "to", "chance"}) {
    EXPECT_TRUE(json["longest_skip"].contains(key)) << key;
  }
  std::vector<int> periods;
  for (const nlohmann::ordered_json& period : json["periods"]) {
    periods.push_back(period["draws"]);
    EXPECT_GE(period["count"], 0);
    EXPECT_LE(period["low"], period["high"]);
    const int count = period["count"];
    // The verdict is worked out again from the printed figures; a count equal to low or high is
    // still inside the band.
    const std::string expected_verdict = count < period["low"]    ? "below"
                                         : count > period["high"] ? "above"
                                                                  : "inside";
    EXPECT_EQ(period["verdict"], expected_verdict);
  }
  // The fixed periods that fit into 500 draws, then the span itself.
  EXPECT_EQ(periods, (std::vector<int>{7, 21, 42, 91, 182, 420, 500}));
  EXPECT_EQ(json["last_days"].size(), 10U);
  EXPECT_EQ(json["last_days"][0], json["last_drawn"]);
  EXPECT_EQ(json["companions"]["most"].size(), 5U);
  EXPECT_EQ(json["companions"]["least"].size(), 5U);
  EXPECT_TRUE(json["trend"].contains("slope"));
  EXPECT_TRUE(json["trend"].contains("p_value"));

  const std::string page = ReadFile(dir_.path() / "card.html");
  // rfind with position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0U);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find(" src="), std::string::npos) << "nothing is fetched";
  EXPECT_EQ(page.find("<link"), std::string::npos) << "nothing is fetched";
  EXPECT_NE(page.find("<title>Number card of 45"), std::string::npos);
  EXPECT_GE(std::count(page.begin(), page.end(), '\n'), 10);
  std::size_t charts = 0;
  // Searching on from at + 1 leaves the match just counted behind; from at itself the loop would
  // find it again without end.
  for (std::size_t at = page.find("<svg"); at != std::string::npos; at = page.find("<svg", at + 1))
    ++charts;
  EXPECT_EQ(charts, 2U);
}

TEST_F(CardCommandTest, TellsTheShippedHistorysStoryInWords) {
  // With no --store and no store in the data folder, the card is of the shipped 420 draws. In 182
  // draws chance gives 182 * 20 / 70 = 52, the middle of the band 40 to 64, and 55 lies inside it.
  const Outcome run = Run("19");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Number card of 19: 420 draws, Sunday November 5, 1995 to Saturday "
                          "December 28, 1996\n19 was last drawn on Thursday December 19, 1996 and "
                          "has been drawn 55 times in the last 182 draws,\ninside chance's band of "
                          "40 to 64.\n",
                          0),
            0U)
      << run.out;
  // One draw a day from December 20 to 28 makes the 9.
  EXPECT_NE(run.out.find("Current skip: 9 draws since Thursday December 19, 1996"),
            std::string::npos);
  // December 26 to 28 lie after the last hit on the 19th, so the count is 0, which the band 0 to 2
  // includes. The prose is wrapped, so a line break can fall inside a date.
  const Outcome never = Run("19 --last 3");
  EXPECT_NE(never.out.find("\n19 has not been drawn in any of the 3 draws from Thursday December "
                           "26, 1996 to Saturday December 28,\n1996, inside chance's band of 0 "
                           "to 2.\n"),
            std::string::npos)
      << never.out;
}

TEST_F(CardCommandTest, RefusesEachBadInputWithOneMessageAndExitCodeOne) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"0", "0 is not a number of the game: give one of 1..70"},
      {"71", "71 is not a number of the game: give one of 1..70"},
      {"x", "\"x\" is not a number; give one of the game's, such as 19"},
      {"19 20", "a card is of one number; \"19 20\" are 2"},
      {"", "give the number whose card to show"},
      {"19 --from 2000-01-01", "the store holds no draw from Saturday January 1, 2000"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    // Only the start is compared, so more text may follow the message, but the count of line
    // breaks below holds the whole to one line.
    EXPECT_EQ(run.err.rfind("keldo-analyzer: " + c.message, 0), 0U) << c.arguments << "\n"
                                                                    << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace card
