/*
 * Tests the bell through which one copy of the program signals another over a socket in a shared
 * folder. Listen, Ring and the bell's destruction are checked in that order, since a ring counts
 * as answered only while a listener exists.
 */
#include "platform/host/instance_bell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(InstanceBellTest, ARingReachesTheListenerWhichAnswers) {
  test_support::TempDir dir;
  // Atomic, so the callback may count on a thread other than the test's.
  std::atomic<int> rings = 0;
  std::string error;
  {
    // A socket left behind by a copy that died is no obstacle to the next one.
    std::ofstream(dir.path() / "instance.socket") << "stale";
    const auto bell = InstanceBell::Listen(
        dir.path(), "instance", [&rings] { ++rings; }, &error);
    ASSERT_NE(bell, nullptr) << error;
    EXPECT_TRUE(InstanceBell::Ring(dir.path(), "instance"));
    EXPECT_TRUE(InstanceBell::Ring(dir.path(), "instance"));
    // Read right after the second Ring returns, so the callback must have run before Ring reports
    // success.
    EXPECT_EQ(rings, 2);
    EXPECT_FALSE(InstanceBell::Ring(dir.path(), "other")) << "a bell nobody listens at";
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "instance.socket")) << "removed with the bell";
  EXPECT_FALSE(InstanceBell::Ring(dir.path(), "instance")) << "nobody listens any more";
}

TEST(InstanceBellTest, APathTooLongForASocketIsRefusedWithAReason) {
  // The folder name alone has 120 characters, more than the 108 bytes Linux gives a socket path.
  const std::filesystem::path deep = std::filesystem::path("/tmp") / std::string(120, 'x');
  std::string error;
  EXPECT_EQ(InstanceBell::Listen(
                deep, "instance", [] {}, &error),
            nullptr);
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
  EXPECT_FALSE(InstanceBell::Ring(deep, "instance"));
}

}  // namespace
}  // namespace platform
