/*
 * Checks that a named lock lets in one process at a time and that its file is put only where the
 * directory is private to the user. Since the lock works between processes, some tests fork a
 * child that tries or holds it and reports back through its exit code or a byte on a pipe. The
 * fixture removes XDG_RUNTIME_DIR, which sends the lock to a directory under /tmp, and deletes
 * that directory afterwards.
 */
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

#include "platform/host/instance_lock.h"

namespace platform {
namespace {

using Outcome = InstanceLock::Outcome;

// Each test gets its own program name, so that its lock and its directory under /tmp are its
// own, and runs without $XDG_RUNTIME_DIR unless it sets one.
class InstanceLockTest : public testing::Test {
 protected:
  // The path must equal the one InstanceLock builds from the name and the effective user id, as
  // the tests look for files there: a name N and user 1000 give /tmp/N-1000.
  InstanceLockTest()
      : name_("keldo-lock-test-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name()),
        tmp_dir_("/tmp/" + name_ + "-" + std::to_string(geteuid())) {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR")) saved_xdg_ = xdg;
    unsetenv("XDG_RUNTIME_DIR");
  }
  ~InstanceLockTest() override {
    if (saved_xdg_) setenv("XDG_RUNTIME_DIR", saved_xdg_->c_str(), 1);
    // With an error code remove_all does not throw for a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(tmp_dir_, ignored);
    std::filesystem::remove_all(tmp_dir_ + "-xdg", ignored);
  }

  Outcome Try(std::optional<InstanceLock>* kept = nullptr, std::string* error = nullptr) {
    // Starts as an error, so an Acquire that never set the outcome would not pass for a success.
    Outcome outcome = Outcome::kError;
    std::optional<InstanceLock> lock = InstanceLock::Acquire(name_, &outcome, error);
    // Without kept, the lock is destroyed on return and only the outcome remains. A test that
    // needs to hold it must pass kept.
    if (kept != nullptr) *kept = std::move(lock);
    return outcome;
  }

  // The outcome of an Acquire made by another process.
  Outcome TryInChild() {
    const pid_t child = fork();
    if (child == 0) _exit(static_cast<int>(Try()));
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : Outcome::kError;
  }

  // Declared before tmp_dir_, whose initialiser reads it.
  std::string name_;
  std::string tmp_dir_;
  std::optional<std::string> saved_xdg_;
};

TEST_F(InstanceLockTest, ASecondCopyFindsTheFirstRunning) {
  std::optional<InstanceLock> lock;
  ASSERT_EQ(Try(&lock), Outcome::kAcquired);
  ASSERT_TRUE(lock.has_value());
  // The child inherits the parent's open descriptors through fork, yet its own Acquire must be
  // refused.
  EXPECT_EQ(TryInChild(), Outcome::kAlreadyRunning);

  struct stat info {};
  ASSERT_EQ(stat(tmp_dir_.c_str(), &info), 0);
  // The mask drops the file type and keeps the permissions with the setuid, setgid and sticky
  // bits.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  ASSERT_EQ(stat((tmp_dir_ + "/" + name_ + ".lock").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  lock.reset();
  EXPECT_EQ(TryInChild(), Outcome::kAcquired);
}

TEST_F(InstanceLockTest, TheLockGoesWithTheProcessThatHeldIt) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    std::optional<InstanceLock> held;
    const Outcome outcome = Try(&held);
    const char byte = outcome == Outcome::kAcquired ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    // Keeps the lock until the parent kills the child. SIGKILL lets no destructor run, so the
    // system itself has to release it.
    pause();
    _exit(0);
  }
  // With this copy open, the read below would block forever if the child died before writing.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  EXPECT_EQ(byte, 'y');
  EXPECT_EQ(Try(), Outcome::kAlreadyRunning);

  kill(holder, SIGKILL);
  // kill returns before the child is surely gone; waiting for its end keeps the next Try from
  // meeting a lock still held.
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(Try(), Outcome::kAcquired);
}

TEST_F(InstanceLockTest, RefusesADirectoryThatSomeoneElseCouldHavePlanted) {
  struct Planted {
    const char* what;
    std::function<void(const std::string&)> plant;
    bool needs_root;
  };
  const Planted cases[] = {
      {"open to others", [](const std::string& dir) { mkdir(dir.c_str(), 0755); }, false},
      {"a link to our own directory",
       [](const std::string& dir) {
         // The target is the user's own and has mode 0700, so the link itself is the one reason to
         // refuse.
         mkdir((dir + "-target").c_str(), 0700);
         if (symlink((dir + "-target").c_str(), dir.c_str()) != 0) FAIL() << "symlink";
       },
       false},
      {"owned by another user",
       [](const std::string& dir) {
         mkdir(dir.c_str(), 0700);
         if (chown(dir.c_str(), 65534, 65534) != 0) FAIL() << "chown";
       },
       true},
      {"a plain file", [](const std::string& dir) { std::fclose(std::fopen(dir.c_str(), "w")); },
       false},
  };
  for (const Planted& c : cases) {
    if (c.needs_root && geteuid() != 0) continue;
    std::error_code ignored;
    // For a link this removes the link and not what it points to, hence the separate removal of
    // the target.
    std::filesystem::remove_all(tmp_dir_, ignored);
    std::filesystem::remove_all(tmp_dir_ + "-target", ignored);
    c.plant(tmp_dir_);
    std::string error;
    std::optional<InstanceLock> lock;
    EXPECT_EQ(Try(&lock, &error), Outcome::kError) << c.what;
    EXPECT_FALSE(lock.has_value()) << c.what;
    EXPECT_NE(error.find(tmp_dir_), std::string::npos) << c.what << ": " << error;
    EXPECT_FALSE(std::filesystem::exists(tmp_dir_ + "-target/" + name_ + ".lock")) << c.what;
    std::filesystem::remove_all(tmp_dir_, ignored);
    std::filesystem::remove_all(tmp_dir_ + "-target", ignored);
  }
}

TEST_F(InstanceLockTest, UsesTheRuntimeDirectoryOnlyWhenItIsPrivate) {
  const std::string xdg = tmp_dir_ + "-xdg";
  ASSERT_EQ(mkdir(xdg.c_str(), 0700), 0);
  setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
  {
    std::optional<InstanceLock> lock;
    ASSERT_EQ(Try(&lock), Outcome::kAcquired);
    EXPECT_TRUE(std::filesystem::exists(xdg + "/" + name_ + ".lock"));
    EXPECT_FALSE(std::filesystem::exists(tmp_dir_));
  }
  // Once others can read the directory, Acquire does not fail but falls back to the one under
  // /tmp.
  ASSERT_EQ(chmod(xdg.c_str(), 0755), 0);
  std::optional<InstanceLock> lock;
  ASSERT_EQ(Try(&lock), Outcome::kAcquired);
  EXPECT_TRUE(std::filesystem::exists(tmp_dir_ + "/" + name_ + ".lock"));
}

TEST_F(InstanceLockTest, RefusesANameThatIsNoFileName) {
  for (const char* name : {"", "..", "a/b"}) {
    // Starts as kAcquired, so the kError expected below can only come from Acquire.
    Outcome outcome = Outcome::kAcquired;
    std::string error;
    EXPECT_FALSE(InstanceLock::Acquire(name, &outcome, &error).has_value()) << name;
    EXPECT_EQ(outcome, Outcome::kError) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
}  // namespace platform
