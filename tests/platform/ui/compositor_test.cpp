// The compositor composes again only where a layer came, went, moved or changed, and leaves out
// layers hidden under an opaque one.
#include "platform/ui/compositor.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr Color kBackground{0, 128, 128};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// A square of one colour that counts how often it was painted.
struct Square {
  Rect bounds;
  Color color;
  int paints = 0;

  Layer AsLayer() {
    return Layer{.id = this,
                 .bounds = bounds,
                 .opaque = bounds,
                 .look = MinimizedLook{},
                 .parts = {},
                 .content_changed = {},
                 .paint = [this](ChromePainter& painter) {
                   ++paints;
                   painter.Fill(bounds, color);
                 }};
  }
};

class CompositorTest : public ::testing::Test {
 protected:
  const std::vector<Rect>& Compose() {
    return compositor_.Compose({back_.AsLayer(), front_.AsLayer()});
  }

  Bitmap picture_{40, 30};
  Compositor compositor_{picture_, kBackground};
  Square back_{Rect{0, 0, 10, 10}, kRed};
  Square front_{Rect{20, 10, 30, 20}, kBlue};
};

TEST_F(CompositorTest, ComposesEverythingFirstThenNothingWhenNothingChanged) {
  ASSERT_FALSE(Compose().empty());
  EXPECT_EQ(picture_.At(5, 5), kRed);
  EXPECT_EQ(picture_.At(25, 15), kBlue);
  EXPECT_EQ(picture_.At(35, 25), kBackground);
  EXPECT_TRUE(Compose().empty());
  EXPECT_EQ(back_.paints, 1);
  EXPECT_EQ(front_.paints, 1);
}

TEST_F(CompositorTest, AMoveComposesWhereTheLayerWasAndIsAndNothingElse) {
  Compose();
  front_.bounds = Rect{25, 15, 35, 25};
  const std::vector<Rect> changes = Compose();
  ASSERT_FALSE(changes.empty());
  for (const Rect& change : changes) {
    EXPECT_TRUE(change.Intersect(Rect{20, 10, 35, 25}) == change) << "beyond the move";
  }
  EXPECT_EQ(picture_.At(21, 11), kBackground);
  EXPECT_EQ(picture_.At(33, 23), kBlue);
  EXPECT_EQ(back_.paints, 1) << "the square away from the move is not painted again";
}

TEST_F(CompositorTest, ALayerWhollyUnderAnOpaqueOneIsLeftOut) {
  Compose();
  front_.bounds = Rect{0, 0, 20, 20};  // over the whole back square
  Compose();
  EXPECT_EQ(back_.paints, 1);
  EXPECT_EQ(picture_.At(5, 5), kBlue);
}

}  // namespace
}  // namespace platform
