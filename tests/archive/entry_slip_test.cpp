// The entry screen neither makes a slip silently nor leaves it in place: a day after today and
// days left out are asked about before saving, a day without a draw can be filled later, and a
// draw can be deleted, its store kept aside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/store_file.h"
#include "data/today.h"
#include "support/program_fixture.h"
#include "support/screen_calls.h"

namespace archive::testing {
namespace {

namespace fs = std::filesystem;
using test_support::ClickOn;
using test_support::ProgramFixture;

// Fixes today for one test.
class Today {
 public:
  explicit Today(const char* day) { ::setenv(data::kTodaySetting, day, 1); }
  ~Today() { ::unsetenv(data::kTodaySetting); }
  Today(const Today&) = delete;
  Today& operator=(const Today&) = delete;
};

// A click on day `day` of December 1996 in the selector's calendar (December 1 is a Sunday).
std::string ClickOnDecember(int day) {
  const int row = (day - 1) / 7 + 1;
  const int column = (day - 1) % 7 + 1;
  return "click " + std::to_string(40 * column) + " " + std::to_string(36 * row + 65) + "\n";
}

std::string TwentyNumbers() {
  std::string script;
  for (int n = 1; n <= 20; ++n) script += ClickOn(n);
  return script;
}

// The open dialog's texts as one line.
std::string DialogText(ProgramFixture& program) {
  const nlohmann::json dialog = program.State()["dialog"];
  if (!dialog.is_object()) return {};
  std::string text;
  for (const auto& line : dialog["texts"])
    text += (text.empty() ? "" : " ") + line.get<std::string>();
  return text;
}

int SavedDraws(const fs::path& store) {
  const data::LoadOutcome saved = data::LoadStoreFile(store);
  return saved.store ? saved.store->total_draws() : 0;
}

TEST(EntrySlip, ANewDrawAfterTodayOrLeavingDaysOutIsSavedOnlyOnYes) {
  const struct {
    const char* today;
    int day;  // of December 1996; the built-in history ends on Saturday December 28
    const char* question;
  } cases[] = {
      {"1996-12-28", 29, "Sunday December 29, 1996 is after today. Save the draw for this day?"},
      {"1997-01-05", 31,
       "Saving this draw leaves 2 days without a draw, from Sunday December 29, 1996 to Monday "
       "December 30, 1996. Save it?"},
      {"1996-12-29", 30,
       "Monday December 30, 1996 is after today, and saving this draw leaves 1 day without a "
       "draw, Sunday December 29, 1996. Save it?"},
  };
  for (const auto& c : cases) {
    const Today today(c.today);
    ProgramFixture program;
    program.Do("press 1006\n" + ClickOnDecember(c.day) + "press 1023\n" + TwentyNumbers() +
               "press 1000\n");
    EXPECT_EQ(DialogText(program), c.question) << c.today;
    program.Do("press 2\n");  // No: the entry stays open with its numbers, nothing saved
    EXPECT_EQ(program.State()["screen_state"], 13) << c.today;
    EXPECT_EQ(program.State()["total_draws"], 420) << c.today;
    program.Do("press 1000\npress 1\n");
    EXPECT_EQ(program.State()["screen_state"], 7) << c.today;
    EXPECT_EQ(program.State()["total_draws"], 421) << c.today;
    EXPECT_EQ(SavedDraws(program.store_path()), 421) << c.today;
  }
}

TEST(EntrySlip, TheNextDayUpToTodayAndACorrectionAreSavedWithoutAQuestion) {
  const Today today("1996-12-29");
  const std::string scripts[] = {"press 1006\npress 1025\npress 1023\n" + TwentyNumbers(),
                                 "press 1006\npress 1023\n"};
  for (const std::string& script : scripts) {
    ProgramFixture program;
    program.Do(script + "press 1000\n");
    EXPECT_TRUE(program.State()["dialog"].is_null()) << DialogText(program);
    EXPECT_EQ(program.State()["screen_state"], 7) << script;
  }
}

TEST(EntrySlip, ADayWithoutADrawIsFilledFromTheWindow) {
  const Today today("1997-01-05");
  ProgramFixture program;
  // December 31 leaves December 29 and 30 without a draw; then December 30 is filled.
  program.Do("press 1006\n" + ClickOnDecember(31) + "press 1023\n" + TwentyNumbers() +
             "press 1000\npress 1\n");
  ASSERT_EQ(program.State()["total_draws"], 421);
  program.Do(ClickOnDecember(30));
  nlohmann::json state = program.State();
  EXPECT_EQ(state["selected_record"], 183);
  EXPECT_EQ(state["selected_date_text"], "Monday December 30, 1996");
  program.Do("press 1023\n" + TwentyNumbers() + "press 1000\n");
  EXPECT_TRUE(program.State()["dialog"].is_null()) << DialogText(program);
  state = program.State();
  EXPECT_EQ(state["total_draws"], 422);
  EXPECT_EQ(state["selected_date_text"], "Monday December 30, 1996");
  const data::LoadOutcome saved = data::LoadStoreFile(program.store_path());
  ASSERT_TRUE(saved.store);
  EXPECT_TRUE(saved.store->DrawOnDay(421));  // Monday December 30, 1996
  EXPECT_EQ(saved.store->DaysWithoutDraw(), std::vector<int>{420});
}

TEST(EntrySlip, TheDeleteKeyAsksAndDeletesTheSelectedDrawKeepingTheStoreAside) {
  ProgramFixture program;
  // A first save writes the store file, so that the deletion has a store to keep aside.
  program.Do("press 1006\npress 1023\npress 1000\n");
  ASSERT_EQ(SavedDraws(program.store_path()), 420);
  program.Do("press 1024\npress 1024\nkey Delete\n");
  EXPECT_EQ(DialogText(program), "Delete the draw of Thursday December 26, 1996?");
  program.Do("press 2\n");
  EXPECT_EQ(program.State()["total_draws"], 420);
  program.Do("key Delete\npress 1\n");
  const nlohmann::json state = program.State();
  EXPECT_EQ(state["total_draws"], 419);
  // The recent draws form again: the selection moves on to the next draw.
  EXPECT_EQ(state["selected_date_text"], "Friday December 27, 1996");
  const data::LoadOutcome saved = data::LoadStoreFile(program.store_path());
  ASSERT_TRUE(saved.store);
  EXPECT_EQ(saved.store->DaysWithoutDraw(), std::vector<int>{417});
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(program.store_path().parent_path())) {
    copies += entry.path().filename().string().starts_with(
        program.store_path().filename().string() + ".before-import-");
  }
  EXPECT_EQ(copies, 1);

  // The slot for the next draw holds none to delete.
  program.Do("press 1025\npress 1025\npress 1025\nkey Delete\n");
  EXPECT_EQ(DialogText(program),
            "Sunday December 29, 1996 holds no draw: there is nothing to delete.");
}

}  // namespace
}  // namespace archive::testing
