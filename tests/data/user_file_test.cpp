// The writes for the user beyond what the executable's table shows: the leftovers of writes
// cut short, and names that must be new.
#include "data/user_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "data/file_contents.h"
#include "data/temp_folder.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using fixtures::FolderNames;
using fixtures::TempFolder;
using fixtures::WriteFile;

TEST(UserFileTest, LeftoversOfCutShortWritesGoButOneBeingWrittenStays) {
  const TempFolder folder;
  const fs::path path = folder.path() / "out.csv";
  WriteFile(folder.path() / ".out.csv.tmp-a1B2c3", {1});    // a killed export's
  WriteFile(folder.path() / ".out.csv.tmp-abc", {1});       // not our name pattern
  WriteFile(folder.path() / ".other.csv.tmp-a1B2c3", {1});  // another file's
  // Another copy's write in progress holds a lock on its temporary file.
  const fs::path running = folder.path() / ".out.csv.tmp-Zz9Zz9";
  WriteFile(running, {1});
  const int fd = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  std::string error;
  ASSERT_TRUE(WriteUserFile(path, "new", &error)) << error;
  ::close(fd);
  EXPECT_EQ(FolderNames(folder.path()),
            (std::set<std::string>{"out.csv", ".out.csv.tmp-abc", ".other.csv.tmp-a1B2c3",
                                   ".out.csv.tmp-Zz9Zz9"}));
}

TEST(UserFileTest, ANewNameOnlyIsNeverOneAnythingStandsAt) {
  const TempFolder folder;
  const fs::path taken = folder.path() / "taken";
  const fs::path dangling = folder.path() / "dangling";
  WriteFile(taken, {7});
  fs::create_symlink(folder.path() / "nowhere", dangling);
  for (const fs::path& path : {taken, dangling}) {
    std::string error;
    EXPECT_FALSE(WriteUserFile(path, "new", &error, WriteMode::kCreateNew));
    EXPECT_EQ(errno, EEXIST) << error;
  }
  EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
  EXPECT_EQ(fixtures::FileBytes(taken), std::vector<std::uint8_t>{7});
  std::string error;
  EXPECT_TRUE(WriteUserFile(folder.path() / "free", "new", &error, WriteMode::kCreateNew)) << error;
}

}  // namespace
}  // namespace data
