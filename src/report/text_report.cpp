#include "report/text_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "data/calendar.h"
#include "report/chance_words.h"
#include "report/report_verdicts.h"

namespace report {
namespace {

constexpr std::size_t kWidth = 100;

// Writes `text` wrapped at word boundaries, every line after `first` starting with `indent`.
void WriteWrapped(std::ostream& out, const std::string& first, const std::string& text,
                  const std::string& indent) {
  std::istringstream words(text);
  std::string line = first;
  std::string word;
  bool line_has_word = false;
  while (words >> word) {
    // A percent sign stays on the line of its figure.
    std::string next;
    if (words >> std::ws && words.peek() == '%' && words >> next) word += ' ' + next;
    if (line_has_word && line.size() + 1 + word.size() > kWidth) {
      out << line << "\n";
      line = indent;
      line_has_word = false;
    }
    if (line_has_word) line += ' ';
    line += word;
    line_has_word = true;
  }
  out << line << "\n";
}

void WriteVerdict(std::ostream& out, const Verdict& verdict) {
  WriteWrapped(out, verdict.flagged ? "  FLAGGED: " : "  Verdict: ", verdict.sentence, "    ");
}

std::string Row(const char* format, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

void WriteFrequencies(const ChanceReport& report, std::ostream& out) {
  out << "Frequencies: each number's count against 2/7 of the draws, with its 95 % band\n";
  out << "  period                 expected  band           chi2 (69 df)  p-value  "
         "outside the band (chance: "
      << Fixed(FrequencyTest::kOutsideByChance, 1) << ")\n";
  for (const FrequencyTest& test : report.frequency) {
    const std::string band = Fixed(test.band_low, 1) + ".." + Fixed(test.band_high, 1);
    out << Row("  %-22s %8.1f  %-14s %12.1f  %-7s  %d\n", PeriodName(test, report.draws).c_str(),
               test.expected, band.c_str(), test.uniformity.chi2,
               PValueText(test.uniformity.p_value).c_str(), test.outside_band);
  }
  WriteVerdict(out, JudgeFrequencies(report.frequency));
}

void WriteGaps(const ChanceReport& report, std::ostream& out) {
  const GapTest& gaps = report.gaps;
  out << "Gaps: the draws a number skips between two of its draws, against the geometric law\n";
  out << Row("  %s gaps pooled over the 70 numbers; chi2 (20 df) %.1f, p-value %s\n",
             Grouped(gaps.gaps).c_str(), gaps.fit.chi2, PValueText(gaps.fit.p_value).c_str());
  WriteVerdict(out, JudgeGaps(gaps));
  std::array<Drought, kNumbers> longest = gaps.droughts;
  std::stable_sort(longest.begin(), longest.end(),
                   [](const Drought& a, const Drought& b) { return a.draws > b.draws; });
  std::string list;
  for (std::size_t i = 0; i < 5; ++i) {
    list += (i == 0 ? "" : ", ") + std::to_string(longest[i].number) + " (" +
            DrawsText(longest[i].draws) + ", " + ChanceText(longest[i].chance) + ")";
  }
  WriteWrapped(out, "  Longest droughts: ", list, "    ");
  WriteVerdict(out, JudgeDroughts(gaps));
}

void WritePairs(const ChanceReport& report, std::ostream& out) {
  const PairTest& pairs = report.pairs;
  out << "Pairs: the draws holding both numbers of each of the 2,415 pairs\n";
  out << Row("  expected %.1f a pair; most: %d and %d, %s; p-value for the best of 2,415: %s\n",
             pairs.expected, pairs.max_pair[0], pairs.max_pair[1], DrawsText(pairs.max).c_str(),
             PValueText(pairs.p_value).c_str());
  WriteVerdict(out, JudgePairs(pairs));
}

void WriteBacktest(const ChanceReport& report, std::ostream& out) {
  const int picks = report.backtest.empty() ? 0 : report.backtest.front().picks;
  const int tested = report.backtest.empty() ? 0 : report.backtest.front().draws;
  out << "Backtest: " << picks << (picks == 1 ? " number" : " numbers")
      << " picked by each rating from the 182 draws before each of " << Grouped(tested)
      << " draws\n";
  if (tested > 0) {
    out << "  rating    mean hits  95 % interval  random picks  p-value\n";
    for (const BacktestResult& result : report.backtest) {
      const std::string interval = Fixed(result.low, 2) + ".." + Fixed(result.high, 2);
      out << Row("  %-8s  %9.3f  %-13s  %12.3f  %s\n",
                 std::string(RatingName(result.rating)).c_str(), result.mean_hits, interval.c_str(),
                 result.expected_hits, PValueText(result.p_value).c_str());
    }
  }
  WriteVerdict(out, JudgeBacktest(report.backtest));
}

void WriteGenerator(const ChanceReport& report, std::ostream& out) {
  const GeneratorTest& generator = report.generator;
  out << Row("Random generator: %s numbers in sets of %d, seed %u\n",
             Grouped(GeneratorTest::kNumbersDrawn).c_str(), GeneratorTest::kSetSize,
             generator.seed);
  out << Row("  chi2 (69 df) %.1f, p-value %s\n", generator.uniformity.chi2,
             PValueText(generator.uniformity.p_value).c_str());
  WriteVerdict(out, JudgeGenerator(generator));
}

}  // namespace

void WriteTextReport(const ChanceReport& report, std::ostream& out) {
  out << "Chance report: " << DrawsText(report.draws) << ", " << data::PlainDateText(0) << " to "
      << data::PlainDateText(report.draws - 1) << "\n";
  WriteWrapped(out, "", OverallVerdict(report).sentence, "");
  out << "\n";
  WriteFrequencies(report, out);
  out << "\n";
  WriteGaps(report, out);
  out << "\n";
  WritePairs(report, out);
  out << "\n";
  WriteBacktest(report, out);
  out << "\n";
  WriteGenerator(report, out);
}

}  // namespace report
