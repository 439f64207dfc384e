/*
 * Works backwards from the printed regression rows of number 1 to a set of recent records that
 * would print them. Each period is searched for the pairs of hit count and position sum whose
 * recomputed row matches. The periods are nested and all end at record 182, so subtracting each
 * period's successor leaves a count and a sum for every separate band. Records are then drawn at
 * random, band by band, until those sums are met; a band that fails sends the search on to the
 * next combination of pairs.
 */
#include "hit_pattern.h"

#include <algorithm>
#include <vector>

#include "history_facts.h"
#include "regression_row.h"

namespace history_generator {

namespace {

struct CountAndSum {
  int count;
  int sum;
};

// The recent record's membership that the fixed rows dictate: 1 in, 0 out, -1 free.
std::array<int, 183> FixedMembership() {
  std::array<int, 183> known;
  known.fill(-1);
  for (const FixedRow& row : kFixedRows) {
    // Earlier rows would map to records below 1, which have no place in the array.
    if (row.day_offset < kFirstRecentRow) continue;
    const bool has =
        std::find(row.numbers.begin(), row.numbers.end(), kTestedNumber) != row.numbers.end();
    known[static_cast<std::size_t>(RecordOfRow(row.day_offset))] = has ? 1 : 0;
  }
  return known;
}

// Some series of `length` flags with `count` ones at positions summing to `sum`.
std::vector<std::uint8_t> SeriesWith(int length, int count, int sum) {
  std::vector<int> positions(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) positions[static_cast<std::size_t>(i)] = i + 1;
  int extra = sum - count * (count + 1) / 2;
  // Starts from the leftmost positions 1..count and pushes hits right, last one first, until the
  // sum is used up. For length 7, count 2 and sum 9, the start 1, 2 leaves 6 to spread: the last
  // hit moves 5 to position 7 and the first moves 1 to position 2. The sum must be one that
  // `count` distinct positions can reach.
  for (int i = count - 1; i >= 0; --i) {
    int& position = positions[static_cast<std::size_t>(i)];
    const int shift = std::min(extra, length - (count - 1 - i) - position);
    position += shift;
    extra -= shift;
  }
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(length), 0);
  for (int position : positions) flags[static_cast<std::size_t>(position - 1)] = 1;
  return flags;
}

// A fragile row is refused even when its texts agree, since the match could hang on rounding
// alone.
bool Matches(const RegressionRow& row, const RegressionFigures& figures) {
  return !row.fragile && row.factor == figures.factor && row.correlation == figures.correlation &&
         row.determination == figures.determination && row.frequency == figures.frequency &&
         row.line_left_y == figures.line_left_y;
}

// The statistics of a period depend on its hits only through their count and position sum.
std::vector<CountAndSum> CandidatesOfPeriod(int period) {
  const int length = kPeriodLength[static_cast<std::size_t>(period)];
  std::vector<CountAndSum> found;
  for (int count = 0; count <= length; ++count) {
    // The bounds are the sums of the first and of the last `count` positions; 2 hits in 7 range
    // from 1 + 2 = 3 to 6 + 7 = 13.
    const int lowest = count * (count + 1) / 2;
    const int highest = count * (2 * length - count + 1) / 2;
    for (int sum = lowest; sum <= highest; ++sum) {
      const auto flags = SeriesWith(length, count, sum);
      const RegressionRow row = ComputeRegressionRow(flags, period);
      if (Matches(row, kTestedRegression[static_cast<std::size_t>(period - 1)])) {
        found.push_back({count, sum});
      }
    }
  }
  return found;
}

struct Band {
  int first_record;
  int last_record;
  int count;
  int record_sum;
};

// Picks `band.count` records of the band summing to `band.record_sum`, honouring the fixed
// memberships; rejection sampling keeps every such choice equally likely.
bool SampleBand(const Band& band, const std::array<int, 183>& known, Random& random,
                HitPattern& pattern) {
  std::vector<int> forced, open;
  for (int r = band.first_record; r <= band.last_record; ++r) {
    const int state = known[static_cast<std::size_t>(r)];
    if (state == 1) forced.push_back(r);
    if (state == -1) open.push_back(r);
  }
  const int wanted = band.count - static_cast<int>(forced.size());
  // Fixed rows can demand more hits than the band has, or leave too few free records to reach its
  // count.
  if (wanted < 0 || wanted > static_cast<int>(open.size())) return false;
  int forced_sum = 0;
  for (int r : forced) forced_sum += r;
  constexpr int kAttempts = 20'000'000;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // A partial Fisher-Yates shuffle takes the first `wanted` records.
    int sum = forced_sum;
    // `open` keeps its order from the previous attempt, which does not bias the choice, because
    // the shuffle is uniform from any starting order.
    for (int i = 0; i < wanted; ++i) {
      const int j = i + random.Below(static_cast<int>(open.size()) - i);
      std::swap(open[static_cast<std::size_t>(i)], open[static_cast<std::size_t>(j)]);
      sum += open[static_cast<std::size_t>(i)];
    }
    if (sum != band.record_sum) continue;
    // The pattern is touched only once the sum fits, so a band that fails adds no marks of its
    // own.
    for (int r : forced) pattern.drawn[static_cast<std::size_t>(r)] = true;
    for (int i = 0; i < wanted; ++i) {
      pattern.drawn[static_cast<std::size_t>(open[static_cast<std::size_t>(i)])] = true;
    }
    return true;
  }
  return false;
}

// Turns one candidate per period into per-band counts and record sums.
std::vector<Band> BandsOf(const std::array<CountAndSum, 6>& chosen) {
  std::vector<Band> bands;
  for (int p = 1; p <= 5; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const int start = kPeriodStart[i];
    // Converts positions within the period to record numbers by adding start - 1 per hit. Period 4
    // with 7 hits summing to 59 gives 59 + 7 * 161 = 1186; period 5 with one hit at position 5 is
    // record 180, so band 4 keeps 6 hits summing to 1006.
    const int record_sum = chosen[i].sum + chosen[i].count * (start - 1);
    const int later_count = p < 5 ? chosen[i + 1].count : 0;
    const int later_sum = p < 5 ? chosen[i + 1].sum + later_count * (kPeriodStart[i + 1] - 1) : 0;
    bands.push_back(
        {start, kPeriodStart[i + 1] - 1, chosen[i].count - later_count, record_sum - later_sum});
  }
  return bands;
}

}  // namespace

std::optional<HitPattern> FindHitPattern(Random& random, std::string* problem) {
  std::array<std::vector<CountAndSum>, 6> candidates;
  std::size_t combinations = 1;
  for (int p = 1; p <= 5; ++p) {
    candidates[static_cast<std::size_t>(p)] = CandidatesOfPeriod(p);
    combinations *= candidates[static_cast<std::size_t>(p)].size();
  }
  // Must come before the draw of the offset, because Below() needs a bound above zero.
  if (combinations == 0) {
    *problem = "no count and position sum reproduces the regression rows of number 1";
    return std::nullopt;
  }
  const std::array<int, 183> known = FixedMembership();
  // Try the combinations from a random starting point so that a seed may pick any of them.
  const auto offset = static_cast<std::size_t>(random.Below(static_cast<int>(combinations)));
  for (std::size_t c = 0; c < combinations; ++c) {
    // Reads the index as a mixed-radix number with one digit per period, so stepping `c` through
    // its range visits every combination once.
    std::size_t index = (c + offset) % combinations;
    std::array<CountAndSum, 6> chosen{};
    for (int p = 1; p <= 5; ++p) {
      const auto& list = candidates[static_cast<std::size_t>(p)];
      chosen[static_cast<std::size_t>(p)] = list[index % list.size()];
      index /= list.size();
    }
    // Starts afresh for each combination, since a failed one may already have marked its earlier
    // bands.
    HitPattern pattern;
    bool ok = true;
    for (const Band& band : BandsOf(chosen)) {
      ok = ok && band.count >= 0 && SampleBand(band, known, random, pattern);
    }
    if (ok) return pattern;
  }
  *problem = "the regression rows of number 1 admit no hit pattern with the fixed rows";
  return std::nullopt;
}

}  // namespace history_generator
