#pragma once

#include <ostream>
#include <string>

#include "tickets/ledger_report.h"

namespace tickets {

// The sentences the list, the page and the window share, in plain words.

// "In all: staked 82.50 and won 42.50, a loss of 40; chance expects a loss of 35.20, and ..."
std::string TotalSentence(const LedgerReport& report);
// "(the exact law of ...)", or how the band was simulated and how good it is.
std::string BandMethodText(const TotalBand& band);
// "Thursday December 3, 2026: ticket 2 caught 3 of 6, won 2".
std::string PaidLine(const TicketResult& result, const PaidDraw& paid);
// "7 of 7", or "waiting".
std::string PlayedText(const TicketResult& result);

// The list: a line a ticket and the total line.
void WriteLedgerText(const LedgerReport& report, std::ostream& out);
// Every draw that paid, oldest first.
void WritePaidText(const LedgerReport& report, std::ostream& out);

}  // namespace tickets
