/*
 * Tests that one process at a time holds the lock in a folder, and that a folder others could
 * tamper with is refused. Try acquires in the test's own process and TryInChild in a forked one,
 * because the lock is meant to keep processes apart. Both reduce the result to an Outcome, and a
 * lock that nobody keeps is released at once.
 */
#include "platform/host/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace platform {
namespace {

using Outcome = InstanceLock::Outcome;

// Each test locks in a fresh folder of its own.
class InstanceLockTest : public testing::Test {
 protected:
  // Neither "data" nor the folder below it exists yet, so Acquire has to create both.
  InstanceLockTest() : folder_(dir_.path() / "data" / "keldo-analyzer") {}

  // Without `kept` the lock dies on return, so a successful Try leaves the folder free again. The
  // outcome starts as kError, so an Acquire that forgets to set it does not pass for a success.
  Outcome Try(std::optional<InstanceLock>* kept = nullptr, std::string* error = nullptr) {
    Outcome outcome = Outcome::kError;
    std::optional<InstanceLock> lock = InstanceLock::Acquire(folder_, "instance", &outcome, error);
    if (kept != nullptr) *kept = std::move(lock);
    return outcome;
  }

  // The outcome of an Acquire made by another process.
  Outcome TryInChild() {
    // The child sends its outcome back as its exit status. It leaves through _exit, which runs no
    // destructors or exit handlers, so it neither deletes the parent's temporary folder nor goes
    // on with the tests. A child that dies by a signal counts as kError.
    const pid_t child = fork();
    if (child == 0) _exit(static_cast<int>(Try()));
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : Outcome::kError;
  }

  // Must stay declared before `folder_`, whose initial value is built from it.
  test_support::TempDir dir_;
  std::filesystem::path folder_;
};

TEST_F(InstanceLockTest, ASecondCopyFindsTheFirstRunning) {
  std::optional<InstanceLock> lock;
  ASSERT_EQ(Try(&lock), Outcome::kAcquired);
  ASSERT_TRUE(lock.has_value());
  EXPECT_EQ(TryInChild(), Outcome::kAlreadyRunning);

  // The folders it had to make are the user's alone.
  for (const auto& made : {folder_, folder_.parent_path()}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    // The mask takes in the setuid, setgid and sticky bits as well, so none of them may be set
    // either.
    EXPECT_EQ(info.st_mode & 07777, 0700u) << made;
  }
  struct stat info {};
  ASSERT_EQ(stat((folder_ / "instance.lock").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  lock.reset();
  EXPECT_EQ(TryInChild(), Outcome::kAcquired);
}

TEST_F(InstanceLockTest, TheLockGoesWithTheProcessThatHeldIt) {
  // The pipe tells the parent when the child has tried for the lock; the read below blocks until
  // that byte arrives.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    std::optional<InstanceLock> held;
    const Outcome outcome = Try(&held);
    const char byte = outcome == Outcome::kAcquired ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    // Keeps the lock held until the parent kills this process.
    pause();
    _exit(0);
  }
  // With the parent's own write end closed, a child that dies before writing makes the read return
  // 0 instead of blocking forever.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  EXPECT_EQ(byte, 'y');
  EXPECT_EQ(Try(), Outcome::kAlreadyRunning);

  // SIGKILL lets no destructor run, so the lock has to go with the process itself. The wait makes
  // sure the process is gone before the next Try.
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(Try(), Outcome::kAcquired);
}

TEST_F(InstanceLockTest, RefusesAFolderSomeoneElseCouldWriteInto) {
  struct Planted {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
    const char* said;
    bool needs_root;
  };
  const Planted cases[] = {
      {"writable by others",
       [](const std::filesystem::path& dir) {
         // The umask may take bits away from the mode given to mkdir, so chmod sets it exactly.
         mkdir(dir.c_str(), 0777);
         chmod(dir.c_str(), 0777);
       },
       "may be written by other users (mode 0777)", false},
      {"writable by the group",
       [](const std::filesystem::path& dir) {
         mkdir(dir.c_str(), 0770);
         chmod(dir.c_str(), 0770);
       },
       "chmod go-w", false},
      {"owned by another user",
       [](const std::filesystem::path& dir) {
         mkdir(dir.c_str(), 0700);
         if (chown(dir.c_str(), 65534, 65534) != 0) FAIL() << "chown";
       },
       "belongs to another user", true},
      {"a plain file",
       [](const std::filesystem::path& dir) { std::fclose(std::fopen(dir.c_str(), "w")); },
       "is not a folder", false},
  };
  // Creates only the parent, because each case plants `folder_` itself.
  std::filesystem::create_directories(folder_.parent_path());
  for (const Planted& c : cases) {
    // Giving a folder to another user takes root, so that case is skipped for anyone else.
    if (c.needs_root && geteuid() != 0) continue;
    SCOPED_TRACE(c.what);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    c.plant(folder_);
    std::string error;
    std::optional<InstanceLock> lock;
    EXPECT_EQ(Try(&lock, &error), Outcome::kError);
    EXPECT_FALSE(lock.has_value());
    EXPECT_NE(error.find(folder_.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    // A refused folder must be left as it was, with no lock file in it.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "instance.lock"));
  }
}

TEST_F(InstanceLockTest, RefusesANameThatIsNoFileNameAndAMissingFolder) {
  for (const char* name : {"", "..", "a/b"}) {
    // Starts as kAcquired, so the check below proves that a refusal overwrites it.
    Outcome outcome = Outcome::kAcquired;
    std::string error;
    EXPECT_FALSE(InstanceLock::Acquire(folder_, name, &outcome, &error).has_value()) << name;
    EXPECT_EQ(outcome, Outcome::kError) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  Outcome outcome = Outcome::kAcquired;
  std::string error;
  EXPECT_FALSE(InstanceLock::Acquire("", "instance", &outcome, &error).has_value());
  EXPECT_EQ(outcome, Outcome::kError);
  EXPECT_NE(error.find("HOME"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
