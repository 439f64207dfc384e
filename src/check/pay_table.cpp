/*
 * Reads a pay table from text and weighs its payouts by the chances of a fair draw. Read passes
 * each row through RowProblem, which parses and checks it, then marks it as seen and stores it
 * with Set; the first bad row ends the reading with no table. PayLaw pairs the stored payouts with
 * catch chances, and ExpectedReturn sums those pairs. BonusRowsProblem is a separate check of a
 * table against a game, which neither of them makes.
 */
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
  return (fields.size() == 3 || (fields.size() == 4 && fields[3] == "bonus")) &&
         fields[0] == "spots" && fields[1] == "hits" && fields[2] == "payout";
}

// Rows already read: of the catches alone [0], and with the bonus [1].
using Seen = std::array<std::array<std::array<bool, kMaxSpots + 1>, kMaxSpots + 1>, 2>;

// One row checked against the table so far; an empty text when it is good.
std::string RowProblem(const std::vector<std::string_view>& fields, const Seen& seen, int* spots,
                       int* hits, double* payout, bool* bonus) {
  // The column count comes first, since the checks below index the fields directly.
  if (fields.size() != 3 && fields.size() != 4) {
    return "a row is spots,hits,payout or spots,hits,payout,bonus, such as 5,3,2; \"" +
           JoinFields(fields) + "\" is not";
  }
  *bonus = fields.size() == 4 && fields[3] == "1";
  if (fields.size() == 4 && fields[3] != "0" && fields[3] != "1") {
    return "bonus \"" + std::string(fields[3]) +
           "\" is not 1 (the payout needs a bonus number too) or 0 (it does not)";
  }
  // These bounds, with hits held between 0 and spots below, keep the indexes into `seen` and into
  // the table's arrays within kMaxSpots.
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
  // Plain and bonus rows are tracked apart: 5,3,2 followed by 5,3,2,0 is a duplicate, while 5,3,2
  // followed by 5,3,4,1 is not.
  if (seen[*bonus ? 1 : 0][static_cast<std::size_t>(*spots)][static_cast<std::size_t>(*hits)]) {
    return "the row for " + std::to_string(*spots) + " spots and " + std::to_string(*hits) +
           " hits" + (*bonus ? " with the bonus" : "") + " is given twice";
  }
  return {};
}

}  // namespace

std::optional<PayTable> PayTable::Read(std::string_view text, std::string* problem) {
  PayTable table;
  Seen seen{};
  int rows = 0;
  int line_number = 0;
  for (std::string_view line : Lines(text)) {
    // Counted before blank lines and # lines are skipped, so messages give the line's place in the
    // text.
    ++line_number;
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = SplitFields(line, ',');
    // Names are skipped only until the first row is read; later they are checked as a row and
    // refused.
    if (rows == 0 && IsHeader(fields)) continue;
    int spots = 0;
    int hits = 0;
    double payout = 0.0;
    bool bonus = false;
    const std::string row_problem = RowProblem(fields, seen, &spots, &hits, &payout, &bonus);
    if (!row_problem.empty()) {
      *problem = AtLine(line_number) + row_problem;
      return std::nullopt;
    }
    // Marked only after RowProblem passes, as it tests this same flag for duplicates.
    seen[bonus ? 1 : 0][static_cast<std::size_t>(spots)][static_cast<std::size_t>(hits)] = true;
    table.Set(spots, hits, payout, bonus, line_number);
    ++rows;
  }
  if (rows == 0) {
    *problem = "it holds no row: give rows spots,hits,payout, such as 5,3,2";
    return std::nullopt;
  }
  return table;
}

void PayTable::Set(int spots, int hits, double payout, bool bonus, int line) {
  const auto s = static_cast<std::size_t>(spots);
  const auto h = static_cast<std::size_t>(hits);
  // A bonus row names the spots as well, so Pays holds even for a ticket size with bonus rows
  // alone.
  named_[s] = true;
  if (!bonus) {
    payouts_[s][h] = payout;
    return;
  }
  bonus_payouts_[s][h] = payout;
  // Kept beside the amount so that a bonus row paying 0 differs from no bonus row, where Payout
  // falls back to the plain one.
  bonus_named_[s][h] = true;
  // Zero stands for no bonus row, which CountsBonus relies on, so a bonus row needs a line of 1 or
  // more.
  if (bonus_line_ == 0) bonus_line_ = line;
}

// Catches that pay nothing are listed too, with payout 0.
std::vector<PayChance> PayTable::PayLaw(int spots, const data::Game& game) const {
  std::vector<PayChance> law;
  for (int hits = 0; hits <= spots; ++hits) {
    const double chance = CatchChance(game, spots, hits);
    if (!CountsBonus()) {
      law.push_back(
          {.hits = hits, .bonus = false, .payout = Payout(spots, hits), .chance = chance});
      continue;
    }
    const double with_bonus = BonusCatchChance(game, spots, hits);
    // The catch's chance is split in two without counting any of it twice: 0.08 with 0.02 of it on
    // the bonus gives entries of 0.06 and 0.02. At payouts 2 and 5 they add 0.12 + 0.10 = 0.22 to
    // ExpectedReturn.
    law.push_back({.hits = hits,
                   .bonus = false,
                   .payout = Payout(spots, hits),
                   .chance = chance - with_bonus});
    law.push_back(
        {.hits = hits, .bonus = true, .payout = Payout(spots, hits, true), .chance = with_bonus});
  }
  return law;
}

double PayTable::ExpectedReturn(int spots, const data::Game& game) const {
  double expected = 0.0;
  for (const PayChance& way : PayLaw(spots, game)) expected += way.chance * way.payout;
  return expected;
}

std::string BonusRowsProblem(const PayTable& table, const data::Game& game) {
  if (!table.CountsBonus() || game.BonusFromSamePool()) return {};
  const std::string row = AtLine(table.bonus_line()) + "a row with the bonus column 1 needs ";
  if (game.bonus == 0) return row + "a game that draws a bonus number, which this one does not";
  return row + "a bonus number drawn from the game's own numbers, which a ticket plays; this " +
         "game draws its bonus numbers from a pool of their own of 1.." +
         std::to_string(game.bonus_pool);
}

}  // namespace check
