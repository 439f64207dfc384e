/*
 * Checks how one running copy of the program listens at a Unix socket in a folder and how another
 * rings it with a message. Listen returns the bell, or null with a reason in the error string;
 * Ring reports whether a listener answered. The tests follow a bell from a dead socket left in its
 * place to its own removal, then try paths where Listen must refuse. Helpers bind raw sockets to
 * set up what Listen finds.
 */
#include "platform/host/instance_bell.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A socket as a copy that died leaves it: bound, then closed without being removed.
int BindSocket(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and the copy stops one byte short, so the path stays terminated; a
  // longer path would be cut.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return fd;
}

// Closing the descriptor leaves the socket's file in the folder, where connecting to it is
// refused.
void LeaveStaleSocket(const fs::path& path) { close(BindSocket(path)); }

TEST(InstanceBellTest, ARingReachesTheListenerWhichAnswers) {
  test_support::TempDir dir;
  // The callback's targets are declared outside the block that holds the bell, so they outlive it.
  std::atomic<int> rings = 0;
  std::mutex heard_mutex;
  std::vector<std::string> heard;
  std::string error;
  {
    // A socket left behind by a copy that died is no obstacle to the next one.
    LeaveStaleSocket(dir.path() / "instance.socket");
    const auto bell = InstanceBell::Listen(
        dir.path(), "instance",
        [&](const std::string& message) {
          ++rings;
          const std::lock_guard<std::mutex> hold(heard_mutex);
          heard.push_back(message);
        },
        &error);
    ASSERT_NE(bell, nullptr) << error;
    EXPECT_TRUE(InstanceBell::Ring(dir.path(), "instance"));
    EXPECT_TRUE(InstanceBell::Ring(dir.path(), "instance", "game lotto"));
    // There is no wait here: Ring may return true only after the callback has run.
    EXPECT_EQ(rings, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"", "game lotto"}));
    // A message of a control character or past the limit is never sent.
    EXPECT_FALSE(InstanceBell::Ring(dir.path(), "instance", "game\nlotto"));
    EXPECT_FALSE(InstanceBell::Ring(dir.path(), "instance",
                                    std::string(InstanceBell::kMessageLimit + 1, 'x')));
    // The count is unchanged, so neither refused message reached the callback.
    EXPECT_EQ(rings, 2);
    EXPECT_FALSE(InstanceBell::Ring(dir.path(), "other")) << "a bell nobody listens at";
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "instance.socket")) << "removed with the bell";
  EXPECT_FALSE(InstanceBell::Ring(dir.path(), "instance")) << "nobody listens any more";
}

TEST(InstanceBellTest, APathTooLongForASocketIsRefusedWithAReason) {
  // 120 characters exceed the 108 bytes Linux gives a socket path, so the length alone must stop
  // Listen.
  const std::filesystem::path deep = std::filesystem::path("/tmp") / std::string(120, 'x');
  std::string error;
  EXPECT_EQ(InstanceBell::Listen(
                deep, "instance", [](const std::string&) {}, &error),
            nullptr);
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
  EXPECT_FALSE(InstanceBell::Ring(deep, "instance"));
}

// Only a socket nobody answers at is replaced: whatever else stands at the bell's path stays as
// it was, and the reason names the path.
TEST(InstanceBellTest, AnythingButADeadSocketAtItsPathIsLeftAlone) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& path);
    const char* reason;
  };
  // The link's target is relative, so it resolves beside the link. The listening socket never
  // accepts, but its backlog lets a connection succeed, which tells it from a dead one.
  const Case cases[] = {
      {"a regular file", [](const fs::path& path) { std::ofstream(path) << "mine"; },
       "is not a socket of this program"},
      {"a folder", [](const fs::path& path) { fs::create_directory(path); },
       "is not a socket of this program"},
      {"a link to a file",
       [](const fs::path& path) {
         std::ofstream(path.parent_path() / "notes") << "mine";
         fs::create_symlink("notes", path);
       },
       "is not a socket of this program"},
      {"a socket another program listens at",
       [](const fs::path& path) { listen(BindSocket(path), 1); },  // open until the test ends
       "another program answers at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir dir;
    const fs::path path = dir.path() / "instance.socket";
    c.make(path);
    // symlink_status does not follow links, so a link swapped for a plain file would show as a
    // change of type.
    const auto before = fs::symlink_status(path).type();
    std::string error;
    EXPECT_EQ(InstanceBell::Listen(
                  dir.path(), "instance", [](const std::string&) {}, &error),
              nullptr);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    // Sockets and folders have no text to read. For the link, the stream follows it and checks
    // that the target's content survived too.
    if (before != fs::file_type::socket && before != fs::file_type::directory) {
      std::ifstream in(path);
      std::string content;
      std::getline(in, content);
      EXPECT_EQ(content, "mine");
    }
  }
}

}  // namespace
}  // namespace platform
