/*
 * Presents the test of pairs drawn together as a verdict, a text block, an HTML section with a
 * chart, and JSON. Two pairs run through it: the one drawn together most often, which is only
 * reported, and the one least likely given its numbers' own counts, on which the verdict rests.
 * The helpers phrase the band and the smallest excess these draws could show, and are shared so
 * that the outputs say the same.
 */
#include "report/pairs/pair_section.h"

#include <algorithm>
#include <string>

#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "pages/text_layout.h"
#include "report/detectable_bias.h"
#include "report/pairs/pair_chart.h"

namespace report {
namespace {

std::string PairText(const std::array<int, 2>& pair) {
  return std::to_string(pair[0]) + " and " + std::to_string(pair[1]);
}

// The pairs beyond chance named in words, after the most frequent; the JSON has them all.
constexpr std::size_t kPairsNamed = 10;

// "7 and 9 (230 draws), 5 and 7 (201 draws)", the most frequent first.
std::string OthersBeyondChanceText(const PairTest& test) {
  std::string list;
  // Starts at 1 to skip the first pair, and stops after ten more at most: a list of 12 names
  // entries 1 to 10. An empty list or one of a single pair gives an empty text.
  for (std::size_t i = 1; i < std::min(test.beyond_chance.size(), kPairsNamed + 1); ++i) {
    const auto& pair = test.beyond_chance[i];
    list += (list.empty() ? "" : ", ") + PairText(pair) + " (" +
            DrawsText(test.Together(pair[0], pair[1])) + ")";
  }
  return list;
}

// Plain text for both outputs; WriteHtml escapes it.
std::string BandLine(const PairTest& test) {
  return "95 % band of a pair " + Grouped(test.band.low) + ".." + Grouped(test.band.high) + ", " +
         Grouped(test.outside_band) + " pairs outside it against " +
         FigureText(test.expected_outside, 1) + " by chance";
}

// The level is divided among all the pairs, since the test looks for the most striking of them:
// 0.05 over 2,415 pairs leaves about 0.00002 for each. Only a large excess in one pair can
// therefore show.
double PairExcess(const data::Game& game, int draws) {
  return DetectablePairExcess(draws, game.PairShare(), LevelOfEach(kLevel, game.Pairs()));
}

std::string PairExcessText(const data::Game& game, int draws) {
  const double excess = PairExcess(game, draws);
  // An excess that is not finite means that no size of bias would show in so few draws, so there
  // is no percentage to print.
  if (!std::isfinite(excess))
    return "these draws are too few to show any pair drawn together too often";
  return DrawsText(draws) + " would show a pair drawn together " + ExcessText(excess) +
         " more often than chance gives (" + Fixed(100.0 * kPower, 0) + " % of the time)";
}

}  // namespace

// The p-value already allows for the choice of the least likely among all pairs, so it is compared
// with the plain level. The sentence names the striking pair, not the most frequent one, as a pair
// of often-drawn numbers can lead on their counts alone.
Verdict JudgePairs(const PairTest& test) {
  const std::string counts = DrawsText(test.striking_together) + " where their own counts make " +
                             FigureText(test.striking_expected, 1) + " expected";
  const std::string pairs = Grouped(test.game.Pairs());
  if (test.p_value < kLevel) {
    // One entry of the list is taken as the pair the sentence already names, so the rest are the
    // "more". This relies on the list not being empty when the test flags, because the size is
    // unsigned.
    const std::size_t others = test.beyond_chance.size() - 1;
    std::string more;
    if (others > 0) {
      // Wording follows the number left over: with 12 in the list it reads "are 11 more, most of
      // all" and ten names, while with 4 it reads "are 3 more:" and names them all.
      more = "; so " + std::string(others == 1 ? "is " : "are ") + Grouped(others) + " more" +
             (others > kPairsNamed ? ", most of all " : ": ") + OthersBeyondChanceText(test);
    }
    return {true, "The pair " + PairText(test.striking_pair) + ", drawn together in " + counts +
                      ", is more than chance explains even for the least likely of " + pairs +
                      " pairs (chance " + ChanceText(test.p_value) + ")" + more + "."};
  }
  // Without a flag the sentence ends on what the draws could have shown, so that "no companions"
  // is not read as proof that no bias exists.
  return {false, "The pair least likely given its numbers' counts, " +
                     PairText(test.striking_pair) + " in " + counts +
                     ", is what the least likely of " + pairs + " fair pairs looks like (chance " +
                     ChanceText(test.p_value) + "): no companions to rely on, and " +
                     PairExcessText(test.game, test.draws) + "."};
}

void PairSection::WriteText(std::ostream& out) const {
  const std::string pairs = Grouped(test_.game.Pairs());
  out << "Pairs: the draws holding both numbers of each of the " << pairs << " pairs\n";
  // Gives the most frequent pair and the least likely one side by side; they can be different
  // pairs, or the same one.
  WriteWrapped(out, "  ",
               "expected " + FigureText(test_.expected, 1) + " a pair; " + BandLine(test_) +
                   "; most: " + PairText(test_.max_pair) + ", " + DrawsText(test_.max) +
                   "; least likely given its numbers' counts: " + PairText(test_.striking_pair) +
                   ", " + DrawsText(test_.striking_together) + " against " +
                   FigureText(test_.striking_expected, 1) + ", p-value for the least likely of " +
                   pairs + ": " + PValueText(test_.p_value),
               "    ");
  WriteVerdict(out, verdict());
}

void PairSection::WriteHtml(std::ostream& out) const {
  const std::string pairs = Grouped(test_.game.Pairs());
  // The formula on the page turns one pair's chance into that of the least likely of all: with P =
  // 0.00001 and 2,415 pairs, p = 1 - 0.99999^2415, about 0.024.
  out << "<section id=\"pairs\"><h2>Pairs</h2>\n"
         "<p class=\"lead\">For each of the "
      << pairs << " pairs, the draws holding both numbers; a fair pair expects "
      << FigureText(test_.expected, 1) << ", " << EscapeHtml(BandLine(test_))
      << ". The most frequent is " << PairText(test_.max_pair) << " with " << Grouped(test_.max)
      << " draws. A number drawn often is drawn often with every other, so each pair is judged "
         "given its two numbers' own counts (in a draw that holds one, the other is one of 19 "
         "drawn from 69): the least likely so is "
      << PairText(test_.striking_pair) << ", " << Grouped(test_.striking_together)
      << " draws together against " << FigureText(test_.striking_expected, 1)
      << " expected, judged as the least likely of " << pairs
      << " pairs: p = 1 &minus; (1 &minus; P(X &ge; " << test_.striking_together << "))<sup>"
      << pairs << "</sup>, " << EscapeHtml(PEqualsText(test_.p_value)) << ".</p>\n";
  out << VerdictParagraph(verdict());
  out << "<figure>" << PairChart(test_, draws_) << "</figure></section>\n";
}

// Passes on the same excess that PairExcessText words, including one that is not finite when the
// draws are too few.
nlohmann::ordered_json PairSection::Detectable() const {
  return DetectableJson(PairExcess(test_.game, draws_), "pair_excess",
                        Capitalise(PairExcessText(test_.game, draws_)) + ".");
}

nlohmann::ordered_json PairSection::Json() const {
  // Created as an array so that a test with no pair beyond chance writes an empty list, not null.
  nlohmann::ordered_json beyond = nlohmann::ordered_json::array();
  for (const auto& pair : test_.beyond_chance) beyond.push_back({pair[0], pair[1]});
  // The chance inside "striking" is nested, so it does not clash with the section's own "chance",
  // which SectionJson writes one level up.
  return {{"expected", test_.expected},
          {"max", test_.max},
          {"max_pair", {test_.max_pair[0], test_.max_pair[1]}},
          {"striking",
           {{"pair", {test_.striking_pair[0], test_.striking_pair[1]}},
            {"together", test_.striking_together},
            {"expected", test_.striking_expected},
            {"chance", test_.striking_chance}}},
          {"p_value", test_.p_value},
          {"band", {test_.band.low, test_.band.high}},
          {"outside_band", test_.outside_band},
          {"expected_outside", test_.expected_outside},
          {"beyond_chance", beyond}};
}

}  // namespace report
