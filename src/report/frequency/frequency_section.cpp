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

// The number whose count lies furthest from the expected, in standard deviations.
int MostDeviating(const FrequencyTest& test) {
  int worst = 1;
  for (int n = 2; n <= kNumbers; ++n) {
    if (std::abs(test.counts[n] - test.expected) > std::abs(test.counts[worst] - test.expected)) {
      worst = n;
    }
  }
  return worst;
}

}  // namespace

std::string PeriodName(const FrequencyTest& test, int total_draws) {
  if (test.period == total_draws) {
    return total_draws == 1 ? "the only draw" : "all " + DrawsText(total_draws);
  }
  return "the last " + DrawsText(test.period);
}

Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests) {
  if (tests.empty()) return {false, "No draws to count."};
  const int total = std::max_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
                      return a.period < b.period;
                    })->period;
  const auto least = std::min_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
    return a.uniformity.p_value < b.uniformity.p_value;
  });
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
  out << "  period                 expected  band           chi2 (" << kNumbers - 1
      << " df)  p-value  outside the band (chance: " << Fixed(FrequencyTest::kOutsideByChance, 1)
      << ")\n";
  for (const FrequencyTest& test : tests_) {
    const std::string band = Fixed(test.band_low, 1) + ".." + Fixed(test.band_high, 1);
    out << Row("  %-22s %8.1f  %-14s %12.1f  %-7s  %d\n", PeriodName(test, total_draws_).c_str(),
               test.expected, band.c_str(), test.uniformity.chi2,
               PValueText(test.uniformity.p_value).c_str(), test.outside_band);
  }
  WriteVerdict(out, JudgeFrequencies(tests_));
}

void FrequencySection::WriteHtml(std::ostream& out) const {
  out << "<section id=\"frequency\"><h2>Frequencies</h2>\n"
         "<p class=\"lead\">How often each number was drawn, for the program's periods and for "
         "all draws. In a fair draw a number's chance is "
      << ShareText()
      << ", so its count should lie in the shaded 95 % band; chance alone puts about "
      << Fixed(FrequencyTest::kOutsideByChance, 1) << " of the " << kNumbers
      << " numbers outside it.</p>\n";
  out << VerdictParagraph(JudgeFrequencies(tests_));
  out << "<p class=\"key\">" << Swatch("#4b6e9e", "count") << Swatch("#c0392b", "outside the band")
      << Swatch("#dbe7f5", "95 % band") << Swatch("#b7791f", "expected") << "</p>\n";
  out << "<div class=\"charts\">\n";
  for (const FrequencyTest& test : tests_) {
    const std::string name = PeriodName(test, total_draws_);
    out << "<figure>"
        << BandChart(test.counts, test.expected, test.band_low, test.band_high, true,
                     "Counts of " + name)
        << "<figcaption><b>" << EscapeHtml(Capitalise(name)) << "</b>: expected "
        << Fixed(test.expected, 1) << ", chi-square " << Fixed(test.uniformity.chi2, 1) << " ("
        << test.uniformity.df << " df), p = " << PValueText(test.uniformity.p_value) << "; "
        << test.outside_band << " outside the band</figcaption></figure>\n";
  }
  out << "</div></section>\n";
}

nlohmann::ordered_json FrequencySection::Json() const {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (const FrequencyTest& test : tests_) {
    nlohmann::ordered_json counts = nlohmann::ordered_json::array();
    for (int n = 1; n <= kNumbers; ++n) counts.push_back(test.counts[n]);
    periods.push_back({{"period", test.period},
                       {"counts", counts},
                       {"chi2", test.uniformity.chi2},
                       {"df", test.uniformity.df},
                       {"p_value", test.uniformity.p_value},
                       {"outside_band", test.outside_band}});
  }
  return periods;
}

}  // namespace report
