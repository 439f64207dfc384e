/*
 * Turns the finished bonus test into a verdict, plain text, HTML and JSON, computing no count of
 * its own. The small text helpers are shared, so that the forms quote the same figures in the same
 * words. Two games are in play: the test's own game says where the bonus numbers come from, while
 * the game inside the counts treats them as an ordinary draw from their pool. The section keeps
 * only a reference to the test, which must therefore outlive it.
 */
#include "report/bonus/bonus_section.h"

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

// The pool here is the one the bonus numbers come from, which can differ from the main draw's.
std::string PoolText(const FrequencyTest& counts) { return std::to_string(counts.game.pool); }

// "14 draws against 6.1 expected (chance 0.0031 for one number, 0.14 for the least likely of
// the 49)": the least likely number's count.
std::string LeastLikelyCountText(const FrequencyTest& counts) {
  // The chance named best_of_70 is shown as that of the whole pool, whatever its size; the JSON
  // calls it best_of_pool.
  return DrawsText(counts.counts[counts.most_extreme]) + " against " +
         FigureText(counts.expected, 1) + " expected (chance " +
         ChanceText(counts.most_extreme_chance) + " for one number, " +
         ChanceText(counts.best_of_70) + " for the least likely of the " + PoolText(counts) + ")";
}

std::string LeastLikelyText(const FrequencyTest& counts) {
  return std::to_string(counts.most_extreme) + ", " + LeastLikelyCountText(counts);
}

// One line of figures for both the text and the HTML form; the HTML form escapes it, so it must
// stay plain text.
std::string FiguresText(const FrequencyTest& counts) {
  return "expected " + FigureText(counts.expected, 1) + " a number, band " +
         Grouped(counts.band.low) + ".." + Grouped(counts.band.high) + "; chi-square " +
         FigureText(counts.uniformity.chi2, 1) + " (" + std::to_string(counts.uniformity.df) +
         " df), p-value " + PValueText(counts.uniformity.p_value) + "; " +
         std::to_string(counts.outside_band) + " outside the band against " +
         FigureText(counts.expected_outside, 2) +
         " by chance; least likely: " + LeastLikelyText(counts);
}

double BonusExcess(const FrequencyTest& counts) {
  // The level is shared over every number in both tests, so a pool of 12 divides it among 24
  // looks. With no draws the result is infinity, which the callers have to handle.
  return DetectableShareExcess(counts.period, counts.game.Share(),
                               LevelOfEach(kLevel, counts.game.pool * kBonusTests));
}

// Starts in lower case and has no full stop, because the verdict sets it in the middle of a
// sentence; Detectable() capitalises it and adds the stop.
std::string BonusExcessText(const FrequencyTest& counts) {
  const double excess = BonusExcess(counts);
  // An infinite excess means that no bias reaches the power with so few draws, so there is no
  // percentage to print.
  if (!std::isfinite(excess)) {
    return "these " + DrawsText(counts.period) +
           " are too few to show any bonus number drawn too often";
  }
  return DrawsText(counts.period) + " would show a bonus number drawn " + ExcessText(excess) +
         " more often than its share (" + Fixed(100.0 * kPower, 0) + " % of the time)";
}

std::string OverText() { return " over the " + std::to_string(kBonusTests) + " tests"; }

}  // namespace

// Checks for an empty history first, then for a finding, and otherwise reports chance together
// with the bias the draws could have shown.
Verdict JudgeBonus(const BonusTest& test) {
  const FrequencyTest& counts = test.counts;
  if (counts.period == 0) return {false, "No draws to count bonus numbers in."};
  const int n = counts.most_extreme;
  // The chance already counts both tests, so it is compared with the level as it is; correcting it
  // again would hide real findings. A chance equal to the level is no finding.
  if (test.chance < kLevel) {
    // Names a single number only when its count was the stronger of the two tests; otherwise the
    // finding belongs to the counts as a whole and no number is blamed.
    if (test.one_number) {
      return {true, "Bonus number " + std::to_string(n) + " is drawn " +
                        (counts.counts[n] > counts.expected ? "more" : "less") +
                        " often than chance makes any of the " + PoolText(counts) + ": " +
                        LeastLikelyCountText(counts) + ", " + ChanceText(test.chance) + OverText() +
                        "."};
    }
    return {true, "The bonus numbers' counts are more uneven than chance makes them (chance " +
                      ChanceText(test.chance) + OverText() + "): chi-square " +
                      FigureText(counts.uniformity.chi2, 1) + " with " +
                      std::to_string(counts.uniformity.df) + " degrees of freedom."};
  }
  // Even without a finding the least likely number is named, with the chance over both tests
  // beside it, so that its small single chance is not taken for a result.
  return {false, "The bonus numbers' counts are what chance gives: the least likely, " +
                     LeastLikelyText(counts) + ", comes out so by chance " +
                     ChanceText(test.chance) + OverText() + ", and " + BonusExcessText(counts) +
                     "."};
}

void BonusSection::WriteText(std::ostream& out) const {
  const FrequencyTest& counts = test_.counts;
  out << "Bonus numbers: each of the " << PoolText(counts) << " against " << ShareText(counts.game)
      << " of the draws, with its 95 % band\n";
  // The source is worded from the test's own game, since the counts' game has its bonus fields set
  // to zero and would describe no bonus at all.
  WriteWrapped(out, "  ",
               Capitalise(BonusSourceText(test_.game)) + " in each of " + DrawsText(counts.period) +
                   "; " + FiguresText(counts),
               "    ");
  WriteVerdict(out, verdict());
}

void BonusSection::WriteHtml(std::ostream& out) const {
  const FrequencyTest& counts = test_.counts;
  // The wording turns on the test's own bonus count, 1 giving the singular; the share comes from
  // the counts' game, where the bonus numbers are the numbers drawn.
  out << "<section id=\"bonus\"><h2>Bonus numbers</h2>\n<p class=\"lead\">A draw's "
      << EscapeHtml(BonusSourceText(test_.game))
      << (test_.game.bonus == 1 ? " is its bonus number" : " are its bonus numbers")
      << ", so in a fair draw each of the " << PoolText(counts) << " is one with the chance "
      << ShareText(counts.game) << ". Over " << DrawsText(counts.period) << " each is expected "
      << FigureText(counts.expected, 1) << " times, within the shaded 95 % band "
      << Grouped(counts.band.low) << ".." << Grouped(counts.band.high) << ": "
      << EscapeHtml(FiguresText(counts)) << ".</p>\n";
  out << VerdictParagraph(verdict());
  out << "<p class=\"key\">" << Swatch("#4b6e9e", "count") << Swatch("#c0392b", "outside the band")
      << Swatch("#dbe7f5", "95 % band") << Swatch("#b7791f", "expected") << "</p>\n";
  // The scale starts at zero here, so a bar's height is in proportion to its count.
  out << "<figure>"
      << BandChart(counts.counts, counts.game.pool, counts.expected, counts.band, true,
                   "Counts of the bonus numbers")
      << "</figure></section>\n";
}

// Gives the same excess as a number and as a sentence; when it is infinite the number becomes null
// and the sentence says the draws are too few.
nlohmann::ordered_json BonusSection::Detectable() const {
  return DetectableJson(BonusExcess(test_.counts), "share_excess",
                        Capitalise(BonusExcessText(test_.counts)) + ".");
}

nlohmann::ordered_json BonusSection::Json() const {
  const FrequencyTest& counts = test_.counts;
  nlohmann::ordered_json numbers = nlohmann::ordered_json::array();
  nlohmann::ordered_json outside = nlohmann::ordered_json::array();
  // The counts are written without the unused slot 0, so number n stands at index n - 1 of the
  // array, while the outside list holds the numbers themselves.
  for (int n = 1; n <= counts.game.pool; ++n) {
    numbers.push_back(counts.counts[n]);
    if (counts.Outside(n)) outside.push_back(n);
  }
  // The bonus field is read from drawn, because that is where the counts' game holds how many
  // bonus numbers a draw has.
  return {{"pool", counts.game.pool},
          {"bonus", counts.game.drawn},
          {"same_pool", test_.game.BonusFromSamePool()},
          {"share", counts.game.Share()},
          {"draws", counts.period},
          {"counts", numbers},
          {"expected", counts.expected},
          {"band", {counts.band.low, counts.band.high}},
          {"chi2", counts.uniformity.chi2},
          {"df", counts.uniformity.df},
          {"p_value", counts.uniformity.p_value},
          {"outside_band", counts.outside_band},
          {"expected_outside", counts.expected_outside},
          {"outside", outside},
          {"most_extreme",
           {{"number", counts.most_extreme},
            {"count", counts.counts[counts.most_extreme]},
            {"chance", counts.most_extreme_chance},
            {"best_of_pool", counts.best_of_70}}}};
}

}  // namespace report
