#include "check/pay_table.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "check/money_limit.h"
#include "check/text_fields.h"

namespace check {
namespace {

std::string AtLine(int line) { return "line " + std::to_string(line) + ": "; }

bool IsHeader(const std::vector<std::string_view>& fields) {
  return fields.size() == 3 && fields[0] == "spots" && fields[1] == "hits" && fields[2] == "payout";
}

// One row checked against the table so far; an empty text when it is good.
std::string RowProblem(const std::vector<std::string_view>& fields,
                       const std::array<std::array<bool, kMaxSpots + 1>, kMaxSpots + 1>& seen,
                       int* spots, int* hits, double* payout) {
  if (fields.size() != 3) {
    return "a row is spots,hits,payout, such as 5,3,2; \"" + JoinFields(fields) + "\" is not";
  }
  if (!ReadWhole(fields[0], spots) || *spots < kMinSpots || *spots > kMaxSpots) {
    return "spots \"" + std::string(fields[0]) + "\" is not a whole number from 1 to 10";
  }
  if (!ReadWhole(fields[1], hits) || *hits < 0) {
    return "hits \"" + std::string(fields[1]) + "\" is not a whole number from 0";
  }
  if (*hits > *spots) {
    return "hits " + std::to_string(*hits) + " is more than the ticket's " +
           std::to_string(*spots) + " spots";
  }
  if (!ReadDecimal(fields[2], payout)) {
    return "payout \"" + std::string(fields[2]) + "\" is not a number";
  }
  if (*payout < 0.0) return "payout " + std::string(fields[2]) + " is negative";
  if (std::string too_much = MoneyLimitProblem("payout", fields[2], *payout); !too_much.empty()) {
    return too_much;
  }
  if (seen[static_cast<std::size_t>(*spots)][static_cast<std::size_t>(*hits)]) {
    return "the row for " + std::to_string(*spots) + " spots and " + std::to_string(*hits) +
           " hits is given twice";
  }
  return {};
}

}  // namespace

std::optional<PayTable> PayTable::Read(std::string_view text, std::string* problem) {
  PayTable table;
  std::array<std::array<bool, kMaxSpots + 1>, kMaxSpots + 1> seen{};
  int rows = 0;
  int line_number = 0;
  for (std::string_view line : Lines(text)) {
    ++line_number;
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = SplitFields(line, ',');
    if (rows == 0 && IsHeader(fields)) continue;
    int spots = 0;
    int hits = 0;
    double payout = 0.0;
    const std::string row_problem = RowProblem(fields, seen, &spots, &hits, &payout);
    if (!row_problem.empty()) {
      *problem = AtLine(line_number) + row_problem;
      return std::nullopt;
    }
    seen[static_cast<std::size_t>(spots)][static_cast<std::size_t>(hits)] = true;
    table.Set(spots, hits, payout);
    ++rows;
  }
  if (rows == 0) {
    *problem = "it holds no row: give rows spots,hits,payout, such as 5,3,2";
    return std::nullopt;
  }
  return table;
}

void PayTable::Set(int spots, int hits, double payout) {
  payouts_[static_cast<std::size_t>(spots)][static_cast<std::size_t>(hits)] = payout;
  named_[static_cast<std::size_t>(spots)] = true;
}

double PayTable::ExpectedReturn(int spots, const data::Game& game) const {
  double expected = 0.0;
  for (int hits = 0; hits <= spots; ++hits) {
    expected += CatchChance(game, spots, hits) * Payout(spots, hits);
  }
  return expected;
}

}  // namespace check
