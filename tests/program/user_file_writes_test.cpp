// Every file the real executable writes for the user, at every kind of path: what stood at the
// path is afterwards what the one write rule says.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/program_outcome.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;

// The user a shared folder belongs to when the tests run as root.
constexpr uid_t kOtherUser = 65534;

// How each command writes PATH, and the first bytes of what it writes.
struct Writer {
  const char* name;
  std::string (*command)(const fs::path& dir, const fs::path& path);
  const char* starts_with;
  // Where PATH is in the test's folder, for a file whose place is fixed.
  const char* at = "out.file";
  // The program's own file, read back at the next start: only a regular file is written, and a
  // refusal is said in a message box while the choice holds for the run.
  bool own_file = false;
};

const Writer kWriters[] = {
    {"export",
     [](const fs::path&, const fs::path& path) { return "export '" + path.string() + "'"; },
     "date,n1,"},
    {"report --html",
     [](const fs::path&, const fs::path& path) {
       return "report --seed 1 --html '" + path.string() + "' >/dev/null";
     },
     "<!DOCTYPE html>"},
    {"shot",
     [](const fs::path& dir, const fs::path& path) {
       std::ofstream(dir / "shot.txt") << "shot " << path.string() << "\n";
       return "--script '" + (dir / "shot.txt").string() + "'";
     },
     "\x89PNG"},
    {"the settings, by key B",
     [](const fs::path& dir, const fs::path&) {
       std::ofstream(dir / "b.txt") << "press 1000\nkey B\nstate\n";
       return "--script '" + (dir / "b.txt").string() + "'";
     },
     "chance_bands=on\n", "data/keldo-analyzer/settings", true},
};

// Runs the program in `dir` with `arguments`; `launcher` comes before it on the command line.
Outcome RunProgram(const fs::path& dir, const std::string& arguments,
                   const std::string& launcher = "") {
  const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY XDG_DATA_HOME='" +
                              (dir / "data").string() + "' " + launcher + KELDO_BINARY + " " +
                              arguments + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                 ReadFile(dir / "err.txt")};
}

bool IsRoot() { return ::geteuid() == 0; }

// Reads a named pipe while a run writes into it; `Finish` returns what came through.
class PipeReader {
 public:
  explicit PipeReader(fs::path fifo) : fifo_(std::move(fifo)) {
    thread_ = std::thread([this] { read_ = ReadFile(fifo_); });
  }
  std::string Finish() {
    // A run that never opened the pipe leaves the reader waiting in its open: release it.
    const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    thread_.join();
    return read_;
  }

 private:
  fs::path fifo_;
  std::thread thread_;
  std::string read_;
};

// One kind of path: how the test makes it, whether the write succeeds, and the check of what
// stands there afterwards.
struct PathCase {
  const char* name;
  bool needs_root;
  // Makes what stands at `path` in `dir`; false when this machine cannot have it.
  std::function<bool(const fs::path& dir, const fs::path& path)> make;
  bool written;
  const char* message;  // part of the message when refused
  // Part of the message of a writer of its own file, where that differs: a pipe or a device
  // is refused there.
  const char* own_file_message;
  std::function<void(const fs::path& dir, const fs::path& path, const Writer& writer)> check;
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

void ExpectDevice(const fs::path& path, unsigned minor) {
  struct stat status {};
  ASSERT_EQ(::lstat(path.c_str(), &status), 0) << path << " was removed";
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(::major(status.st_rdev), 1U);
  EXPECT_EQ(::minor(status.st_rdev), minor);
}

const PathCase kCases[] = {
    {"a missing file", false, [](const fs::path&, const fs::path&) { return true; }, true, "",
     nullptr,
     [](const fs::path&, const fs::path& path, const Writer& writer) {
       EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
       EXPECT_TRUE(StartsWith(ReadFile(path), writer.starts_with));
     }},
    {"a link to a file", false,
     [](const fs::path&, const fs::path& path) {
       std::ofstream(path.parent_path() / "target") << "old";
       fs::create_symlink("target", path);
       return true;
     },
     true, "", nullptr,
     [](const fs::path&, const fs::path& path, const Writer& writer) {
       EXPECT_TRUE(fs::is_symlink(path));
       EXPECT_EQ(fs::read_symlink(path), "target");
       EXPECT_TRUE(StartsWith(ReadFile(path.parent_path() / "target"), writer.starts_with));
     }},
    {"a link into a folder others can write", false,
     [](const fs::path& dir, const fs::path& path) {
       fs::path shared = dir / "shared";
       if (IsRoot()) {
         fs::create_directory(shared);
         if (::chown(shared.c_str(), kOtherUser, kOtherUser) != 0) return false;
         ::chmod(shared.c_str(), 01777);
       } else {
         // Only root can give a folder away; /tmp is one others own and can write.
         struct stat status {};
         if (::stat("/tmp", &status) != 0 || status.st_uid == ::geteuid()) return false;
         shared = "/tmp";
       }
       fs::create_symlink(shared / ("keldo-planted-" + std::to_string(::getpid())), path);
       return true;
     },
     false, "a folder that other users can write and that is not yours", nullptr,
     [](const fs::path&, const fs::path& path, const Writer&) {
       EXPECT_TRUE(fs::is_symlink(path));
       EXPECT_FALSE(fs::exists(path));  // the target was never made
     }},
    {"a named pipe", false,
     [](const fs::path&, const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }, true,
     "", "it is a named pipe (FIFO), not a file",
     [](const fs::path&, const fs::path& path, const Writer&) {
       EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
     }},
    {"a node like /dev/null", true,
     [](const fs::path&, const fs::path& path) {
       return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
     },
     true, "", "it is a character device, not a file",
     [](const fs::path&, const fs::path& path, const Writer&) { ExpectDevice(path, 3); }},
    {"a node like /dev/full", true,
     [](const fs::path&, const fs::path& path) {
       return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
     },
     false, "the disk is full", "it is a character device, not a file",
     [](const fs::path&, const fs::path& path, const Writer&) { ExpectDevice(path, 7); }},
    {"a read-only file", false,
     [](const fs::path&, const fs::path& path) {
       std::ofstream(path) << "keep";
       return ::chmod(path.c_str(), 0444) == 0;
     },
     false, "it is a read-only file", nullptr,
     [](const fs::path&, const fs::path& path, const Writer&) {
       EXPECT_EQ(ReadFile(path), "keep");
     }},
    {"a folder", false,
     [](const fs::path&, const fs::path& path) { return fs::create_directory(path); }, false,
     "it is a folder, not a file", nullptr,
     [](const fs::path&, const fs::path& path, const Writer&) {
       EXPECT_TRUE(fs::is_directory(fs::symlink_status(path)));
       EXPECT_TRUE(fs::is_empty(path));
     }},
};

// The names in `dir` a write may have left: temporary files start with a dot.
int HiddenFiles(const fs::path& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().front() == '.') ++count;
  }
  return count;
}

TEST(UserFileWrites, EveryKindOfPathIsTreatedByTheOneRule) {
  for (const Writer& writer : kWriters) {
    for (const PathCase& path_case : kCases) {
      SCOPED_TRACE(std::string(writer.name) + " to " + path_case.name);
      if (path_case.needs_root && !IsRoot()) continue;  // only root may make device nodes
      const test_support::TempDir dir;
      const fs::path path = dir.path() / writer.at;
      fs::create_directories(path.parent_path());
      if (!path_case.make(dir.path(), path)) continue;
      std::optional<PipeReader> reader;
      if (fs::is_fifo(fs::symlink_status(path))) reader.emplace(path);
      const Outcome run = RunProgram(dir.path(), writer.command(dir.path(), path));
      const std::string through_pipe = reader ? reader->Finish() : "";
      const char* message = writer.own_file && path_case.own_file_message != nullptr
                                ? path_case.own_file_message
                                : path_case.message;
      const bool written = path_case.written && message[0] == '\0';
      if (writer.own_file) {
        // The choice holds for the run either way; only a refusal opens a message box.
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("\"chance_bands\":true"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("\"caption\":\"Chance Bands\"") != std::string::npos, !written);
        EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
      } else if (written) {
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_NE(run.exit_code, 0);
        EXPECT_NE(run.err.find(path_case.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(".tmp-"), std::string::npos) << run.err;
      }
      if (reader && written) {
        EXPECT_TRUE(StartsWith(through_pipe, writer.starts_with));
      }
      path_case.check(dir.path(), path, writer);
      EXPECT_EQ(HiddenFiles(path.parent_path()), 0);
      fs::remove_all(dir.path() / "shared");
    }
  }
}

}  // namespace

TEST(UserFileWrites, AFileSizeLimitIsReportedAndTheOldFilesStayWithoutTemporaryFiles) {
  const test_support::TempDir dir;
  std::ofstream(dir.path() / "out.csv") << "old";
  std::ofstream(dir.path() / "in.csv") << "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,"
                                          "18,19,20\n";
  // Two blocks of 512 bytes: less than any export or store of draws.
  for (const std::string& arguments :
       {std::string("export out.csv"), std::string("import in.csv --store store.img")}) {
    SCOPED_TRACE(arguments);
    const Outcome run =
        RunProgram(dir.path(), arguments, "sh -c 'ulimit -f 2; exec \"$0\" \"$@\"' ");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(": the file would exceed the size limit of this shell (ulimit -f)."),
              std::string::npos)
        << run.err;
  }
  EXPECT_EQ(ReadFile(dir.path() / "out.csv"), "old");
  EXPECT_FALSE(fs::exists(dir.path() / "store.img"));
  EXPECT_EQ(HiddenFiles(dir.path()), 0);
}

// A folder every user can write, with the sticky bit as /tmp has it: user kPlanter puts things
// there, and the program runs as user kOtherUser, both set up by root.
class SharedFolder : public ::testing::Test {
 protected:
  static constexpr uid_t kPlanter = 4243;

  void SetUp() override {
    if (!IsRoot()) GTEST_SKIP() << "two users need root to set up";
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    fs::create_directory(shared());
    ASSERT_EQ(::chmod(shared().c_str(), 01777), 0);
    fs::create_directory(own());
    ASSERT_EQ(::chown(own().c_str(), kOtherUser, kOtherUser), 0);
    std::ofstream(dir_.path() / "in.csv") << "1996-12-29";
    for (int n = 1; n <= 20; ++n) std::ofstream(dir_.path() / "in.csv", std::ios::app) << "," << n;
    // The other user runs a copy of the program in the folder it can reach: the build's own
    // folder may lie in a private one, as a clone into a temporary folder does.
    fs::copy_file(KELDO_BINARY, program());
    ASSERT_EQ(::chmod(program().c_str(), 0755), 0);
  }

  fs::path shared() const { return dir_.path() / "shared"; }
  fs::path own() const { return dir_.path() / "own"; }  // the running user's folder
  fs::path program() const { return dir_.path() / "keldo-analyzer"; }

  // Makes `path` the planter's, as if they had made it.
  static void Plant(const fs::path& path) {
    ASSERT_EQ(::lchown(path.c_str(), kPlanter, kPlanter), 0);
  }

  Outcome RunAsOtherUser(const std::string& arguments) {
    const std::string command =
        "cd '" + dir_.path().string() + "' && setpriv --reuid=" + std::to_string(kOtherUser) +
        " --regid=" + std::to_string(kOtherUser) + " --clear-groups env -u DISPLAY HOME='" +
        own().string() + "' XDG_DATA_HOME='" + own().string() + "' '" + program().string() + "' " +
        arguments + " >'" + (own() / "out.txt").string() + "' 2>'" + (own() / "err.txt").string() +
        "'";
    const int status = std::system(command.c_str());
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(own() / "out.txt"),
                   ReadFile(own() / "err.txt")};
  }

  test_support::TempDir dir_;
};

TEST_F(SharedFolder, APlantedLinkAtTheStoreIsNotFollowedAndTheUsersOwnFileStays) {
  const fs::path victim = own() / "notes.img";
  std::ofstream(victim) << "my notes";
  ASSERT_EQ(::chown(victim.c_str(), kOtherUser, kOtherUser), 0);
  const fs::path store = shared() / "draws.img";
  fs::create_symlink(victim, store);
  Plant(store);

  const Outcome run = RunAsOtherUser("import in.csv --store '" + store.string() + "'");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("it is not followed, since anyone could have put it there"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFile(victim), "my notes");
  EXPECT_EQ(fs::read_symlink(store), victim);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(own())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"err.txt", "notes.img", "out.txt"}));
}

TEST_F(SharedFolder, ALockFileOfAnotherUserIsNamedWithItsOwnerAndNothingIsWritten) {
  for (const mode_t mode : {0644, 0666}) {  // one the user cannot open, one they can
    SCOPED_TRACE(mode);
    const fs::path store = shared() / ("draws-" + std::to_string(mode) + ".img");
    const fs::path lock = store.string() + ".lock";
    std::ofstream{lock};
    ASSERT_EQ(::chmod(lock.c_str(), mode), 0);
    Plant(lock);

    const Outcome run = RunAsOtherUser("import in.csv --store '" + store.string() + "'");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err.rfind(lock.filename().string() + " belongs to user 4243;", 0), 0U) << run.err;
    EXPECT_FALSE(fs::exists(store));
  }
}
