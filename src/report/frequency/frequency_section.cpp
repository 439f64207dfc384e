/*
 * Judges how evenly the numbers were drawn in each period and presents the result as text, HTML
 * and JSON. JudgeFrequencies picks the period with the smallest p-value and corrects it for the
 * number of periods tried. The text and HTML forms show a line or chart per period and name the
 * numbers outside the band only when the verdict is flagged, while the JSON form lists them in any
 * case.
 */
#include "report/frequency/frequency_section.h"

#include <algorithm>
#include <cmath>

#include "report/band_chart.h"
#include "report/chance_words.h"
#include "report/html_layout.h"
#include "report/svg_canvas.h"
#include "report/text_layout.h"

namespace report {
namespace {

// The number whose count lies furthest from the expected.
int MostDeviating(const FrequencyTest& test) {
  int worst = 1;
  for (int n = 2; n <= kNumbers; ++n) {
    // The strict comparison keeps the lower number when two lie equally far from the expected
    // count.
    if (std::abs(test.counts[n] - test.expected) > std::abs(test.counts[worst] - test.expected)) {
      worst = n;
    }
  }
  return worst;
}

std::string BandText(const model::CountBand& band) {
  return Grouped(band.low) + ".." + Grouped(band.high);
}

// "7 (73 draws, above), 26 (36 draws, below)", or "none".
std::string OutsideText(const FrequencyTest& test) {
  std::string list;
  for (int n = 1; n <= kNumbers; ++n) {
    if (!test.Outside(n)) continue;
    // A number outside the band that is not above its high end must be below the low end, so one
    // comparison settles the side.
    list += (list.empty() ? "" : ", ") + std::to_string(n) + " (" + DrawsText(test.counts[n]) +
            (test.counts[n] > test.band.high ? ", above" : ", below") + ")";
  }
  return list.empty() ? "none" : list;
}

}  // namespace

std::string PeriodName(const FrequencyTest& test, int total_draws) {
  // Only a period as long as the whole history is called "all"; `total_draws` must therefore count
  // the same draws the tests ran on.
  if (test.period == total_draws) {
    return total_draws == 1 ? "the only draw" : "all " + DrawsText(total_draws);
  }
  return "the last " + DrawsText(test.period);
}

Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests) {
  // Also guards the searches below, whose results are dereferenced and need at least one test.
  if (tests.empty()) return {false, "No draws to count."};
  // The longest period stands for the whole history, so PeriodName can tell it from the shorter
  // ones.
  const int total = std::max_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
                      return a.period < b.period;
                    })->period;
  const auto least = std::min_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
    return a.uniformity.p_value < b.uniformity.p_value;
  });
  // Bonferroni's correction: looking at several periods gives chance several tries. With 5
  // periods, a smallest p-value of 0.02 becomes 0.10 and is not flagged, while 0.004 becomes 0.02
  // and is. The cap keeps the product a valid chance.
  const double corrected = std::min(1.0, least->uniformity.p_value * tests.size());
  const std::string periods =
      tests.size() == 1 ? "1 period" : std::to_string(tests.size()) + " periods";
  if (corrected < kLevel) {
    const int n = MostDeviating(*least);
    return {true,
            "The counts of " + PeriodName(*least, total) +
                " are more uneven than chance makes them (chance " + ChanceText(corrected) +
                " over the " + periods + "): most of all number " + std::to_string(n) + ", drawn " +
                Grouped(least->counts[n]) + " times against " + FigureText(least->expected, 1) +
                " expected (chance " +
                ChanceText(model::BinomialTwoSidedChance(least->period, kShare, least->counts[n])) +
                " for one number)."};
  }
  // Here the uncorrected chance is quoted, so the limit beside it is divided by the number of
  // periods instead: 5 periods would need less than 1 %. Both sides of the test scale alike, so
  // the wording agrees with the flag.
  return {false, "No period's counts are more uneven than chance makes them: the most uneven, " +
                     PeriodName(*least, total) + ", comes out this uneven by chance " +
                     ChanceText(least->uniformity.p_value) + " of the time, where " +
                     (tests.size() == 1 ? "it" : "one of " + periods) + " would need less than " +
                     ChanceText(kLevel / tests.size()) +
                     "; hot and cold numbers here are chance at work."};
}

void FrequencySection::WriteText(std::ostream& out) const {
  out << "Frequencies: each number's count against " << ShareText()
      << " of the draws, with its 95 % band\n";
  // The heading and the rows below share their column widths; change one and the other must
  // follow.
  out << Row("  %-22s %8s  %-12s %12s  %-8s %7s  %16s\n", "period", "expected", "band",
             ("chi2 (" + std::to_string(kNumbers - 1) + " df)").c_str(), "p-value", "outside",
             "expected outside");
  for (const FrequencyTest& test : tests_) {
    // The temporary strings behind c_str() live until the end of this full statement, so the
    // pointers stay valid during the call to Row.
    out << Row("  %-22s %8s  %-12s %12s  %-8s %7d  %16s\n", PeriodName(test, total_draws_).c_str(),
               FigureText(test.expected, 1).c_str(), BandText(test.band).c_str(),
               FigureText(test.uniformity.chi2, 1).c_str(),
               PValueText(test.uniformity.p_value).c_str(), test.outside_band,
               FigureText(test.expected_outside, 2).c_str());
  }
  const Verdict judged = verdict();
  WriteVerdict(out, judged);
  // A few numbers outside the band are normal, as the "expected outside" column shows, so listing
  // them without a flagged verdict would suggest a finding where there is none.
  if (!judged.flagged) return;
  for (const FrequencyTest& test : tests_) {
    WriteWrapped(out, "  Outside the band of " + PeriodName(test, total_draws_) + ": ",
                 OutsideText(test), "    ");
  }
}

void FrequencySection::WriteHtml(std::ostream& out) const {
  out << "<section id=\"frequency\"><h2>Frequencies</h2>\n"
         "<p class=\"lead\">How often each number was drawn, for the program's periods and for "
         "all draws. In a fair draw a number's chance is "
      << ShareText()
      << ", so its count should lie in the shaded 95 % band, which runs from the count that "
         "chance stays below 2.5 % of the time to the one it stays below 97.5 % of the time. "
         "Whole counts leave a little less than 5 % outside, so each period gives the number of "
         "the "
      << kNumbers << " that chance alone puts outside.</p>\n";
  const Verdict judged = verdict();
  out << VerdictParagraph(judged);
  out << "<p class=\"key\">" << Swatch("#4b6e9e", "count") << Swatch("#c0392b", "outside the band")
      << Swatch("#dbe7f5", "95 % band") << Swatch("#b7791f", "expected") << "</p>\n";
  out << "<div class=\"charts\">\n";
  for (const FrequencyTest& test : tests_) {
    const std::string name = PeriodName(test, total_draws_);
    // The scale starts at zero here, which keeps the bar lengths proportional to the counts.
    out << "<figure>" << BandChart(test.counts, test.expected, test.band, true, "Counts of " + name)
        << "<figcaption><b>" << EscapeHtml(Capitalise(name)) << "</b>: expected "
        << FigureText(test.expected, 1) << ", band " << BandText(test.band) << ", chi-square "
        << FigureText(test.uniformity.chi2, 1) << " (" << test.uniformity.df << " df), "
        << EscapeHtml(PEqualsText(test.uniformity.p_value)) << "; " << test.outside_band
        << " outside the band, " << FigureText(test.expected_outside, 2)
        << " expected by chance</figcaption></figure>\n";
  }
  out << "</div>\n";
  if (judged.flagged) {
    out << "<ul>\n";
    for (const FrequencyTest& test : tests_) {
      out << "<li>Outside the band of " << EscapeHtml(PeriodName(test, total_draws_)) << ": "
          << EscapeHtml(OutsideText(test)) << "</li>\n";
    }
    out << "</ul>\n";
  }
  out << "</section>\n";
}

nlohmann::ordered_json FrequencySection::Json() const {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (const FrequencyTest& test : tests_) {
    nlohmann::ordered_json counts = nlohmann::ordered_json::array();
    nlohmann::ordered_json outside = nlohmann::ordered_json::array();
    for (int n = 1; n <= kNumbers; ++n) {
      // Entry 0 is left out, so in the JSON array the count of number n stands at index n - 1. The
      // `outside` array holds the numbers themselves.
      counts.push_back(test.counts[n]);
      if (test.Outside(n)) outside.push_back(n);
    }
    periods.push_back({{"period", test.period},
                       {"counts", counts},
                       {"chi2", test.uniformity.chi2},
                       {"df", test.uniformity.df},
                       {"p_value", test.uniformity.p_value},
                       {"expected", test.expected},
                       {"band", {test.band.low, test.band.high}},
                       {"outside_band", test.outside_band},
                       {"expected_outside", test.expected_outside},
                       {"outside", outside}});
  }
  // With no tests this is still an object, holding an empty `periods` array.
  return {{"periods", periods}};
}

}  // namespace report
