// Games other than the built-in one, through the real executable: added, filled by import, looked
// at by the report and the check with their own chance, exported and removed, while the
// built-in game's store stays untouched.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/iso_date.h"
#include "support/program_outcome.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;

class OtherGames : public ::testing::Test {
 protected:
  Outcome Run(const std::string& arguments) const {
    const std::string command = "cd '" + dir_.path().string() +
                                "' && env -u DISPLAY KELDO_TODAY=2027-01-05 XDG_DATA_HOME='" +
                                (dir_.path() / "data").string() + "' " + KELDO_BINARY + " " +
                                arguments + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_.path() / "out.txt"),
                   ReadFile(dir_.path() / "err.txt")};
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_.path() / name) << text;
  }
  fs::path Games() const { return dir_.path() / "data" / "keldo-analyzer" / "games"; }

  // `count` draws of `drawn` of `pool`, then `bonus` numbers from the rest, on the days `next`
  // steps to from Wednesday January 1, 2020.
  static std::string Results(int count, int pool, int drawn, int bonus, int step_a, int step_b) {
    std::mt19937 rng(7);
    std::vector<int> numbers(static_cast<std::size_t>(pool));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::string csv = "date";
    for (int i = 1; i <= drawn; ++i) csv += ",n" + std::to_string(i);
    if (bonus > 0) csv += ",bonus";
    csv += "\n";
    int day = *exchange::OffsetOfDate({2020, 1, 1});
    for (int k = 0; k < count; ++k) {
      std::shuffle(numbers.begin(), numbers.end(), rng);
      csv += exchange::IsoDateOfOffset(day);
      for (int i = 0; i < drawn + bonus; ++i) csv += "," + std::to_string(numbers[i]);
      csv += "\n";
      day += k % 2 == 0 ? step_a : step_b;
    }
    return csv;
  }

  test_support::TempDir dir_;
};

TEST_F(OtherGames, ASixOfFortyNineGameWithABonusNumberGoesInAndComesOut) {
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6 --bonus 1 --days wed,sat").exit_code, 0);
  const std::string csv = Results(300, 49, 6, 1, 3, 4);
  Write("lotto.csv", csv);
  const Outcome imported = Run("import lotto.csv --game lotto");
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_NE(imported.out.find("now holds 300 draws"), std::string::npos) << imported.out;

  // The export gives the file back: its numbers ascending, then its bonus number.
  const Outcome exported = Run("export --game lotto");
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  const std::string first_row =
      csv.substr(csv.find('\n') + 1, csv.find('\n', csv.find('\n') + 1) - csv.find('\n') - 1);
  std::vector<int> fields;
  for (std::size_t at = first_row.find(',') + 1; at != 0; at = first_row.find(',', at) + 1) {
    fields.push_back(std::stoi(first_row.substr(at)));
  }
  std::sort(fields.begin(), fields.begin() + 6);
  std::string expected = first_row.substr(0, 10);
  for (const int n : fields) expected += "," + std::to_string(n);
  EXPECT_EQ(exported.out.substr(0, exported.out.find('\n', 30)),
            "date,n1,n2,n3,n4,n5,n6,bonus\n" + expected);

  const Outcome report = Run("report --game lotto --json --seed 1");
  ASSERT_EQ(report.exit_code, 0) << report.err;
  const nlohmann::json figures = nlohmann::json::parse(report.out);
  EXPECT_EQ(figures["draws"], 300);
  const nlohmann::json& all = figures["frequency"]["periods"].back();
  EXPECT_EQ(all["counts"].size(), 49u);
  EXPECT_NEAR(all["expected"].get<double>(), 300.0 * 6 / 49, 1e-9);

  const Outcome check = Run("check 3 11 19 27 40 49 --game lotto --json");
  ASSERT_EQ(check.exit_code, 0) << check.err;
  const nlohmann::json odds = nlohmann::json::parse(check.out)["odds"];
  const auto six = std::find_if(odds.begin(), odds.end(), [](const nlohmann::json& row) {
    return row["spots"] == 6 && row["hits"] == 6;
  });
  ASSERT_NE(six, odds.end());
  EXPECT_NEAR((*six)["probability"].get<double>() * 13983816.0, 1.0, 1e-9);
}

// A results file as a lottery publishes one: newest first, the day as 30-Dec-2026, the six
// numbers and the bonus ball, then the ball set, the machine, the jackpot and the draw's number.
// Every Wednesday and Saturday from `first` to `last` but those of `left_out`.
std::string PublishedResults(int first, int last, const std::vector<int>& left_out) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::mt19937 rng(static_cast<unsigned>(first));
  std::vector<int> numbers(49);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::string csv =
      "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,Jackpot,"
      "DrawNumber\n";
  for (int day = last; day >= first; --day) {
    const int weekday = data::WeekdayOfOffset(day);
    if ((weekday != 3 && weekday != 6) ||
        std::find(left_out.begin(), left_out.end(), day) != left_out.end()) {
      continue;
    }
    const data::CalendarDate date = data::OffsetToDate(day);
    char when[16];
    std::snprintf(when, sizeof when, "%02d-%s-%04d", date.day, kMonths[date.month - 1], date.year);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    csv += when;
    for (int i = 0; i < 7; ++i) csv += "," + std::to_string(numbers[i]);
    csv += "," + std::to_string(1 + day % 8) + ",Lancelot,\"4,000,000\"," +
           std::to_string(3000 + day / 7) + "\n";
  }
  return csv;
}

TEST_F(OtherGames, AGameDrawnTwiceAWeekMissesOnlyTheDrawsOfItsOwnWeekdays) {
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6 --bonus 1 --days wed,sat").exit_code, 0);
  const int first = *exchange::OffsetOfDate({2026, 9, 2});
  const int missed = *exchange::OffsetOfDate({2026, 11, 25});
  const int last = *exchange::OffsetOfDate({2026, 12, 9});
  Write("lotto.csv", PublishedResults(first, last, {missed}));
  const Outcome started = Run("import lotto.csv --game lotto");
  ASSERT_EQ(started.exit_code, 0) << started.err;
  EXPECT_NE(started.out.find("numbers from columns 2 to 8, columns 9 \"Ball Set\""),
            std::string::npos)
      << started.out;
  EXPECT_NE(started.out.find("Started your own history: 28 draws from Wednesday September 2, "
                             "2026 to Wednesday December 9, 2026.\n"
                             "  Days without a draw: 1 (Wednesday November 25, 2026).\n"),
            std::string::npos)
      << started.out;

  // The next results, which skip a Wednesday, continue the history across its weekdays apart.
  const int skipped = *exchange::OffsetOfDate({2026, 12, 23});
  Write("next.csv", PublishedResults(last + 1, *exchange::OffsetOfDate({2027, 1, 2}), {skipped}));
  const Outcome added = Run("import next.csv --game lotto");
  ASSERT_EQ(added.exit_code, 0) << added.err;
  EXPECT_NE(added.out.find("Added 6 draws, from Saturday December 12, 2026 to Saturday January 2, "
                           "2027.\n  Days without a draw: 1 (Wednesday December 23, 2026).\n"),
            std::string::npos)
      << added.out;
}

TEST_F(OtherGames, APayTablesBonusRowPaysOnlyTheDrawsWhoseBonusNumberTheTicketHolds) {
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6 --bonus 1 --days wed,sat").exit_code, 0);
  // The ticket 1 2 3 4 5 6 catches 5 in the first two draws; only the first's bonus is its 6.
  Write("lotto.csv",
        "date,n1,n2,n3,n4,n5,n6,bonus\n2026-12-02,1,2,3,4,5,9,6\n2026-12-05,1,2,3,4,5,9,10\n"
        "2026-12-09,11,12,13,14,15,16,17\n");
  ASSERT_EQ(Run("import lotto.csv --game lotto").exit_code, 0);
  Write("pays.csv", "spots,hits,payout,bonus\n6,6,1000000\n6,5,1000\n6,5,50000,1\n");

  const Outcome check = Run("check 1 2 3 4 5 6 --game lotto --pays pays.csv --json");
  ASSERT_EQ(check.exit_code, 0) << check.err;
  const nlohmann::json figures = nlohmann::json::parse(check.out);
  EXPECT_EQ(figures["tickets"][0]["won"], 51000.0);
  const nlohmann::json& odds = figures["odds"];
  const auto bonus = std::find_if(odds.begin(), odds.end(), [](const nlohmann::json& row) {
    return row["spots"] == 6 && row["hits"] == 5 && row.contains("bonus");
  });
  ASSERT_NE(bonus, odds.end());
  EXPECT_NEAR((*bonus)["probability"].get<double>() * 13983816.0, 6.0, 1e-9);
  const Outcome text = Run("check 1 2 3 4 5 6 --game lotto --pays pays.csv");
  EXPECT_NE(text.out.find("  5+bonus  0.000000429  1 in 2,330,636\n"), std::string::npos)
      << text.out;

  ASSERT_EQ(Run("tickets pays pays.csv --game lotto").exit_code, 0);
  ASSERT_EQ(Run("tickets add 1 2 3 4 5 6 --first 2026-12-02 --draws 3 --game lotto").exit_code, 0);
  const Outcome ledger = Run("tickets --paid --game lotto");
  ASSERT_EQ(ledger.exit_code, 0) << ledger.err;
  EXPECT_NE(ledger.out.find("caught 5 of 6 and the bonus, won 50,000"), std::string::npos)
      << ledger.out;
  EXPECT_NE(ledger.out.find("caught 5 of 6, won 1,000"), std::string::npos) << ledger.out;

  // The built-in game draws no bonus number, and the report's backtest plays none.
  const Outcome daily = Run("check 1 2 3 4 5 6 --pays pays.csv");
  EXPECT_EQ(daily.exit_code, 1);
  EXPECT_NE(daily.err.find("the pay table pays.csv, line 4: a row with the bonus column 1 needs a "
                           "game that draws a bonus number"),
            std::string::npos)
      << daily.err;
  const Outcome backtest = Run("report --game lotto --pays pays.csv --picks 6");
  EXPECT_EQ(backtest.exit_code, 1);
  EXPECT_NE(backtest.err.find("the backtest's picks play no bonus number"), std::string::npos)
      << backtest.err;

  // A deleted draw takes its bonus number with it: the store reads back, each draw with its own.
  ASSERT_EQ(Run("delete 2026-12-05 --game lotto").exit_code, 0);
  const Outcome left = Run("export --game lotto");
  ASSERT_EQ(left.exit_code, 0) << left.err;
  EXPECT_EQ(left.out,
            "date,n1,n2,n3,n4,n5,n6,bonus\n2026-12-02,1,2,3,4,5,9,6\n"
            "2026-12-09,11,12,13,14,15,16,17\n");
}

// The window on another game's store, driven by a script: a draw entered with its bonus number
// on the game's next drawing day, deleted again from the entry selector, and a file dropped on
// the window imported, each into the game's own store; the built-in game's store never appears.
TEST_F(OtherGames, TheWindowEntersDeletesAndImportsOnAnotherGamesStore) {
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6 --bonus 1 --days wed,sat").exit_code, 0);
  Write("lotto.csv", Results(20, 49, 6, 1, 3, 4));
  ASSERT_EQ(Run("import lotto.csv --game lotto").exit_code, 0);
  const std::string before = Run("export --game lotto").out;
  // The last of the 20 draws is on Saturday March 7, 2020; the next drawing day is a Wednesday.
  ASSERT_NE(before.find("\n2020-03-07,"), std::string::npos) << before;

  // The entry grid of 49 numbers: five columns of ten, 39 pixels wide, from x 83.
  std::string script = "press 1006\npress 1025\npress 1023\n";
  for (const int n : {3, 11, 19, 27, 40, 49, 7}) {
    script += "click " + std::to_string(83 + 39 * ((n - 1) / 10) + 17) + " " +
              std::to_string(37 * ((n - 1) % 10) + 58) + "\n";
  }
  script += "press 1000\n";
  Write("enter.txt", script);
  const Outcome entered = Run("--game lotto --script enter.txt");
  ASSERT_EQ(entered.exit_code, 0) << entered.err;
  EXPECT_EQ(Run("export --game lotto").out, before + "2020-03-11,3,11,19,27,40,49,7\n");

  Write("delete.txt", "press 1006\nkey Delete\nkey Enter\n");
  const Outcome deleted = Run("--game lotto --script delete.txt");
  ASSERT_EQ(deleted.exit_code, 0) << deleted.err;
  EXPECT_EQ(Run("export --game lotto").out, before);

  Write("more.csv", "2020-03-11,1,2,3,4,5,6,7\n2020-03-14,10,20,30,40,41,42,43\n");
  Write("drop.txt", "drop more.csv\nkey Enter\nkey Enter\n");
  const Outcome dropped = Run("--game lotto --script drop.txt");
  ASSERT_EQ(dropped.exit_code, 0) << dropped.err;
  EXPECT_EQ(Run("export --game lotto").out,
            before + "2020-03-11,1,2,3,4,5,6,7\n2020-03-14,10,20,30,40,41,42,43\n");
  EXPECT_FALSE(fs::exists(dir_.path() / "data" / "keldo-analyzer" / "draws.img"));
}

// A game's store that cannot be read keeps the window from opening on it, and stays as it is.
TEST_F(OtherGames, TheWindowRefusesADamagedGameStoreAndLeavesIt) {
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6").exit_code, 0);
  Write("data/keldo-analyzer/games/lotto.store", "not a store");
  Write("none.txt", "state\n");
  const Outcome outcome = Run("--game lotto --script none.txt");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_NE(outcome.err.find("does not open on the game lotto"), std::string::npos) << outcome.err;
  EXPECT_EQ(ReadFile(Games() / "lotto.store"), "not a store");
}

TEST_F(OtherGames, BadGamesAndBadInputAreRefusedWithOneMessageAndNothingChanged) {
  ASSERT_EQ(Run("game add big --pool 80 --drawn 20").exit_code, 0);
  Write("big.csv", Results(200, 80, 20, 0, 1, 1));
  ASSERT_EQ(Run("import big.csv --game big").exit_code, 0);
  const std::string big_store = ReadFile(Games() / "big.store");
  Write("short.csv", Results(3, 80, 19, 0, 1, 1));
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"game add huge --pool 91 --drawn 6", "the pool is 10 to 90 numbers, not 91"},
      {"game add none --pool 49 --drawn 0", "a draw is 1 to 20 numbers"},
      {"game add all --pool 20 --drawn 20", "fewer than the pool's 20"},
      {"game add a.b --pool 49 --drawn 6", "is not a plain word"},
      {"game add big --pool 49 --drawn 6", "there is a game big already"},
      {"report --game nope", "there is no game nope"},
      {"check 81 --game big", "81 is not a number of the game: numbers run from 1 to 80"},
      {"import short.csv --game big", "no 20 neighbouring columns"},
      {"--game nope --script -", "there is no game nope"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.arguments);
    EXPECT_EQ(outcome.exit_code, 1) << c.arguments;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << ": " << outcome.err;
  }
  EXPECT_EQ(ReadFile(Games() / "big.store"), big_store);
  EXPECT_FALSE(fs::exists(dir_.path() / "data" / "keldo-analyzer" / "draws.img"));

  const Outcome list = Run("game list");
  EXPECT_NE(list.out.find("big: 20 of 80, every day; 200 draws"), std::string::npos) << list.out;
  ASSERT_EQ(Run("game remove big").exit_code, 0);
  EXPECT_FALSE(fs::exists(Games() / "big.store"));
  const auto kept =
      std::count_if(fs::directory_iterator(Games()), fs::directory_iterator(),
                    [](const fs::directory_entry& file) {
                      return file.path().filename().string().starts_with("big.store.removed-");
                    });
  EXPECT_EQ(kept, 1);
}

}  // namespace
