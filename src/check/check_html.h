#pragma once

#include <ostream>

#include "check/check_report.h"

namespace check {

// A self-contained page in the report's style (no script, nothing fetched): each ticket's catch
// histogram against the law and, with a pay table, its net over time against its band; the odds
// table and what each spot count returns.
void WriteCheckHtml(const CheckReport& report, std::ostream& out);

}  // namespace check
