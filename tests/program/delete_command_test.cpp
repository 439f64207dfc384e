// `delete DAY` through the real executable: the day becomes a day without a draw, the store
// before is kept aside with the import copies, and every bad day changes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/store_file.h"
#include "support/program_outcome.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;

// Each test gets a fixture object of its own, and with it a fresh folder, so no store or copy
// passes from one test to the next.
class DeleteCommand : public ::testing::Test {
 protected:
  fs::path store() const { return dir_.path() / "data" / "keldo-analyzer" / "draws.img"; }

  // The program runs inside the temporary folder, so relative names such as one.csv land there,
  // and XDG_DATA_HOME leads it to the file that store() names. Each run overwrites out.txt and
  // err.txt, which are read back before returning.
  Outcome Run(const std::string& arguments) const {
    const std::string command = "cd '" + dir_.path().string() + "' && XDG_DATA_HOME='" +
                                (dir_.path() / "data").string() + "' " + KELDO_BINARY + " " +
                                arguments + " >out.txt 2>err.txt";
    // The status is in wait form, where an exit code of 1 is not the number 1, so it has to be
    // unpacked. A shell that did not exit normally gives -1, which no expected code equals.
    const int status = std::system(command.c_str());
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_.path() / "out.txt"),
                   ReadFile(dir_.path() / "err.txt")};
  }

  // ASSERT cannot be used in a function that returns a value, so a failed load is recorded and an
  // empty store returned, rather than reading an optional that holds nothing.
  data::DrawStore Saved() const {
    data::LoadOutcome saved = data::LoadStoreFile(store());
    EXPECT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
    return saved.store.value_or(data::DrawStore{});
  }

  // Iterating throws if the data folder does not exist, so call this after a run that has created
  // it.
  int Copies() const {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(store().parent_path())) {
      copies += entry.path().filename().string().starts_with("draws.img.before-import-");
    }
    return copies;
  }

  test_support::TempDir dir_;
};

TEST_F(DeleteCommand, DeletesADrawKeepingTheStoreBeforeAsideAndMovesTheHistorysEnds) {
  // On the built-in history the deletion starts the user's own; its copy, of no bytes, stands
  // for the built-in history, so that an Undo brings that back.
  Outcome deleted = Run("delete 1996-06-01");
  ASSERT_EQ(deleted.exit_code, 0) << deleted.err;
  EXPECT_NE(deleted.out.find("Deleted the draw of Saturday June 1, 1996."), std::string::npos)
      << deleted.out;
  EXPECT_NE(deleted.out.find("the built-in history became your own history"), std::string::npos);
  EXPECT_EQ(Saved().total_draws(), 419);
  // Days are counted from zero at November 5, 1995, which makes June 1, 1996 day 209.
  EXPECT_EQ(Saved().DaysWithoutDraw(), std::vector<int>{209});
  EXPECT_EQ(Copies(), 1);

  // The cases build on one another in this order. Deleting day 0 moves the first day to 1, and
  // deleting day 419 moves the last to 418. June 2 lies inside the history, so its deletion leaves
  // both ends alone and only lowers the count.
  const struct {
    const char* day;
    int first_day;
    int last_day;
  } cases[] = {{"1995-11-05", 1, 419}, {"1996-12-28", 1, 418}, {"1996-06-02", 1, 418}};
  int draws = 419;
  for (const auto& c : cases) {
    deleted = Run(std::string("delete ") + c.day);
    ASSERT_EQ(deleted.exit_code, 0) << c.day << deleted.err;
    EXPECT_NE(deleted.out.find("The store before the deletion is kept as"), std::string::npos)
        << deleted.out;
    const data::DrawStore saved = Saved();
    // The expected count falls with each deletion: 418, 417, then 416.
    EXPECT_EQ(saved.total_draws(), --draws) << c.day;
    EXPECT_EQ(saved.first_day(), c.first_day) << c.day;
    EXPECT_EQ(saved.last_day(), c.last_day) << c.day;
  }
  // One copy from the first deletion and one from each of the three cases, so copies made in quick
  // succession must not replace each other.
  EXPECT_EQ(Copies(), 4);
}

TEST_F(DeleteCommand, ABadDayIsRefusedWithAMessageAndNothingChanges) {
  // This deletion creates the store file whose bytes are compared below, and gives the first case
  // a day already empty.
  ASSERT_EQ(Run("delete 1996-06-01").exit_code, 0);
  const std::string before = ReadFile(store());
  // The days outside the history lie on either side of it, November 4, 1995 by a single day.
  // February 30 has the right form but is not in the calendar. June 2 does hold a draw, so the
  // last case is refused for its store file alone.
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"delete 1996-06-01", "Saturday June 1, 1996 holds no draw."},
      {"delete 1997-02-01", "Saturday February 1, 1997 is outside the history"},
      {"delete 1995-11-04", "is outside the history, which runs from Sunday November 5, 1995"},
      {"delete tomorrow", "\"tomorrow\" is not a day: give it as YYYY-MM-DD"},
      {"delete 1996-02-30", "\"1996-02-30\" is not a day"},
      {"delete 1996-06-02 --store nowhere.img", "nowhere.img"},
  };
  for (const auto& c : cases) {
    const Outcome refused = Run(c.arguments);
    EXPECT_EQ(refused.exit_code, 1) << c.arguments;
    EXPECT_NE(refused.err.find(c.message), std::string::npos) << c.arguments << ": " << refused.err;
    // For the last case this also shows that the deletion did not fall back on the usual store.
    EXPECT_EQ(ReadFile(store()), before) << c.arguments;
  }
  EXPECT_EQ(Copies(), 1) << "only the first deletion's";
  // A refused deletion must not create the store it was pointed at.
  EXPECT_FALSE(fs::exists(dir_.path() / "nowhere.img"));
}

TEST_F(DeleteCommand, TheHistorysOnlyDrawIsNotDeleted) {
  // Builds a header of date and n1 to n20, then one row with the numbers 1 to 20, so the imported
  // history holds a single draw.
  std::string csv = "date";
  for (int i = 1; i <= 20; ++i) csv += ",n" + std::to_string(i);
  csv += "\n2026-10-01";
  for (int i = 1; i <= 20; ++i) csv += "," + std::to_string(i);
  std::ofstream(dir_.path() / "one.csv") << csv << "\n";
  ASSERT_EQ(Run("import one.csv --store one.img").exit_code, 0);
  const std::string before = ReadFile(dir_.path() / "one.img");
  const Outcome refused = Run("delete 2026-10-01 --store one.img");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("is the history's only draw and cannot be deleted"), std::string::npos)
      << refused.err;
  EXPECT_EQ(ReadFile(dir_.path() / "one.img"), before);
}

}  // namespace
