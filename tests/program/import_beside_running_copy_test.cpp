// An import while a copy of the program runs on the same store and saves after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/store_file.h"
#include "support/running_copy.h"
#include "support/screen_calls.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::ClickOn;
using test_support::RunningCopy;

// Ten made-up draws for Sunday December 29, 1996 (day 420) onwards.
constexpr int kFirstImported = 420;
// Must match the length of the dates array in Import, which is indexed up to this count.
constexpr int kImported = 10;

// The steps 3 * k run from 0 to 57, less than 70, so the twenty numbers of a day are distinct and
// lie in 1 to 70. Day 420 gives 420 % 70 = 0, so 1, 4, 7 up to 58; day 429 gives 10, 13 up to 67.
// None of the ten days wraps past 70, so the rows are ascending too.
int ImportedNumber(int day, int k) { return (day + 3 * k) % 70 + 1; }

class ImportBesideARunningCopy : public ::testing::Test {
 protected:
  fs::path data_home() const { return dir_.path() / "data"; }
  fs::path store() const { return data_home() / "keldo-analyzer" / "draws.img"; }
  fs::path marker() const { return dir_.path() / "ready.json"; }

  void Import() {
    const fs::path csv = dir_.path() / "new.csv";
    std::ofstream rows(csv);
    const char* dates[] = {"1996-12-29", "1996-12-30", "1996-12-31", "1997-01-01", "1997-01-02",
                           "1997-01-03", "1997-01-04", "1997-01-05", "1997-01-06", "1997-01-07"};
    for (int i = 0; i < kImported; ++i) {
      rows << dates[i];
      for (int k = 0; k < 20; ++k) rows << "," << ImportedNumber(kFirstImported + i, k);
      rows << "\n";
    }
    // Closed here so that the rows are on disk before the other process opens the file.
    rows.close();
    // The same XDG_DATA_HOME as the running copy makes both work on one store.
    const std::string command = "XDG_DATA_HOME=" + data_home().string() + " " + KELDO_BINARY +
                                " import " + csv.string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  // The saved store, with the imported draws all there.
  data::DrawStore SavedWithTheImport() {
    const data::LoadOutcome saved = data::LoadStoreFile(store());
    EXPECT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
    // A function that returns a value cannot use ASSERT, so a failed load is recorded above and
    // the shipped history stands in, which keeps the caller from dereferencing an empty store.
    if (!saved.store) return data::DrawStore::Shipped();
    EXPECT_EQ(saved.store->total_draws(), kFirstImported + kImported);
    for (int day = kFirstImported; day < saved.store->total_draws(); ++day) {
      // One number marks a row as imported: day 425 must hold 425 % 70 + 1 = 6.
      EXPECT_TRUE(data::DrawContains(saved.store->ArchiveRow(day), ImportedNumber(day, 0)));
    }
    return *saved.store;
  }

  test_support::TempDir dir_;
};

TEST_F(ImportBesideARunningCopy, TheCopysCorrectionAndTheImportedDrawsAreBothKept) {
  RunningCopy copy(data_home(), dir_.path(), "copy");
  // Replaces 3 by 2 in the last shipped draw, and saves only after the import.
  copy.RunAndWait("press 1006\npress 1023\n" + ClickOn(3) + ClickOn(2), marker());
  Import();
  copy.Send("press 1000\nstate\n");
  ASSERT_EQ(copy.Finish(), 0) << copy.err();
  const nlohmann::json state = nlohmann::json::parse(copy.out());
  EXPECT_TRUE(state["dialog"].is_null()) << copy.out();
  EXPECT_EQ(state["total_draws"], kFirstImported + kImported) << "the copy shows the import";
  EXPECT_EQ(SavedWithTheImport().Archive(419, 1), 2) << "the copy's correction";
}

TEST_F(ImportBesideARunningCopy, ANewDrawForADayTheImportFilledIsRefusedNotWrittenOver) {
  RunningCopy copy(data_home(), dir_.path(), "copy");
  std::string clicks;
  // None of 41 to 60 is in the row imported for day 420, which starts at 1, so the check of the
  // first number tells the two draws apart.
  for (int n = 41; n <= 60; ++n) clicks += ClickOn(n);
  copy.RunAndWait("press 1006\npress 1025\npress 1023\n" + clicks, marker());
  Import();
  copy.Send("press 1000\nstate\n");
  ASSERT_EQ(copy.Finish(), 0) << copy.err();
  const nlohmann::json state = nlohmann::json::parse(copy.out());
  ASSERT_TRUE(state["dialog"].is_object()) << copy.out();
  EXPECT_EQ(state["total_draws"], kFirstImported + kImported) << "the copy shows the import";
  EXPECT_EQ(SavedWithTheImport().ArchiveRow(kFirstImported)[0], 1) << "the imported draw stays";
}

}  // namespace
