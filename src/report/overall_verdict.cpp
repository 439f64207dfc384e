/*
 * Draws one headline from the sections' separate findings. CorrectionOf counts the tested sections
 * and derives the stricter level each must pass; OverallVerdict applies it through Beyond, sorts
 * the findings into history, backtest and generator, and builds the sentence clause by clause. The
 * same correction feeds CorrectionSentence, so the method as explained is the method used.
 */
#include "report/overall_verdict.h"

#include <cmath>
#include <string>

#include "pages/chance_model.h"
#include "pages/chance_words.h"
#include "report/backtest/backtest_section.h"
#include "report/backtest/sliding_bands.h"
#include "report/frequency/frequency_section.h"

namespace report {
namespace {

// A section with nothing to test never counts, whatever chance it reports.
bool Beyond(const ReportSection& section, const SectionCorrection& correction) {
  return section.tested() && section.chance() < correction.section_level;
}

std::string Percent() { return Fixed(100.0 * kLevel, 0) + " %"; }

}  // namespace

SectionCorrection CorrectionOf(const ChanceReport& report) {
  SectionCorrection correction;
  for (const auto& section : SectionsOf(report)) correction.sections += section->tested() ? 1 : 0;
  // With no tested section the root 1/sections has no meaning, so the plain level stands.
  // Otherwise the level shrinks: 0.05 over six sections gives 1 - 0.95^(1/6), about 0.0085 each.
  correction.section_level =
      correction.sections == 0 ? kLevel : LevelOfEach(kLevel, correction.sections);
  return correction;
}

std::string CorrectionSentence(const SectionCorrection& correction) {
  return "The headline counts the " + std::to_string(correction.sections) +
         " sections tested together: it takes a section's finding only when its chance is below " +
         ChanceText(correction.section_level) + ", so that fair draws make it flag " + Percent() +
         " of the time (Šidák's correction); each section on its own flags below " + Percent() +
         ".";
}

Verdict OverallVerdict(const ChanceReport& report) {
  const SectionCorrection correction = CorrectionOf(report);
  bool history = false;
  bool backtest = false;
  bool generator = false;
  // Must stay alive to the end of the function, because strongest_alone points into it.
  const auto sections = SectionsOf(report);
  const ReportSection* strongest_alone = nullptr;  // flagged on its own, not once counted together
  for (const auto& section : sections) {
    const bool beyond = Beyond(*section, correction);
    if (section->key() == "backtest") {
      backtest = beyond;
    } else if (section->key() == "generator") {
      generator = beyond;
    } else {
      // Any key other than the two above counts as part of the history, so a new section lands
      // here unless it gets its own branch.
      history = history || beyond;
    }
    // Keeps the lowest chance that lies under the plain level but not under the corrected one; on
    // a tie the earlier section stays.
    if (!beyond && section->tested() && section->chance() < kLevel &&
        (strongest_alone == nullptr || section->chance() < strongest_alone->chance())) {
      strongest_alone = section.get();
    }
  }
  std::string text = history ? "This history shows something beyond chance (see the flagged "
                               "sections)"
                             : "Nothing in this history goes beyond chance";
  // Without a backtest that covered any draws, the sentence says nothing about ratings.
  if (!report.backtest.empty() && report.backtest.front().draws > 0) {
    const BacktestResult& least = LeastLikely(report.backtest);
    // A finding can go either way, so the mean hits against the expected hits decide between
    // "better" and "worse".
    const bool better = least.mean_hits > least.expected_hits;
    text += backtest ? ", and " + std::string(RatingName(least.rating)) + " picks do " +
                           (better ? "better" : "worse") + " than random picks"
                     : ", and no rating of the program, each looking at the last " +
                           std::to_string(SlidingBands::kWindow) + " draws, beats random picks";
  }
  text += generator ? "; the random generator looks uneven." : ".";
  // Nothing found says how much could have been: the frequency test at the headline's level.
  if (!history && report.draws > 0) {
    text.append(1, ' ')
        .append(Capitalise(FrequencyDetectableText(report.frequency, correction.section_level)))
        .append(1, '.');
  }
  // Explains a section that is flagged further down while the headline is not. A chance of 0.02
  // passes 0.05 but not 0.0085, and the best of six sections is that low about 1 - 0.98^6 = 11 %
  // of the time.
  if (strongest_alone != nullptr && !history && !backtest && !generator) {
    text += " Counted alone, the " + std::string(strongest_alone->key()) +
            " section flags (chance " + ChanceText(strongest_alone->chance()) + "), yet one of " +
            std::to_string(correction.sections) + " sections comes out so by chance " +
            ChanceText(ChanceOfBestOf(strongest_alone->chance(), correction.sections)) +
            " of the time.";
  }
  return {history || backtest || generator, text};
}

}  // namespace report
