#pragma once

#include <ostream>

#include "tickets/ledger_report.h"

namespace tickets {

// A self-contained page in the report's style (no script, nothing fetched): the total against
// what chance gives, saying how its band was found, every ticket, and every draw that paid.
void WriteLedgerHtml(const LedgerReport& report, std::ostream& out);

}  // namespace tickets
