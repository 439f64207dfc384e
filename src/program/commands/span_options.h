#pragma once

#include <CLI/CLI.hpp>

#include "report/draw_span.h"

namespace program {

// --from DATE, --to DATE (any form the import reads) and --last N, into `span`, which must
// outlive the parse.
void AddSpanOptions(CLI::App& command, data::DrawSpan& span);

}  // namespace program
