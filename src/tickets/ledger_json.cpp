/*
 * Builds the report as ordered JSON, so the keys come out in the order they are written here.
 * LedgerJson gathers one object a ticket from TicketJson and adds the total, and Money turns
 * amounts that are not known into null.
 */
#include "tickets/ledger_json.h"

#include "data/iso_date.h"

namespace tickets {
namespace {

// The amount, or null when it is not known (no pay table).
nlohmann::ordered_json Money(bool known, double amount) {
  if (!known) return nullptr;
  return amount;
}

nlohmann::ordered_json TicketJson(const TicketResult& result) {
  // Made an array explicitly, because a default value would be null: a ticket that won nothing
  // gives [], and null is kept for winnings that are not known.
  nlohmann::ordered_json paid = nlohmann::ordered_json::array();
  for (const PaidDraw& draw : result.paid) {
    nlohmann::ordered_json line = {
        {"day", exchange::IsoDateOfOffset(draw.day)}, {"caught", draw.caught}, {"won", draw.won}};
    // The key is present only when true, so a reader must take its absence as false.
    if (draw.bonus) line["bonus"] = true;
    paid.push_back(std::move(line));
  }
  const bool known = result.won.has_value();
  const double won = result.won.value_or(0.0);
  return {{"id", result.ticket.id},
          {"numbers", result.ticket.numbers},
          {"first_day", exchange::IsoDateOfOffset(result.ticket.first_day)},
          {"bought", result.ticket.bought},
          {"played", result.played},
          {"staked", result.staked},
          {"won", Money(known, won)},
          {"net", Money(known, won - result.staked)},
          {"paid", known ? paid : nlohmann::ordered_json(nullptr)}};
}

}  // namespace

nlohmann::ordered_json LedgerJson(const LedgerReport& report) {
  const LedgerTotal& total = report.total;
  nlohmann::ordered_json tickets = nlohmann::ordered_json::array();
  for (const TicketResult& result : report.tickets) tickets.push_back(TicketJson(result));
  // The band is in money won, so the stake comes off each end: a low of 12 with 20 staked gives
  // -8. Without a band the argument is ignored and the end is null.
  const auto net_end = [&total](double won_end) -> nlohmann::ordered_json {
    if (!total.band) return nullptr;
    return won_end - total.staked;
  };
  const bool known = total.won.has_value();
  const double won = total.won.value_or(0.0);
  // With no draws the two days hold no real date and are given as null.
  return {{"draws", report.draws},
          {"first_day", report.draws > 0
                            ? nlohmann::ordered_json(exchange::IsoDateOfOffset(report.first_day))
                            : nullptr},
          {"last_day", report.draws > 0
                           ? nlohmann::ordered_json(exchange::IsoDateOfOffset(report.last_day))
                           : nullptr},
          {"tickets", tickets},
          {"total",
           {{"staked", total.staked},
            {"won", Money(known, won)},
            {"net", Money(known, won - total.staked)},
            {"expected_net", Money(known, total.expected_net.value_or(0.0))},
            {"low", net_end(total.band ? total.band->low : 0.0)},
            {"high", net_end(total.band ? total.band->high : 0.0)}}}};
}

}  // namespace tickets
