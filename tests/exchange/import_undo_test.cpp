// Undo of the last imports: each puts back the store as it was, byte for byte, and names the
// import it undid; the store it replaced goes aside where no Undo goes back to.
#include "exchange/import_undo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/store_file.h"
#include "data/store_log.h"
#include "data/today.h"
#include "exchange/draw_deletion.h"
#include "exchange/draw_files.h"
#include "exchange/draw_import.h"
#include "exchange/import_backup.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using fixtures::CsvOfDays;
using fixtures::ReadText;
using fixtures::WriteText;

class Undo : public ::testing::Test {
 protected:
  fs::path store() const { return dir_.path() / "data" / "draws.img"; }

  void Import(const std::string& name, const std::string& csv) {
    WriteText(dir_.path() / name, csv);
    const ImportResult result =
        ImportDraws({.file = dir_.path() / name, .store = store(), .choices = {}});
    ASSERT_TRUE(result.ok) << result.errors;
  }

  // The files beside the store whose names hold `infix`.
  int CountNamed(const std::string& infix) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(store().parent_path())) {
      count += entry.path().filename().string().find(infix) != std::string::npos ? 1 : 0;
    }
    return count;
  }

  test_support::TempDir dir_;
};

TEST_F(Undo, TwiceGoesBackTwoImportsByteForByteThenHasNothingLeft) {
  Import("first.csv", CsvOfDays(420, 3));
  const std::string after_first = ReadText(store());
  Import("daily_update.csv", CsvOfDays(423, 2));
  const std::string today = data::PlainDateText(data::TodayOffset());

  UndoResult undone = UndoLastImport(store());
  ASSERT_TRUE(undone.undone) << undone.message;
  EXPECT_TRUE(undone.message.starts_with("Undid the import of daily_update.csv of " + today +
                                         ": the store holds 423 draws again. The store it "
                                         "replaced is kept as "))
      << undone.message;
  EXPECT_EQ(ReadText(store()), after_first);
  EXPECT_TRUE(HasImportToUndo(store()));

  // The first import started from the built-in history: its Undo brings that back.
  undone = UndoLastImport(store());
  ASSERT_TRUE(undone.undone) << undone.message;
  EXPECT_NE(undone.message.find("Undid the import of first.csv of " + today +
                                ": the program uses its built-in history of 420 draws again."),
            std::string::npos)
      << undone.message;
  EXPECT_FALSE(fs::exists(store()));
  EXPECT_EQ(CountNamed(".undone-"), 2) << "each replaced store kept aside";

  undone = UndoLastImport(store());
  EXPECT_FALSE(undone.undone);
  EXPECT_EQ(undone.message,
            "There is nothing to undo: no copy of the store from before an import is kept.");
  EXPECT_FALSE(HasImportToUndo(store()));

  // Each Undo is a line of the store's change log, after the imports' own.
  std::vector<std::string> log;
  std::string error;
  ASSERT_TRUE(data::ReadStoreLog(store(), &log, &error)) << error;
  ASSERT_EQ(log.size(), 4u);
  EXPECT_NE(log[2].find("\tundo\t\tundid the import of daily_update.csv of " + today +
                        "; the store holds 423 draws again"),
            std::string::npos)
      << log[2];
  EXPECT_NE(log[3].find("\tundo\t\tundid the import of first.csv"), std::string::npos) << log[3];
}

TEST_F(Undo, ACopyWithoutANoteIsAnEarlierImportAndAnUnsoundCopyChangesNothing) {
  Import("first.csv", CsvOfDays(420, 3));
  const std::string stored = ReadText(store());
  WriteText(store().parent_path() / "draws.img.before-import-20701231-000000", stored + "x");
  const UndoResult refused = UndoLastImport(store());
  EXPECT_FALSE(refused.undone);
  EXPECT_NE(refused.message.find("is not a sound store"), std::string::npos) << refused.message;
  EXPECT_EQ(ReadText(store()), stored);

  fs::remove(store().parent_path() / "draws.img.before-import-20701231-000000");
  const std::vector<std::uint8_t> shipped = data::DrawStore::Shipped().ToImage();
  WriteText(store().parent_path() / "draws.img.before-import-20701231-000000",
            std::string(shipped.begin(), shipped.end()));
  const UndoResult undone = UndoLastImport(store());
  ASSERT_TRUE(undone.undone) << undone.message;
  EXPECT_TRUE(undone.message.starts_with(
      "Undid an earlier import of Wednesday December 31, 2070: the store holds 420 draws again."))
      << undone.message;
}

TEST_F(Undo, ADeletionIsUndoneTheSameWay) {
  Import("first.csv", CsvOfDays(420, 3));
  const std::string before = ReadText(store());
  ASSERT_TRUE(DeleteStoredDraw(store(), 421).ok);
  const UndoResult undone = UndoLastImport(store());
  ASSERT_TRUE(undone.undone) << undone.message;
  EXPECT_TRUE(
      undone.message.starts_with("Undid the deletion of the draw of Monday December 30, "
                                 "1996 of "))
      << undone.message;
  EXPECT_EQ(ReadText(store()), before);

  // A deletion from the built-in history keeps its copy too: its Undo brings that history back.
  ASSERT_TRUE(UndoLastImport(store()).undone);
  ASSERT_FALSE(fs::exists(store()));
  const DeletionResult deleted = DeleteStoredDraw(store(), 419);
  ASSERT_TRUE(deleted.ok) << deleted.problem;
  EXPECT_NE(deleted.summary.find("There was no store file before"), std::string::npos)
      << deleted.summary;
  const UndoResult back = UndoLastImport(store());
  ASSERT_TRUE(back.undone) << back.message;
  EXPECT_NE(back.message.find("the program uses its built-in history of 420 draws again"),
            std::string::npos)
      << back.message;
  EXPECT_FALSE(fs::exists(store()));
}

}  // namespace
}  // namespace exchange
