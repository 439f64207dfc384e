/*
 * Turns the tests of each period into a verdict, a text block, an HTML section and JSON.
 * StrongestFrequencyFinding takes the smallest chance among both tests of every period and has it
 * counted again over them all; JudgeFrequencies holds that chance against kLevel and words the
 * sentence. Both writers list the numbers outside the bands only when that verdict is flagged,
 * while Json gives the figures either way. Counts are indexed by the number itself, from 1 to the
 * game's pool. The detectable excess reads tests.back() as the longest period, so the test of the
 * whole history must stay last.
 */
#include "report/frequency/frequency_section.h"

#include <algorithm>
#include <cmath>

#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "pages/text_layout.h"
#include "report/band_chart.h"
#include "report/detectable_bias.h"
#include "report/frequency/frequency_calibration.h"

namespace report {
namespace {

// The number whose count lies furthest from the expected.
int MostDeviating(const FrequencyTest& test) {
  // The comparison below is strict, so of two equally distant counts the lower number stays: with
  // 10 expected, 7 for number 3 and 13 for number 9 give number 3.
  int worst = 1;
  for (int n = 2; n <= test.game.pool; ++n) {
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
  for (int n = 1; n <= test.game.pool; ++n) {
    if (!test.Outside(n)) continue;
    // Only numbers outside the band get here, so one comparison with its upper end settles the
    // side.
    list += (list.empty() ? "" : ", ") + std::to_string(n) + " (" + DrawsText(test.counts[n]) +
            (test.counts[n] > test.band.high ? ", above" : ", below") + ")";
  }
  return list.empty() ? "none" : list;
}

}  // namespace

std::string PeriodName(const FrequencyTest& test, int total_draws) {
  // The name goes by length, not by place in the list: in a history of exactly 42 draws the test
  // of the last 42 also reads as all of them.
  if (test.period == total_draws) {
    return total_draws == 1 ? "the only draw" : "all " + DrawsText(total_draws);
  }
  return "the last " + DrawsText(test.period);
}

FrequencyFinding StrongestFrequencyFinding(const std::vector<FrequencyTest>& tests) {
  FrequencyFinding finding;
  // Starting at 1.0 with strict comparisons, a tie keeps the earlier period. When no test falls
  // below 1, the finding keeps its defaults: period 0 and the chi-square.
  double least = 1.0;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    if (tests[i].uniformity.p_value < least) {
      least = tests[i].uniformity.p_value;
      finding.period = i;
      finding.one_number = false;
    }
    // Compared with the minimum the chi-square may just have lowered: 0.04 there and 0.03 here
    // make it a one-number finding, while equal chances leave it with the chi-square.
    if (tests[i].best_of_70 < least) {
      least = tests[i].best_of_70;
      finding.period = i;
      finding.one_number = true;
    }
  }
  std::vector<int> periods;
  periods.reserve(tests.size());
  for (const FrequencyTest& test : tests) periods.push_back(test.period);
  // The smallest of many chances can't be taken at face value: were 12 tests independent, one of
  // them would reach 0.01 in about 11 % of fair histories. So `least` goes in as the raw minimum
  // and comes back as a chance over all periods. With no tests the built-in game only fills the
  // argument.
  finding.chance = ChanceOfStrongestFrequencyTest(
      periods, tests.empty() ? data::BuiltInGame() : tests[0].game, least);
  return finding;
}

// The level is shared among every number in every test, as any of them could raise the flag: a
// pool of 70 and 6 periods make 70 * 12 = 840 comparisons. Only the last period's length sets the
// sample size.
double FrequencyDetectable(const std::vector<FrequencyTest>& tests, double level) {
  if (tests.empty()) return DetectableShareExcess(0, 0.0, level);
  const data::Game& game = tests.back().game;
  return DetectableShareExcess(tests.back().period, game.Share(),
                               LevelOfEach(level, game.pool * FrequencyTests(tests)));
}

// Starts in lower case and ends without a full stop, because JudgeFrequencies sets it in the
// middle of a sentence; Detectable adds the capital and the stop.
std::string FrequencyDetectableText(const std::vector<FrequencyTest>& tests, double level) {
  const int draws = tests.empty() ? 0 : tests.back().period;
  const double excess = FrequencyDetectable(tests, level);
  // An infinite or undefined excess has no percentage to print, so it gets its own wording before
  // ExcessText is reached.
  if (!std::isfinite(excess)) {
    return "this history of " + DrawsText(draws) +
           " is too short to show any one number drawn too often; it takes more draws";
  }
  return "this history of " + DrawsText(draws) + " would show a number drawn " +
         ExcessText(excess) + " more often than its share (" + Fixed(100.0 * kPower, 0) +
         " % of the time); smaller biases need more draws";
}

Verdict JudgeFrequencies(const std::vector<FrequencyTest>& tests) {
  // Has to come first: without tests there is no longest period to dereference below and no
  // tests[finding.period] to read.
  if (tests.empty()) return {false, "No draws to count."};
  // The history's length isn't passed in, so the longest period stands for it. This holds because
  // TestFrequencies always adds a test of all draws, and PeriodName needs it to tell that one from
  // the rest.
  const int total = std::max_element(tests.begin(), tests.end(), [](const auto& a, const auto& b) {
                      return a.period < b.period;
                    })->period;
  const FrequencyFinding finding = StrongestFrequencyFinding(tests);
  const FrequencyTest& test = tests[finding.period];
  const std::string over =
      " over the " + std::to_string(FrequencyTests(tests)) + " tests of " +
      (tests.size() == 1 ? "1 period" : std::to_string(tests.size()) + " periods");
  // The chance over all tests decides, not the single one: a chi-square with p 0.02 whose overall
  // chance comes to 0.2 is not flagged.
  if (finding.chance < kLevel) {
    // The sentence gives three chances, each over a wider choice: this number alone, the least
    // likely of the pool in this period, and the strongest of all tests.
    if (finding.one_number) {
      const int n = test.most_extreme;
      return {true, "Number " + std::to_string(n) + " is drawn " +
                        (test.counts[n] > test.expected ? "more" : "less") +
                        " often than chance makes any of the " + std::to_string(test.game.pool) +
                        " in " + PeriodName(test, total) + ": " + Grouped(test.counts[n]) +
                        " times against " + FigureText(test.expected, 1) + " expected (chance " +
                        ChanceText(test.most_extreme_chance) + " for one number, " +
                        ChanceText(test.best_of_70) + " for the least likely of the " +
                        std::to_string(test.game.pool) + ", " + ChanceText(finding.chance) + over +
                        ")."};
    }
    // The chi-square points to no number, so the one furthest from the expected is named. It need
    // not be test.most_extreme, which goes by exact chance rather than distance, hence its own
    // chance is worked out here.
    const int n = MostDeviating(test);
    return {true, "The counts of " + PeriodName(test, total) +
                      " are more uneven than chance makes them (chance " +
                      ChanceText(finding.chance) + over + "): most of all number " +
                      std::to_string(n) + ", drawn " + Grouped(test.counts[n]) + " times against " +
                      FigureText(test.expected, 1) + " expected (chance " +
                      ChanceText(model::BinomialTwoSidedChance(test.period, test.game.Share(),
                                                               test.counts[n])) +
                      " for one number)."};
  }
  // Both wordings end in a comma, as the sentence runs on with "comes out so by chance".
  const std::string striking = finding.one_number
                                   ? "number " + std::to_string(test.most_extreme) +
                                         "'s count in " + PeriodName(test, total) + ", " +
                                         Grouped(test.counts[test.most_extreme]) + " against " +
                                         FigureText(test.expected, 1) + ","
                                   : "the spread of the counts of " + PeriodName(test, total) + ",";
  return {false,
          "No period's counts are more uneven than chance makes them, and no number stands "
          "out: the most striking, " +
              striking + " comes out so by chance " + ChanceText(finding.chance) + over +
              "; hot and cold numbers here are chance at work, and " +
              FrequencyDetectableText(tests, kLevel) + "."};
}

void FrequencySection::WriteText(std::ostream& out) const {
  out << "Frequencies: each number's count against " << ShareText(game_)
      << " of the draws, with its 95 % band\n";
  // The column widths repeat those of the row format in the loop; change the two together.
  out << Row("  %-22s %8s  %-12s %12s  %-8s %7s  %16s\n", "period", "expected", "band",
             ("chi2 (" + std::to_string(game_.pool - 1) + " df)").c_str(), "p-value", "outside",
             "expected outside");
  for (const FrequencyTest& test : tests_) {
    out << Row("  %-22s %8s  %-12s %12s  %-8s %7d  %16s\n", PeriodName(test, total_draws_).c_str(),
               FigureText(test.expected, 1).c_str(), BandText(test.band).c_str(),
               FigureText(test.uniformity.chi2, 1).c_str(),
               PValueText(test.uniformity.p_value).c_str(), test.outside_band,
               FigureText(test.expected_outside, 2).c_str());
  }
  // Each call of verdict() judges the tests again, so the result is kept for both uses.
  const Verdict judged = verdict();
  WriteVerdict(out, judged);
  // Without a flag the list would mislead: a 5 % band leaves up to about 3.5 of 70 numbers outside
  // by chance alone.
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
      << ShareText(game_)
      << ", so its count should lie in the shaded 95 % band, which runs from the count that "
         "chance stays below 2.5 % of the time to the one it stays below 97.5 % of the time. "
         "Whole counts leave a little less than 5 % outside, so each period gives the number of "
         "the "
      << game_.pool << " that chance alone puts outside.</p>\n";
  const Verdict judged = verdict();
  out << VerdictParagraph(judged);
  out << "<p class=\"key\">" << Swatch("#4b6e9e", "count") << Swatch("#c0392b", "outside the band")
      << Swatch("#dbe7f5", "95 % band") << Swatch("#b7791f", "expected") << "</p>\n";
  out << "<div class=\"charts\">\n";
  for (const FrequencyTest& test : tests_) {
    // Kept in lower case for the chart's title, where it follows other words; the caption
    // capitalises it.
    const std::string name = PeriodName(test, total_draws_);
    out << "<figure>"
        << BandChart(test.counts, test.game.pool, test.expected, test.band, true,
                     "Counts of " + name)
        << "<figcaption><b>" << EscapeHtml(Capitalise(name)) << "</b>: expected "
        << FigureText(test.expected, 1) << ", band " << BandText(test.band) << ", chi-square "
        << FigureText(test.uniformity.chi2, 1) << " (" << test.uniformity.df << " df), "
        << EscapeHtml(PEqualsText(test.uniformity.p_value)) << "; " << test.outside_band
        << " outside the band, " << FigureText(test.expected_outside, 2)
        << " expected by chance</figcaption></figure>\n";
  }
  out << "</div>\n";
  // The same condition as in WriteText, so both reports list the outside numbers in the same
  // cases.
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

nlohmann::ordered_json FrequencySection::Detectable() const {
  // Figure and sentence use the level of the verdict, so the JSON agrees with what
  // JudgeFrequencies prints.
  return DetectableJson(FrequencyDetectable(tests_, kLevel), "share_excess",
                        Capitalise(FrequencyDetectableText(tests_, kLevel)) + ".");
}

nlohmann::ordered_json FrequencySection::Json() const {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (const FrequencyTest& test : tests_) {
    nlohmann::ordered_json counts = nlohmann::ordered_json::array();
    nlohmann::ordered_json outside = nlohmann::ordered_json::array();
    // Slot 0 of the counts belongs to no number and is left out, so the array's first entry is
    // number 1 and number n sits at index n - 1.
    for (int n = 1; n <= test.game.pool; ++n) {
      counts.push_back(test.counts[n]);
      if (test.Outside(n)) outside.push_back(n);
    }
    // The p-values and chances here are those of the single tests, not counted over all periods.
    // The key best_of_70 stays the same for any game, though its value is worked out for the
    // game's own pool.
    periods.push_back({{"period", test.period},
                       {"counts", counts},
                       {"chi2", test.uniformity.chi2},
                       {"df", test.uniformity.df},
                       {"p_value", test.uniformity.p_value},
                       {"expected", test.expected},
                       {"band", {test.band.low, test.band.high}},
                       {"outside_band", test.outside_band},
                       {"expected_outside", test.expected_outside},
                       {"outside", outside},
                       {"most_extreme",
                        {{"number", test.most_extreme},
                         {"count", test.counts[test.most_extreme]},
                         {"chance", test.most_extreme_chance},
                         {"best_of_70", test.best_of_70}}}});
  }
  return {{"periods", periods}};
}

}  // namespace report
