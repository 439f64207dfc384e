#include "model/number_axis.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(NumberAxis, AnyPoolTakesTheWidestPitchThatFitsTheRoomCentred) {
  struct Case {
    int pool;
    int first_x;
    int pitch;
    int label_step;
  };
  // The built-in 70 stand where they always stood; 49 spread 11 apart; 80 and 90 squeeze to 7
  // and 6 pixels, too narrow for every label, so every second number carries its digits.
  const Case cases[] = {{70, 48, 8, 1}, {49, 59, 11, 1}, {80, 47, 7, 2},
                        {90, 57, 6, 2}, {10, 72, 56, 1}, {35, 52, 16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    const NumberAxis axis = NumberAxisOf(c.pool, 48);
    EXPECT_EQ(axis.first_x, c.first_x);
    EXPECT_EQ(axis.pitch, c.pitch);
    EXPECT_EQ(axis.label_step, c.label_step);
    // The axis stays inside the built-in room.
    EXPECT_GE(axis.X(1) - axis.pitch / 2, 48 - 4);
    EXPECT_LE(axis.X(c.pool) + axis.pitch / 2, 48 - 4 + kAxisRoom);
    for (int n = 1; n <= c.pool; ++n) {
      EXPECT_EQ(axis.NumberAt(axis.X(n)), n);
      EXPECT_EQ(axis.NumberAt(axis.X(n) - axis.pitch / 2), n);
    }
    EXPECT_EQ(axis.NumberAt(axis.X(1) - axis.pitch / 2 - 1), std::nullopt);
    EXPECT_EQ(axis.NumberAt(axis.X(c.pool) - axis.pitch / 2 + axis.pitch), std::nullopt);
  }
}

TEST(NumberAxis, LabelsThinOutWithoutTouchingAndTheHighlightedOneAlwaysStands) {
  const NumberAxis built_in = NumberAxisOf(70, 48);
  for (int n = 1; n <= 70; ++n) EXPECT_TRUE(built_in.Labelled(n, 35)) << n;

  const NumberAxis wide = NumberAxisOf(90, 48);
  EXPECT_FALSE(wide.Labelled(1));
  EXPECT_TRUE(wide.Labelled(2));
  EXPECT_TRUE(wide.Labelled(90));
  // The highlighted odd number stands; its even neighbours, 6 pixels away, give way.
  EXPECT_TRUE(wide.Labelled(7, 7));
  EXPECT_FALSE(wide.Labelled(6, 7));
  EXPECT_FALSE(wide.Labelled(8, 7));
  EXPECT_TRUE(wide.Labelled(10, 7));
  // Labels that stand never lie closer than a digit's width.
  for (const int highlighted : {0, 1, 7, 90}) {
    int last_x = -100;
    for (int n = 1; n <= 90; ++n) {
      if (!wide.Labelled(n, highlighted)) continue;
      EXPECT_GE(wide.X(n) - last_x, kLabelWidth) << n << " beside " << highlighted;
      last_x = wide.X(n);
    }
  }
}

}  // namespace
}  // namespace model
