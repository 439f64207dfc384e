/*
 * Runs the judges of the sections over the finished tests and joins their flags into one sentence
 * of up to three parts: the history, the backtest of the ratings and the random generator.
 */
#include "report/overall_verdict.h"

#include <string>

#include "report/backtest/backtest_section.h"
#include "report/frequency/frequency_section.h"
#include "report/gaps/gap_section.h"
#include "report/generator/generator_section.h"
#include "report/pairs/pair_section.h"
#include "report/trend/trend_section.h"

namespace report {

Verdict OverallVerdict(const ChanceReport& report) {
  // The chain stops at the first flagged test, which is enough because the sentence does not say
  // which section flagged.
  const bool history = JudgeFrequencies(report.frequency).flagged ||
                       JudgeGaps(report.gaps).flagged || JudgePairs(report.pairs).flagged ||
                       JudgeTrends(report.trend).flagged;
  const Verdict backtest = JudgeBacktest(report.backtest);
  const bool generator = JudgeGenerator(report.generator).flagged;
  std::string text = history ? "This history shows something beyond chance (see the flagged "
                               "sections)"
                             : "Nothing in this history goes beyond chance";
  // The ratings are mentioned only if the backtest scored at least one draw; otherwise the
  // sentence goes straight on to the generator.
  if (!report.backtest.empty() && report.backtest.front().draws > 0) {
    const BacktestResult& least = LeastLikely(report.backtest);
    // An unlikely result can lie on either side of random picks, so the means choose the word.
    const bool better = least.mean_hits > least.expected_hits;
    text += backtest.flagged ? ", and " + std::string(RatingName(least.rating)) + " picks do " +
                                   (better ? "better" : "worse") + " than random picks"
                             : ", and no rating of the program beats random picks";
  }
  text += generator ? "; the random generator looks uneven." : ".";
  return {history || backtest.flagged || generator, text};
}

}  // namespace report
