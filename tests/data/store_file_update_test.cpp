/*
 * Runs UpdateStoreFile against real files in a temporary folder. Each test hands it a change
 * function, which receives the store and version found on disk and answers with a write or a
 * refusal; the test then compares the returned result, message and current store with what is left
 * in the folder. The tests go through ordinary saves, a held lock, leftover temporary files, a
 * symbolic link, damaged content and a read error. Each test makes its own folder, so none depends
 * on another having run.
 */
#include "data/store_file_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "data/file_contents.h"
#include "data/store_lock.h"
#include "data/temp_folder.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using fixtures::FileBytes;
using fixtures::FolderNames;
using fixtures::RandomDraws;
using fixtures::StoreOf;
using fixtures::TempFolder;
using fixtures::WriteFile;

// The returned function holds its own copy of the store, so a temporary such as
// DrawStore::Shipped() may be passed in. It keeps only the pointer to seen, which must stay valid
// until UpdateStoreFile returns. What was found is copied out before the answer is given; pass no
// pointer when the test does not look at it.
StoreChangeFunction WriteStore(const DrawStore& store, StoreOnDisk* seen = nullptr) {
  return [store, seen](const StoreOnDisk& found) {
    if (seen != nullptr) *seen = found;
    return StoreChange::Write(store);
  };
}

// Runs three updates in a row on one path: a first save, a second save that must find the first,
// and a refusal that must find the second. The stores hold 420 and 421 draws, so the count alone
// tells which of them is on disk.
TEST(StoreFileUpdateTest, TheChangeSeesWhatAnotherWriterSavedAndItsVersion) {
  const TempFolder folder;
  // The folder keldo-analyzer does not exist yet, so the first update has to create it.
  const fs::path path = folder.path() / "keldo-analyzer" / "draws.img";
  const DrawStore first = StoreOf(RandomDraws(420, 5));
  const DrawStore second = StoreOf(RandomDraws(421, 6));

  // Both fields are placeholders that the change function overwrites with what the update found.
  StoreOnDisk seen{DrawStore{}, StoreFileVersion::Absent()};
  StoreFileUpdate update = UpdateStoreFile(path, WriteStore(first, &seen));
  ASSERT_EQ(update.result, StoreFileUpdate::Result::kWritten) << update.message;
  EXPECT_TRUE(seen.store == DrawStore::Shipped()) << "no file reads as the shipped history";
  EXPECT_FALSE(seen.version.present());
  const StoreFileVersion after_first = update.now.version;
  // The version follows from the bytes of the file alone: computing it again from what is on disk
  // must give the version the update returned.
  EXPECT_TRUE(after_first == StoreFileVersion::Of(FileBytes(path)));
  EXPECT_TRUE(update.now.store == first);
  // The folder is private, and the lock file stays beside the store.
  EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  // Comparing the whole folder also shows that no temporary file of the write is left.
  EXPECT_EQ(FolderNames(path.parent_path()),
            (std::set<std::string>{"draws.img", "draws.img.lock"}));

  update = UpdateStoreFile(path, WriteStore(second, &seen));
  ASSERT_EQ(update.result, StoreFileUpdate::Result::kWritten) << update.message;
  EXPECT_TRUE(seen.store == first);
  // The version found by the second update must equal the one the first returned, or a caller
  // could not tell its own save from another writer's. Different content must then give a
  // different version.
  EXPECT_TRUE(seen.version == after_first);
  EXPECT_FALSE(update.now.version == after_first);

  // A refusal writes nothing and reports what it found.
  update = UpdateStoreFile(path, [](const StoreOnDisk&) { return StoreChange::Refuse("no"); });
  EXPECT_EQ(update.result, StoreFileUpdate::Result::kNotWritten);
  EXPECT_EQ(update.message, "no");
  EXPECT_TRUE(update.now.store == second);
  // Reads the file again instead of relying on update.now, so a refusal that still wrote something
  // would show here.
  EXPECT_EQ(LoadStoreFile(path).store->total_draws(), 421);
}

// The test holds the lock itself while it calls the update. Both are in one process, so the lock
// has to keep out a second taker in the same process too, not just one in another.
TEST(StoreFileUpdateTest, OneWriterAtATime) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  std::string error;
  // A wait of zero is enough because nothing else uses this new folder.
  std::optional<StoreLock> held = StoreLock::Acquire(path, std::chrono::milliseconds(0), &error);
  ASSERT_TRUE(held.has_value()) << error;

  bool changed = false;
  // The change function only records that it was called. The wait is cut to 30 ms because the lock
  // is not released during the call, so the update must run into its limit.
  const StoreFileUpdate update = UpdateStoreFile(path,
                                                 [&changed](const StoreOnDisk&) {
                                                   changed = true;
                                                   return StoreChange::Write(DrawStore::Shipped());
                                                 },
                                                 {.lock_wait = std::chrono::milliseconds(30)});
  EXPECT_EQ(update.result, StoreFileUpdate::Result::kFailed);
  EXPECT_FALSE(changed) << "nothing is read or written without the lock";
  EXPECT_NE(update.message.find("Another copy of the program (or an import) is saving"),
            std::string::npos)
      << update.message;
  // There was no store before, so a file here could only come from a write made without the lock.
  EXPECT_FALSE(fs::exists(path));

  // Destroying the StoreLock releases it; the same path can then be written, which shows that the
  // lock alone stood in the way.
  held.reset();
  EXPECT_EQ(UpdateStoreFile(path, WriteStore(DrawStore::Shipped())).result,
            StoreFileUpdate::Result::kWritten);
}

// A leftover counts as ours when its name is a dot, the store's file name, ".tmp-" and exactly six
// letters or digits, and when it is a regular file. Removing anything else could delete a user's
// file.
TEST(StoreFileUpdateTest, OnlyOurOwnLeftoversAreRemoved) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  const std::set<std::string> ours = {".draws.img.tmp-a1B2c3", ".draws.img.tmp-ZZZZZZ"};
  // Each name misses the pattern in one way: three characters, seven characters, six with a dash
  // and an underscore, another store's name, no leading dot, and a plain file. The endings
  // "folder" and "linked" used below do have six letters, so only the kind of entry can spare
  // those two.
  const std::set<std::string> others = {".draws.img.tmp-abc",    ".draws.img.tmp-abcdefg",
                                        ".draws.img.tmp-ab-c_d", ".other.img.tmp-abcdef",
                                        "draws.img.tmp-abcdef",  "notes.txt"};
  for (const std::string& name : ours) WriteFile(folder.path() / name, {1});
  for (const std::string& name : others) WriteFile(folder.path() / name, {2});
  // A folder or a link of our pattern is no file of ours either.
  fs::create_directory(folder.path() / ".draws.img.tmp-folder");
  // The link points at notes.txt, which is among the names expected to remain, so following the
  // link to delete its target would show as well.
  fs::create_symlink(folder.path() / "notes.txt", folder.path() / ".draws.img.tmp-linked");

  const StoreFileUpdate update = UpdateStoreFile(path, WriteStore(DrawStore::Shipped()));
  ASSERT_EQ(update.result, StoreFileUpdate::Result::kWritten) << update.message;
  EXPECT_EQ(update.leftovers_removed, 2);
  std::set<std::string> expected = others;
  expected.insert(
      {"draws.img", "draws.img.lock", ".draws.img.tmp-folder", ".draws.img.tmp-linked"});
  EXPECT_EQ(FolderNames(folder.path()), expected);
}

// The store's path is a relative link into another folder. Replacing the file at the path itself
// would turn the link into a plain file and leave the target with the old draws, so the write has
// to go to the target.
TEST(StoreFileUpdateTest, ALinkedStoreWritesTheTargetKeepingLinkAndMode) {
  const TempFolder folder;
  const fs::path real_folder = folder.path() / "elsewhere";
  fs::create_directory(real_folder);
  const fs::path target = real_folder / "my-draws.img";
  const fs::path path = folder.path() / "draws.img";
  ASSERT_TRUE(SaveStoreFile(target, StoreOf(RandomDraws(420, 8)), nullptr));
  // Group read access is set on purpose, to tell a mode that was kept from one that was set anew
  // for the owner only.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // A relative link, resolved from the link's own folder.
  fs::create_symlink("elsewhere/my-draws.img", path);
  // This leftover carries the target's name and lies in the target's folder, so the cleanup has to
  // work from the resolved path, not from the link.
  WriteFile(real_folder / ".my-draws.img.tmp-Qx81zz", {7});

  const DrawStore grown = StoreOf(RandomDraws(421, 9));
  const StoreFileUpdate update = UpdateStoreFile(path, WriteStore(grown));
  ASSERT_EQ(update.result, StoreFileUpdate::Result::kWritten) << update.message;
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::read_symlink(path), fs::path("elsewhere/my-draws.img"));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(*LoadStoreFile(target).store == grown);
  EXPECT_EQ(update.leftovers_removed, 1);
  // Only the store remains in the target's folder: the leftover is gone and no lock file was made
  // there.
  EXPECT_EQ(FolderNames(real_folder), std::set<std::string>{"my-draws.img"});
}

// Content that was read but is no store is moved aside and replaced. When the reading itself
// fails, nothing is known about the content, so the update must stop before the change function
// and leave the file in place.
TEST(StoreFileUpdateTest, ADamagedFileIsKeptAsideAndAnUnreadableOneLeftAlone) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  WriteFile(path, {1, 2, 3});
  // Starts from a version other than Absent(), the state expected below, so the check depends on
  // the function having copied in what was found.
  StoreOnDisk seen{DrawStore{}, StoreFileVersion::Of({})};
  StoreFileUpdate update = UpdateStoreFile(path, WriteStore(DrawStore::Shipped(), &seen));
  ASSERT_EQ(update.result, StoreFileUpdate::Result::kWritten) << update.message;
  // Must be an ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(update.damaged_moved_aside.has_value());
  EXPECT_EQ(FileBytes(*update.damaged_moved_aside), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(seen.version.present()) << "the damaged content is no version anyone read";

  const std::vector<std::uint8_t> saved = FileBytes(path);
  bool changed = false;
  // The file is sound at this point; the injected EIO makes its reading fail without needing a
  // faulty disk.
  update = UpdateStoreFile(path,
                           [&changed](const StoreOnDisk&) {
                             changed = true;
                             return StoreChange::Write(DrawStore::Shipped());
                           },
                           {.read_faults = {.read_error = EIO}});
  EXPECT_EQ(update.result, StoreFileUpdate::Result::kFailed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(update.message, "The saved draws in " + path.string() +
                                " cannot be read: Input/output error. It was left as it is.");
  EXPECT_EQ(FileBytes(path), saved);
}

}  // namespace
}  // namespace data
