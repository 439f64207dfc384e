#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "pages/verdict.h"

namespace report {

// One statistic of the report, in every form the report takes. Each section owns its words, its
// chart and its figures for scripts, so that adding a statistic touches its own folder and the
// list of sections, nothing else.
class ReportSection {
 public:
  virtual ~ReportSection() = default;

  // The section's name in the JSON and its anchor on the page.
  virtual std::string_view key() const = 0;
  // Whether the section flags a bias, in plain words.
  virtual Verdict verdict() const = 0;
  // How many tests the verdict counts before it flags.
  virtual int tests() const = 0;
  // The chance under fair draws of a finding as strong as the section's strongest, counted over
  // its tests: the verdict flags when it is below the level.
  virtual double chance() const = 0;
  // Whether the history gave the section anything to test.
  virtual bool tested() const { return true; }
  // The smallest bias of the section's own kind that the history would show 80 % of the time at
  // the section's level: {"value", "measure", "text"}, or null when it can show none.
  virtual nlohmann::ordered_json Detectable() const = 0;
  // A few lines of the plain-text summary, ending in the section's verdict.
  virtual void WriteText(std::ostream& out) const = 0;
  // The page's <section> with its charts.
  virtual void WriteHtml(std::ostream& out) const = 0;
  // The section's own figures, in the order a reader expects them; the report adds the verdict.
  virtual nlohmann::ordered_json Json() const = 0;
};

}  // namespace report
