#include "report/json_report.h"

#include <charconv>
#include <cmath>
#include <string>

namespace report {
namespace {

// The shortest text that reads back to the same double; JSON has no NaN or infinity.
std::string Number(double value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

void WriteFrequency(const FrequencyTest& test, std::ostream& out) {
  out << "{\"period\": " << test.period << ", \"counts\": [";
  for (int n = 1; n <= kNumbers; ++n) out << (n == 1 ? "" : ", ") << test.counts[n];
  out << "], \"chi2\": " << Number(test.uniformity.chi2) << ", \"df\": " << test.uniformity.df
      << ", \"p_value\": " << Number(test.uniformity.p_value)
      << ", \"outside_band\": " << test.outside_band << "}";
}

void WriteGaps(const GapTest& test, std::ostream& out) {
  out << "{\"chi2\": " << Number(test.fit.chi2) << ", \"df\": " << test.fit.df
      << ", \"p_value\": " << Number(test.fit.p_value) << ",\n  \"droughts\": [";
  for (std::size_t i = 0; i < test.droughts.size(); ++i) {
    const Drought& drought = test.droughts[i];
    out << (i == 0 ? "" : ", ") << "{\"number\": " << drought.number
        << ", \"draws\": " << drought.draws << ", \"chance\": " << Number(drought.chance) << "}";
  }
  out << "]}";
}

void WritePairs(const PairTest& test, std::ostream& out) {
  out << "{\"expected\": " << Number(test.expected) << ", \"max\": " << test.max
      << ", \"max_pair\": [" << test.max_pair[0] << ", " << test.max_pair[1]
      << "], \"p_value\": " << Number(test.p_value) << "}";
}

void WriteBacktest(const BacktestResult& result, std::ostream& out) {
  const auto figure = [&](double value) { return result.draws > 0 ? Number(value) : "null"; };
  out << "{\"rating\": \"" << RatingName(result.rating) << "\", \"picks\": " << result.picks
      << ", \"draws\": " << result.draws << ", \"mean_hits\": " << figure(result.mean_hits)
      << ", \"expected_hits\": " << Number(result.expected_hits)
      << ", \"low\": " << figure(result.low) << ", \"high\": " << figure(result.high)
      << ", \"p_value\": " << figure(result.p_value) << "}";
}

}  // namespace

void WriteJsonReport(const ChanceReport& report, std::ostream& out) {
  out << "{\"draws\": " << report.draws << ",\n \"frequency\": [";
  for (std::size_t i = 0; i < report.frequency.size(); ++i) {
    out << (i == 0 ? "\n  " : ",\n  ");
    WriteFrequency(report.frequency[i], out);
  }
  out << "],\n \"gaps\": ";
  WriteGaps(report.gaps, out);
  out << ",\n \"pairs\": ";
  WritePairs(report.pairs, out);
  out << ",\n \"backtest\": [";
  for (std::size_t i = 0; i < report.backtest.size(); ++i) {
    out << (i == 0 ? "\n  " : ",\n  ");
    WriteBacktest(report.backtest[i], out);
  }
  out << "],\n \"generator\": {\"numbers\": " << GeneratorTest::kNumbersDrawn
      << ", \"chi2\": " << Number(report.generator.uniformity.chi2)
      << ", \"p_value\": " << Number(report.generator.uniformity.p_value) << "}}\n";
}

}  // namespace report
