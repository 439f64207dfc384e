/*
 * Writes the whole web page to a stream in one pass: the head with its styles, a header with the
 * span of draws and the overall verdict, then the sections, which write their own markup. The
 * order of the writes is the order on the page.
 */
#include "report/html_report.h"

#include "data/calendar.h"
#include "pages/chance_model.h"
#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "report/overall_verdict.h"

namespace report {
void WriteHtmlReport(const ChanceReport& report, std::ostream& out) {
  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Chance report: "
      << DrawsText(report.draws) << "</title>\n<style>" << PageStyle()
      << "</style></head>\n<body>\n";
  out << "<header><h1>What the history shows once chance is accounted for</h1>\n<p class=\"lead\">"
      << DrawsText(report.draws) << ", " << EscapeHtml(data::PlainDateText(report.first_day))
      << " to " << EscapeHtml(data::PlainDateText(report.last_day))
      << ". Each section flags a bias only when chance alone would give one less than "
      << Fixed(100.0 * kLevel, 0) << " % of the time, counting every test it looks at.</p>\n";
  const Verdict overall = OverallVerdict(report);
  // The header opened above is closed at the end of this statement, before the first section
  // starts.
  out << "<p class=\"verdict" << (overall.flagged ? " flagged" : "")
      << "\"><strong>In short:</strong>" << HtmlSentence(overall.sentence)
      << "</p>\n<p class=\"lead\">" << HtmlSentence(CorrectionSentence(CorrectionOf(report)))
      << "</p></header>\n";
  // Sections appear in the order SectionsOf gives them, so a section added there reaches the page
  // with no change here.
  for (const auto& section : SectionsOf(report)) section->WriteHtml(out);
  out << "</body></html>\n";
}

}  // namespace report
