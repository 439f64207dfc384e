/*
 * Follows a store of draws to disk and back: where the file goes, how a save replaces it, what a
 * load reports, and how a damaged file is put aside. The tests work on real files, links and pipes
 * in temporary folders, and pass ReadFaults or SaveFaults to bring about errors and interruptions
 * that are hard to cause for real. Two rules run through them: a load leaves what it finds in
 * place, and a save that does not finish leaves either the old store or the new one, without stray
 * files. Messages are mostly compared in full, so rewording one means changing it here too.
 */
#include "data/store_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "data/file_contents.h"
#include "data/store_file_writer.h"
#include "data/temp_folder.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using fixtures::FileBytes;
using fixtures::FolderNames;
using fixtures::ImageOf;
using fixtures::RandomDraws;
using fixtures::ScopedEnvironment;
using fixtures::StoreOf;
using fixtures::TempFolder;
using fixtures::WriteFile;

// An absolute XDG_DATA_HOME is used as it stands. A relative or empty one counts the same as none,
// and the path falls back to .local/share under HOME.
TEST(StoreFileTest, DefaultPathFollowsTheDataHomeRules) {
  struct Case {
    std::optional<std::string> data_home;
    std::string expected;
  };
  const Case cases[] = {
      {"/srv/data", "/srv/data/keldo-analyzer/draws.img"},
      {"relative/data", "/home/someone/.local/share/keldo-analyzer/draws.img"},
      {"", "/home/someone/.local/share/keldo-analyzer/draws.img"},
      {std::nullopt, "/home/someone/.local/share/keldo-analyzer/draws.img"},
  };
  // HOME is set once for all the cases, since three of the four expected paths are built from it.
  const ScopedEnvironment home("HOME", "/home/someone");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data_home.value_or("(unset)"));
    const ScopedEnvironment data_home("XDG_DATA_HOME", c.data_home);
    EXPECT_EQ(DefaultStorePath(), fs::path(c.expected));
  }
}

TEST(StoreFileTest, SavedStoreLoadsBackAsSaved) {
  const TempFolder folder;
  const ScopedEnvironment data_home("XDG_DATA_HOME", folder.path().string());
  const fs::path path = DefaultStorePath();
  // The stores are saved over one another at the same path. Going from 421 draws to 30 shows that
  // a shorter file leaves nothing of the longer one behind.
  for (int total : {420, 421, 30}) {
    const DrawStore store = StoreOf(RandomDraws(total, static_cast<unsigned>(total)));
    std::string error;
    ASSERT_TRUE(SaveStoreFile(path, store, &error)) << error;
    EXPECT_EQ(FileBytes(path), StoreFileBytes(store));
    const LoadOutcome loaded = LoadStoreFile(path);
    ASSERT_EQ(loaded.kind, LoadOutcome::Kind::kLoaded) << loaded.message;
    EXPECT_TRUE(*loaded.store == store);
    // A temporary file left over from saving would show up here as a second name.
    EXPECT_EQ(FolderNames(path.parent_path()), std::set<std::string>{"draws.img"});
  }
  // The save made this folder itself, and only its owner may enter, read or change it. The mask
  // drops special bits, such as a set-group-ID bit inherited from the parent, before comparing.
  EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(StoreFileTest, LoadTellsAbsentDamagedAndUnreadableApart) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  const std::string shown = path.string();
  EXPECT_EQ(LoadStoreFile(path).kind, LoadOutcome::Kind::kAbsent);
  // The link itself exists but its target does not, and that counts as absent, not as unreadable.
  fs::create_symlink(folder.path() / "nowhere.img", path);
  EXPECT_EQ(LoadStoreFile(path).kind, LoadOutcome::Kind::kAbsent) << "a link that leads nowhere";
  fs::remove(path);

  using Kind = LoadOutcome::Kind;
  struct Case {
    std::string name;
    // A plain function pointer takes only lambdas without captures, so the path comes in as an
    // argument.
    void (*make)(const fs::path&);
    Kind kind;
    std::string message;
  };
  const Case cases[] = {
      {"truncated",
       [](const fs::path& p) {
         // 420 draws take 12,060 bytes; dropping one gives the 12,059 in the message, which no
         // longer divides by 20. The other oversized case, 1,000,000 bytes, is a whole number of
         // rows, so there it is the upper limit that has to refuse it.
         std::vector<std::uint8_t> image = ImageOf(RandomDraws(420, 1));
         image.pop_back();
         WriteFile(p, image);
       },
       Kind::kDamaged,
       "The saved draws in " + shown +
           " are damaged: the size, 12,059 bytes, is not a whole number of 20-byte rows."},
      {"huge", [](const fs::path& p) { WriteFile(p, std::vector<std::uint8_t>(1000000, 1)); },
       Kind::kDamaged,
       "The saved draws in " + shown +
           " are damaged: it is larger than any store of draws (at most 928,540 bytes)."},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, Kind::kUnreadable,
       "The saved draws in " + shown + " cannot be read: it is a folder, not a file of draws."},
      // Opening a named pipe for reading would wait for a writer forever.
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       Kind::kUnreadable,
       "The saved draws in " + shown +
           " cannot be read: it is a named pipe (FIFO), not a file of draws."},
      {"a link to a named pipe",
       [](const fs::path& p) {
         // The pipe needs a name of its own because the link takes the store's path. That is why
         // the loop below has a second file to clear away.
         const fs::path pipe = p.parent_path() / "pipe";
         // A failed ASSERT inside this lambda leaves only the lambda, so the loop would still go
         // on to load the path.
         ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
         fs::create_symlink(pipe, p);
       },
       Kind::kUnreadable,
       "The saved draws in " + shown +
           " cannot be read: it is a link to a named pipe (FIFO), not a file of draws."},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       Kind::kUnreadable,
       "The saved draws in " + shown +
           " cannot be read: it is a link to a character device, not a file of draws."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(path);
    // For the pipes and the device, returning at all is part of the test: a pipe without a writer
    // can block the opening, and /dev/zero never comes to an end.
    const LoadOutcome outcome = LoadStoreFile(path);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_FALSE(outcome.store.has_value());
    EXPECT_FALSE(outcome.version.present());
    EXPECT_EQ(outcome.message, c.message);
    // symlink_status looks at the link and not at its target, so this checks that the very entry
    // made above is still there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << "nothing is ever removed";
    // remove_all deletes a link without following it, so /dev/zero itself is not touched. The path
    // has to be free again for the next case.
    fs::remove_all(path);
    fs::remove_all(folder.path() / "pipe");
  }
}

// An error from the system says nothing about the draws in the file, so it must be reported as
// unreadable and never as damaged. Damaged would suggest that the file can be moved aside.
TEST(StoreFileTest, PassingSystemErrorsAreNoDamage) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  const std::vector<std::uint8_t> image = ImageOf(RandomDraws(720, 3));
  WriteFile(path, image);
  const std::string shown = path.string();
  struct Case {
    ReadFaults faults;
    std::string message;
  };
  const Case cases[] = {
      {{.open_error = EIO}, "The saved draws in " + shown + " cannot be read: Input/output error."},
      {{.open_error = EMFILE},
       "The saved draws in " + shown + " cannot be read: Too many open files."},
      {{.open_error = EACCES},
       "The saved draws in " + shown + " cannot be read: Permission denied."},
      {{.read_error = EIO}, "The saved draws in " + shown + " cannot be read: Input/output error."},
      {{.read_error = ENOMEM},
       "The saved draws in " + shown + " cannot be read: Cannot allocate memory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The faults stand in for errors of opening or reading; the file on disk is sound throughout.
    const LoadOutcome outcome = LoadStoreFile(path, c.faults);
    EXPECT_EQ(outcome.kind, LoadOutcome::Kind::kUnreadable);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(FileBytes(path), image);
  }
  // The same file loads once no fault is passed, which shows that the failures above left nothing
  // behind. The version that comes with the store matches the one computed from the bytes written.
  const LoadOutcome sound = LoadStoreFile(path);
  ASSERT_EQ(sound.kind, LoadOutcome::Kind::kLoaded) << sound.message;
  EXPECT_EQ(sound.store->total_draws(), 720);
  EXPECT_TRUE(sound.version == StoreFileVersion::Of(image));
}

// Nothing is saved there yet, so the kind is absent, but unlike a plain first start the outcome
// carries a message, because a later save would fail.
TEST(StoreFileTest, AFileWhereTheFolderBelongsIsNamedAsSuch) {
  const TempFolder folder;
  const fs::path blocker = folder.path() / "keldo-analyzer";
  WriteFile(blocker, {1});
  const LoadOutcome outcome = LoadStoreFile(blocker / "draws.img");
  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::kAbsent);
  EXPECT_EQ(outcome.message, "No draws can be saved: " + blocker.string() +
                                 " is a file, not the folder the draws go in. Move or rename it "
                                 "to save draws.");
}

TEST(StoreFileTest, StoppedSaveLeavesTheOldOrTheNewStoreAndNoTemporaryFile) {
  // These stand in the order in which a save goes through them. The test below compares steps with
  // >=, so it relies on the enum's values rising in the same order.
  const SaveStep steps[] = {SaveStep::kCreateDirectory, SaveStep::kCreateTemporary,
                            SaveStep::kWriteTemporary,  SaveStep::kSyncTemporary,
                            SaveStep::kCloseTemporary,  SaveStep::kRenameOverTarget,
                            SaveStep::kSyncDirectory};
  const DrawStore old_store = StoreOf(RandomDraws(420, 41));
  const DrawStore new_store = StoreOf(RandomDraws(421, 43));
  for (bool had_old_file : {true, false}) {
    for (SaveStep step : steps) {
      SCOPED_TRACE(std::to_string(static_cast<int>(step)) +
                   (had_old_file ? " over old" : " first"));
      // A new folder for each of the 14 runs keeps one interrupted save from affecting the next.
      const TempFolder folder;
      const fs::path path = folder.path() / "keldo-analyzer" / "draws.img";
      if (had_old_file) {
        ASSERT_TRUE(SaveStoreFile(path, old_store, nullptr));
      }
      std::string error;
      // The save stops after the given step has been done, and reports failure even where the new
      // store is already in place. A false result therefore does not mean that the old file is
      // still there.
      EXPECT_FALSE(SaveStoreFile(path, new_store, &error, SaveFaults{step}));
      EXPECT_NE(error.find("stopped after"), std::string::npos) << error;

      // The rename is the turning point: stopping after kCloseTemporary still leaves the old
      // store, while stopping after kRenameOverTarget or kSyncDirectory leaves the new one.
      const bool replaced = step >= SaveStep::kRenameOverTarget;
      const LoadOutcome outcome = LoadStoreFile(path);
      if (replaced || had_old_file) {
        ASSERT_EQ(outcome.kind, LoadOutcome::Kind::kLoaded) << outcome.message;
        EXPECT_TRUE(*outcome.store == (replaced ? new_store : old_store));
      } else {
        EXPECT_EQ(outcome.kind, LoadOutcome::Kind::kAbsent);
      }
      // With no old file and no rename the folder must be empty but present, even when the save
      // stopped at the first step; listing a missing folder would throw.
      const std::set<std::string> expected_names =
          replaced || had_old_file ? std::set<std::string>{"draws.img"} : std::set<std::string>{};
      EXPECT_EQ(FolderNames(path.parent_path()), expected_names);
    }
  }
}

TEST(StoreFileTest, FailedSaveSaysWhatFailedAndWhere) {
  const TempFolder folder;
  const DrawStore store = StoreOf(RandomDraws(200, 47));
  std::string error;

  const fs::path blocker = folder.path() / "blocker";
  WriteFile(blocker, {1});
  EXPECT_FALSE(SaveStoreFile(blocker / "draws.img", store, &error));
  EXPECT_EQ(error, "Could not make the folder " + blocker.string() +
                       " for the draws: " + blocker.string() + " is a file, not a folder.");
  // Two levels are missing here. The message names the folder that was wanted and, separately, the
  // file higher up that stands in the way.
  EXPECT_FALSE(SaveStoreFile(blocker / "deeper" / "draws.img", store, &error));
  EXPECT_EQ(error, "Could not make the folder " + (blocker / "deeper").string() +
                       " for the draws: " + blocker.string() + " is a file, not a folder.");

  // A folder standing at the store's path cannot be replaced by a file.
  const fs::path occupied = folder.path() / "draws.img";
  fs::create_directory(occupied);
  EXPECT_FALSE(SaveStoreFile(occupied, store, &error));
  EXPECT_EQ(error, "Could not write " + occupied.string() + ": it is a folder, not a file.");
  // The refused save left the folder at its path and no temporary file beside it.
  EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string>{"blocker", "draws.img"}));

  // An empty store is refused before anything is written, so the path stays free.
  EXPECT_FALSE(SaveStoreFile(folder.path() / "empty.img", DrawStore{}, &error));
  EXPECT_EQ(error, "There are no draws to save.");
  EXPECT_FALSE(fs::exists(folder.path() / "empty.img"));
}

TEST(StoreFileTest, DamagedFileIsMovedAsideNeverOverwritten) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  // The name ends in a date and time, eight digits and six. It allows no counter, so the first
  // move has to get the plain name.
  const std::regex aside_name(R"(draws\.img\.damaged-\d{8}-\d{6})");
  std::string error;

  WriteFile(path, {1, 2, 3});
  const std::optional<fs::path> first = MoveAsideDamaged(path, &error);
  ASSERT_TRUE(first.has_value()) << error;
  EXPECT_EQ(first->parent_path(), folder.path());
  EXPECT_TRUE(std::regex_match(first->filename().string(), aside_name)) << *first;
  EXPECT_EQ(FileBytes(*first), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(fs::exists(path));

  // With the names of this second and the next taken, the move must fall back on a counter.
  std::set<std::string> taken;
  // The clock may move on between this loop and the move, so two seconds in a row are taken. The
  // stamps are in local time, as the names must match those that the move will try.
  for (std::time_t t = std::time(nullptr); taken.size() < 2; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string name = std::string("draws.img.damaged-") + stamp;
    // The first moved file may already hold the name for this second. It is then left alone, as
    // its bytes are checked again below.
    if (!fs::exists(folder.path() / name)) WriteFile(folder.path() / name, {9});
    taken.insert(name);
  }
  WriteFile(path, {4, 5});
  const std::optional<fs::path> second = MoveAsideDamaged(path, &error);
  ASSERT_TRUE(second.has_value()) << error;
  const std::string second_name = second->filename().string();
  // Taking the last two characters off must give one of the taken names, which shows that the
  // counter was added to a full stamp and that it starts at 2.
  EXPECT_TRUE(taken.count(second_name.substr(0, second_name.size() - 2)) == 1 &&
              second_name.ends_with("-2"))
      << second_name;
  EXPECT_EQ(FileBytes(*second), (std::vector<std::uint8_t>{4, 5}));
  // The second move must not have written over the file that the first one put aside.
  EXPECT_EQ(FileBytes(*first), (std::vector<std::uint8_t>{1, 2, 3}));

  // The move above took the file away, so there is nothing left at the path and this one has to
  // fail. Finding the text at position 0 means that the message begins with it; the target name
  // after it holds the time and so is not compared.
  EXPECT_FALSE(MoveAsideDamaged(path, &error).has_value());
  EXPECT_EQ(error.rfind("Could not move " + path.string() + " aside to ", 0), 0u) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace data
