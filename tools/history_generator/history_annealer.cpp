/*
 * Searches for a draw history that meets a set of count targets by simulated annealing. The
 * constructor fills the rows at random around the fixed ones and tallies them. Run then exchanges
 * single numbers within a row until the penalty, a weighted distance from the targets, reaches
 * zero, and goes on shuffling among histories that keep it there. Tally keeps every count in step
 * with the rows, while the cached penalty terms change only when a move is accepted. SortedRows is
 * meant to be read after Run has returned true.
 */
#include "history_annealer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace history_generator {

namespace {

// Count violations weigh as much as one band-1 step of the overdue weighted count, so that
// both kinds of distance share one scale.
constexpr std::int64_t kCountWeight = 45;
// No real count is negative, so this cannot be mistaken for a plan of zero draws.
constexpr int kNotPlanned = -1;

bool IsOneOf(int number, std::initializer_list<int> numbers) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The term for a count that must equal `target` for `number` and stay within [least, most]
// for every other number.
std::int64_t ExactOrWithin(int count, bool is_target, int target, int least, int most) {
  // The result is a distance in draws, not a yes or no, so the search can feel its way closer. A
  // count of 143 against a target of 146 costs 3; with a least of 101, a count of 98 also costs 3.
  if (is_target) return std::abs(count - target);
  return std::max(0, least - count) + std::max(0, count - most);
}

}  // namespace

HistoryAnnealer::HistoryAnnealer(const HitPattern& hits, const std::vector<PlannedNumber>& plans,
                                 Random& random)
    : random_(random), tested_in_record_(hits.drawn) {
  for (auto& plan : planned_) plan.fill(kNotPlanned);
  for (const PlannedNumber& p : plans) planned_[static_cast<std::size_t>(p.number)] = p.plan.counts;
  for (int n = 1; n <= kNumbers; ++n) {
    BandLimits limits;
    SetOverdueRange(n, limits);
    weighted_least_[static_cast<std::size_t>(n)] = limits.weighted_least;
    weighted_most_[static_cast<std::size_t>(n)] = limits.weighted_most;
  }

  // CountAll reads this table through Tally, so it has to be filled first. Tally takes band 0 to
  // mean a row outside the recent window.
  for (int row = kFirstRecentRow; row < kDraws; ++row) {
    const int record = RecordOfRow(row);
    band_of_row_[static_cast<std::size_t>(row)] = BandOfRecord(record);
  }
  FillRandomRows();
  CountAll();
}

void HistoryAnnealer::FillRandomRows() {
  rows_.assign(kDraws, Draw{});
  has_.assign(kDraws, {});
  std::vector<bool> fixed(kDraws, false);
  for (const FixedRow& row : kFixedRows) {
    // Fixed rows are never added to movable_rows_, which is what keeps ProposeMove from altering
    // them.
    rows_[static_cast<std::size_t>(row.day_offset)] = row.numbers;
    fixed[static_cast<std::size_t>(row.day_offset)] = true;
  }
  for (int row = 0; row < kDraws; ++row) {
    auto& draw = rows_[static_cast<std::size_t>(row)];
    if (!fixed[static_cast<std::size_t>(row)]) {
      movable_rows_.push_back(row);
      const bool recent = row >= kFirstRecentRow;
      const auto record = static_cast<std::size_t>(RecordOfRow(row));
      // The record serves as an index only when the row is recent, so that test has to come first.
      const bool tested = recent && tested_in_record_[record];
      std::vector<int> pool;
      for (int n = 1; n <= kNumbers; ++n) {
        // In recent rows the tested number is kept out of the pool, so it appears only where the
        // hit pattern puts it.
        if (!recent || n != kTestedNumber) pool.push_back(n);
      }
      int filled = 0;
      if (tested) draw[static_cast<std::size_t>(filled++)] = kTestedNumber;
      // A partial shuffle: each round swaps a random unused entry into place i, so no number
      // repeats. If the tested number already took the first place, only 19 are drawn.
      for (int i = 0; filled < kPerDraw; ++i, ++filled) {
        const int j = i + random_.Below(static_cast<int>(pool.size()) - i);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
        draw[static_cast<std::size_t>(filled)] =
            static_cast<std::uint8_t>(pool[static_cast<std::size_t>(i)]);
      }
    }
    for (std::uint8_t n : draw) has_[static_cast<std::size_t>(row)][n] = true;
  }
}

void HistoryAnnealer::CountAll() {
  // Before any tally all 70 numbers have a count of zero and so sit in slot 0. Tally moves them
  // out from there; without this start the slots would go negative.
  opening_histogram_[0] = kNumbers;
  week_histogram_[0] = kNumbers;
  for (int row = 0; row < kDraws; ++row) {
    for (std::uint8_t n : rows_[static_cast<std::size_t>(row)]) Tally(row, n, +1);
  }
  penalty_ = RecountPenalty();
}

// Adds or takes back one appearance of a number in every count the row belongs to. Calls with +1
// and -1 cancel exactly, which Revert depends on.
void HistoryAnnealer::Tally(int row, int number, int step) {
  const auto n = static_cast<std::size_t>(number);
  total_[n] += step;
  if (row < kOpeningDraws) {
    // The number leaves the slot of its old count and enters that of its new one, so a rise from 2
    // to 3 takes one from slot 2 and adds one to slot 3.
    --opening_histogram_[static_cast<std::size_t>(opening_[n])];
    opening_[n] += step;
    ++opening_histogram_[static_cast<std::size_t>(opening_[n])];
  }
  const int band = band_of_row_[static_cast<std::size_t>(row)];
  if (band == 0) return;
  recent_[n] += step;
  if (band == 5) --week_histogram_[static_cast<std::size_t>(band_[5][n])];
  band_[static_cast<std::size_t>(band)][n] += step;
  if (band == 5) ++week_histogram_[static_cast<std::size_t>(band_[5][n])];
  const auto record = static_cast<std::size_t>(RecordOfRow(row));
  const bool tested = tested_in_record_[record];
  // Moves never change which recent rows hold the tested number, so the hit pattern alone decides
  // whether a row has companions.
  if (tested && number != kTestedNumber) companion_[n] += step;
}

std::int64_t HistoryAnnealer::CountTerms(int number) const {
  const auto n = static_cast<std::size_t>(number);
  std::int64_t terms = 0;
  const int total = total_[n];
  terms += ExactOrWithin(total, number == kHottestNumber, kHottestCount, 0, kHottestCount - 1);
  terms += ExactOrWithin(total, IsOneOf(number, {kColdestNumbers[0], kColdestNumbers[1]}),
                         kColdestCount, kColdestCount + 1, kDraws);
  terms += ExactOrWithin(opening_[n], IsOneOf(number, {kOpeningLeaders[0], kOpeningLeaders[1]}),
                         kOpeningLeaderCount, 0, kOpeningLeaderCount - 1);
  terms += ExactOrWithin(recent_[n], number == kRecentLeastNumber, kRecentLeastCount,
                         kRecentLeastCount + 1, kRingSlots);
  terms += ExactOrWithin(recent_[n], number == kRecentMostNumber, kRecentMostCount, 0,
                         kRecentMostCount - 1);
  // Only an upper bound here; that some number really reaches the top count is a matter for
  // GlobalPenalty.
  terms += std::max(0, band_[5][n] - kLastWeekTopCount);
  if (number != kTestedNumber) {
    terms += ExactOrWithin(companion_[n], number == kCompanionLeast, kCompanionLeastCount,
                           kCompanionLeastCount + 1, kRingSlots);
    terms += ExactOrWithin(companion_[n], number == kCompanionMost, kCompanionMostCount, 0,
                           kCompanionMostCount - 1);
  }
  return terms;
}

std::int64_t HistoryAnnealer::OverdueTerm(int number) const {
  const auto n = static_cast<std::size_t>(number);
  // A planned number must match its plan band by band. For the others only the weighted sum has to
  // fall in range.
  if (planned_[n][1] != kNotPlanned) {
    std::int64_t off = 0;
    for (std::size_t b = 1; b <= 5; ++b) off += std::abs(band_[b][n] - planned_[n][b]);
    return kCountWeight * off;
  }
  int weighted = 0;
  for (std::size_t b = 1; b <= 5; ++b) weighted += kBandWeight[b] * band_[b][n];
  const std::int64_t off =
      std::max(0, weighted_least_[n] - weighted) + std::max(0, weighted - weighted_most_[n]);
  // Inside the range, a weighted count at a whole multiple of the step from the hottest one is
  // still refused, since its height would be an exact product that rounding could put on either
  // side.
  if (off == 0 && (kHottestWeighted - weighted) % kExactHeightStep == 0) return kCountWeight;
  return off;
}

std::int64_t HistoryAnnealer::NumberPenalty(int number) const {
  return kCountWeight * CountTerms(number) + OverdueTerm(number);
}

// Covers the demands that some number, no matter which, has no hit in the opening, none in the
// last week, or the top count there. The histograms answer this without a scan over all numbers.
std::int64_t HistoryAnnealer::GlobalPenalty() const {
  const int missing = (opening_histogram_[0] == 0 ? 1 : 0) +
                      (week_histogram_[kLastWeekTopCount] == 0 ? 1 : 0) +
                      (week_histogram_[0] == 0 ? 1 : 0);
  return kCountWeight * missing;
}

// Rebuilds the cached terms from the tallies. It returns the total without storing it in penalty_.
std::int64_t HistoryAnnealer::RecountPenalty() {
  std::int64_t sum = 0;
  for (int n = 1; n <= kNumbers; ++n) {
    number_penalty_[static_cast<std::size_t>(n)] = NumberPenalty(n);
    sum += number_penalty_[static_cast<std::size_t>(n)];
  }
  global_penalty_ = GlobalPenalty();
  return sum + global_penalty_;
}

// Returns false for a draw of the dice that is no legal move; the caller must then ignore the
// move's contents. A move and its reverse are equally likely to be proposed, which the acceptance
// rule in Run relies on.
bool HistoryAnnealer::ProposeMove(Move& move) {
  move.row = movable_rows_[static_cast<std::size_t>(
      random_.Below(static_cast<int>(movable_rows_.size())))];
  move.position = random_.Below(kPerDraw);
  const auto row = static_cast<std::size_t>(move.row);
  move.removed = rows_[row][static_cast<std::size_t>(move.position)];
  move.added = 1 + random_.Below(kNumbers);
  // The tested number's recent draws are settled by its hit pattern.
  const bool recent = move.row >= kFirstRecentRow;
  if (recent && (move.removed == kTestedNumber || move.added == kTestedNumber)) return false;
  // Refuses duplicates within a row, and also the case where the added number equals the removed
  // one.
  return !has_[row][static_cast<std::size_t>(move.added)];
}

void HistoryAnnealer::Apply(const Move& move) {
  const auto row = static_cast<std::size_t>(move.row);
  rows_[row][static_cast<std::size_t>(move.position)] = static_cast<std::uint8_t>(move.added);
  has_[row][static_cast<std::size_t>(move.removed)] = false;
  has_[row][static_cast<std::size_t>(move.added)] = true;
  Tally(move.row, move.removed, -1);
  Tally(move.row, move.added, +1);
}

// The position still holds the added number, so applying the move with the two numbers exchanged
// restores the row and all counts.
void HistoryAnnealer::Revert(const Move& move) {
  Apply({move.row, move.position, move.added, move.removed});
}

// Call after Apply, while the cached terms are still the old ones. A move changes the counts of
// two numbers only, so replacing their terms and the global one gives the new total. The two must
// differ, or one term would be taken off twice.
std::int64_t HistoryAnnealer::PenaltyAfter(const Move& move, std::int64_t& removed_term,
                                           std::int64_t& added_term,
                                           std::int64_t& global_term) const {
  removed_term = NumberPenalty(move.removed);
  added_term = NumberPenalty(move.added);
  global_term = GlobalPenalty();
  return penalty_ - number_penalty_[static_cast<std::size_t>(move.removed)] -
         number_penalty_[static_cast<std::size_t>(move.added)] - global_penalty_ + removed_term +
         added_term + global_term;
}

bool HistoryAnnealer::Run(const Settings& settings) {
  // Temperature falls by a constant ratio: from 100 to 1 it would pass 10 halfway. Both settings
  // must be positive.
  const double cooling = std::log(settings.end_temperature / settings.start_temperature);
  double temperature = settings.start_temperature;
  Move move{};
  std::int64_t removed_term = 0, added_term = 0, global_term = 0;
  for (std::int64_t step = 0; step < settings.descent_moves && penalty_ > 0; ++step) {
    if (step % 4096 == 0) {
      const double done = static_cast<double>(step) / static_cast<double>(settings.descent_moves);
      temperature = settings.start_temperature * std::exp(cooling * done);
    }
    if (!ProposeMove(move)) continue;
    Apply(move);
    const std::int64_t after = PenaltyAfter(move, removed_term, added_term, global_term);
    const std::int64_t rise = after - penalty_;
    // Moves that are no worse always pass. A rise of 45 at temperature 45 passes with probability
    // exp(-1), about 0.37, which lets the search climb out of dead ends.
    if (rise <= 0 || random_.Unit() < std::exp(-static_cast<double>(rise) / temperature)) {
      number_penalty_[static_cast<std::size_t>(move.removed)] = removed_term;
      number_penalty_[static_cast<std::size_t>(move.added)] = added_term;
      global_penalty_ = global_term;
      penalty_ = after;
      ++moves_made_;
    } else {
      Revert(move);
    }
  }
  // The moves ran out before every target was met.
  if (penalty_ != 0) return false;
  // Accepts only moves that leave the penalty at zero, so penalty_ needs no update here and the
  // history stays valid at every step.
  for (std::int64_t step = 0; step < settings.mixing_moves; ++step) {
    if (!ProposeMove(move)) continue;
    Apply(move);
    if (PenaltyAfter(move, removed_term, added_term, global_term) == 0) {
      number_penalty_[static_cast<std::size_t>(move.removed)] = removed_term;
      number_penalty_[static_cast<std::size_t>(move.added)] = added_term;
      global_penalty_ = global_term;
      ++moves_made_;
    } else {
      Revert(move);
    }
  }
  // A full recount from the tallies, so that a slip in the cached terms cannot pass as success.
  return RecountPenalty() == 0;
}

std::vector<Draw> HistoryAnnealer::SortedRows() const {
  // Sorts a copy; moves leave the numbers of a row in no order, and the fact check expects them
  // ascending.
  std::vector<Draw> sorted = rows_;
  for (Draw& draw : sorted) std::sort(draw.begin(), draw.end());
  return sorted;
}

}  // namespace history_generator
