/*
 * Turns a finished uniformity test of the random generator into a verdict, a text block, an HTML
 * section and a JSON object. The outputs read one GeneratorTest and change nothing in it, and
 * shared helpers work out the expected count, the numbers outside the band and the smallest bias
 * the test could show, so the forms agree with each other. The verdict rests on the chi-square
 * p-value alone; the band of a single number's count is shown beside it and has no say in the
 * flag.
 */
#include "report/generator/generator_section.h"

#include <cmath>
#include <string>

#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "pages/text_layout.h"
#include "report/band_chart.h"
#include "report/detectable_bias.h"

namespace report {
namespace {

// A number's expected count in the generator's sets.
double ExpectedCount(const GeneratorTest& test) {
  // The cast comes first, so the division is not cut to a whole number: with a pool of 70 it gives
  // 100,000 * 10 / 70 = 14,285.7.
  return static_cast<double>(GeneratorTest::kSets) * GeneratorTest::kSetSize / test.pool;
}

// "3 (14,020), 41 (14,560)", or "none".
std::string OutsideText(const GeneratorTest& test) {
  std::string list;
  // Counts are indexed by the number itself, so the loop runs from 1 to the pool inclusive and
  // slot 0 is not read.
  for (int n = 1; n <= test.pool; ++n) {
    if (test.band.Holds(test.counts[n])) continue;
    list += (list.empty() ? "" : ", ") + std::to_string(n) + " (" + Grouped(test.counts[n]) + ")";
  }
  return list.empty() ? "none" : list;
}

// Uses the same band check as OutsideText, so the count printed and the list printed cannot
// disagree.
int OutsideCount(const GeneratorTest& test) {
  int outside = 0;
  for (int n = 1; n <= test.pool; ++n) outside += test.band.Holds(test.counts[n]) ? 0 : 1;
  return outside;
}

// Sets of distinct numbers vary less than free draws, and the statistic is rescaled by
// (pool - 1)/(pool - 10) to make up for it, which moves its centre by as much again.
double NumberShown(int pool) {
  // For a pool of 70 the factor is 69 / 60 = 1.15, so the million numbers weigh as much as
  // 1,150,000 free draws would.
  const double rescaled = (pool - 1.0) / (pool - GeneratorTest::kSetSize);
  // The level goes in uncorrected because the chi-square looks at all numbers in one test, with
  // pool - 1 degrees of freedom.
  return DetectableCellExcess(static_cast<double>(GeneratorTest::kNumbersDrawn) * rescaled,
                              1.0 / pool, pool - 1, kLevel);
}

// Begins in lower case and has no full stop because JudgeGenerator sets it inside a sentence;
// Detectable adds both. The words "a million" are fixed text here and in JudgeGenerator, so they
// must change along with kNumbersDrawn.
std::string NumberShownText(int pool) {
  return "a million numbers would show one number drawn " + ExcessText(NumberShown(pool)) +
         " more often than its share (" + Fixed(100.0 * kPower, 0) + " % of the time)";
}

}  // namespace

// The comparison is strict, so a p-value equal to the level does not flag. Only the unflagged
// sentence says how large a bias would have shown, since that matters when nothing was found.
Verdict JudgeGenerator(const GeneratorTest& test) {
  const std::string chance = ChanceText(test.uniformity.p_value);
  if (test.uniformity.p_value < kLevel) {
    return {true,
            "The random generator favours some numbers: a million numbers, in sets drawn as the "
            "screen draws them, each from a generator reseeded by the clock, are more uneven "
            "than chance makes them (chance " +
                chance + ")."};
  }
  return {false,
          "The random generator favours no number: a million numbers, in sets drawn as the "
          "screen draws them, each from a generator reseeded by the clock, are as even as "
          "chance makes them (chance " +
              chance + "), and " + NumberShownText(test.pool) + "."};
}

void GeneratorSection::WriteText(std::ostream& out) const {
  out << Row("Random generator: %s numbers in sets of %d, each reseeded as the screen reseeds\n",
             Grouped(GeneratorTest::kNumbersDrawn).c_str(), GeneratorTest::kSetSize);
  WriteWrapped(out, "  ",
               "set i from the clock reading seed + i, seed " + std::to_string(test_.seed) +
                   ": successive hundredths of a second, the closest seeds a user can give it",
               "    ");
  // The figure "by chance" is the pool times the band's own outside chance: at 0.05 and 70
  // numbers, 3.5 numbers fall outside even when the generator is fair.
  WriteWrapped(out, "  ",
               "chi2 (" + std::to_string(test_.uniformity.df) + " df) " +
                   FigureText(test_.uniformity.chi2, 1) + ", p-value " +
                   PValueText(test_.uniformity.p_value) + "; 95 % band of a number's count " +
                   Grouped(test_.band.low) + ".." + Grouped(test_.band.high) + ", " +
                   std::to_string(OutsideCount(test_)) + " outside (" +
                   FigureText(test_.pool * test_.band.outside_chance, 2) + " by chance)",
               "    ");
  // Kept in a local because each call to verdict() builds the sentence anew.
  const Verdict judged = verdict();
  WriteVerdict(out, judged);
  // A fair generator also leaves a few numbers outside a 95 % band, so they are named only under a
  // flag. The list can still read "none", as the flag comes from the chi-square and not from the
  // band.
  if (judged.flagged) WriteWrapped(out, "  Outside the band: ", OutsideText(test_), "    ");
}

void GeneratorSection::WriteHtml(std::ostream& out) const {
  // The chart gets the exact expected count, while the caption shows it rounded to a whole number,
  // 14,286 for a pool of 70.
  const double expected = ExpectedCount(test_);
  out << "<section id=\"generator\"><h2>The random generator</h2>\n"
         "<p class=\"lead\">"
      << Grouped(GeneratorTest::kNumbersDrawn) << " numbers from the Random Generator, in sets of "
      << GeneratorTest::kSetSize
      << ", each drawn as the Random Generator screen draws a set, from the generator freshly "
         "seeded by the clock: set i from the clock reading "
      << test_.seed
      << " + i, successive hundredths of a second, the closest seeds a user can "
         "give it. Chi-square "
      << FigureText(test_.uniformity.chi2, 1) << " (" << test_.uniformity.df << " df), "
      << EscapeHtml(PEqualsText(test_.uniformity.p_value))
      << ". The scale is cut short to show the band.</p>\n";
  out << VerdictParagraph(verdict());
  out << "<div class=\"half\"><figure>"
      << BandChart(test_.counts, test_.pool, expected, test_.band, false,
                   "Counts of the random generator's numbers")
      << "<figcaption>Each number's count against the expected " << Grouped(std::llround(expected))
      << " and its 95 % band</figcaption></figure></div></section>\n";
}

// Depends on the pool alone, not on the counts, so it is the same whatever the test found. The
// figure and the sentence both come from NumberShown.
nlohmann::ordered_json GeneratorSection::Detectable() const {
  return DetectableJson(NumberShown(test_.pool), "share_excess",
                        Capitalise(NumberShownText(test_.pool)) + ".");
}

nlohmann::ordered_json GeneratorSection::Json() const {
  // Built explicitly as an array, and without slot 0: the entry at index 0 is the count of number
  // 1.
  nlohmann::ordered_json counts = nlohmann::ordered_json::array();
  for (int n = 1; n <= test_.pool; ++n) counts.push_back(test_.counts[n]);
  // A braced list of pairs that start with a string becomes an object, whereas the band's two
  // plain numbers become an array, low end first.
  return {{"numbers", GeneratorTest::kNumbersDrawn},
          {"set_size", GeneratorTest::kSetSize},
          {"seed", test_.seed},
          {"counts", counts},
          {"chi2", test_.uniformity.chi2},
          {"df", test_.uniformity.df},
          {"p_value", test_.uniformity.p_value},
          {"expected", ExpectedCount(test_)},
          {"band", {test_.band.low, test_.band.high}},
          {"outside_band", OutsideCount(test_)},
          {"expected_outside", test_.pool * test_.band.outside_chance}};
}

}  // namespace report
