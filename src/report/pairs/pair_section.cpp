#include "report/pairs/pair_section.h"

#include <string>

#include "report/chance_words.h"
#include "report/html_layout.h"
#include "report/pairs/pair_chart.h"
#include "report/text_layout.h"

namespace report {

Verdict JudgePairs(const PairTest& test) {
  const std::string pair =
      std::to_string(test.max_pair[0]) + " and " + std::to_string(test.max_pair[1]);
  const std::string counts =
      DrawsText(test.max) + " against " + Fixed(test.expected, 1) + " expected";
  const std::string pairs = Grouped(kPairs);
  if (test.p_value < kLevel) {
    return {true, "The pair " + pair + ", drawn together in " + counts +
                      ", is more than chance explains even for the best of " + pairs +
                      " pairs (chance " + ChanceText(test.p_value) + ")."};
  }
  return {false, "The pair drawn together most, " + pair + " in " + counts +
                     ", is what the best of " + pairs + " fair pairs looks like (chance " +
                     ChanceText(test.p_value) + "): no companions to rely on."};
}

void PairSection::WriteText(std::ostream& out) const {
  const std::string pairs = Grouped(kPairs);
  out << "Pairs: the draws holding both numbers of each of the " << pairs << " pairs\n";
  out << Row("  expected %.1f a pair; most: %d and %d, %s; p-value for the best of %s: %s\n",
             test_.expected, test_.max_pair[0], test_.max_pair[1], DrawsText(test_.max).c_str(),
             pairs.c_str(), PValueText(test_.p_value).c_str());
  WriteVerdict(out, JudgePairs(test_));
}

void PairSection::WriteHtml(std::ostream& out) const {
  const std::string pairs = Grouped(kPairs);
  out << "<section id=\"pairs\"><h2>Pairs</h2>\n"
         "<p class=\"lead\">For each of the "
      << pairs << " pairs, the draws holding both numbers; a fair pair expects "
      << Fixed(test_.expected, 1) << ". The most frequent, " << test_.max_pair[0] << " and "
      << test_.max_pair[1] << " with " << Grouped(test_.max) << " draws, is judged as the best of "
      << pairs << " pairs: p = min(1, " << kPairs << " &middot; P(X &ge; " << test_.max
      << ")) = " << PValueText(test_.p_value) << ".</p>\n";
  out << VerdictParagraph(JudgePairs(test_));
  out << "<figure>" << PairChart(test_, draws_) << "</figure></section>\n";
}

nlohmann::ordered_json PairSection::Json() const {
  return {{"expected", test_.expected},
          {"max", test_.max},
          {"max_pair", {test_.max_pair[0], test_.max_pair[1]}},
          {"p_value", test_.p_value}};
}

}  // namespace report
