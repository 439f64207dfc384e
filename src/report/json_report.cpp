/*
 * Gathers the report into one ordered JSON object and writes it at the end in a single step. The
 * history's span and overall verdict come first, then the correction, then one object per section
 * under its key.
 */
#include "report/json_report.h"

#include <cstdio>
#include <string>

#include "data/calendar.h"
#include "pages/chance_model.h"
#include "report/overall_verdict.h"

namespace report {
namespace {

// "1995-11-05" for day offset 0.
std::string IsoDate(int day_offset) {
  const data::CalendarDate date = data::OffsetToDate(day_offset);
  // A date with a four-digit year takes 10 characters and the closing null, so 16 leaves room;
  // snprintf never writes past the end.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The section's verdict first, then its own figures.
nlohmann::ordered_json SectionJson(const ReportSection& section) {
  const Verdict verdict = section.verdict();
  nlohmann::ordered_json json = {
      {"flagged", verdict.flagged}, {"verdict", verdict.sentence},
      {"tests", section.tests()},   {"level", kLevel},
      {"chance", section.chance()}, {"detectable", section.Detectable()}};
  // Held in a local because items() refers back to the object it walks, which must live as long as
  // the loop.
  const nlohmann::ordered_json figures = section.Json();
  // A figure with the same name as one of the entries above would replace it, so a section's
  // Json() must avoid those six names.
  for (const auto& [key, value] : figures.items()) json[key] = value;
  return json;
}

}  // namespace

void WriteJsonReport(const ChanceReport& report, std::ostream& out) {
  const Verdict overall = OverallVerdict(report);
  nlohmann::ordered_json json = {{"draws", report.draws}};
  // With no draws there is no first day, hence null. The explicit ordered_json gives both branches
  // one type that can hold null.
  json["first_day"] =
      report.draws > 0 ? nlohmann::ordered_json(IsoDate(report.first_day)) : nullptr;
  json["last_day"] = report.draws > 0 ? nlohmann::ordered_json(IsoDate(report.last_day)) : nullptr;
  json["flagged"] = overall.flagged;
  json["verdict"] = overall.sentence;
  const SectionCorrection correction = CorrectionOf(report);
  json["correction"] = {{"method", "sidak"},
                        {"sections", correction.sections},
                        {"section_level", correction.section_level},
                        {"level", kLevel},
                        {"text", CorrectionSentence(correction)}};
  for (const auto& section : SectionsOf(report)) {
    json[std::string(section->key())] = SectionJson(*section);
  }
  out << json.dump(2) << "\n";
}

}  // namespace report
