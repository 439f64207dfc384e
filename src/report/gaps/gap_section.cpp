/*
 * Words and lays out the gap test: one verdict on whether the pooled gaps fit the law of fair
 * draws, and another on the longest current drought. Only JudgeGaps can flag, and it alone is the
 * section's verdict(); the text, the HTML and the JSON each call JudgeDroughts on their own.
 * RepeatExcess feeds both the unflagged sentence and Detectable, so the two give the same figure.
 * Everything is read from one GapTest held by reference, which must outlive the section.
 */
#include "report/gaps/gap_section.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "pages/text_layout.h"
#include "report/detectable_bias.h"
#include "report/gaps/gap_charts.h"

namespace report {
namespace {

// The gap bin whose count lies furthest from the law of fair draws, relative to its spread.
int MostDeviatingBin(const GapTest& test) {
  int worst = 0;
  // Below any possible deviation, so the first bin with an expected count is taken even when it
  // fits exactly. If no bin expects anything, bin 0 is returned.
  double worst_z = -1.0;
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    // A bin that the span is too short to fill expects 0, and would divide by zero below.
    if (test.expected[index] <= 0.0) continue;
    // Dividing by the root of the expected count makes bins of different size comparable: 130
    // against 100 gives 3.0, while 20 against 10 gives 3.2 and wins. The bins are taken singly
    // here, though the fit pools the sparse ones.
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
  // The last bin collects every longer gap too, so its name must say so.
  if (bin == GapTest::kBins - 1) return "gaps of " + DrawsText(bin) + " or more";
  return "gaps of " + DrawsText(bin);
}

// The numbers by their drought, longest first, lower numbers first among equals.
std::vector<Drought> LongestFirst(const GapTest& test) {
  std::vector<Drought> longest = test.droughts;
  // TestGaps fills the droughts in order of number, and the stable sort with a strict comparison
  // keeps that order among equals; a plain sort could shuffle them between the text and the table.
  std::stable_sort(longest.begin(), longest.end(),
                   [](const Drought& a, const Drought& b) { return a.draws > b.draws; });
  return longest;
}

void WriteDroughtTable(const GapTest& test, std::ostream& out) {
  const std::vector<Drought> longest = LongestFirst(test);
  out << "<table><tr><th>number</th><th>drought</th><th>chance of one this long</th>"
         "<th>chance in the next draw</th></tr>\n";
  // Shows the eight longest, or fewer if the pool is smaller.
  for (std::size_t i = 0; i < std::min<std::size_t>(8, longest.size()); ++i) {
    // The last column is the same in each row, since a drought leaves the chance in the next draw
    // as it was.
    out << "<tr><td>" << longest[i].number << "</td><td>" << DrawsText(longest[i].draws)
        << "</td><td>" << ChanceText(longest[i].chance) << "</td><td>"
        << SharePercentText(test.game) << "</td></tr>\n";
  }
  out << "</table>\n";
}

// The smallest excess of repeats, numbers drawn again in the very next draw, that the fit shows.
double RepeatExcess(const GapTest& test) {
  // The fit takes two degrees off its cells, so two cells or fewer leave nothing to test. The
  // check on the gaps also guards the division below.
  if (test.gaps == 0 || test.fit.df <= 0) return DetectableCellExcess(0, 0, 0, kLevel);
  // The expected counts are scaled to add up to the gaps seen, so this quotient is the chance that
  // a fair gap skips no draw: 100 expected of 1,000 gaps is 0.1.
  return DetectableCellExcess(static_cast<double>(test.gaps),
                              test.expected[0] / static_cast<double>(test.gaps), test.fit.df,
                              kLevel);
}

std::string RepeatExcessText(const GapTest& test) {
  const double excess = RepeatExcess(test);
  // Comes before ExcessText, as there is no finite percentage to print. Like the sentence below,
  // it starts in lower case and has no full stop, because the callers add them.
  if (!std::isfinite(excess)) return "too few gaps to show any rhythm";
  return "these " + Grouped(test.gaps) +
         " gaps would show numbers coming back in the very next "
         "draw " +
         ExcessText(excess) + " more often than fair draws give (" + Fixed(100.0 * kPower, 0) +
         " % of the time)";
}

}  // namespace

Verdict JudgeGaps(const GapTest& test) {
  // Answered before the fit is read: without gaps every expected count is 0 and no cell was
  // formed.
  if (test.gaps == 0) return {false, "No number was drawn twice, so there are no gaps to test."};
  const std::string chance = ChanceText(test.fit.p_value);
  // For spans under 60 draws with a testable fit, this p-value was already counted on simulated
  // histories by TestGaps, so the same level serves short and long histories.
  if (test.fit.p_value < kLevel) {
    const int bin = MostDeviatingBin(test);
    const auto index = static_cast<std::size_t>(bin);
    return {true, "The gaps between a number's draws do not follow the law of fair draws (chance " +
                      chance + "): " + GapName(bin) + " are seen " + Grouped(test.observed[index]) +
                      " times against " + FigureText(test.expected[index], 1) + " expected."};
  }
  return {false, "The gaps between a number's draws follow the law of fair draws (chance " +
                     chance + "): numbers keep to no rhythm that a pick could use, and " +
                     RepeatExcessText(test) + "."};
}

Verdict JudgeDroughts(const GapTest& test) {
  // Of equal droughts max_element gives the first, so the lowest number is named, the same one
  // that heads LongestFirst. The list holds one entry for each number of the pool, so the iterator
  // can be read.
  const auto longest =
      std::max_element(test.droughts.begin(), test.droughts.end(),
                       [](const Drought& a, const Drought& b) { return a.draws < b.draws; });
  // The longest of many droughts is long by selection. With a share of 0.1, 29 draws have a chance
  // of 4.7 % for one number, yet 70 such numbers hold about 3.3 droughts of that length on
  // average; the second chance puts the first in proportion.
  const double any_number = AnyDroughtChance(longest->draws, test.game);
  return {false, "The longest drought is number " + std::to_string(longest->number) + "'s, " +
                     DrawsText(longest->draws) + " (chance " + ChanceText(longest->chance) +
                     " for one number, " + ChanceText(any_number) + " that one of the " +
                     std::to_string(test.game.pool) +
                     " has one this long); yet in a fair draw its chance in the next draw is "
                     "still " +
                     ShareText(test.game) + ", about " + SharePercentText(test.game) +
                     ", as every number's is."};
}

void GapSection::WriteText(std::ostream& out) const {
  out << "Gaps: the draws a number skips between two of its draws, against the law of fair draws\n";
  out << Row("  %s gaps pooled over the %d numbers; chi2 (%d df) %s, p-value %s\n",
             Grouped(test_.gaps).c_str(), test_.game.pool, test_.fit.df,
             FigureText(test_.fit.chi2, 1).c_str(), PValueText(test_.fit.p_value).c_str());
  WriteVerdict(out, verdict());
  const std::vector<Drought> longest = LongestFirst(test_);
  std::string list;
  // The text names five droughts where the HTML table has eight; a smaller pool gives fewer.
  for (std::size_t i = 0; i < std::min<std::size_t>(5, longest.size()); ++i) {
    list += (i == 0 ? "" : "; ") + std::string("number ") + std::to_string(longest[i].number) +
            ", " + DrawsText(longest[i].draws) + " (chance " + ChanceText(longest[i].chance) + ")";
  }
  WriteWrapped(out, "  Longest droughts: ", list, "    ");
  WriteVerdict(out, JudgeDroughts(test_));
}

void GapSection::WriteHtml(std::ostream& out) const {
  // The law in this paragraph is the one GapsExpected computes, so a change there needs one here.
  // For a span of 10 draws, a gap of 3 has 10 - 1 - 3 = 6 places to fall.
  out << "<section id=\"gaps\"><h2>Gaps and droughts</h2>\n"
         "<p class=\"lead\">Every gap between two successive draws of a number (the draws it "
         "skipped), pooled over all numbers: "
      << Grouped(test_.gaps) << " gaps. Fair draws give gap g with chance ("
      << MissShareText(test_.game) << ")<sup>g</sup> &middot; " << ShareText(test_.game)
      << ", yet over a span of n draws a gap is seen only when both its ends fall inside, at n "
         "&minus; 1 &minus; g places, so the curve is that law times n &minus; 1 &minus; g, "
         "scaled to the gaps seen. Chi-square "
      << FigureText(test_.fit.chi2, 1) << " (" << test_.fit.df << " df), "
      << EscapeHtml(PEqualsText(test_.fit.p_value)) << ".</p>\n";
  out << VerdictParagraph(verdict());
  out << "<figure>" << GapChart(test_) << "</figure>\n";
  out << "<p class=\"lead\">Each number's current drought, the draws since it was last drawn. "
         "A long drought is rare, yet it makes no number due: its chance in the next draw is "
         "still "
      << ShareText(test_.game) << ", about " << SharePercentText(test_.game) << ".</p>\n";
  out << VerdictParagraph(JudgeDroughts(test_));
  // The chart and the table share this block, which is closed only after WriteDroughtTable, as
  // that closes just its own table.
  out << "<div class=\"pair\"><figure>" << DroughtChart(test_) << "</figure>\n";
  WriteDroughtTable(test_, out);
  out << "</div></section>\n";
}

nlohmann::ordered_json GapSection::Detectable() const {
  return DetectableJson(RepeatExcess(test_), "repeat_excess",
                        Capitalise(RepeatExcessText(test_)) + ".");
}

nlohmann::ordered_json GapSection::Json() const {
  nlohmann::ordered_json droughts = nlohmann::ordered_json::array();
  // Kept in order of number, unlike the lists of the text and the HTML, which put the longest
  // first.
  for (const Drought& drought : test_.droughts) {
    droughts.push_back(
        {{"number", drought.number}, {"draws", drought.draws}, {"chance", drought.chance}});
  }
  nlohmann::ordered_json bins = nlohmann::ordered_json::array();
  for (int bin = 0; bin < GapTest::kBins; ++bin) {
    const auto index = static_cast<std::size_t>(bin);
    nlohmann::ordered_json row = {{"skipped", bin}};
    // Present only on the last bin, so a reader can tell an open-ended count from an exact one.
    if (bin == GapTest::kBins - 1) row["or_more"] = true;
    row["observed"] = test_.observed[index];
    row["expected"] = test_.expected[index];
    bins.push_back(row);
  }
  // The drought verdict goes in as its sentence alone, as its flag is false in every case.
  return {{"gaps", test_.gaps},
          {"chi2", test_.fit.chi2},
          {"df", test_.fit.df},
          {"p_value", test_.fit.p_value},
          {"bins", bins},
          {"droughts", droughts},
          {"droughts_verdict", JudgeDroughts(test_).sentence}};
}

}  // namespace report
