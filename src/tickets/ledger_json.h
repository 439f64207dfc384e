#pragma once

#include <nlohmann/json.hpp>

#include "tickets/ledger_report.h"

namespace tickets {

// The ledger's figures for scripts: {draws, first_day, last_day, tickets: [{id, numbers,
// first_day, bought, played, staked, won, net, paid: [{day, caught, won}]}], total: {staked,
// won, net, expected_net, low, high}}; days as YYYY-MM-DD, money won null without a pay table,
// `low` and `high` the 95 % band of the net.
nlohmann::ordered_json LedgerJson(const LedgerReport& report);

}  // namespace tickets
