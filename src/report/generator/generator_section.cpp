/*
 * Reports the uniformity test of the random generator as text, HTML and JSON. JudgeGenerator
 * decides from the chi-square p-value alone; the band and the numbers outside it are there for the
 * reader and do not sway the verdict. Text and JSON state how many numbers fall outside, while the
 * HTML leaves that to the chart.
 */
#include "report/generator/generator_section.h"

#include <cmath>
#include <string>

#include "report/band_chart.h"
#include "report/chance_words.h"
#include "report/html_layout.h"
#include "report/svg_canvas.h"
#include "report/text_layout.h"

namespace report {
namespace {

// A number's expected count in the generator's sets.
double ExpectedCount() {
  // The cast comes first so that the division keeps its fraction: 100,000 sets of 10 over 70
  // numbers give about 14,285.7, where integers would give 14,285.
  return static_cast<double>(GeneratorTest::kSets) * GeneratorTest::kSetSize / kNumbers;
}

// "3 (14,020), 41 (14,560)", or "none".
std::string OutsideText(const GeneratorTest& test) {
  std::string list;
  for (int n = 1; n <= kNumbers; ++n) {
    if (test.band.Holds(test.counts[n])) continue;
    list += (list.empty() ? "" : ", ") + std::to_string(n) + " (" + Grouped(test.counts[n]) + ")";
  }
  return list.empty() ? "none" : list;
}

int OutsideCount(const GeneratorTest& test) {
  int outside = 0;
  for (int n = 1; n <= kNumbers; ++n) outside += test.band.Holds(test.counts[n]) ? 0 : 1;
  return outside;
}

}  // namespace

Verdict JudgeGenerator(const GeneratorTest& test) {
  const std::string chance = ChanceText(test.uniformity.p_value);
  // Strictly below the level: a p-value equal to kLevel is not flagged.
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
  // A 95 % band leaves up to about 3.5 of the 70 numbers outside by chance, so the count found is
  // printed next to the count expected.
  WriteWrapped(out, "  ",
               "chi2 (" + std::to_string(test_.uniformity.df) + " df) " +
                   FigureText(test_.uniformity.chi2, 1) + ", p-value " +
                   PValueText(test_.uniformity.p_value) + "; 95 % band of a number's count " +
                   Grouped(test_.band.low) + ".." + Grouped(test_.band.high) + ", " +
                   std::to_string(OutsideCount(test_)) + " outside (" +
                   FigureText(kNumbers * test_.band.outside_chance, 2) + " by chance)",
               "    ");
  const Verdict judged = verdict();
  WriteVerdict(out, judged);
  // A few numbers outside are normal, so they are named only under a flagged verdict. The list can
  // still read "none", since many counts can lean to one side within their band.
  if (judged.flagged) WriteWrapped(out, "  Outside the band: ", OutsideText(test_), "    ");
}

void GeneratorSection::WriteHtml(std::ostream& out) const {
  const double expected = ExpectedCount();
  out << "<section id=\"generator\"><h2>The random generator</h2>\n"
         "<p class=\"lead\">"
      << Grouped(GeneratorTest::kNumbersDrawn) << " numbers from the Random Generator, in sets of "
      << GeneratorTest::kSetSize << " (seed " << test_.seed << "): chi-square "
      << FigureText(test_.uniformity.chi2, 1) << " (" << test_.uniformity.df << " df), "
      << EscapeHtml(PEqualsText(test_.uniformity.p_value))
      << ". The scale is cut short to show the band.</p>\n";
  out << VerdictParagraph(verdict());
  // llround turns 14,285.7 into 14,286 for the caption only; the chart gets the unrounded value.
  out << "<div class=\"half\"><figure>"
      << BandChart(test_.counts, expected, test_.band, false,
                   "Counts of the random generator's numbers")
      << "<figcaption>Each number's count against the expected " << Grouped(std::llround(expected))
      << " and its 95 % band</figcaption></figure></div></section>\n";
}

nlohmann::ordered_json GeneratorSection::Json() const {
  nlohmann::ordered_json counts = nlohmann::ordered_json::array();
  // The array starts with number 1, so number n stands at index n - 1 in the JSON.
  for (int n = 1; n <= kNumbers; ++n) counts.push_back(test_.counts[n]);
  // A list of pairs that each start with a string becomes a JSON object, while the two plain
  // numbers of the band become an array.
  return {{"numbers", GeneratorTest::kNumbersDrawn},
          {"set_size", GeneratorTest::kSetSize},
          {"seed", test_.seed},
          {"counts", counts},
          {"chi2", test_.uniformity.chi2},
          {"df", test_.uniformity.df},
          {"p_value", test_.uniformity.p_value},
          {"expected", ExpectedCount()},
          {"band", {test_.band.low, test_.band.high}},
          {"outside_band", OutsideCount(test_)},
          {"expected_outside", kNumbers * test_.band.outside_chance}};
}

}  // namespace report
