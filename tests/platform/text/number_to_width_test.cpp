/*
 * Checks that a number is padded with spaces on its left up to the width, its minus sign counted,
 * and is left whole when longer.
 */
#include "platform/text/number_to_width.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NumberToWidthTest, RightAlignsInTheWidthAndNeverCuts) {
  const struct {
    int value;
    int width;
    const char* text;
  } cases[] = {{7, 2, " 7"},  {123, 2, "123"}, {70, 2, "70"},
               {0, 3, "  0"}, {-5, 3, " -5"},  {42, 0, "42"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToWidth(c.value, c.width), c.text) << c.value << " to width " << c.width;
  }
}

}  // namespace
}  // namespace platform
