/*
 * Checks the pattern chart, in which each record is a column and each number drawn in it a short
 * vertical stroke. The click cases map a y coordinate to a number, first for the pool of 70 and
 * then for pools whose rows have another height. The stroke case runs AnalyzePatterns over a full
 * store and follows the strokes record by record, so it depends on their order as well as their
 * places.
 */
#include "model/patterns_analysis.h"

#include <gtest/gtest.h>

#include "support/recent_store_fixture.h"

namespace model {
namespace {

TEST(PatternsAnalysisTest, ClickRowsFollowThePendingClick) {
  struct Case {
    int y;
    bool accepted;
    std::optional<int> number;  // what the redraw applies
  };
  // The band of a number starts one pixel above its stroke: 1 has 18..22 and 2 starts at 23. Pixel
  // 18 is accepted as a click yet selects nothing, so 1 answers on four pixels only.
  const Case cases[] = {
      {17, false, {}}, {18, true, {}},  {19, true, 1},    {22, true, 1},
      {23, true, 2},   {367, true, 70}, {368, false, {}}, {kNoPendingClick, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(IsPatternsClickAccepted(c.y), c.accepted);
    EXPECT_EQ(PatternsNumberAt(c.y, 70), c.number);
  }
}

TEST(PatternsAnalysisTest, RowsOfAnyPoolFillTheRoomCentred) {
  struct Case {
    int pool;
    PatternRows rows;
    int first_selecting_y;
    int last_selecting_y;
  };
  // 90 numbers 3 apart take 270 of the 350 rows, 40 above and below; 49 take 7 each, 343.
  const Case cases[] = {
      {70, {19, 5, 70}, 19, 367}, {90, {59, 3, 90}, 59, 327}, {49, {22, 7, 49}, 22, 363}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    const PatternRows rows = PatternRowsOf(c.pool);
    EXPECT_EQ(rows.first_top, c.rows.first_top);
    EXPECT_EQ(rows.pitch, c.rows.pitch);
    EXPECT_EQ(PatternsNumberAt(c.first_selecting_y - 1, c.pool), std::nullopt);
    EXPECT_EQ(PatternsNumberAt(c.first_selecting_y, c.pool), 1);
    EXPECT_EQ(PatternsNumberAt(c.last_selecting_y, c.pool), c.pool);
    EXPECT_EQ(PatternsNumberAt(c.last_selecting_y + 1, c.pool), std::nullopt);
  }
}

TEST(PatternsAnalysisTest, LabelPadsToThreeCharacters) {
  EXPECT_EQ(IndicatedNumberText(5), " 5 ");
  EXPECT_EQ(IndicatedNumberText(70), "70 ");
}

TEST(PatternsAnalysisTest, StrokesWalkEveryRecordInStoredOrder) {
  // 70 is in every record; 1..19 in the odd ones, 20..38 in the even ones.
  const data::DrawStore store = analyses::fixtures::RecentStore([](int record) {
    return record % 2 ? analyses::fixtures::DrawWith({70})
                      : analyses::fixtures::DrawWith({70}, analyses::fixtures::Numbers(1, 19));
  });
  const PatternsAnalysis result = AnalyzePatterns(store, 70);

  EXPECT_EQ(result.label, "70 ");
  ASSERT_EQ(result.strokes.size(), 182u * 20);
  // Record 1 stands at x = 3 · 1 + 45, and number n starts at y = 19 + 5 · (n - 1), which puts 70
  // at 364.
  EXPECT_EQ(result.strokes[0], (PatternStroke{{48, 19}, {48, 23}, false}));
  EXPECT_EQ(result.strokes[19], (PatternStroke{{48, 364}, {48, 368}, true}));
  EXPECT_EQ(result.strokes[20], (PatternStroke{{51, 114}, {51, 118}, false}));  // 20 in record 2
  int column = 0;
  for (const PatternStroke& stroke : result.strokes) {
    if (!stroke.tested) continue;
    // Counting only the tested strokes makes the count equal the record number, so a missing,
    // doubled or misplaced one shifts the x expected from there on.
    ++column;
    EXPECT_EQ(stroke.from, (platform::Point{3 * column + 45, 364}));
  }
  EXPECT_EQ(column, 182) << "one yellow stroke in every column";
}

}  // namespace
}  // namespace model
