/*
 * Checks the curve drawn for one number over a stretch of draws: each draw adds a point one pixel
 * further right, higher if the number was drawn and slightly lower if not. AnalyzeTrend takes the
 * store, the first row, a limit and the number, and the tests compare the points and captions it
 * returns. The fixture's tests share one kind of 700-draw store, while the last two build smaller
 * ones.
 */
#include "model/trend_graph_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/archive_store_fixture.h"

namespace model {
namespace {

using archive::testing::MakeStore;
using archive::testing::RotatingDraws;
using archive::testing::RunOfTwenty;

class TrendGraphTest : public ::testing::Test {
 protected:
  // 700 draws, the last one 1..20.
  static std::vector<data::Draw> Rows() {
    std::vector<data::Draw> rows = RotatingDraws(700);
    rows.back() = RunOfTwenty(1);
    return rows;
  }
  data::DrawStore store_ = MakeStore(Rows());
};

TEST_F(TrendGraphTest, SpanTextAndLastPlottedDraw) {
  struct Case {
    int selected_draw;
    int draw_limit;
    const char* text;
    int last_plotted;
  };
  // The last row plotted is the smaller of draw_limit - 1 and selected_draw + 599. From row 50
  // with limit 700 that is 649, which makes 600 draws.
  const Case cases[] = {
      {419, 420, "1 Draw", 419},   {418, 420, "2  Draws", 419}, {0, 420, "420  Draws", 419},
      {0, 600, "600  Draws", 599}, {0, 601, "600  Draws", 599}, {50, 700, "600  Draws", 649},
  };
  for (const Case& c : cases) {
    const TrendGraph graph = AnalyzeTrend(store_, c.selected_draw, c.draw_limit, 1);
    EXPECT_EQ(graph.span_text, c.text) << c.selected_draw << " " << c.draw_limit;
    EXPECT_EQ(graph.last_plotted, c.last_plotted);
    EXPECT_EQ(graph.points.size(), static_cast<std::size_t>(c.last_plotted - c.selected_draw + 1));
    EXPECT_EQ(graph.points.back().x, 7 + c.last_plotted - c.selected_draw + 1);
  }
}

TEST_F(TrendGraphTest, ToDateAndTestedNumber) {
  const TrendGraph graph = AnalyzeTrend(store_, 0, 420, 7);
  EXPECT_EQ(graph.last_plotted_text, "Saturday  December 28, 1996");
  EXPECT_EQ(graph.tested_number_text, " 7");
  EXPECT_EQ(AnalyzeTrend(store_, 0, 420, 41).tested_number_text, "41");
}

TEST_F(TrendGraphTest, SingleSegmentRisesOrFalls) {
  EXPECT_EQ(AnalyzeTrend(store_, 699, 700, 5).points, (std::vector<platform::Point>{{8, 217}}));
  // The level starts at 220 and y grows downward: a hit gives 220 - 3 = 217, a miss 220 + 1.2, cut
  // to 221.
  EXPECT_EQ(AnalyzeTrend(store_, 699, 700, 25).points, (std::vector<platform::Point>{{8, 221}}));
}

TEST_F(TrendGraphTest, StopsAfterSixHundredPoints) {
  const TrendGraph graph = AnalyzeTrend(store_, 0, 700, 1);
  ASSERT_EQ(graph.points.size(), 600u);
  EXPECT_EQ(graph.points.back().x, 607);
}

TEST(TrendGraph, LevelAccumulatesRisesAndFalls) {
  // Number 1 is in rows 0, 1 and 3 only: up 3, up 3, down 1.2, up 3, down 1.2 ...
  std::vector<data::Draw> rows = RotatingDraws(200);
  rows[0] = rows[1] = rows[3] = RunOfTwenty(1);
  rows[2] = rows[4] = rows[5] = RunOfTwenty(21);
  const TrendGraph graph = AnalyzeTrend(MakeStore(rows), 0, 6, 1);
  // The level keeps its fraction and only the plotted y is cut: after 217 and 214 come 215.2,
  // 212.2, 213.4 and 214.6, shown as 215, 212, 213 and 214.
  EXPECT_EQ(graph.points, (std::vector<platform::Point>{
                              {8, 217}, {9, 214}, {10, 215}, {11, 212}, {12, 213}, {13, 214}}));
}

TEST(TrendGraph, LimitPastTheStorePlotsOnlyStoredDraws) {
  const TrendGraph graph = AnalyzeTrend(MakeStore(RotatingDraws(200)), 150, 400, 1);
  EXPECT_EQ(graph.points.size(), 50u);
}

}  // namespace
}  // namespace model
