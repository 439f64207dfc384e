#include "report/text_report.h"

#include "data/calendar.h"
#include "report/chance_words.h"
#include "report/overall_verdict.h"
#include "report/text_layout.h"

namespace report {

void WriteTextReport(const ChanceReport& report, std::ostream& out) {
  out << "Chance report: " << DrawsText(report.draws) << ", " << data::PlainDateText(0) << " to "
      << data::PlainDateText(report.draws - 1) << "\n";
  WriteWrapped(out, "", OverallVerdict(report).sentence, "");
  for (const auto& section : SectionsOf(report)) {
    out << "\n";
    section->WriteText(out);
  }
}

}  // namespace report
