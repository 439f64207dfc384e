// Imports into a store file: the round trip, gaps, corrections, dry runs, all or nothing, and
// the bad inputs of a user through the real executable.
#include "exchange/draw_import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "data/store_file.h"
#include "data/store_file_update.h"
#include "data/today.h"
#include "exchange/draw_export.h"
#include "exchange/draw_files.h"
#include "exchange/import_backup.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using fixtures::CsvOfDays;
using fixtures::DrawOfDay;
using fixtures::ReadText;
using fixtures::WriteText;

// Each test gets a new object of this class and so its own dir_, with the store in a folder below
// it and the file to import beside that folder. Nothing carries over from one test to the next.
class Import : public ::testing::Test {
 protected:
  fs::path store() const { return dir_.path() / "data" / "draws.img"; }
  fs::path file() const { return dir_.path() / "in.csv"; }

  // Writes the text over in.csv and imports it into store(). Several calls in one test thus act on
  // the same store in turn, each seeing what the one before left. By default a differing day is
  // refused and a good import is written.
  ImportResult Run(const std::string& csv, DifferingDays differing = DifferingDays::kRefuse,
                   bool dry_run = false, bool start_over = false) {
    WriteText(file(), csv);
    return ImportDraws({.file = file(),
                        .store = store(),
                        .choices = {},
                        .differing = differing,
                        .start_over = start_over,
                        .dry_run = dry_run});
  }

  // A saved store of the shipped history and the made-up draws of days 420 .. total - 1.
  void SaveStoreOf(int total) {
    // The shipped history holds days 0 to 419, so the new draws follow without a gap and total is
    // also the number of draws: 430 means days 0 to 429, and 420 the shipped history alone. Days
    // from 420 on are the ones that agree with DrawOfDay.
    data::DrawStore grown = data::DrawStore::Shipped();
    for (int day = 420; day < total; ++day) {
      // A failed ASSERT leaves this helper but not the test that called it, which then goes on
      // with whatever store there is.
      ASSERT_TRUE(grown.StoreDraw(data::DrawStore::kNewDrawSlot, DrawOfDay(day), nullptr));
    }
    // The callback ignores what is on disk and asks for grown to be written, so any store file
    // already there is replaced.
    const data::StoreFileUpdate update = data::UpdateStoreFile(
        store(), [&](const data::StoreOnDisk&) { return data::StoreChange::Write(grown); });
    ASSERT_EQ(update.result, data::StoreFileUpdate::Result::kWritten) << update.message;
  }

  // Goes by the start of the name alone, so folders and files without a time stamp count too. The
  // order of a directory listing is not fixed, so tests compare the size, or look at [0] when
  // there is one entry. The store's folder must exist, or the iterator throws.
  std::vector<fs::path> Backups() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(store().parent_path())) {
      if (entry.path().filename().string().starts_with("draws.img.before-import-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  test_support::TempDir dir_;
};

TEST_F(Import, ExportThenImportIntoAnEmptyFolderGivesTheSameStoreFile) {
  SaveStoreOf(1000);
  const data::LoadOutcome saved = data::LoadStoreFile(store());
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  const fs::path copy = dir_.path() / "empty" / "draws.img";
  WriteText(file(), ExportDraws(*saved.store, ExportFormat::kCsv));
  // There is no store at this path yet, so the import starts from the built-in history: 420 days
  // of the file are already there and 580 are added.
  const ImportResult result = ImportDraws({.file = file(), .store = copy, .choices = {}});
  ASSERT_TRUE(result.ok) << result.errors;
  // Compares the two files byte for byte, which also covers whatever the store file holds besides
  // the draws.
  EXPECT_EQ(ReadText(copy), ReadText(store()));

  const nlohmann::json json = nlohmann::json::parse(ExportDraws(*saved.store, ExportFormat::kJson));
  ASSERT_EQ(json.size(), 1000U);
  // No day is missing in this store, so the index in the JSON array is the day offset as well.
  EXPECT_EQ(json[999]["date"], IsoDateOfOffset(999));
  const data::Draw last = DrawOfDay(999);
  EXPECT_EQ(json[999]["numbers"].get<std::vector<int>>(),
            std::vector<int>(last.begin(), last.end()));
}

TEST_F(Import, NewDaysExtendTheStoreAndTheSummarySaysFromWhichDayToWhich) {
  const ImportResult result = Run(CsvOfDays(420, 5));
  ASSERT_TRUE(result.ok) << result.errors;
  EXPECT_NE(result.summary.find("Added 5 draws, from Sunday December 29, 1996 to Thursday January "
                                "2, 1997."),
            std::string::npos)
      << result.summary;
  EXPECT_EQ(data::LoadStoreFile(store()).store->total_draws(), 425);
  // An import into a missing store still leaves a copy. It is empty, which stands for having had
  // no file, so going back is possible here too.
  ASSERT_EQ(Backups().size(), 1U) << "a copy for the Undo back to the built-in history";
  EXPECT_EQ(ReadText(Backups()[0]), "") << "no file was there to keep";
}

TEST_F(Import, DrawsAfterTheDayTheTodaySettingNamesAreImportedWithAWarning) {
  ::setenv(data::kTodaySetting, "1996-12-30", 1);
  const ImportResult result = Run(CsvOfDays(420, 5));
  ::unsetenv(data::kTodaySetting);
  ASSERT_TRUE(result.ok) << result.errors;
  EXPECT_NE(result.summary.find("Warning: 3 draws are dated after today, the first Tuesday "
                                "December 31, 1996 on line 4;"),
            std::string::npos)
      << result.summary;
  EXPECT_EQ(data::LoadStoreFile(store()).store->total_draws(), 425);
}

TEST_F(Import, OnlyTheLastTenCopiesFromBeforeImportsAreKept) {
  SaveStoreOf(420);
  const fs::path folder = store().parent_path();
  // Eleven older copies; "-10" was made after "-2" of the same second.
  std::vector<std::string> old = {"20200101-000001", "20200101-000001-2", "20200101-000001-10"};
  // Eight more stamps join the three above to make eleven. With the copy of this import there are
  // twelve, so two have to go.
  for (int second = 2; second <= 9; ++second)
    old.push_back("20200101-00000" + std::to_string(second));
  for (const std::string& stamp : old)
    WriteText(folder / ("draws.img.before-import-" + stamp), "x");
  // Names of other files, which are never touched.
  WriteText(folder / "other.img.before-import-20190101-000000", "x");
  // This name has the right start but no time stamp behind it, and the next one has a stamp older
  // than all the copies but is a folder. Neither may be counted or removed.
  WriteText(folder / "draws.img.before-import-notes", "x");
  fs::create_directory(folder / "draws.img.before-import-20190101-000000");

  const ImportResult result = Run(CsvOfDays(420, 5));
  ASSERT_TRUE(result.ok) << result.errors;
  EXPECT_NE(result.summary.find("Older copies from before imports were removed (2): the last 10 "
                                "are kept."),
            std::string::npos)
      << result.summary;
  // The number at the end must be compared as a number. Compared as text, "-10" would sort before
  // "-2", and the wrong copy of that second would be removed.
  EXPECT_FALSE(fs::exists(folder / "draws.img.before-import-20200101-000001"));
  EXPECT_FALSE(fs::exists(folder / "draws.img.before-import-20200101-000001-2"));
  EXPECT_TRUE(fs::exists(folder / "draws.img.before-import-20200101-000001-10"));
  EXPECT_TRUE(fs::exists(folder / "other.img.before-import-20190101-000000"));
  EXPECT_TRUE(fs::exists(folder / "draws.img.before-import-20190101-000000"));
  // Backups() matches by the start of the name, so it finds the notes and the folder as well as
  // the ten copies, but not the copy of other.img.
  EXPECT_EQ(Backups().size(), 12U) << "ten copies, the notes and the folder";
}

// What a kill right after the copy leaves: the copies pruned first, so ten with the new one,
// and the new copy the newest by name even when the clock shows an earlier time than an older
// copy's stamp (a clock set back), since an Undo goes back to the newest.
struct CopiesBefore {
  // The name becomes part of the test's name, where GoogleTest allows letters, digits and
  // underscores, hence the underscores instead of spaces.
  const char* name;
  std::vector<std::string> stamps;
  // The new copy's stamp, or empty when it is the clock's.
  std::string expected_stamp;
};

// Import is already a test class, so the parameter comes in through WithParamInterface.
// TestWithParam would bring a second Test base. The same holds for the two classes like it below.
class KeptCopies : public Import, public ::testing::WithParamInterface<CopiesBefore> {};

TEST_P(KeptCopies, NeverExceedTenAndTheNewOneIsTheNewest) {
  SaveStoreOf(420);
  for (const std::string& stamp : GetParam().stamps)
    WriteText(store().parent_path() / ("draws.img.before-import-" + stamp), "x");
  std::string error;
  // Makes the copy directly, without an import around it, so the folder is seen just as it stands
  // when the copy is done and nothing else has run.
  const std::optional<KeptImportBackup> kept = KeepImportBackup(store(), &error);
  ASSERT_TRUE(kept) << error;
  // No old copy gives 1, three give 4, and ten give 10, not 11. The type is spelled out for
  // std::min because size() and the literal 10 differ in type.
  EXPECT_EQ(Backups().size(), std::min<std::size_t>(GetParam().stamps.size() + 1, 10));
  EXPECT_EQ(ReadText(kept->path), ReadText(store()));
  // The newest is found from the names, so the path just returned must also sort last among the
  // copies.
  EXPECT_EQ(NewestImportBackup(store()), kept->path);
  if (!GetParam().expected_stamp.empty()) {
    // The old copies go up to 20991231-235959-7, far ahead of the clock. The new one takes the
    // same second with the next number, 8, and so still comes after them.
    EXPECT_EQ(kept->path.filename(), "draws.img.before-import-" + GetParam().expected_stamp);
  }
}

// Seconds 10 to 19 have two digits without padding, and the stamps are in rising order, so back()
// is the newest of the ten.
std::vector<std::string> TenStampsOf2020() {
  std::vector<std::string> stamps;
  for (int second = 10; second < 20; ++second)
    stamps.push_back("20200101-0000" + std::to_string(second));
  return stamps;
}

// Ten old copies are the case where one must go to make room. The third case has a stamp in the
// past and two in the future, so the clock alone would not give the newest name.
INSTANTIATE_TEST_SUITE_P(Table, KeptCopies,
                         ::testing::Values(CopiesBefore{"none", {}, ""},
                                           CopiesBefore{"ten_older", TenStampsOf2020(), ""},
                                           CopiesBefore{"one_stamped_after_the_clock",
                                                        {"20200101-000000", "20991231-235959",
                                                         "20991231-235959-7"},
                                                        "20991231-235959-8"}),
                         [](const ::testing::TestParamInfo<CopiesBefore>& info) {
                           return std::string(info.param.name);
                         });

// An import whose write is refused or fails leaves no eleventh copy; the newest copy from
// before, which the next Undo goes back to, stays.
struct FailedWrite {
  // Says how to make the write fail, by the shell's limit or by the rights of the file, and what
  // must be seen afterwards.
  const char* name;
  const char* message;
  // Run before the import, in the shell that starts it.
  const char* shell_prefix;
  bool read_only_store;
  // Whether the old copies all stay: a refusal before the copy prunes none.
  bool keeps_every_copy;
};

class FailedWrites : public Import, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(FailedWrites, LeaveNoEleventhCopyAndTheNewestOneInPlace) {
  SaveStoreOf(420);
  const std::vector<std::string> stamps = TenStampsOf2020();
  for (const std::string& stamp : stamps)
    WriteText(store().parent_path() / ("draws.img.before-import-" + stamp), "x");
  // Done after SaveStoreOf, which has to write the file. The right is taken from the store file
  // itself, not from its folder, where the copies are.
  if (GetParam().read_only_store) fs::permissions(store(), fs::perms::owner_read);
  const std::string before = ReadText(store());
  WriteText(file(), CsvOfDays(420, 5));
  const fs::path err = dir_.path() / "err.txt";
  // The import runs in its own process because the size limit is set by the shell and must not
  // bind the test. Standard output is dropped and the error text goes to err.txt, which is read
  // below.
  const std::string command = std::string(GetParam().shell_prefix) + KELDO_BINARY + " import " +
                              file().string() + " --store " + store().string() + " >/dev/null 2>" +
                              err.string();
  const int status = std::system(command.c_str());
  // std::system returns a wait status, which WEXITSTATUS may decode only after a normal exit. A
  // program ended by a signal gives -1 and fails here, which matters for the size limit, as going
  // over it sends a signal that ends a process by default.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_NE(ReadText(err).find(GetParam().message), std::string::npos) << ReadText(err);
  EXPECT_NE(ReadText(err).find("Nothing was imported"), std::string::npos) << ReadText(err);
  EXPECT_EQ(ReadText(store()), before);
  // Fewer than ten is accepted in general, since an old copy may have been removed to make room
  // before the write failed. Where the refusal comes before the copy, the check below asks for all
  // ten.
  EXPECT_LE(Backups().size(), 10U);
  if (GetParam().keeps_every_copy) {
    EXPECT_EQ(Backups().size(), 10U);
  }
  // Even where old copies were removed, the last stamp of the list must still be the newest, so no
  // copy of the failed import may be left above it.
  EXPECT_EQ(NewestImportBackup(store()),
            store().parent_path() / ("draws.img.before-import-" + stamps.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedWrites,
    ::testing::Values(FailedWrite{"read_only_store", "a read-only file", "", true, true},
                      FailedWrite{"size_limit", "the size limit", "ulimit -f 8; ", false, false}),
    [](const ::testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

// Days 432 to 454 are missing from the file, 23 days. The summary names the first 20, up to day
// 451, January 29, and counts the other 3.
TEST_F(Import, MissingDaysBecomeDaysWithoutADrawThatALaterImportMayFill) {
  SaveStoreOf(430);
  // Days 430 and 431, then 455 after 23 days without a draw.
  const ImportResult result = Run(CsvOfDays(430, 2) + CsvOfDays(455, 1, false));
  ASSERT_TRUE(result.ok) << result.errors;
  EXPECT_NE(result.summary.find("  Days without a draw: 23 (Friday January 10, 1997; Saturday "
                                "January 11, 1997;"),
            std::string::npos)
      << result.summary;
  EXPECT_NE(result.summary.find("Wednesday January 29, 1997; and 3 more).\n"), std::string::npos)
      << "the first 20 and how many more";
  data::LoadOutcome after = data::LoadStoreFile(store());
  ASSERT_TRUE(after.store);
  // Days without a draw are not counted as draws: 430 and the 3 new ones make 433, though the last
  // day is 455.
  EXPECT_EQ(after.store->total_draws(), 433);
  EXPECT_EQ(after.store->DaysWithoutDraw().size(), 23U);

  // A draw on such a day is an addition, without --replace, and changes no other draw.
  const ImportResult filled = Run(CsvOfDays(440, 1));
  ASSERT_TRUE(filled.ok) << filled.errors;
  EXPECT_NE(filled.summary.find("Added 1 draw, from Saturday January 18, 1997 to Saturday January "
                                "18, 1997.\n  Of them, 1 is on a day that held no draw.\n"),
            std::string::npos)
      << filled.summary;
  // Day 440 lies inside a gap already known, so this import opens no new one and the summary has
  // no such line.
  EXPECT_EQ(filled.summary.find("Days without a draw:"), std::string::npos) << filled.summary;
  const data::LoadOutcome refilled = data::LoadStoreFile(store());
  ASSERT_TRUE(refilled.store);
  EXPECT_EQ(refilled.store->total_draws(), 434);
  EXPECT_EQ(refilled.store->ArchiveRow(*refilled.store->DrawOnDay(440)), DrawOfDay(440));
  // ArchiveRow counts draws and not days. Day 455 was row 432, right after day 431. With day 440
  // filled in, that draw takes row 432 and day 455 moves to 433, its numbers unchanged.
  EXPECT_EQ(refilled.store->ArchiveRow(433), after.store->ArchiveRow(432));
}

TEST_F(Import, AFileThatDoesNotContinueTheBuiltInHistoryStartsTheUsersOwn) {
  // Monday February 2, 2004 is day 3011: the file leaves the built-in history behind.
  const ImportResult started = Run(CsvOfDays(3011, 40));
  ASSERT_TRUE(started.ok) << started.errors;
  EXPECT_NE(started.summary.find("Started your own history: 40 draws from Monday February 2, "
                                 "2004 to Friday March 12, 2004.\n  It takes the place of the "
                                 "built-in history's 420 draws from Sunday November 5, 1995 to "
                                 "Saturday December 28, 1996.\n"),
            std::string::npos)
      << started.summary;
  const data::LoadOutcome own = data::LoadStoreFile(store());
  ASSERT_TRUE(own.store);
  EXPECT_EQ(own.store->first_day(), 3011);
  // Just the 40 draws of the file: the 420 of the built-in history are gone, and the years between
  // are not taken as days without a draw.
  EXPECT_EQ(own.store->total_draws(), 40);

  // A store of the user's own is only added to, even by a file that starts elsewhere ...
  const ImportResult added = Run(CsvOfDays(3100, 2));
  ASSERT_TRUE(added.ok) << added.errors;
  // The store ended with day 3050, so days 3051 to 3099 are the 49 without a draw.
  EXPECT_NE(added.summary.find("Days without a draw: 49 ("), std::string::npos) << added.summary;
  EXPECT_EQ(data::LoadStoreFile(store()).store->total_draws(), 42);

  // ... until the user asks to start over, and the store before is kept aside.
  const std::string before = ReadText(store());
  const ImportResult over =
      Run(CsvOfDays(5000, 3), DifferingDays::kRefuse, /*dry_run=*/false, /*start_over=*/true);
  ASSERT_TRUE(over.ok) << over.errors;
  EXPECT_NE(over.summary.find("It takes the place of the store's 42 draws from Monday February 2, "
                              "2004 to Sunday May 2, 2004.\n"),
            std::string::npos)
      << over.summary;
  const data::LoadOutcome restarted = data::LoadStoreFile(store());
  EXPECT_EQ(restarted.store->total_draws(), 3);
  EXPECT_EQ(restarted.store->first_day(), 5000);
  const std::vector<fs::path> backups = Backups();
  // Three imports have written by now, so there may be several copies, in no fixed order. One of
  // them must hold the bytes saved in before.
  EXPECT_TRUE(std::any_of(backups.begin(), backups.end(), [&](const fs::path& backup) {
    return ReadText(backup) == before;
  })) << "the store before starting over, to go back to";
}

TEST_F(Import, ADayThatDiffersIsRefusedTakenFromTheFileOrKeptAndTheNewDrawsGoIn) {
  SaveStoreOf(430);
  const std::string before = ReadText(store());
  // The file's Monday January 6, 1997 has two numbers other than the store's.
  data::Draw other = DrawOfDay(428);
  // DrawOfDay(428) starts 9, 12, 15, 18, 21, 24, so indexes 0 and 5 are the 9 and 24 that the
  // messages name. It ends at 66, so 69 and 70 are new to it. The sort puts them at the end, as a
  // stored draw is ascending.
  other[0] = 69;
  other[5] = 70;
  std::sort(other.begin(), other.end());
  ASSERT_EQ(std::adjacent_find(other.begin(), other.end()), other.end());
  const std::string csv = fixtures::RowOf(428, other) + CsvOfDays(429, 3, false);

  const ImportResult refused = Run(csv);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.errors.find("in.csv:1: Monday January 6, 1997: you have 9 and 24, the file "
                                "has 69 and 70\n" +
                                file().string() +
                                ": 1 day differs from the store; give "
                                "--replace to take the file's numbers, or --keep-mine to keep "
                                "yours and import the rest\n"),
            std::string::npos)
      << refused.errors;
  // Refusing one differing day holds back the two new draws as well, and no copy is made when
  // nothing is written.
  EXPECT_EQ(ReadText(store()), before);
  EXPECT_TRUE(Backups().empty());

  // With kAsk a differing day is no error: the result is ok and carries the count and the list,
  // from which a caller can put the question to the user.
  const ImportResult asked = Run(csv, DifferingDays::kAsk, /*dry_run=*/true);
  ASSERT_TRUE(asked.ok) << asked.errors;
  EXPECT_EQ(asked.differing_days, 1);
  EXPECT_NE(asked.summary.find("  Days that differ: 1:\n    Monday January 6, 1997: you have 9 "
                               "and 24, the file has 69 and 70\n"),
            std::string::npos)
      << asked.summary;

  const ImportResult kept = Run(csv, DifferingDays::kKeepMine);
  ASSERT_TRUE(kept.ok) << kept.errors;
  EXPECT_NE(kept.summary.find("Days that differ: 1, kept as you have them:"), std::string::npos)
      << kept.summary;
  data::LoadOutcome after = data::LoadStoreFile(store());
  EXPECT_EQ(after.store->ArchiveRow(428), DrawOfDay(428));
  // The store held 430 draws, and days 430 and 431 were added although day 428 kept its numbers.
  EXPECT_EQ(after.store->total_draws(), 432) << "the new draws went in all the same";
  ASSERT_EQ(Backups().size(), 1U);
  EXPECT_EQ(ReadText(Backups()[0]), before) << "the store before the import, to go back to";

  // The new days went in with the import before, so day 428 is all that is left to change. The
  // total stays at 432, since a correction replaces a draw and adds none.
  const ImportResult replaced = Run(csv, DifferingDays::kTakeTheFiles);
  ASSERT_TRUE(replaced.ok) << replaced.errors;
  EXPECT_NE(replaced.summary.find("Days that differ: 1, given the file's numbers:\n    Monday "
                                  "January 6, 1997: you have 9 and 24, the file has 69 and 70\n"),
            std::string::npos)
      << replaced.summary;
  after = data::LoadStoreFile(store());
  EXPECT_EQ(after.store->ArchiveRow(428), other);
  EXPECT_EQ(after.store->total_draws(), 432);
}

TEST_F(Import, ADryRunSaysWhatWouldHappenAndWritesNothing) {
  SaveStoreOf(430);
  const std::string before = ReadText(store());
  const data::Draw other = DrawOfDay(1);
  // The file holds day 427 twice, once with its own draw and once with that of day 1000.
  // kTakeTheFiles settles a difference between file and store, but cannot say which of two rows in
  // the file is right.
  const ImportResult result =
      Run(CsvOfDays(425, 10) + fixtures::RowOf(427, DrawOfDay(1000)), DifferingDays::kTakeTheFiles,
          /*dry_run=*/true);
  EXPECT_FALSE(result.ok) << "the same day twice with other numbers is an error, dry or not";
  // Of the 11 rows, days 425 to 429 are in the store already, days 430 to 434 are new, and day 420
  // differs, as it gets the numbers of day 1. That gives the 5 unchanged, 5 added and 1 differing
  // below.
  const ImportResult dry = Run(CsvOfDays(425, 10) + fixtures::RowOf(420, other),
                               DifferingDays::kTakeTheFiles, /*dry_run=*/true);
  ASSERT_TRUE(dry.ok) << dry.errors;
  EXPECT_NE(
      dry.summary.find("in.csv: 11 rows of draws after a line of column names.\n  Will add 5 "
                       "draws, from Wednesday January "
                       "8, 1997 to Sunday January 12, 1997.\n  Days that differ: 1, given the "
                       "file's numbers:\n"),
      std::string::npos)
      << dry.summary;
  EXPECT_NE(dry.summary.find("  Unchanged: 5 days"), std::string::npos);
  EXPECT_EQ(dry.closing, "Dry run: nothing was written.\n");
  EXPECT_EQ(ReadText(store()), before);
  EXPECT_TRUE(Backups().empty());
}

TEST_F(Import, ADamagedStoreIsKeptAsideAndTheDryRunSaysSoToo) {
  SaveStoreOf(430);
  std::string damaged = ReadText(store());
  // Flips one bit in the middle of the file and leaves its length as it was, so the damage has to
  // be found from the content.
  damaged[damaged.size() / 2] ^= 0x01;
  WriteText(store(), damaged);
  const std::string csv = CsvOfDays(420, 5);
  const ImportResult dry = Run(csv, DifferingDays::kRefuse, /*dry_run=*/true);
  ASSERT_TRUE(dry.ok) << dry.errors;
  // The store held days 420 to 424 before it was damaged. They count as new because the import
  // starts from the built-in history, which ends with day 419.
  EXPECT_NE(dry.summary.find("Will add 5 draws, from Sunday December 29, 1996"), std::string::npos)
      << dry.summary;
  EXPECT_NE(dry.summary.find("are damaged"), std::string::npos) << dry.summary;
  EXPECT_TRUE((dry.summary + dry.closing)
                  .ends_with("The import would keep it aside as draws.img.damaged-DATE-TIME and "
                             "start from the built-in history.\nDry run: nothing was written.\n"))
      << dry.summary;
  EXPECT_EQ(ReadText(store()), damaged);

  // A day of the built-in history with other numbers is a correction, refused without --replace.
  const ImportResult refused = Run(CsvOfDays(0, 1));
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.closing.ends_with("; the program uses its built-in history.\n"))
      << refused.closing;
  EXPECT_NE(refused.errors.find("or --start-over to put the file's history in place of the "
                                "built-in one"),
            std::string::npos)
      << refused.errors;
  ASSERT_FALSE(fs::exists(store())) << "the damaged file was moved aside all the same";
  // The refused import moved the damaged file away, so it is put back to let the next import meet
  // it again.
  WriteText(store(), damaged);

  const ImportResult real = Run(csv);
  ASSERT_TRUE(real.ok) << real.errors;
  EXPECT_NE(real.summary.find("The store file was damaged and is kept as "), std::string::npos);
  // The damaged file has been moved aside, but the summary must not take that for a store that was
  // missing from the start.
  EXPECT_EQ(real.summary.find("There was no store file before"), std::string::npos) << real.summary;
  // 420 built-in draws and 5 from the file. The draws of days 425 to 429 are in the damaged file
  // that was kept, not in the new store.
  EXPECT_EQ(data::LoadStoreFile(store()).store->total_draws(), 425);
}

TEST_F(Import, OneBadRowAmongManyGoodOnesWritesNothing) {
  SaveStoreOf(430);
  const std::string before = ReadText(store());
  std::string csv = CsvOfDays(430, 100);
  csv.replace(csv.rfind(",") + 1, std::string::npos, "71\n");
  const ImportResult result = Run(csv);
  EXPECT_FALSE(result.ok);
  const std::string said = result.errors + result.closing;
  EXPECT_TRUE(
      said.ends_with("/in.csv:101: column 21: 71 is outside 1..70\n"
                     "Nothing was imported: the store is as it was.\n"))
      << said;
  // Two lines in all, the one bad row and the closing: the 99 good rows give no message and are
  // not imported either.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2);
  EXPECT_EQ(ReadText(store()), before);
  EXPECT_TRUE(Backups().empty());
}

// The bad inputs a user may hand the import, through the real executable: each is refused
// with exit code 1 and a message naming the line, and the store file stays as it was.
struct BadInput {
  const char* name;
  std::string text;
  const char* message;
  // Names a store file in a folder that does not exist instead of the saved store.
  bool mistyped_folder = false;
};

// Takes the date and the numbers as text, not as a day and a draw like fixtures::RowOf, so it can
// also write days and numbers that do not exist.
std::string Row(const std::string& date, const std::string& numbers) {
  return date + "," + numbers + "\n";
}

// The first 47 characters are the numbers 1 to 19 without a comma behind them, so the table uses
// substr(0, 47) for a short row and adds a bad 20th number to it.
const std::string kNumbers = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";

class BadInputs : public Import, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, EndWithExitCodeOneAndTheStoreUntouched) {
  SaveStoreOf(430);
  const std::string before = ReadText(store());
  WriteText(file(), GetParam().text);
  // This case has an empty text in the table and is known by its name, so renaming it there would
  // turn it into a second empty file.
  if (std::string(GetParam().name) == "a file of 1 GB") {
    fs::resize_file(file(), std::uintmax_t{1} << 30);  // sparse: costs no disk
  }
  const fs::path err = dir_.path() / "err.txt";
  const fs::path mistyped = dir_.path() / "mistyped" / "folder";
  // store() is saved in this case too and must stay as it was, although the command names another
  // path.
  const fs::path target = GetParam().mistyped_folder ? mistyped / "draws.img" : store();
  const std::string command = std::string(KELDO_BINARY) + " import " + file().string() +
                              " --store " + target.string() + " >/dev/null 2>" + err.string();
  const int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_NE(ReadText(err).find(GetParam().message), std::string::npos) << ReadText(err);
  EXPECT_TRUE(ReadText(err).ends_with("Nothing was imported: the store is as it was.\n"));
  EXPECT_EQ(ReadText(store()), before);
  EXPECT_TRUE(Backups().empty());
  // Two levels of the path are missing. Checking the upper one shows that the import created
  // neither of them.
  EXPECT_FALSE(fs::exists(mistyped.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"binary garbage",
                 std::string("\x7f"
                             "ELF\x02\x01\x01\x00\x00\x00",
                             10),
                 "in.csv:1: holds the byte 0x02"},
        BadInput{"an empty file", "", "in.csv: it holds no draws: it is empty"},
        BadInput{"a file of 1 GB", "", "in.csv: is 1,073,741,824 bytes, larger than"},
        BadInput{"a header only", "date,n1,n2,n3\n", "only a line of column names"},
        BadInput{"19 numbers", CsvOfDays(430, 3) + Row("1997-01-11", kNumbers.substr(0, 47)),
                 "in.csv:5: holds 19 numbers, a draw has 20"},
        BadInput{"21 numbers", CsvOfDays(430, 3) + Row("1997-01-11", kNumbers + ",21"),
                 "in.csv:5: holds 21 numbers, a draw has 20"},
        BadInput{"a number 0", CsvOfDays(430, 3) + Row("1997-01-11", "0" + kNumbers.substr(1)),
                 "in.csv:5: column 2: 0 is outside 1..70"},
        BadInput{"a number 71",
                 CsvOfDays(430, 3) + Row("1997-01-11", kNumbers.substr(0, 47) + ",71"),
                 "in.csv:5: column 21: 71 is outside 1..70"},
        BadInput{"a bad number in the only row", Row("1997-01-11", kNumbers.substr(0, 47) + ",x7"),
                 "in.csv:1: column 21: \"x7\" is not a whole number"},
        BadInput{"a bad number in the only row below a header",
                 "date,numbers\n" + Row("1997-01-11", "x1" + kNumbers.substr(1)),
                 "in.csv:2: column 2: \"x1\" is not a whole number"},
        BadInput{"a repeated number",
                 CsvOfDays(430, 3) + Row("1997-01-11", kNumbers.substr(0, 47) + ",7"),
                 "in.csv:5: column 21: 7 is drawn twice, also in column 8"},
        BadInput{"a day that does not exist", CsvOfDays(430, 3) + Row("1996-02-30", kNumbers),
                 "in.csv:5: column 1: \"1996-02-30\" is not a day of the calendar"},
        BadInput{"one day twice with other numbers",
                 CsvOfDays(430, 3) + Row("1997-01-09", kNumbers),
                 "in.csv:5: column 1: Thursday January 9, 1997 is also on line 3, with other "
                 "numbers"},
        BadInput{"a day twice with other numbers",
                 CsvOfDays(430, 1) + fixtures::RowOf(430, DrawOfDay(431)),
                 "is also on line 2, with other numbers"},
        BadInput{"far beyond the calendar", CsvOfDays(430, 3) + Row("3000-01-01", kNumbers),
                 "in.csv:5: column 1: \"3000-01-01\" is after the last day of the calendar"},
        BadInput{"a store in a folder that does not exist", CsvOfDays(430, 3),
                 "/mistyped/folder of the store file does not exist", true}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
      // GoogleTest allows ASCII letters, digits and underscores in these names, so "19 numbers"
      // becomes "19_numbers". Names in the table must stay different after this change. The cast
      // is needed because isalnum is undefined for a negative char.
      std::string name;
      for (char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace exchange
