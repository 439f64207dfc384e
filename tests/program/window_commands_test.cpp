// The main window's own commands as a user reaches them without a terminal: the system menu,
// the file chooser, a dropped file, and what each leaves on disk. Runs the real executable on
// scripts, with xdg-open replaced by a program that records its argument.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_outcome.h"
#include "support/results_server.h"
#include "support/store_images.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;

constexpr int kImportDraws = 2001;
constexpr int kExportDraws = 2002;
constexpr int kChanceReport = 2003;
constexpr int kCheckNumbers = 2005;
constexpr int kNumberCard = 2009;
constexpr int kUpdateResults = 2015;
constexpr int kMyTickets = 2020;
// Number 22 is clicked with `press 122` and 45 with `press 145`.
constexpr int kFirstNumberButton = 100;  // plus the number

class WindowCommands : public testing::Test {
 protected:
  // An output stream creates no missing folders, so both folders have to exist before the opener
  // and the result files are written.
  WindowCommands() {
    fs::create_directories(home() / "results");
    fs::create_directories(dir() / "bin");
    const fs::path opener = dir() / "bin" / "xdg-open";
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // before anything runs it. `printf '%s'` adds no newline, which lets the tests compare
    // `opened` with a path exactly.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (dir() / "opened").string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
  }

  const fs::path& dir() const { return dir_.path(); }
  fs::path home() const { return dir() / "home"; }
  // The constructor leaves this file and its folder uncreated, so its existence shows that the
  // program saved a store.
  fs::path store() const { return dir() / "data" / "keldo-analyzer" / "draws.img"; }
  fs::path cache() const { return dir() / "cache" / "keldo-analyzer"; }

  // Runs the program with `arguments` in the test's own home, data and cache folders.
  Outcome Run(const std::string& arguments) {
    // The `cd` lets script.txt, out.txt and err.txt be given as bare names. The test's bin folder
    // comes first in PATH, so its xdg-open is found before an installed one.
    const std::string command = "cd '" + dir().string() + "' && env -u DISPLAY HOME='" +
                                home().string() + "' XDG_DATA_HOME='" + (dir() / "data").string() +
                                "' XDG_CACHE_HOME='" + (dir() / "cache").string() + "' PATH='" +
                                (dir() / "bin").string() + ":" + std::getenv("PATH") + "' " +
                                KELDO_BINARY + " " + arguments + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    // A run that a signal ended has no exit status; it becomes -1, which fails the comparisons
    // with 0.
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir() / "out.txt"),
                   ReadFile(dir() / "err.txt")};
  }

  // Runs script lines and returns the `state` objects they printed.
  std::vector<nlohmann::json> Script(const std::string& lines) {
    std::ofstream(dir() / "script.txt") << lines;
    const Outcome run = Run("--seed 1 --script script.txt");
    // ASSERT_EQ can't be used here because it needs a function that returns void, so after a
    // failed run the states printed so far are still returned.
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::vector<nlohmann::json> states;
    std::istringstream out(run.out);
    // Each output line must be a complete JSON value, since parse throws on anything else. The
    // states keep script order, so the first `state` line gives index 0.
    for (std::string line; std::getline(out, line);) states.push_back(nlohmann::json::parse(line));
    return states;
  }

  // The shipped history as CSV, with `extra` rows after it.
  fs::path Results(const std::string& name, const std::string& extra) {
    const fs::path shipped = dir() / "shipped.csv";
    // This goes through Run as well and overwrites out.txt and err.txt, so read those files before
    // calling Results.
    EXPECT_EQ(Run("export '" + shipped.string() + "'").exit_code, 0);
    const fs::path file = home() / "results" / name;
    std::ofstream(file) << ReadFile(shipped) << extra;
    return file;
  }

  static std::string DialogText(const nlohmann::json& state) {
    std::string text;
    for (const auto& part : state["dialog"]["texts"]) text += part.get<std::string>() + "\n";
    // The import's preview holds its summary in a list.
    for (const auto& list : state["dialog"]["lists"]) {
      for (const auto& item : list["items"]) text += item.get<std::string>() + "\n";
    }
    return text;
  }

 private:
  test_support::TempDir dir_;
};

// The shipped history ends on December 28, 1996, so this row is the next day's draw and takes the
// total from 420 to 421.
constexpr char kOneMoreDraw[] = "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n";

TEST_F(WindowCommands, ImportFromTheSystemMenuAsksWithTheDryRunThenShowsTheNewDraws) {
  Results("new.csv", kOneMoreDraw);
  const std::vector<nlohmann::json> states =
      Script("menu " + std::to_string(kImportDraws) +
             "\nstate\ntype results\nkey Enter\ntype new.csv\nkey Enter\nstate\nkey Enter\n"
             "state\nkey Enter\nstate\n");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["dialog"]["caption"], "Import Draws");
  EXPECT_EQ(states[0]["dialog"]["fields"][0], "");
  EXPECT_NE(DialogText(states[1]).find("Will add 1 draw,"), std::string::npos)
      << DialogText(states[1]);
  EXPECT_EQ(states[1]["dialog"]["buttons"][0]["text"], "Import");
  EXPECT_EQ(states[1]["dialog"]["buttons"][1]["text"], "Cancel");
  EXPECT_EQ(states[1]["dialog"]["focus"], 1) << "Import, the default button, has the focus";
  EXPECT_EQ(states[1]["total_draws"], 420) << "nothing is imported before Import";
  EXPECT_EQ(states[2]["total_draws"], 421);
  EXPECT_NE(DialogText(states[2]).find("now holds 421 draws"), std::string::npos);
  EXPECT_TRUE(states[3]["dialog"].is_null());
  EXPECT_TRUE(fs::exists(store()));
}

TEST_F(WindowCommands, ADroppedFileStartsTheSameImportAndCancelImportsNothing) {
  const fs::path file = Results("dropped.csv", kOneMoreDraw);
  // Both ways of declining are tried in one run, the Cancel button and then Escape, so the missing
  // store afterwards covers the two of them.
  std::vector<nlohmann::json> states = Script("drop " + file.string() + "\npress 2\nstate\ndrop " +
                                              file.string() + "\nkey Escape\nstate\n");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["total_draws"], 420);
  EXPECT_TRUE(states[1]["dialog"].is_null());
  EXPECT_FALSE(fs::exists(store()));

  states = Script("drop " + file.string() + "\npress 1\nkey Enter\nstate\n");
  EXPECT_EQ(states.back()["total_draws"], 421);
}

// The day typed by hand with 70 where the game's file has 69: one question for it, and the
// file's next draw goes in whichever way it is settled.
TEST_F(WindowCommands, ADayThatDiffersIsSettledWithOneClickAndTheNewDrawsGoIn) {
  Script("drop " + Results("typed.csv", kOneMoreDraw).string() + "\nkey Enter\nkey Enter\n");
  const std::string typed = "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
  const std::string games = "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,69";
  const auto next = [](int day) {
    return "1996-12-" + std::to_string(day) +
           ",21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,"
           "37,38,39,40\n";
  };
  // Files of the last days only, as a game's update gives them.
  const auto file = [this](const std::string& name, const std::string& text) {
    std::ofstream(home() / "results" / name) << text;
    return home() / "results" / name;
  };
  const fs::path update = file("update.csv", games + "\n" + next(30));
  const auto exported = [this] {
    EXPECT_EQ(Run("export out.csv").exit_code, 0);
    return ReadFile(dir() / "out.csv");
  };
  struct Way {
    const char* press;
    int total_draws;
    const std::string& day_after;
  };
  for (const Way& way : {Way{"3", 421, typed}, Way{"2", 422, typed}}) {
    // The preview lists the day; its Import asks once how to settle it.
    const std::vector<nlohmann::json> states = Script(
        "drop " + update.string() + "\nstate\nkey Enter\nstate\npress " + way.press + "\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(DialogText(states[0]).find("Sunday December 29, 1996: you have 20, the file has 69"),
              std::string::npos)
        << DialogText(states[0]);
    EXPECT_EQ(states[1]["dialog"]["buttons"][0]["text"], "Use the File's Numbers");
    EXPECT_EQ(states[1]["dialog"]["buttons"][1]["text"], "Keep Mine");
    EXPECT_EQ(states[1]["dialog"]["buttons"][2]["text"], "Cancel");
    EXPECT_EQ(states[2]["total_draws"], way.total_draws) << "after button " << way.press;
    EXPECT_NE(exported().find(way.day_after + "\n"), std::string::npos);
  }
  const std::vector<nlohmann::json> states =
      Script("drop " + file("again.csv", games + "\n" + next(30) + next(31)).string() +
             "\nkey Enter\nkey Enter\nstate\n");
  EXPECT_EQ(states.back()["total_draws"], 423) << "Enter takes the default, the file's numbers";
  EXPECT_NE(exported().find(games + "\n"), std::string::npos);
}

// 21 columns of numbers and no name that sets one apart: the preview asks which 20, by keys;
// the choice is kept for the next file with the same column names, which then reads at once.
TEST_F(WindowCommands, ThePreviewTakesTheColumnsChosenByKeysAndKeepsThemForTheSameHeader) {
  const auto wide = [this](const std::string& name, int first_day, int days) {
    std::string csv = "Date";
    for (int i = 1; i <= 21; ++i) csv += ",B" + std::to_string(i);
    for (int day = first_day; day < first_day + days; ++day) {
      csv += "\n2026-10-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
      for (int i = 1; i <= 21; ++i) csv += "," + std::to_string((day + i) % 70 + 1);
    }
    std::ofstream(home() / "results" / name) << csv << "\n";
    return (home() / "results" / name).string();
  };
  std::string tabs;
  for (int i = 0; i < 12; ++i) tabs += "key Tab\n";  // past the buttons and the day's list
  std::string right;
  std::string left;
  for (int i = 0; i < 16; ++i) {  // the table scrolled sideways to its end, and back
    right += "press 11\n";
    left += "press 10\n";
  }
  const std::vector<nlohmann::json> states =
      Script("drop " + wide("wide.csv", 1, 5) + "\nstate\n" + tabs + "key Down\nkey Down\nstate\n" +
             "key Enter\nstate\nkey Enter\ndrop " + wide("wide2.csv", 6, 3) + "\nstate\n" + right +
             "press 24\nstate\npress 25\nstate\n" + left + "press 21\nstate\npress 1\nstate\n");
  ASSERT_EQ(states.size(), 8u);
  EXPECT_NE(DialogText(states[0]).find("columns 2 to 22 all hold numbers"), std::string::npos)
      << DialogText(states[0]);
  EXPECT_EQ(states[0]["dialog"]["buttons"][0]["text"], "Import");
  EXPECT_NE(DialogText(states[1]).find("Will start your own history: 5 draws"), std::string::npos)
      << "the summary follows the choice at once: " << DialogText(states[1]);
  EXPECT_EQ(states[2]["total_draws"], 5) << "Enter on the list imports" << DialogText(states[2]);
  EXPECT_NE(DialogText(states[3]).find("numbers from columns 2 to 21"), std::string::npos)
      << "kept for the same header: " << DialogText(states[3]);
  // Column 21 toggled out, 22 in, then 2 out: the draw's columns are 3 to 22.
  EXPECT_EQ(states[4]["dialog"]["buttons"][8]["text"], "Left Out");
  EXPECT_NE(DialogText(states[4]).find("names 19 columns"), std::string::npos)
      << DialogText(states[4]);
  EXPECT_NE(DialogText(states[5]).find("names 21 columns"), std::string::npos)
      << DialogText(states[5]);
  EXPECT_NE(DialogText(states[6]).find("numbers from columns 3 to 22"), std::string::npos)
      << DialogText(states[6]);
  EXPECT_NE(DialogText(states[6]).find("Will add 3 draws"), std::string::npos);
  EXPECT_EQ(states[7]["total_draws"], 8);
}

// An empty or a binary file has no preview: one line says what it is, and nothing changes.
TEST_F(WindowCommands, AnEmptyOrABinaryFileIsRefusedInOneLine) {
  std::ofstream(home() / "results" / "empty.csv") << "";
  std::ofstream(home() / "results" / "binary.csv") << std::string(
      "\x7f"
      "ELF\x02\x01\x01",
      7);
  for (const char* name : {"empty.csv", "binary.csv"}) {
    const std::vector<nlohmann::json> states =
        Script("drop " + (home() / "results" / name).string() + "\nstate\n");
    ASSERT_EQ(states.size(), 1u);
    const auto& texts = states[0]["dialog"]["texts"];
    ASSERT_EQ(texts.size(), 2u) << DialogText(states[0]);
    EXPECT_EQ(texts[0],
              std::string("Nothing was imported from ") + name + ": the store is as it was.");
    EXPECT_NE(texts[1].get<std::string>().find(name), std::string::npos) << texts[1];
  }
  EXPECT_FALSE(fs::exists(store()));
}

// A draw dated after today is warned of in the preview, before Import is pressed.
TEST_F(WindowCommands, ThePreviewWarnsOfADrawAfterToday) {
  const fs::path file = home() / "results" / "future.csv";
  std::ofstream(file) << "2060-06-01,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n";
  const std::vector<nlohmann::json> states = Script("drop " + file.string() + "\nstate\n");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_NE(DialogText(states[0]).find("Warning: 1 draw is dated after today"), std::string::npos)
      << DialogText(states[0]);
  EXPECT_EQ(states[0]["total_draws"], 420);
}

TEST_F(WindowCommands, UndoLastImportPutsBackEachStoreByteForByteAndIsGrayedWithNoneLeft) {
  EXPECT_TRUE(Script("menu 2021\nstate\n").back()["dialog"].is_null()) << "grayed: nothing to undo";
  Script("drop " + Results("first.csv", kOneMoreDraw).string() + "\nkey Enter\nkey Enter\n");
  const std::string after_first = ReadFile(store());
  const fs::path second = home() / "results" / "second.csv";
  std::ofstream(second)
      << "1996-12-30,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40\n";
  Script("drop " + second.string() + "\nkey Enter\nkey Enter\n");

  std::vector<nlohmann::json> states = Script("menu 2021\nstate\nkey Enter\n");
  EXPECT_NE(DialogText(states[0]).find("Undid the import of second.csv of "), std::string::npos)
      << DialogText(states[0]);
  EXPECT_EQ(states[0]["total_draws"], 421);
  EXPECT_EQ(ReadFile(store()), after_first);

  states = Script("menu 2021\nstate\nkey Enter\nmenu 2021\nstate\n");
  EXPECT_NE(DialogText(states[0]).find("the program uses its built-in history of 420 draws again"),
            std::string::npos)
      << DialogText(states[0]);
  EXPECT_EQ(states[0]["total_draws"], 420);
  EXPECT_FALSE(fs::exists(store()));
  EXPECT_TRUE(states[1]["dialog"].is_null()) << "grayed again once every import is undone";
}

TEST_F(WindowCommands, AnImportWithErrorsShowsTheFirstAndKeepsTheWholeListAndTheStore) {
  // A good import comes first so that a saved store of 421 draws exists to compare with. One Enter
  // confirms it and the other closes the message.
  Script("drop " + Results("first.csv", kOneMoreDraw).string() + "\nkey Enter\nkey Enter\n");
  const std::string before = ReadFile(store());
  std::string bad;
  // Each row has three numbers instead of twenty, which makes 31 errors, far more than the box may
  // show. Days below 10 get a leading zero, as in 1997-01-09.
  for (int day = 1; day <= 31; ++day)
    bad += "1997-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ",1,2,3\n";
  const fs::path file = Results("bad.csv", bad);
  const std::vector<nlohmann::json> states = Script("drop " + file.string() + "\nstate\n");
  const std::string shown = DialogText(states.back());
  EXPECT_NE(shown.find("Nothing was imported"), std::string::npos) << shown;
  EXPECT_NE(shown.find("more lines"), std::string::npos) << shown;
  EXPECT_NE(shown.find((cache() / "import-errors.txt").string()), std::string::npos) << shown;
  EXPECT_LT(states.back()["dialog"]["texts"].size(), 12u) << "the box stays bounded";
  const std::string list = ReadFile(cache() / "import-errors.txt");
  EXPECT_NE(list.find("bad.csv:452:"), std::string::npos) << "the last bad row is in the file";
  EXPECT_EQ(ReadFile(store()), before) << "the store is byte for byte as it was";
  EXPECT_EQ(states.back()["total_draws"], 421);
}

TEST_F(WindowCommands, VersionAndStoreNamesTheLastChangesOfTheStore) {
  const fs::path file = Results("new.csv", kOneMoreDraw);
  EXPECT_TRUE(DialogText(Script("menu 2004\nstate\n").front()).find("Last changes") ==
              std::string::npos)
      << "no change yet";
  ASSERT_EQ(Run("import '" + file.string() + "'").exit_code, 0);
  const std::string text = DialogText(Script("menu 2004\nstate\n").front());
  EXPECT_NE(text.find(" import of " + file.string() + ": added 1 draw, changed 0, kept 420"),
            std::string::npos)
      << text;
}

// Update Results: the address asked for once and kept, the fetch, then the import's question.
TEST_F(WindowCommands, UpdateResultsFetchesTheAddressKeepsItAndAsksAsAnImportDoes) {
  Results("daily.csv", kOneMoreDraw);
  test_support::ResultsServer server(home() / "results");
  ASSERT_TRUE(server.started());
  const std::string update = "menu " + std::to_string(kUpdateResults) + "\nstate\n";
  std::vector<nlohmann::json> states =
      Script(update + "type ftp://example.org/r.csv\nkey Enter\nstate\nkey Escape\n" + update +
             "type " + server.Address("/missing.csv") + "\nkey Enter\nstate\nkey Enter\n" + update +
             "type " + server.Address("/daily.csv") + "\nkey Enter\nstate\nkey Enter\nstate\n");
  ASSERT_EQ(states.size(), 7u);
  EXPECT_EQ(states[0]["dialog"]["caption"], "Update Results");
  EXPECT_EQ(states[0]["dialog"]["fields"][0], "") << "no address is kept yet";
  EXPECT_NE(DialogText(states[1]).find("Addresses starting with ftp:// are not fetched"),
            std::string::npos)
      << "a bad address is named in the dialog, which stays";
  EXPECT_NE(DialogText(states[3]).find("the server answered 404 Not Found.\n"), std::string::npos)
      << DialogText(states[3]);
  EXPECT_NE(DialogText(states[3]).find("Nothing was imported: the store is as it was."),
            std::string::npos);
  EXPECT_NE(DialogText(states[5]).find("Will add 1 draw,"), std::string::npos)
      << DialogText(states[5]);
  EXPECT_EQ(states[5]["total_draws"], 420) << "nothing is imported before Import";
  EXPECT_EQ(states[6]["total_draws"], 421);

  states = Script(update);
  EXPECT_EQ(states[0]["dialog"]["fields"][0], server.Address("/daily.csv"))
      << "the address is kept";
}

TEST_F(WindowCommands, ExportWritesTheDrawsAsTheCommandDoesAndNamesTheFile) {
  fs::create_directories(store().parent_path());
  data::Draw draw{};
  for (int i = 0; i < 20; ++i) draw[i] = static_cast<std::uint8_t>(i + 1);
  test_support::WriteStoreFile(store(), std::vector<data::Draw>(1200, draw));
  const fs::path out = home() / "results" / "mine.csv";
  const std::vector<nlohmann::json> states =
      Script("menu " + std::to_string(kExportDraws) + "\nstate\ntype " + out.string() +
             "\nkey Enter\nstate\n");
  EXPECT_EQ(states[0]["dialog"]["fields"][0], "draws.csv");
  EXPECT_NE(DialogText(states[1]).find("Wrote 1,200 draws to " + out.string()), std::string::npos)
      << DialogText(states[1]);
  ASSERT_EQ(Run("export '" + (dir() / "by-command.csv").string() + "'").exit_code, 0);
  EXPECT_EQ(ReadFile(out), ReadFile(dir() / "by-command.csv"));
}

TEST_F(WindowCommands, TheChanceReportGoesToTheCacheFolderAndOpensThere) {
  // Two days without a draw before the last: the page's headline names the last draw's own day.
  ASSERT_EQ(
      Run("import '" +
          Results("gap.csv", "1996-12-31,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n")
              .string() +
          "'")
          .exit_code,
      0);
  const std::vector<nlohmann::json> states =
      Script("menu " + std::to_string(kChanceReport) + "\nstate\n");
  const fs::path page = cache() / "chance-report.html";
  EXPECT_EQ(ReadFile(dir() / "opened"), page.string());
  // The seed must equal the one Script passes, because the report includes a test of the seeded
  // random generator and the pages are compared byte for byte.
  ASSERT_EQ(Run("report --seed 1 --html '" + (dir() / "by-command.html").string() + "'").exit_code,
            0);
  EXPECT_EQ(ReadFile(page), ReadFile(dir() / "by-command.html"));
  EXPECT_TRUE(states[0]["dialog"].is_null()) << "a page that opened needs no message";

  fs::remove(dir() / "bin" / "xdg-open");
  const std::vector<nlohmann::json> unopened =
      Script("menu " + std::to_string(kChanceReport) + "\nstate\n");
  EXPECT_NE(DialogText(unopened[0]).find(page.string()), std::string::npos)
      << "with nothing to open it, the message names the file";
}

// Numbers typed and picked in the dialog give the page `check` writes for the same ticket; a bad
// ticket is said in a message and the dialog stays.
TEST_F(WindowCommands, CheckNumbersPicksByMouseAndKeyboardAndOpensTheCheckPage) {
  // The first `press 1` is answered by the message about 0. Enter closes that message so that
  // Backspace reaches the field again, and the last `press 1` accepts the corrected ticket.
  const std::vector<nlohmann::json> states = Script(
      "menu " + std::to_string(kCheckNumbers) + "\ntype 3 17 0\npress 1\nstate\nkey Enter\n" +
      "key Backspace\npress " + std::to_string(kFirstNumberButton + 22) + "\npress " +
      std::to_string(kFirstNumberButton + 45) + "\nkey Tab\nkey Space\nstate\npress 1\nstate\n");
  ASSERT_EQ(states.size(), 3U);
  EXPECT_NE(DialogText(states[0]).find("0 is not a number of the game"), std::string::npos)
      << states[0]["dialog"];
  // Backspace took the 0; 22 and 45 were clicked; Tab went on from 45 and Space picked 46.
  EXPECT_EQ(states[1]["dialog"]["fields"][0], "3 17 22 45 46") << states[1]["dialog"];
  EXPECT_TRUE(states[2]["dialog"].is_null()) << states[2]["dialog"];
  const fs::path page = cache() / "check-numbers.html";
  EXPECT_EQ(ReadFile(dir() / "opened"), page.string());
  ASSERT_EQ(
      Run("check 3 17 22 45 46 --html '" + (dir() / "by-command.html").string() + "'").exit_code,
      0);
  EXPECT_EQ(ReadFile(page), ReadFile(dir() / "by-command.html"));
}

// Pay Table... keeps the game's pay table; with a stake, a first day and a second ticket kept by
// Next Ticket, the page is that of `check` with the same tickets, pay table, stake and span, money
// and all. A bad stake or day is said and the dialog stays.
TEST_F(WindowCommands, CheckNumbersPricesTicketsWithTheKeptPayTableAStakeAndASpan) {
  const fs::path pays = home() / "pays.csv";
  std::ofstream(pays) << "spots,hits,payout\n3,2,2\n3,3,20\n2,2,10\n2,1,1\n";
  const std::string open = "menu " + std::to_string(kCheckNumbers) + "\n";
  // Tab from the numbers goes to the stake, then to the first day, each selected to type over.
  for (const auto& [keys, message] : std::vector<std::pair<std::string, std::string>>{
           {"type 3 17\nkey Tab\ntype 0\n", "the stake \"0\" is not a number above 0"},
           {"type 3 17\nkey Tab\nkey Tab\ntype May 40\n", "the first day \"May 40\""}}) {
    const std::vector<nlohmann::json> refused = Script(open + keys + "press 1\nstate\n");
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_NE(DialogText(refused[0]).find(message), std::string::npos) << DialogText(refused[0]);
  }
  const std::vector<nlohmann::json> states =
      Script(open + "state\npress 4\ntype " + pays.string() + "\nkey Enter\nstate\n" +
             "type 3 17 22\npress 5\ntype 5 8\nkey Tab\ntype 2\nkey Tab\ntype 1996-01-01\n" +
             "press 1\nstate\n");
  ASSERT_EQ(states.size(), 3U);
  const auto texts = [](const nlohmann::json& state) { return state["dialog"]["texts"].dump(); };
  EXPECT_NE(texts(states[0]).find("No pay table is kept"), std::string::npos) << texts(states[0]);
  EXPECT_NE(texts(states[1]).find("Priced by the pay table of My Tickets."), std::string::npos)
      << texts(states[1]);
  EXPECT_TRUE(states[2]["dialog"].is_null()) << states[2]["dialog"];
  EXPECT_EQ(ReadFile(store().string() + ".pays"), ReadFile(pays));

  std::ofstream(dir() / "tickets.txt") << "3 17 22\n5 8\n";
  ASSERT_EQ(Run("check --tickets tickets.txt --pays '" + pays.string() +
                "' --stake 2 --from 1996-01-01 --html by-command.html")
                .exit_code,
            0);
  std::string by_command = ReadFile(dir() / "by-command.html");
  for (const std::string line : {" (line 1)", " (line 2)"}) {
    by_command.erase(by_command.find(line), line.size());
  }
  const std::string page = ReadFile(cache() / "check-numbers.html");
  EXPECT_EQ(page, by_command);
  EXPECT_NE(page.find("With this pay table you staked 726"), std::string::npos);
}

// The right button on a number opens its card on every kind of screen, and the left button's
// choice stays as it was; C opens the card under the keyboard cursor.
TEST_F(WindowCommands, TheRightButtonOnANumberAndCOpenItsCard) {
  struct Case {
    const char* name;
    std::string script;  // ends on the screen with the card open
    int number;
  };
  const std::vector<Case> cases = {
      {"Frequency Analyzer, the bar of 19", "press 1000\nclick 192 300 right\n", 19},
      {"Frequency Analyzer, the label of 70", "press 1000\nclick 598 380 right\n", 70},
      {"Conjunction Analyzer, the number 45", "press 1002\nclick 397 370 right\n", 45},
      {"Patterns, the row of 37", "press 1005\nclick 300 200 right\n", 37},
      {"Regression Analyzer, anywhere on the chart", "press 1001\nclick 100 50 right\n", 1},
      {"the chart's date selector, the box of 3", "press 1004\nclick 393 140 right\n", 3},
      {"Patterns, C on the keyboard cursor", "press 1005\nclick 10 100\nkey Down\nkey C\n", 18},
  };
  for (const Case& c : cases) {
    const std::vector<nlohmann::json> states = Script(c.script + "state\npress 2\nstate\n");
    ASSERT_EQ(states.size(), 2U) << c.name;
    EXPECT_EQ(states[0]["dialog"]["caption"], "Number Card of " + std::to_string(c.number))
        << c.name;
    EXPECT_EQ(DialogText(states[0]).rfind(std::to_string(c.number) + " was last drawn on ", 0), 0U)
        << c.name << "\n"
        << DialogText(states[0]);
    EXPECT_TRUE(states[1]["dialog"].is_null()) << c.name << ": Close closes it";
  }
  // A right click off the numbers opens nothing, and one on a number chooses none.
  const std::vector<nlohmann::json> states =
      Script("press 1002\nclick 20 200 right\nstate\nclick 397 370 right\npress 2\nstate\n");
  EXPECT_TRUE(states[0]["dialog"].is_null()) << states[0]["dialog"];
  EXPECT_EQ(states[1]["tested_number"], 1);
}

TEST_F(WindowCommands, NumberCardAsksForTheNumberAndShowPageOpensTheCardsPage) {
  const std::vector<nlohmann::json> states = Script(
      "menu " + std::to_string(kNumberCard) + "\nstate\ntype 71\nkey Enter\nstate\n" +
      "key Enter\nkey Backspace\nkey Backspace\ntype 45\nkey Enter\nstate\npress 1\nstate\n");
  ASSERT_EQ(states.size(), 4U);
  EXPECT_EQ(states[0]["dialog"]["fields"][0], "1") << "it starts at the tested number";
  EXPECT_NE(DialogText(states[1]).find("71 is not a number of the game: give one of 1..70"),
            std::string::npos)
      << states[1]["dialog"];
  EXPECT_EQ(states[2]["dialog"]["caption"], "Number Card of 45");
  EXPECT_EQ(states[3]["dialog"]["caption"], "Number Card of 45") << "Show Page keeps the card";
  const fs::path page = cache() / "number-card.html";
  EXPECT_EQ(ReadFile(dir() / "opened"), page.string());
  ASSERT_EQ(Run("card 45 --html '" + (dir() / "by-command.html").string() + "'").exit_code, 0);
  EXPECT_TRUE(ReadFile(page) == ReadFile(dir() / "by-command.html")) << "the page of card 45";
}

}  // namespace

TEST_F(WindowCommands, F1InEachCommandsDialogShowsItsHelpOverItAndLeavesItOpen) {
  Results("new.csv", kOneMoreDraw);
  struct Case {
    std::string opening;     // script lines that bring the dialog up
    std::string caption;     // of the dialog
    std::string topic = {};  // of its help, when it is not the caption
  };
  const std::string tickets = "menu " + std::to_string(kMyTickets) + "\n";
  const std::vector<Case> cases = {
      {"menu " + std::to_string(kImportDraws) + "\n", "Import Draws"},
      {"menu " + std::to_string(kImportDraws) +
           "\ntype results\nkey Enter\ntype new.csv\n"
           "key Enter\n",
       "Import Draws"},  // the preview, which asks before the draws change
      {"menu " + std::to_string(kExportDraws) + "\n", "Export Draws"},
      {"menu " + std::to_string(kCheckNumbers) + "\n", "Check Numbers"},
      {"menu 2004\n", "Version and Store"},
      {"menu " + std::to_string(kNumberCard) + "\n", "Number Card"},
      {"menu " + std::to_string(kNumberCard) + "\nkey Enter\n", "Number Card of 1", "Number Card"},
      {"menu " + std::to_string(kNumberCard) + "\ntype 71\nkey Enter\n", "Number Card"},
      {"menu " + std::to_string(kUpdateResults) + "\n", "Update Results"},
      {tickets, "My Tickets"},
      {tickets + "press 1\n", "Add Ticket", "My Tickets"},
      {tickets + "press 1\ntype 0\npress 1\n", "Add Ticket", "My Tickets"},  // its refusal
      {tickets + "press 11\n", "Pay Table", "My Tickets"},
      {"menu 2014\n", "Game"},
  };
  for (const Case& c : cases) {
    const std::vector<nlohmann::json> states =
        Script(c.opening + "state\nkey F1\nstate\nkey Enter\nstate\n");
    ASSERT_EQ(states.size(), 3u) << c.opening;
    EXPECT_EQ(states[0]["dialog"]["caption"], c.caption) << c.opening;
    bool has_help = false;
    for (const auto& button : states[0]["dialog"]["buttons"]) has_help |= button["text"] == "Help";
    EXPECT_TRUE(has_help) << c.opening;
    EXPECT_EQ(states[1]["dialog"]["caption"], (c.topic.empty() ? c.caption : c.topic) + " Help")
        << c.opening;
    EXPECT_EQ(states[2]["dialog"]["caption"], c.caption) << "back to the dialog: " << c.opening;
  }
  // The system menu lists every command's help; Enter shows the one selected.
  const std::vector<nlohmann::json> listed =
      Script("menu 2011\nstate\nkey Down\nkey Enter\nstate\n");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["dialog"]["caption"], "Help on These Commands");
  EXPECT_EQ(listed[1]["dialog"]["caption"], "Undo Last Import Help");
  EXPECT_NE(DialogText(listed[1]).find("Undo Last Import puts your store back"), std::string::npos);
  // Undo's own box, once an import has a copy to go back to.
  ASSERT_EQ(Run("import '" + (home() / "results" / "new.csv").string() + "'").exit_code, 0);
  const std::vector<nlohmann::json> undone = Script("menu 2021\nstate\nkey F1\nstate\n");
  ASSERT_EQ(undone.size(), 2u);
  EXPECT_EQ(undone[0]["dialog"]["caption"], "Undo Last Import");
  EXPECT_EQ(undone[1]["dialog"]["caption"], "Undo Last Import Help");
}
namespace {

// My Tickets keeps a ticket picked on the grid with its first day, draws and stake, lists it with
// the total, removes it, and an import of a draw it plays says what it did.
TEST_F(WindowCommands, MyTicketsAddsListsAndRemovesTicketsAndAnImportSaysWhatTheyDid) {
  const std::string add = "menu " + std::to_string(kMyTickets) + "\npress 1\ntype 3 17\npress " +
                          std::to_string(kFirstNumberButton + 22) +
                          "\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n";
  std::vector<nlohmann::json> states = Script(add + "state\n");
  ASSERT_EQ(states.size(), 1U);
  // Tab walks from the grid to the first day, the draws and the stake, which start as a new
  // ticket's defaults: the next draw's day, 1 draw, 1 a draw.
  EXPECT_EQ(states[0]["dialog"]["caption"], "Add Ticket");
  EXPECT_EQ(states[0]["dialog"]["fields"], nlohmann::json({"3 17 22", "1996-12-29", "1", "1"}));
  states = Script("menu " + std::to_string(kMyTickets) + "\npress 1\ntype 3 17 22\npress 1\n" +
                  "state\npress 1\ntype 5\npress 1\nstate\n");
  ASSERT_EQ(states.size(), 2U);
  const nlohmann::json& list = states[0]["dialog"]["lists"][0];
  EXPECT_EQ(states[0]["dialog"]["caption"], "My Tickets");
  ASSERT_EQ(list["items"].size(), 1U) << states[0]["dialog"];
  EXPECT_EQ(list["items"][0], "1:  3 17 22  -  Dec 29, 1996  -  waiting");
  EXPECT_EQ(states[1]["dialog"]["lists"][0]["items"].size(), 2U);
  EXPECT_NE(ReadFile(store().string() + ".tickets").find("2: 5; 1996-12-29; 1; 1\n"),
            std::string::npos);

  // The draw of Sunday December 29 comes in: both tickets play it.
  const fs::path results = Results("more.csv", kOneMoreDraw);
  states = Script("menu " + std::to_string(kImportDraws) + "\ntype " + results.string() +
                  "\nkey Enter\npress 1\nstate\n");
  ASSERT_EQ(states.size(), 1U);
  EXPECT_NE(
      DialogText(states[0]).find("Your tickets: 2 played in the new draw; in all you staked 2"),
      std::string::npos)
      << DialogText(states[0]);

  // Remove takes the selected ticket; Show Page opens the list's page.
  states = Script("menu " + std::to_string(kMyTickets) + "\npress 10\nstate\npress 12\n");
  ASSERT_EQ(states.size(), 1U);
  EXPECT_EQ(states[0]["dialog"]["lists"][0]["items"],
            nlohmann::json({"2:  5  -  Dec 29, 1996  -  1 of 1"}));
  EXPECT_EQ(ReadFile(dir() / "opened"), (cache() / "my-tickets.html").string());
  EXPECT_NE(ReadFile(cache() / "my-tickets.html").find("Your tickets, spent against won"),
            std::string::npos);
}

}  // namespace
namespace {

// A draw a ticket plays, entered or deleted on the screens or brought back by Undo, says what the
// tickets did in a box; a draw no ticket plays says nothing.
TEST_F(WindowCommands, ADrawATicketPlaysEnteredDeletedOrUndoneSaysWhatTheTicketsDid) {
  ASSERT_EQ(Run("tickets add 1 2 3 --first 1996-12-30").exit_code, 0)
      << ReadFile(dir() / "err.txt");
  std::string enter_next = "press 1006\npress 1025\npress 1023\n";
  for (int n = 1; n <= 20; ++n) {
    enter_next += "click " + std::to_string(64 + 39 * ((n - 1) / 10)) + " " +
                  std::to_string(60 + 37 * ((n - 1) % 10)) + "\n";
  }
  enter_next += "press 1000\nstate\n";
  // Sunday December 29: before the ticket's first day.
  std::vector<nlohmann::json> states = Script(enter_next);
  ASSERT_EQ(states.size(), 1U);
  EXPECT_EQ(states[0]["total_draws"], 421);
  EXPECT_TRUE(states[0]["dialog"].is_null()) << DialogText(states[0]);

  // Monday December 30: the ticket's draw, then deleted, then back by Undo.
  states = Script(enter_next + "key Enter\nkey Delete\npress 1\nstate\n");
  const std::vector<nlohmann::json> undone = Script("menu 2021\nstate\n");
  ASSERT_EQ(states.size(), 2U);
  ASSERT_EQ(undone.size(), 1U);
  states.push_back(undone[0]);
  const std::string played =
      "Your tickets: 1 played in the new draw; in all you staked 1 (what they won needs the "
      "game's pay table).";
  EXPECT_EQ(states[0]["dialog"]["caption"], "Save New Data");
  EXPECT_EQ(DialogText(states[0]), played + "\n");
  EXPECT_EQ(states[1]["total_draws"], 421);
  EXPECT_EQ(states[1]["dialog"]["caption"], "Delete Draw");
  EXPECT_NE(DialogText(states[1]).find("Your tickets: the draws they played changed; in all you "
                                       "staked 0"),
            std::string::npos)
      << DialogText(states[1]);
  EXPECT_EQ(states[2]["total_draws"], 422);
  EXPECT_NE(DialogText(states[2]).find(played), std::string::npos) << DialogText(states[2]);
}

TEST_F(WindowCommands, GameInTheSystemMenuListsTheGamesToShow) {
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6 --bonus 1 --days wed,sat").exit_code, 0);
  const std::vector<nlohmann::json> states = Script("menu 2014\nstate\nkey Escape\nstate\n");
  ASSERT_EQ(states.size(), 2U);
  const nlohmann::json& dialog = states[0]["dialog"];
  EXPECT_EQ(dialog["caption"], "Game");
  EXPECT_EQ(dialog["lists"][0]["items"].size(), 2U);
  EXPECT_EQ(dialog["lists"][0]["items"][1],
            "lotto: 6 of 49 and 1 bonus number, Wednesday and Saturday; no draws yet");
  EXPECT_TRUE(states[1]["dialog"].is_null());
  EXPECT_EQ(states[1]["game"], "daily");
}

}  // namespace
