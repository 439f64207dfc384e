/*
 * Turns finished tests into verdicts: a flag and a sentence that gives the figures behind it. The
 * judges share one pattern: they deal with a test that has nothing to judge where that can happen,
 * compare a chance with kLevel, and word the flagged and the unflagged case separately. Where
 * several tests compete, the smallest p-value is multiplied by their number first. OverallVerdict
 * calls the judges again and keeps their flags, so it agrees with the sections.
 */
#include "report/report_verdicts.h"

#include <algorithm>
#include <cmath>

#include "report/chance_words.h"

namespace report {
namespace {

// The number whose count lies furthest from the expected, in standard deviations.
int MostDeviating(const FrequencyTest& test) {
  int worst = 1;
  for (int n = 2; n <= kNumbers; ++n) {
    // Plain distance is enough, since the numbers of one period share the same expected count. On
    // a tie the lower number stays.
    if (std::abs(test.counts[n] - test.expected) > std::abs(test.counts[worst] - test.expected)) {
      worst = n;
    }
  }
  return worst;
}

// The gap bin whose count lies furthest from the geometric law, relative to its spread.
int MostDeviatingBin(const GapTest& test) {
  int worst = 0;
  double worst_z = -1.0;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    // A bin that expects nothing has no spread to divide by and is passed over; if that holds for
    // all of them, bin 0 is returned.
    if (test.expected[index] <= 0.0) continue;
    // The root of the expected count serves as the spread: 130 seen against 100 expected gives 30
    // / 10 = 3, which outweighs 1,050 against 1,000 at about 1.6.
    const double z = std::abs(static_cast<double>(test.observed[index]) - test.expected[index]) /
                     std::sqrt(test.expected[index]);
    if (z > worst_z) {
      worst_z = z;
      worst = bin;
    }
  }
  return worst;
}

std::string GapName(int bin) {
  // The last bin pools the long gaps, so it has no single length to name.
  if (bin == GapTest::kBins - 1) return "gaps of 20 draws or more";
  if (bin == 1) return "gaps of 1 draw";
  return "gaps of " + std::to_string(bin) + " draws";
}

}  // namespace

std::string PeriodName(const FrequencyTest& test, int total_draws) {
  // A period as long as the total is the whole history and is called "all"; a shorter one is
  // counted back from the latest draw.
  if (test.period == total_draws) {
    return total_draws == 1 ? "the only draw" : "all " + DrawsText(total_draws);
  }
  return "the last " + DrawsText(test.period);
}

Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests) {
  if (tests.empty()) return {false, "No draws to count."};
  // The longest period stands for the whole history, as the total itself is not passed in.
  const int total = std::max_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
                      return a.period < b.period;
                    })->period;
  const auto least = std::min_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
    return a.uniformity.p_value < b.uniformity.p_value;
  });
  // Looking at several periods gives chance several tries, so the smallest p-value is multiplied
  // by their number: with four periods 0.02 becomes 0.08 and is not flagged, while 0.01 becomes
  // 0.04 and is. The limit of 1 keeps it a probability.
  const double corrected = std::min(1.0, least->uniformity.p_value * tests.size());
  const std::string periods =
      tests.size() == 1 ? "1 period" : std::to_string(tests.size()) + " periods";
  if (corrected < kLevel) {
    const int n = MostDeviating(*least);
    return {true, "The counts of " + PeriodName(*least, total) +
                      " are more uneven than chance makes them (chance " + ChanceText(corrected) +
                      " over the " + periods + "): most of all number " + std::to_string(n) +
                      ", drawn " + Grouped(least->counts[n]) + " times against " +
                      Fixed(least->expected, 1) + " expected."};
  }
  // Quotes the uncorrected chance beside the level divided by the number of periods, 1.25 % for
  // four, which is the same comparison seen from the other side.
  return {false, "No period's counts are more uneven than chance makes them: the most uneven, " +
                     PeriodName(*least, total) + ", comes out this uneven by chance " +
                     ChanceText(least->uniformity.p_value) + " of the time, where " +
                     (tests.size() == 1 ? "it" : "one of " + periods) + " would need less than " +
                     ChanceText(kLevel / tests.size()) +
                     "; hot and cold numbers here are chance at work."};
}

Verdict JudgeGaps(const GapTest& test) {
  // Without gaps the fit has nothing to say, so it is not read.
  if (test.gaps == 0) return {false, "No number was drawn twice, so there are no gaps to test."};
  const std::string chance = ChanceText(test.fit.p_value);
  if (test.fit.p_value < kLevel) {
    // The fit judges the bins together; the bin furthest off is named to show where the departure
    // is largest.
    const int bin = MostDeviatingBin(test);
    const auto index = static_cast<std::size_t>(bin);
    return {true, "The gaps between a number's draws do not follow the law of fair draws (chance " +
                      chance + "): " + GapName(bin) + " are seen " + Grouped(test.observed[index]) +
                      " times against " + Fixed(test.expected[index], 1) + " expected."};
  }
  return {false, "The gaps between a number's draws follow the law of fair draws (chance " +
                     chance + "): numbers keep to no rhythm that a pick could use."};
}

Verdict JudgeDroughts(const GapTest& test) {
  // The list must hold at least one drought, because the result is read at once. Among equal
  // lengths the first in the list is named.
  const auto longest =
      std::max_element(test.droughts.begin(), test.droughts.end(),
                       [](const Drought& a, const Drought& b) { return a.draws < b.draws; });
  // One minus the chance that no number has waited this long, taking the numbers as independent: 1
  // % for one number becomes about 50 % for one of 70.
  const double any_of_70 = 1.0 - std::pow(1.0 - longest->chance, kNumbers);
  // Not flagged in any case; the sentence sets the long wait against the unchanged chance of the
  // next draw.
  return {false, "The longest drought is number " + std::to_string(longest->number) + "'s, " +
                     DrawsText(longest->draws) + " (chance " + ChanceText(longest->chance) +
                     " for one number, " + ChanceText(any_of_70) +
                     " that one of the 70 has one this long); yet in a fair draw its chance in "
                     "the next draw is still 2/7, about 28.57 %, as every number's is."};
}

Verdict JudgePairs(const PairTest& test) {
  const std::string pair =
      std::to_string(test.max_pair[0]) + " and " + std::to_string(test.max_pair[1]);
  const std::string counts =
      DrawsText(test.max) + " against " + Fixed(test.expected, 1) + " expected";
  // No further correction here: the p-value already counts the pair as the best of them all.
  if (test.p_value < kLevel) {
    return {true, "The pair " + pair + ", drawn together in " + counts +
                      ", is more than chance explains even for the best of 2,415 pairs (chance " +
                      ChanceText(test.p_value) + ")."};
  }
  return {false, "The pair drawn together most, " + pair + " in " + counts +
                     ", is what the best of 2,415 fair pairs looks like (chance " +
                     ChanceText(test.p_value) + "): no companions to rely on."};
}

Verdict JudgeBacktest(const std::vector<BacktestResult>& results) {
  // The first result's number of draws stands for the others; at 0 there are no means worth
  // comparing.
  if (results.empty() || results.front().draws == 0) {
    return {false, "Not tested: the history holds no draw after its first 182."};
  }
  const auto least =
      std::min_element(results.begin(), results.end(),
                       [](const auto& a, const auto& b) { return a.p_value < b.p_value; });
  // Corrected for the number of ratings, as for the periods: 0.02 among three becomes 0.06 and is
  // not flagged.
  const double corrected = std::min(1.0, least->p_value * results.size());
  const std::string hits = Fixed(least->mean_hits, 2) + " hits a draw against the " +
                           Fixed(least->expected_hits, 2) + " of random picks";
  if (corrected < kLevel) {
    // A rating is flagged for doing unusually badly as well, so the means decide the word.
    const bool better = least->mean_hits > least->expected_hits;
    return {true, Capitalise(RatingName(least->rating)) + " picks do " +
                      (better ? "better" : "worse") + " than random picks: " + hits + " (chance " +
                      ChanceText(corrected) + " over the three ratings)."};
  }
  std::string each;
  for (std::size_t i = 0; i < results.size(); ++i) {
    // Joins the ratings as "A 1.00, B 1.10 and C 1.20": nothing before the first, "and" before the
    // last, commas between.
    each += (i == 0 ? "" : i + 1 == results.size() ? " and " : ", ");
    each += std::string(RatingName(results[i].rating)) + " " + Fixed(results[i].mean_hits, 2);
  }
  return {false, "No rating picks better than random: " + each + " hits a draw against the " +
                     Fixed(results.front().expected_hits, 2) +
                     " of random picks, all within chance."};
}

Verdict JudgeGenerator(const GeneratorTest& test) {
  const std::string chance = ChanceText(test.uniformity.p_value);
  // A single test, so its p-value meets the level without a correction.
  if (test.uniformity.p_value < kLevel) {
    return {true,
            "The random generator favours some numbers: its million numbers are more "
            "uneven than chance makes them (chance " +
                chance + ")."};
  }
  return {false,
          "The random generator favours no number: its million numbers are as even as "
          "chance makes them (chance " +
              chance + ")."};
}

Verdict OverallVerdict(const ChanceReport& report) {
  // Droughts are left out, as their verdict does not flag.
  const bool history = JudgeFrequencies(report.frequency).flagged ||
                       JudgeGaps(report.gaps).flagged || JudgePairs(report.pairs).flagged;
  const Verdict backtest = JudgeBacktest(report.backtest);
  const bool generator = JudgeGenerator(report.generator).flagged;
  std::string text = history ? "This history shows something beyond chance (see the flagged "
                               "sections)"
                             : "Nothing in this history goes beyond chance";
  // The same condition under which JudgeBacktest calls the ratings tested, so an untested history
  // makes no claim about them.
  if (!report.backtest.empty() && report.backtest.front().draws > 0) {
    // Chosen by the smallest p-value as in JudgeBacktest, so a flagged verdict names the same
    // rating in both sentences.
    const auto least =
        std::min_element(report.backtest.begin(), report.backtest.end(),
                         [](const auto& a, const auto& b) { return a.p_value < b.p_value; });
    const bool better = least->mean_hits > least->expected_hits;
    text += backtest.flagged ? ", and " + std::string(RatingName(least->rating)) + " picks do " +
                                   (better ? "better" : "worse") + " than random picks"
                             : ", and no rating of the program beats random picks";
  }
  text += generator ? "; the random generator looks uneven." : ".";
  // One flag anywhere flags the whole, even when the first part of the sentence finds nothing in
  // the history.
  return {history || backtest.flagged || generator, text};
}

}  // namespace report
