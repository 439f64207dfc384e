#include "platform/host/window_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct ScaleCase {
  int requested;  // 0 for auto
  int width, height;
  int usable_width, usable_height;
  int scale;
  bool lowered;
};

TEST(WindowScaleTest, TheWindowAndItsFrameFitTheDisplayLessItsPanels) {
  const ScaleCase cases[] = {
      {0, 640, 480, 1920, 1053, 2, false},  // a full-HD display with a panel
      {0, 640, 480, 1920, 1080, 2, false},
      {0, 640, 480, 2560, 1400, 2, false},  // 3 would need 1440 + the frame
      {0, 640, 480, 3840, 2130, 4, false},  // 4K with a panel
      {0, 640, 480, 1366, 740, 1, false},
      {0, 640, 480, 800, 500, 1, false},     // not even 1 fits: still 1
      {0, 1024, 768, 1920, 1053, 1, false},  // a larger desktop
      {2, 640, 480, 1920, 1053, 2, false},
      {1, 640, 480, 3840, 2130, 1, false},  // smaller than fits is kept
      {3, 640, 480, 1920, 1053, 2, true},
      {8, 640, 480, 1366, 740, 1, true},
  };
  for (const ScaleCase& c : cases) {
    const ScaleChoice choice =
        ChooseScale(c.requested, c.width, c.height, c.usable_width, c.usable_height);
    const std::string name = std::to_string(c.requested) + " on " + std::to_string(c.usable_width) +
                             "x" + std::to_string(c.usable_height);
    EXPECT_EQ(choice.scale, c.scale) << name;
    EXPECT_EQ(!choice.message.empty(), c.lowered) << name;
  }
  EXPECT_EQ(ChooseScale(3, 640, 480, 1920, 1053).message,
            "--scale 3 does not fit the display (1920x1053 free): using 2");
}

}  // namespace
}  // namespace platform
