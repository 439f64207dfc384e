/*
 * Supplies the style sheet and the small pieces of HTML that a report page is put together from.
 * Sentences pass through HtmlSentence, which escapes them and then ties percent signs to their
 * numbers; VerdictParagraph wraps such a sentence in a box whose class the style sheet colours.
 * The functions keep no state, but their class names must agree with the selectors in kStyle.
 */
#include "pages/html_layout.h"

#include "pages/svg_canvas.h"

namespace report {
namespace {

// The chart classes here, such as grid, axis and tick, are the names the drawing code hands to
// SvgCanvas, so renaming one means changing both sides. The canvas writes only a viewBox and no
// size of its own; the svg rule stretches it to its column. In print, color-adjust asks the
// browser to keep the fills, which it may otherwise drop, and with them the difference between
// bars inside and outside a band.
constexpr char kStyle[] = R"(
body { font: 15px/1.45 system-ui, "DejaVu Sans", sans-serif; color: #1d2430; background: #fff;
       max-width: 1120px; margin: 0 auto; padding: 14px 24px 32px; }
h1 { font-size: 1.45em; margin: 0 0 2px; }
h2 { font-size: 1.12em; margin: 22px 0 6px; padding-bottom: 2px; border-bottom: 1px solid #c8ced8; }
p { margin: 4px 0; }
.lead { color: #4a5361; }
.verdict { margin: 6px 0 10px; padding: 6px 10px; border-left: 5px solid #3b7d4f;
           background: #edf6ef; }
.verdict.flagged { border-left-color: #b3362b; background: #fbecea; }
.verdict strong { margin-right: 4px; }
.charts { display: grid; grid-template-columns: repeat(3, 1fr); gap: 8px 18px; }
.pair { display: grid; grid-template-columns: 3fr 2fr; gap: 18px; align-items: start; }
.half { display: grid; grid-template-columns: 1fr 1fr; gap: 18px; align-items: start; }
figure { margin: 0; break-inside: avoid; }
figcaption { font-size: 0.82em; color: #3d4654; }
svg { display: block; width: 100%; height: auto; }
table { border-collapse: collapse; font-size: 0.85em; margin: 4px 0; }
th, td { padding: 2px 8px; text-align: right; border-bottom: 1px solid #e3e6eb; }
td { white-space: nowrap; }
th:first-child, td:first-child { text-align: left; }
.grid { stroke: #e6e9ee; stroke-width: 1; }
.axis { stroke: #6b7280; stroke-width: 1; }
.tick { font-size: 10px; fill: #4a5361; }
.label { font-size: 12px; fill: #1d2430; }
.note { font-size: 10px; fill: #7a4a00; }
.band { fill: #dbe7f5; }
.bar { fill: #4b6e9e; }
.bar.outside { fill: #c0392b; }
.expected { stroke: #b7791f; stroke-width: 1.2; stroke-dasharray: 4 3; }
.random { stroke: #b7791f; stroke-width: 2; stroke-dasharray: 6 4; }
.law { fill: none; stroke: #b7791f; stroke-width: 2; }
.law-point { fill: #b7791f; }
.interval { stroke: #111827; stroke-width: 2; }
.marker { stroke: #c0392b; stroke-width: 1.5; }
.key { font-size: 0.82em; color: #3d4654; }
.swatch { display: inline-block; width: 10px; height: 10px; margin: 0 3px 0 10px;
          vertical-align: -1px; }
@media screen and (max-width: 700px) { .charts { grid-template-columns: repeat(2, 1fr); }
                            .pair, .half { grid-template-columns: 1fr; } }
@media print {
  body { max-width: none; padding: 0; font-size: 10.5pt; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  section { break-inside: avoid-page; }
}
)";

}  // namespace

// The view points at a static array, so it stays valid for the whole run.
std::string_view PageStyle() { return kStyle; }

std::string HtmlSentence(std::string_view sentence) {
  // A percent sign stays on the line of its number: "45" and "%)." must not wrap apart.
  std::string html = EscapeHtml(sentence);
  // Escaping has to come first, or the ampersand of the inserted entity would itself be escaped.
  // After a replacement the space is gone, so searching again from the same place moves on to the
  // next percent sign.
  for (std::size_t at = html.find(" %"); at != std::string::npos; at = html.find(" %", at))
    html.replace(at, 1, "&nbsp;");
  return html;
}

std::string VerdictParagraph(const Verdict& verdict) {
  // No space is written after the strong element; the gap before the sentence is its right margin
  // in the style sheet.
  return std::string("<p class=\"verdict") + (verdict.flagged ? " flagged" : "") + "\"><strong>" +
         (verdict.flagged ? "Flagged:" : "Verdict:") + "</strong>" +
         HtmlSentence(verdict.sentence) + "</p>\n";
}

// Colour and text go into the markup as given, unlike a verdict's sentence, so the caller passes
// them ready for HTML.
std::string Swatch(const char* colour, const char* text) {
  return std::string("<span class=\"swatch\" style=\"background:") + colour + "\"></span>" + text;
}

}  // namespace report
