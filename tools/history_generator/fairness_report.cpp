/*
 * Measures how closely a draw history resembles independent fair draws and prints the figures
 * beside their fair values. MeasureFairness turns the rows into one true/false table of draw by
 * number, and four passes over it each fill their own fields of the report, so their order does
 * not matter. The passes divide by the gaps or pairs they find, so the history must be longer than
 * kLongestLag draws. They also rely on the report's running maxima starting at zero.
 */
#include "fairness_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace history_generator {

namespace {

// The chance that one fair draw holds a given number, 2/7.
constexpr double kShare = 20.0 / 70.0;
constexpr int kLongestLag = 28;

using Series = std::vector<std::array<bool, kNumbers + 1>>;

// Column 0 is never set, so numbers index the table directly.
Series Indicators(const std::vector<Draw>& rows) {
  Series series(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::uint8_t n : rows[i]) series[i][n] = true;
  }
  return series;
}

// Regularised upper incomplete gamma Q(a, x), by its series or continued fraction.
double UpperGamma(double a, double x) {
  // Kept as a logarithm so that the power and the gamma function cannot overflow separately before
  // they are combined.
  const double log_front = -x + a * std::log(x) - std::lgamma(a);
  // The series converges quickly on this side but gives the lower part, hence the subtraction from
  // 1. On the other side the continued fraction gives the upper part directly, so a tiny tail is
  // not lost in a subtraction.
  if (x < a + 1) {
    double term = 1 / a, sum = term;
    for (int k = 1; k < 1000; ++k) {
      term *= x / (a + k);
      sum += term;
    }
    return 1 - sum * std::exp(log_front);
  }
  // The huge c stands in for the reciprocal of zero at the start of the recurrence, so that an / c
  // vanishes in the first round.
  double b = x + 1 - a, c = 1e300, d = 1 / b, h = d;
  for (int i = 1; i < 1000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    c = b + an / c;
    d = 1 / d;
    h *= d * c;
  }
  return std::exp(log_front) * h;
}

void MeasureCounts(const Series& series, FairnessReport& report) {
  const auto draws = static_cast<double>(series.size());
  std::array<int, kNumbers + 1> counts{};
  for (const auto& row : series) {
    for (int n = 1; n <= kNumbers; ++n)
      counts[static_cast<std::size_t>(n)] += row[static_cast<std::size_t>(n)];
  }
  // With 420 draws this is 120. Every draw adds 20 hits, so it is also the exact mean of the 70
  // counts, and the squares below need no separately measured mean.
  const double expected = draws * kShare;
  double squares = 0;
  for (int n = 1; n <= kNumbers; ++n) {
    const double d = counts[static_cast<std::size_t>(n)] - expected;
    squares += d * d;
  }
  report.count_mean = expected;
  report.count_sd = std::sqrt(squares / kNumbers);
  // Within a draw the numbers are taken without replacement, so the covariance of two counts
  // is -Var / 69; scaling by 70/69 makes the statistic chi-square with 69 degrees of freedom.
  const double variance = draws * kShare * (1 - kShare) * kNumbers / (kNumbers - 1);
  report.count_chi_square = squares / variance;
  // The upper tail of a chi-square with k degrees of freedom is Q(k / 2, x / 2), here with k / 2 =
  // 34.5.
  report.count_p_value = UpperGamma((kNumbers - 1) / 2.0, report.count_chi_square / 2);
}

// Only misses between two hits count; the stretches before the first hit and after the last are
// ignored. Hits at draws 3 and 7 give a gap of 3, and successive hits give 0.
void MeasureGaps(const Series& series, FairnessReport& report) {
  double sum = 0, squares = 0;
  int gaps = 0;
  for (int n = 1; n <= kNumbers; ++n) {
    int last = -1, run = 0;
    for (int i = 0; i < static_cast<int>(series.size()); ++i) {
      if (!series[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]) {
        run = 0;
        continue;
      }
      report.longest_run = std::max(report.longest_run, ++run);
      if (last >= 0) {
        const int gap = i - last - 1;
        sum += gap;
        squares += static_cast<double>(gap) * gap;
        ++gaps;
        report.longest_gap = std::max(report.longest_gap, gap);
      }
      last = i;
    }
  }
  // The variance is the mean of the squares less the square of the mean.
  report.gap_mean = sum / gaps;
  report.gap_variance = squares / gaps - report.gap_mean * report.gap_mean;
}

// Deviations are taken from the fair share, not from each number's own average, and all numbers
// are pooled into one figure per lag.
void MeasureLags(const Series& series, FairnessReport& report) {
  const int draws = static_cast<int>(series.size());
  for (int lag = 1; lag <= kLongestLag; ++lag) {
    double product = 0;
    int pairs = 0;
    for (int i = 0; i + lag < draws; ++i) {
      for (int n = 1; n <= kNumbers; ++n) {
        const double a = series[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)] - kShare;
        const int later = i + lag;
        const double b =
            series[static_cast<std::size_t>(later)][static_cast<std::size_t>(n)] - kShare;
        product += a * b;
        ++pairs;
      }
    }
    // Dividing by the variance of a single 0/1 value, about 0.204, puts the result on the usual
    // scale where 1 is perfect correlation.
    const double correlation = product / pairs / (kShare * (1 - kShare));
    if (lag == 1) report.lag1_correlation = correlation;
    // Magnitudes are compared, so a negative correlation can be the strongest. On a tie the
    // shorter lag stays.
    if (std::fabs(correlation) > std::fabs(report.strongest_correlation)) {
      report.strongest_correlation = correlation;
      report.strongest_lag = lag;
    }
  }
}

// P(two fair draws share at least k numbers): hypergeometric tail.
double SharedAtLeast(int k) {
  // Logarithms of binomials turn the ratio of very large values into a small sum.
  auto choose = [](int n, int r) {
    return std::lgamma(n + 1.0) - std::lgamma(r + 1.0) - std::lgamma(n - r + 1.0);
  };
  double tail = 0;
  for (int s = k; s <= kPerDraw; ++s) {
    tail += std::exp(choose(kPerDraw, s) + choose(kNumbers - kPerDraw, kPerDraw - s) -
                     choose(kNumbers, kPerDraw));
  }
  return tail;
}

void MeasureOverlaps(const Series& series, FairnessReport& report) {
  double sum = 0, squares = 0, neighbours = 0;
  long pairs = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    // Starting at i + 1 visits each pair once; 420 draws give 87990 pairs.
    for (std::size_t j = i + 1; j < series.size(); ++j) {
      int shared = 0;
      for (int n = 1; n <= kNumbers; ++n) {
        shared += series[i][static_cast<std::size_t>(n)] && series[j][static_cast<std::size_t>(n)];
      }
      sum += shared;
      squares += shared * shared;
      ++pairs;
      if (j == i + 1) neighbours += shared;
      // A new maximum clears the tally, and the next test then counts this pair as its first.
      if (shared > report.overlap_max) {
        report.overlap_max = shared;
        report.pairs_at_max = 0;
      }
      if (shared == report.overlap_max) ++report.pairs_at_max;
    }
  }
  report.overlap_mean = sum / static_cast<double>(pairs);
  report.overlap_sd =
      std::sqrt(squares / static_cast<double>(pairs) - report.overlap_mean * report.overlap_mean);
  report.neighbour_overlap_mean = neighbours / static_cast<double>(series.size() - 1);
  // Expected number of such pairs in a fair history, to be read against pairs_at_max.
  report.fair_pairs_at_or_above_max =
      static_cast<double>(pairs) * SharedAtLeast(report.overlap_max);
}

}  // namespace

FairnessReport MeasureFairness(const std::vector<Draw>& rows) {
  const Series series = Indicators(rows);
  FairnessReport report;
  MeasureCounts(series, report);
  MeasureGaps(series, report);
  MeasureLags(series, report);
  MeasureOverlaps(series, report);
  return report;
}

// The fair values in the text are constants for 420 draws of 20 from 70: 9.26 is the root of 420 *
// 2/7 * 5/7, and 0.0058 is one over the root of 420 * 70. They have to change together with those
// sizes.
std::string FormatFairness(const FairnessReport& r) {
  char text[1024];
  std::snprintf(
      text, sizeof text,
      "counts: mean %.1f, sd %.2f (fair 9.26), chi-square %.1f on 69 df, p = %.3f\n"
      "gaps: mean %.3f (fair 2.5), variance %.3f (fair 8.75), longest %d\n"
      "longest run of one number: %d draws\n"
      "autocorrelation: lag 1 %.4f, strongest lag %d at %.4f (fair sd 0.0058)\n"
      "shared numbers of two draws: mean %.3f (fair 5.714), sd %.3f (fair 1.718), "
      "successive draws %.3f\n"
      "most shared: %d numbers in %d pairs (a fair history expects %.2f pairs at or above)\n",
      r.count_mean, r.count_sd, r.count_chi_square, r.count_p_value, r.gap_mean, r.gap_variance,
      r.longest_gap, r.longest_run, r.lag1_correlation, r.strongest_lag, r.strongest_correlation,
      r.overlap_mean, r.overlap_sd, r.neighbour_overlap_mean, r.overlap_max, r.pairs_at_max,
      r.fair_pairs_at_or_above_max);
  return text;
}

}  // namespace history_generator
