#pragma once

#include <string>
#include <vector>

#include "check/check_report.h"
#include "check/ticket_check.h"
#include "pages/verdict.h"

namespace check {

// The sentences the summary and the page share, in plain words.

// "3 17 22 45 60".
std::string NumbersText(const std::vector<int>& numbers);

// "Your 5 numbers caught 3 or more in 61 of 420 draws; chance gives 57.4 (band 44 to 71)."
std::string HeadlineSentence(const TicketCheck& check);
// Whether the catches are what fair draws give, by the fit and by the mean.
report::Verdict CatchVerdict(const TicketCheck& check);
// The least likely ticket counted over all the tickets; empty for a single ticket.
std::string AcrossSentence(const CheckReport& report);
// Why numbers picked from the history they are checked on prove nothing, and the fair way.
std::string ChosenNumbersSentence();
// "With this pay table you staked 420 and won 301, a loss of 119, where chance expects a loss of
// 115 (band 61 to 167)."
std::string MoneySentence(const TicketCheck& check);
// How the band of winnings was found, for the JSON: "exact" or "simulated".
std::string BandMethodName(const WinningsBand& band);
// The same in words for the money sentence: ", by its exact law", or ", from 2,000 simulated
// histories, its ends good to about 12.40".
std::string BandMethodClause(const WinningsBand& band);
// "one this long by chance 4.8 %", or "as chance gives almost always" where it all but always does.
std::string RunChanceText(const CatchDrought& drought);
// The money of every ticket summed, for two tickets or more with a pay table; else empty.
std::string TotalSentence(const CheckReport& report);
// The longest runs without a catch of at least 1, 2, ... and how rare each is.
std::string DroughtSentence(const TicketCheck& check);
// The last draws with the most catches, and their days.
std::string BestSentence(const TicketCheck& check);
// "420 draws, Sunday November 5, 1995 to Saturday December 28, 1996", or "no draw".
std::string SpanText(int draws, int first_day, int last_day);

}  // namespace check
