/*
 * Writes a report as plain text: a heading with the draws and their dates, the overall verdict and
 * the correction sentence, then each section's own text after a blank line, in the order
 * SectionsOf gives.
 */
#include "report/text_report.h"

#include "data/calendar.h"
#include "pages/chance_words.h"
#include "pages/text_layout.h"
#include "report/overall_verdict.h"

namespace report {

void WriteTextReport(const ChanceReport& report, std::ostream& out) {
  out << "Chance report: " << DrawsText(report.draws) << ", "
      << data::PlainDateText(report.first_day) << " to " << data::PlainDateText(report.last_day)
      << "\n";
  WriteWrapped(out, "", OverallVerdict(report).sentence, "");
  WriteWrapped(out, "", CorrectionSentence(CorrectionOf(report)), "");
  for (const auto& section : SectionsOf(report)) {
    out << "\n";
    section->WriteText(out);
  }
}

}  // namespace report
