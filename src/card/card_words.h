#pragma once

#include <string>
#include <vector>

#include "model/number_card.h"

namespace card {

// "inside", "above" or "below": where a count stands against chance's band.
std::string VerdictWord(model::BandVerdict verdict);

// "the last 182 draws", or for a span shorter than that "all 100 draws", "the 1 draw".
std::string PeriodText(const model::CardPeriod& period, int span_draws);

// The card in one sentence: "19 was last drawn on Thursday December 24, 2026 and has been drawn
// 52 times in the last 182 draws, inside chance's band of 40 to 64."
std::string HeadlineSentence(const model::NumberCard& card);

// "420 draws, Sunday November 5, 1995 to Saturday December 28, 1996".
std::string SpanText(const model::NumberCard& card);

// The main figures as short lines, each with what chance gives beside it: the skips, the
// periods' counts, the mean skip, the companions and the trend.
std::vector<std::string> FigureLines(const model::NumberCard& card);

// Each figure line's parts, for the page's and the summary's own layout. A companion's band is
// its pair's, given the two numbers' own counts.
std::string CurrentSkipLine(const model::NumberCard& card);
std::string LongestSkipLine(const model::NumberCard& card);
std::string MeanSkipLine(const model::NumberCard& card);
std::string PeriodLine(const model::CardPeriod& period);
std::string CompanionsLine(const char* title, const std::vector<model::CardCompanion>& companions,
                           const model::NumberCard& card);
std::string TrendLine(const model::NumberCard& card);
std::string LastDaysLine(const model::NumberCard& card);

// "Thursday December 24, 2026" without the doubled spaces of the screens' dates.
std::string DayText(int day);

}  // namespace card
