#pragma once

#include "data/draw_store.h"
#include "report/chance_report.h"

namespace program {

// The chance report of every draw of `store`, its headline naming the store's own first and last
// day (a history of its own starts on another day and may skip days), as `report` gives it.
report::ChanceReport WholeHistoryReport(const data::DrawStore& store, unsigned seed);

}  // namespace program
