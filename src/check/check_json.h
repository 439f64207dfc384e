#pragma once

#include <nlohmann/json.hpp>

#include "check/check_report.h"

namespace check {

// The check's figures for scripts: {draws, first_day, last_day, odds, returns, tickets}; days
// as YYYY-MM-DD, money null without a pay table.
nlohmann::ordered_json CheckJson(const CheckReport& report);

}  // namespace check
