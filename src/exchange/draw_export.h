#pragma once

#include <string>

#include "data/draw_store.h"

namespace exchange {

enum class ExportFormat { kCsv, kJson };

// Every draw of the store, oldest first, numbers ascending, dates as YYYY-MM-DD. CSV has the
// header "date,n1,...,n20"; JSON is an array of {"date": "...", "numbers": [...]}. Both end with
// a line break.
std::string ExportDraws(const data::DrawStore& store, ExportFormat format);

}  // namespace exchange
