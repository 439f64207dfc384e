#pragma once

#include <string>
#include <string_view>

#include "pages/verdict.h"

namespace report {

// The style sheet of the report's pages, for the head of each.
std::string_view PageStyle();

// A sentence of the words as the page shows it: escaped, each percent sign kept with its number.
std::string HtmlSentence(std::string_view sentence);

// The page's paragraph of a verdict, marked when it flags.
std::string VerdictParagraph(const Verdict& verdict);

// A small coloured square and its text, the key of a chart.
std::string Swatch(const char* colour, const char* text);

}  // namespace report
