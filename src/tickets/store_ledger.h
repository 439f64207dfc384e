#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/draw_span.h"
#include "data/draw_store.h"
#include "tickets/ledger_files.h"
#include "tickets/ledger_report.h"

namespace tickets {

// The ledger's figures over the draws of `store`: all of them, or the draws of `span`.
LedgerReport ReportOnStore(const data::DrawStore& store, const LedgerOnDisk& ledger,
                           std::optional<data::DrawRange> span = std::nullopt);

// The day a new ticket plays from when none is given: the next draw's. That is the day after
// the last draw, or for a game drawn on set weekdays (its draws of the last eight weeks fall on
// fewer than seven), the next of those weekdays.
int NextDrawDay(const data::DrawStore& store);

// The line a summary adds when new draws come in (an import, an entered draw, an undo):
// "Your tickets: 3 played in the 7 new draws, won 4; in all you staked 82.50 and won 42.50."
// Nothing when no ticket plays a draw that differs between `before` and `after`, or when the
// store keeps no ticket. A ledger that does not read is said instead, as it stands.
std::optional<std::string> NewDrawsLine(const std::filesystem::path& store_path,
                                        const data::DrawStore& before,
                                        const data::DrawStore& after);
// The same for a ledger already read.
std::optional<std::string> NewDrawsLine(const LedgerOnDisk& ledger, const data::DrawStore& before,
                                        const data::DrawStore& after);

}  // namespace tickets
