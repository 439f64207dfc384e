#include "report/generator/generator_section.h"

#include <cmath>
#include <string>

#include "report/band_chart.h"
#include "report/chance_words.h"
#include "report/html_layout.h"
#include "report/text_layout.h"

namespace report {

Verdict JudgeGenerator(const GeneratorTest& test) {
  const std::string chance = ChanceText(test.uniformity.p_value);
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

void GeneratorSection::WriteText(std::ostream& out) const {
  out << Row("Random generator: %s numbers in sets of %d, seed %u\n",
             Grouped(GeneratorTest::kNumbersDrawn).c_str(), GeneratorTest::kSetSize, test_.seed);
  out << Row("  chi2 (%d df) %.1f, p-value %s\n", test_.uniformity.df, test_.uniformity.chi2,
             PValueText(test_.uniformity.p_value).c_str());
  WriteVerdict(out, JudgeGenerator(test_));
}

void GeneratorSection::WriteHtml(std::ostream& out) const {
  constexpr auto kSets = static_cast<double>(GeneratorTest::kSets);
  constexpr double kSetShare = static_cast<double>(GeneratorTest::kSetSize) / kNumbers;
  const double expected = kSets * kSetShare;
  const double spread = kZ95 * std::sqrt(kSets * kSetShare * (1.0 - kSetShare));
  out << "<section id=\"generator\"><h2>The random generator</h2>\n"
         "<p class=\"lead\">"
      << Grouped(GeneratorTest::kNumbersDrawn) << " numbers from the Random Generator, in sets of "
      << GeneratorTest::kSetSize << " (seed " << test_.seed << "): chi-square "
      << Fixed(test_.uniformity.chi2, 1) << " (" << test_.uniformity.df
      << " df), p = " << PValueText(test_.uniformity.p_value)
      << ". The scale is cut short to show the band.</p>\n";
  out << VerdictParagraph(JudgeGenerator(test_));
  out << "<div class=\"half\"><figure>"
      << BandChart(test_.counts, expected, expected - spread, expected + spread, false,
                   "Counts of the random generator's numbers")
      << "<figcaption>Each number's count against the expected " << Grouped(std::llround(expected))
      << " and its 95 % band</figcaption></figure></div></section>\n";
}

nlohmann::ordered_json GeneratorSection::Json() const {
  return {{"numbers", GeneratorTest::kNumbersDrawn},
          {"chi2", test_.uniformity.chi2},
          {"p_value", test_.uniformity.p_value}};
}

}  // namespace report
