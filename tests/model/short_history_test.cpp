// The recent-draw screens on a history shorter than their 182 draws count the draws there are,
// checked against counts made here from the draws themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "model/conjunction_analysis.h"
#include "model/frequency_analysis.h"
#include "model/overdue_analysis.h"
#include "model/recent_period.h"
#include "model/regression_analysis.h"
#include "model/skip_counts.h"
#include "platform/gfx/font.h"

namespace model {
namespace {

// Thirty lies between the 21 draws of three weeks and the 42 of six, so periods 1 to 3 are cut
// short while 4 and 5 are still full.
constexpr int kDraws = 30;
constexpr int kTested = 10;

bool Holds(const data::Draw& draw, int number) {
  return std::find(draw.begin(), draw.end(), number) != draw.end();
}

std::string Trimmed(std::string text) {
  // For a text of spaces only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class ShortHistory : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so draws_ must stay declared before
  // store_, which is built from it.
  ShortHistory() : draws_(data::fixtures::RandomDraws(kDraws, 35)), store_(StoreOf(draws_)) {}

  static data::DrawStore StoreOf(const std::vector<data::Draw>& draws) {
    return data::fixtures::StoreOf(draws);
  }

  // How many of the last `count` draws hold `number`.
  int Hits(int number, int count) const {
    int hits = 0;
    // The newest draw is last in draws_. A count of 21 starts at index 9, and a count above 30 is
    // held at index 0.
    for (int k = std::max(0, kDraws - count); k < kDraws; ++k) hits += Holds(draws_[k], number);
    return hits;
  }

  std::vector<data::Draw> draws_;
  data::DrawStore store_;
};

TEST_F(ShortHistory, FrequencyAndConjunctionCountTheDrawsThereAreAndNameThem) {
  const struct {
    int period;
    int draws;
    std::string title;
  } cases[] = {
      {1, 30, "Past 6 Months - 30 Draws"}, {2, 30, "Past 3 Months - 30 Draws"},
      {3, 30, "Past 6 Weeks - 30 Draws"},  {4, 21, "Past 3 Weeks - 21 Draws"},
      {5, 7, "Past Week - 7 Draws"},
  };
  const platform::Font& font = platform::SystemFont();
  for (const auto& c : cases) {
    const FrequencyAnalysis frequency = AnalyzeFrequency(store_, c.period);
    // The title is trimmed only for the wording; the width is compared untrimmed, in pixels of the
    // font, because characters need not be equally wide.
    EXPECT_EQ(Trimmed(frequency.title), c.title);
    // The shorter title ends in spaces that wipe the full period's title.
    EXPECT_EQ(font.TextWidth(frequency.title),
              font.TextWidth(AnalyzeFrequency(data::DrawStore::Shipped(), c.period).title))
        << c.title;
    for (int n = 1; n <= 70; ++n) ASSERT_EQ(frequency.counts[n], Hits(n, c.draws)) << n;
    const ConjunctionAnalysis conjunction = AnalyzeConjunction(store_, kTested, c.period);
    // Both titles are compared with their padding.
    EXPECT_EQ(conjunction.title, frequency.title);
    EXPECT_EQ(conjunction.drawn, Hits(kTested, c.draws));
  }
}

TEST_F(ShortHistory, RegressionFitsEachPeriodOverItsDraws) {
  const RegressionAnalysis analysis = AnalyzeRegression(store_, kTested);
  // The history sits at the end of the 182 record places: its newest draw is record 182 and its
  // oldest 183 - 30 = 153.
  EXPECT_EQ(analysis.first_record, 153);
  const int lengths[] = {30, 30, 30, 21, 7};
  for (int p = 0; p < 5; ++p) {
    const int n = lengths[p];
    // The fit of 0/1 against 1..n, from the textbook sums.
    double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (int k = 1; k <= n; ++k) {
      // k = 1 is the oldest draw of the period: for n = 7 it reads index 23, which is record 176.
      const double y = Holds(draws_[kDraws - n + k - 1], kTested) ? 1 : 0;
      sx += k, sy += y, sxy += k * y, sxx += 1.0 * k * k, syy += y * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    const PeriodRegression& row = analysis.periods[static_cast<std::size_t>(p)];
    EXPECT_EQ(row.start, 183 - n) << p;
    EXPECT_EQ(row.length, n) << p;
    EXPECT_NEAR(row.mean_y, sy / n, 1e-12) << p;
    // The text shows the slope times 1000 with two decimals, so rounding alone can move it by
    // 0.005.
    EXPECT_NEAR(std::stod(row.factor_text), 1000 * slope, 0.006) << p;
    // A correlation exists only if the tested number was drawn in some but not all draws of the
    // period, even in the last 7. Other fixture draws or another kTested must keep to that, or the
    // r computed above divides by zero.
    ASSERT_TRUE(row.correlation.has_value()) << p;
    EXPECT_NEAR(*row.correlation, r, 1e-9) << p;
    // Columns are 3 pixels apart, so the line over 30 draws starts at 3 · 153 + 45 = 504.
    EXPECT_EQ(row.line_from.x, 3 * (183 - n) + 45) << p;
  }
  // The share is taken over the 30 draws held, not over 182: 6 hits would read "20.00%".
  EXPECT_EQ(analysis.periods[0].frequency_text, [&] {
    char text[16];
    std::snprintf(text, sizeof text, "%5.2f%%", 100.0 * Hits(kTested, 30) / 30);
    return std::string(text);
  }());
}

TEST_F(ShortHistory, OverdueWeighsEachBandOverTheDrawsItHolds) {
  // Bands 1 and 2 (records 1..140) hold nothing; band 3 holds records 153..161, 9 of its 21.
  EXPECT_EQ(OverdueBandDrawsOf(store_), (OverdueBandDraws{0, 0, 9, 14, 7}));
  const OverdueAnalysis analysis = AnalyzeOverdue(store_);
  std::array<double, 71> expected{};
  const struct {
    int weight, first, last;
    // The divisor is given on its own because it need not be the number of draws: 14 draws are
    // divided by 10 and 7 by 3.
    double divisor;
  } bands[] = {{3, 0, 8, 9.0}, {4, 9, 22, 10.0}, {5, 23, 29, 3.0}};
  // Index k is record 153 + k, so the three ranges are records 153..161, 162..175 and 176..182.
  // Hits lower a score: in the last band none adds 5 · 0.285714 = 1.43, while one adds 5 ·
  // (0.285714 - 1/3) = -0.24.
  for (int n = 1; n <= 70; ++n) {
    for (const auto& band : bands) {
      int hits = 0;
      for (int k = band.first; k <= band.last; ++k) hits += Holds(draws_[k], n);
      expected[n] += band.weight * (0.285714 - hits / band.divisor);
    }
  }
  // Scores are shifted only when one is negative, and the lowest then becomes 0. Slot 0 belongs to
  // no number and is left out.
  const double lowest = std::min(0.0, *std::min_element(expected.begin() + 1, expected.end()));
  for (int n = 1; n <= 70; ++n) EXPECT_NEAR(analysis.scores[n], expected[n] - lowest, 1e-9) << n;
  // A history of 182 draws or more is rated with every band full, as ever.
  EXPECT_EQ(OverdueBandDrawsOf(data::DrawStore::Shipped()), kFullOverdueBands);
}

TEST_F(ShortHistory, SkippingHeadersNameTheDrawsCounted) {
  // Trimmed removes spaces at the end only, so the leading spaces are part of what is checked.
  EXPECT_EQ(Trimmed(SkipPeriodText(1, 0, kDraws)), "  Past 6 Months - 30 Draws");
  EXPECT_EQ(Trimmed(SkipPeriodText(4, 0, kDraws)), "   Past 3 Weeks - 21 Draws");
  const platform::Font& font = platform::SystemFont();
  EXPECT_EQ(font.TextWidth(SkipPeriodText(1, 0, kDraws)),
            font.TextWidth(SkipPeriodText(1, 0, 420)));
}

TEST(NoHistory, EveryPeriodSaysItHoldsNoDrawAndShowsAnEmptyChart) {
  // A default-built store holds no draws.
  const data::DrawStore empty;
  EXPECT_EQ(Trimmed(PeriodCaption(1, 0)), "Past 6 Months - No Draws");
  EXPECT_EQ(Trimmed(PeriodCaption(5, 1)), "Past Week - 1 Draw");
  const FrequencyAnalysis frequency = AnalyzeFrequency(empty, 1);
  EXPECT_EQ(Trimmed(frequency.title), "Past 6 Months - No Draws");
  // The maximum stays at 1 although every count is 0.
  EXPECT_EQ(frequency.max, 1);
  for (int n = 1; n <= 70; ++n) EXPECT_EQ(frequency.bars.height[n], 0) << n;
  const RegressionAnalysis regression = AnalyzeRegression(empty, kTested);
  // With no draws there is no mean, slope or correlation to divide out, so each row shows fixed
  // texts, and its line shrinks to a single point.
  for (const PeriodRegression& row : regression.periods) {
    EXPECT_EQ(row.length, 0);
    EXPECT_EQ(row.factor_text, "   0.00");
    EXPECT_EQ(row.correlation_text, "  --.---");
    EXPECT_EQ(row.frequency_text, " 0.00%");
    EXPECT_EQ(row.line_from, row.line_to);
  }
  const OverdueAnalysis overdue = AnalyzeOverdue(empty);
  for (int n = 1; n <= 70; ++n) EXPECT_EQ(overdue.bars.height[n], 0) << n;
}

}  // namespace
}  // namespace model
