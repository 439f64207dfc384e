/*
 * Builds small HTML fragments as strings, escaping the verdict's sentence on the way.
 */
#include "report/html_layout.h"

#include "report/svg_canvas.h"

namespace report {

std::string VerdictParagraph(const Verdict& verdict) {
  return std::string("<p class=\"verdict") + (verdict.flagged ? " flagged" : "") + "\"><strong>" +
         (verdict.flagged ? "Flagged:" : "Verdict:") + "</strong>" + EscapeHtml(verdict.sentence) +
         "</p>\n";
}

// Both strings enter the markup as they are, so they must already be valid HTML there.
std::string Swatch(const char* colour, const char* text) {
  return std::string("<span class=\"swatch\" style=\"background:") + colour + "\"></span>" + text;
}

}  // namespace report
