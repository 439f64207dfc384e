/*
 * Presents the generator's uniformity test as one section of the report, with the verdict and the
 * chance both read from the same stored test.
 */
#pragma once

#include "pages/verdict.h"
#include "report/generator/generator_statistic.h"
#include "report/report_section.h"

namespace report {

Verdict JudgeGenerator(const GeneratorTest& test);

// The program's random generator, a million numbers of it, tested for uniformity.
class GeneratorSection final : public ReportSection {
 public:
  // Keeps a reference, not a copy, so the test must outlive the section.
  explicit GeneratorSection(const GeneratorTest& test) : test_(test) {}

  // OverallVerdict compares this key to tell the generator from the history's sections, and the
  // JSON report files the section under it.
  std::string_view key() const override { return "generator"; }
  Verdict verdict() const override { return JudgeGenerator(test_); }
  // One chi-square covers all numbers, so chance() can return its p-value with no correction for
  // several tests.
  int tests() const override { return 1; }
  double chance() const override { return test_.uniformity.p_value; }
  void WriteText(std::ostream& out) const override;
  void WriteHtml(std::ostream& out) const override;
  nlohmann::ordered_json Json() const override;
  nlohmann::ordered_json Detectable() const override;

 private:
  const GeneratorTest& test_;
};

}  // namespace report
