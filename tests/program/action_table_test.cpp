// The one table of actions: every row stands where it says, with each door's way to it, and the
// prologue it shares hands each action the draws, or refuses before the action runs.
#include "program/actions/action_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/draw_store.h"
#include "program/commands/subcommands.h"
#include "program/window_commands.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using program::actions::Action;
using program::actions::AllActions;
using program::actions::Outcome;
using program::actions::RunAction;
using program::actions::StorePlace;

// The stream inserts nothing when the file cannot be opened, so a missing page comes back as empty
// text and the id searches below fail.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream is closed at the end of the statement, so the whole text is on disk before
// an action opens the file.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ActionTable, EveryRowHasTheWayInOfEachDoorItStandsOn) {
  const std::string page = ReadText(fs::path(KELDO_SOURCE_DIR) / "src/web/index.html");
  // The rows are taken by reference because the lookup below compares addresses: a copy of a row
  // would never equal what FindAction returns. Two rows of one name fail as well, since one name
  // leads to one address.
  for (const Action& action : AllActions()) {
    SCOPED_TRACE(std::string(action.name));
    EXPECT_NE(action.doors, 0U) << "a row on no door is reachable from nowhere";
    EXPECT_EQ(program::actions::FindAction(action.name), &action) << "names are the rows' keys";
    ASSERT_NE(action.run, nullptr);
    // The doors are tested by separate ifs, as one row may stand on several of them and then needs
    // the way in of each.
    if (action.StandsOn(program::actions::kCommandLine)) {
      EXPECT_NE(program::OptionsOf(action.name), nullptr);
      EXPECT_FALSE(action.labels.description.empty());
    }
    if (action.StandsOn(program::actions::kWindow)) {
      EXPECT_NE(action.labels.menu_command, 0);
      EXPECT_FALSE(action.labels.menu_item.empty());
      EXPECT_TRUE(program::HasWindowFlow(action.name));
    }
    if (action.StandsOn(program::actions::kPage)) {
      // The closing quote is part of the search, so a control named "save" is not found inside
      // id="save-all".
      EXPECT_NE(page.find("id=\"" + std::string(action.labels.control) + "\""), std::string::npos);
    }
  }
}

// The prologue, through export (which needs the draws): where they come from, and each refusal.
TEST(ActionTable, ThePrologueGivesTheDrawsOrRefusesOnce) {
  const test_support::TempDir dir;
  // Declared before the cases, since the first one keeps a pointer to it.
  const data::DrawStore shipped = data::DrawStore::Shipped();
  const fs::path missing = dir.path() / "missing.img";
  const fs::path damaged = dir.path() / "damaged.img";
  WriteText(damaged, "not a store");
  struct Case {
    const char* name;
    StorePlace place;
    bool done;
    const char* problem;
  };
  // The second and third cases name the same absent file and differ in one flag: unset, the run
  // falls back on the built-in history; set, it refuses. The first has that flag set too and still
  // succeeds, because draws in memory come before the file. The last shows that the fallback
  // covers an absent file, not an unreadable one.
  const Case cases[] = {
      {"the draws in memory, the file not read", {missing, true, &shipped}, true, ""},
      {"the data folder's file missing: the built-in history", {missing, false, nullptr}, true, ""},
      {"a named file missing", {missing, true, nullptr}, false, "there is no store file at "},
      {"a damaged file", {damaged, false, nullptr}, false, "damaged.img"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Outcome outcome = RunAction(program::actions::ExportRequest{}, test.place);
    EXPECT_EQ(outcome.done, test.done) << outcome.problem;
    EXPECT_NE(outcome.problem.find(test.problem), std::string::npos) << outcome.problem;
    // A document comes exactly with success, so a refusal leaves no partial export behind.
    EXPECT_EQ(outcome.document.empty(), !test.done);
  }
}

program::actions::ImportRequest ImportOf(const fs::path& file, bool dry_run = false) {
  program::actions::ImportRequest request;
  request.file = file;
  request.dry_run = dry_run;
  return request;
}

// An import's outcome keeps apart what each door shows its own way: the summary, the errors of
// the file's lines, and the last word on the store.
TEST(ActionTable, AnImportSaysItsSummaryErrorsAndClosingApart) {
  const test_support::TempDir dir;
  const fs::path store = dir.path() / "draws.img";
  const fs::path good = dir.path() / "good.csv";
  const fs::path bad = dir.path() / "bad.csv";
  WriteText(good, "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n");
  const std::string row = "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n";
  WriteText(
      bad,
      row + "1996-12-30,1,2,3\n1996-12-31,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,71,20\n");
  const StorePlace place{.file = store};

  const Outcome dry = RunAction(ImportOf(good, /*dry_run=*/true), place);
  ASSERT_TRUE(dry.done) << testing::PrintToString(dry.errors);
  EXPECT_EQ(dry.closing, "Dry run: nothing was written.");
  // Stops the test before front() is called on an empty summary, which would be undefined.
  ASSERT_FALSE(dry.summary.empty());
  EXPECT_EQ(dry.summary.front(), good.string() + ": 1 row of draws.");
  // Checked before the next import, which uses the same path and must also leave no file there.
  EXPECT_FALSE(fs::exists(store));

  const Outcome refused = RunAction(ImportOf(bad), place);
  EXPECT_FALSE(refused.done);
  ASSERT_EQ(refused.errors.size(), 2U);
  EXPECT_TRUE(refused.errors[0].starts_with(bad.string() + ":2: ")) << refused.errors[0];
  EXPECT_TRUE(refused.errors[1].starts_with(bad.string() + ":3: ")) << refused.errors[1];
  EXPECT_EQ(refused.closing, "Nothing was imported: the store is as it was.");
  EXPECT_FALSE(fs::exists(store));

  // The file is the one the dry run accepted, so the refusal can come only from the place. It is
  // told in the problem, not among the errors of the file's lines.
  const Outcome nowhere = RunAction(ImportOf(good), StorePlace{});
  EXPECT_FALSE(nowhere.done);
  EXPECT_EQ(nowhere.problem, "This run keeps no store file, so nothing can be imported.");
}

}  // namespace
