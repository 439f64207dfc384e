/*
 * Turns a finished CheckReport into one JSON object, copying its figures rather than working them
 * out again. CheckJson writes the history's span, the odds and the returns, then passes each
 * ticket to TicketJson, which ends by letting AddMoney append the money keys. Days go through Day,
 * and the two sentences come from the wording shared with the text summary. The object is an
 * ordered one, so keys appear in the order they are added here, and moving a statement changes the
 * output.
 */
#include "check/check_json.h"

#include "check/check_words.h"
#include "data/iso_date.h"

namespace check {
namespace {

// kNoDay marks a day that does not exist, as when no draw was checked; it becomes null instead of
// being turned into a date.
nlohmann::ordered_json Day(int day_offset) {
  if (day_offset == kNoDay) return nullptr;
  return exchange::IsoDateOfOffset(day_offset);
}

// The money keys are written for every ticket, null without money, so that a script finds the same
// keys either way.
void AddMoney(const TicketCheck& check, nlohmann::ordered_json& json) {
  const std::optional<TicketMoney>& money = check.money;
  const auto figure = [&](double value) -> nlohmann::ordered_json {
    if (!money) return nullptr;
    return value;
  };
  // The argument is evaluated before figure runs, so the test for money has to be made here too;
  // the 0.0 only fills the place and is written as null.
  json["stake"] = figure(money ? money->stake : 0.0);
  json["staked"] = figure(money ? money->staked : 0.0);
  json["won"] = figure(money ? money->won : 0.0);
  json["expected_won"] = figure(money ? money->expected_won : 0.0);
  json["low"] = figure(money ? money->band.low : 0.0);
  json["high"] = figure(money ? money->band.high : 0.0);
  json["exact_band"] = money ? nlohmann::ordered_json(money->band.exact()) : nullptr;
  json["band_method"] = money ? nlohmann::ordered_json(BandMethodName(money->band)) : nullptr;
  // The count of simulated totals and the error belong to a simulated band alone; for an exact
  // band both are null, as they are without money.
  json["band_simulated"] = money && !money->band.exact()
                               ? nlohmann::ordered_json(money->band.simulated_totals)
                               : nullptr;
  json["band_error"] =
      money && !money->band.exact() ? nlohmann::ordered_json(money->band.error) : nullptr;
}

nlohmann::ordered_json TicketJson(const TicketCheck& check) {
  // The ends of the reached band are cast to double and so print as such: an end of 44 is written
  // 44.0.
  nlohmann::ordered_json json = {{"numbers", check.ticket.numbers},
                                 {"draws", check.draws},
                                 {"first_day", Day(check.first_day)},
                                 {"last_day", Day(check.last_day)},
                                 {"catches", check.catches},
                                 {"expected", check.expected},
                                 {"p_value", check.p_value},
                                 {"mean", check.mean},
                                 {"expected_mean", check.expected_mean},
                                 {"mean_p_value", check.mean_p_value},
                                 {"chance", check.chance},
                                 {"flagged", check.flagged},
                                 {"at_least", check.at_least},
                                 {"reached", check.reached},
                                 {"reached_expected", check.reached_expected},
                                 {"reached_low", static_cast<double>(check.reached_band.low)},
                                 {"reached_high", static_cast<double>(check.reached_band.high)}};
  // Without a line number the key is left out, not written as null.
  if (check.ticket.line > 0) json["line"] = check.ticket.line;
  // Made an array from the start: a default JSON value is null, and an empty list would then be
  // written as null instead of [].
  nlohmann::ordered_json droughts = nlohmann::ordered_json::array();
  for (const CatchDrought& drought : check.droughts) {
    droughts.push_back({{"hits", drought.hits},
                        {"longest", drought.longest},
                        {"last_day", Day(drought.last_day)},
                        {"chance", drought.chance}});
  }
  json["droughts"] = std::move(droughts);
  nlohmann::ordered_json best = nlohmann::ordered_json::array();
  for (const BestDraw& draw : check.best) {
    best.push_back({{"day", Day(draw.day)}, {"catches", draw.catches}});
  }
  json["best"] = std::move(best);
  AddMoney(check, json);
  return json;
}

}  // namespace

nlohmann::ordered_json CheckJson(const CheckReport& report) {
  nlohmann::ordered_json json = {{"draws", report.draws},
                                 {"first_day", Day(report.first_day)},
                                 {"last_day", Day(report.last_day)}};
  nlohmann::ordered_json odds = nlohmann::ordered_json::array();
  for (const OddsRow& row : report.odds) {
    nlohmann::ordered_json line = {
        {"spots", row.spots}, {"hits", row.hits}, {"probability", row.probability}};
    // Present on bonus rows alone. The same spots and hits can therefore appear twice, and this
    // key tells the two apart.
    if (row.bonus) line["bonus"] = true;
    odds.push_back(std::move(line));
  }
  json["odds"] = std::move(odds);
  nlohmann::ordered_json returns = nlohmann::ordered_json::array();
  for (const SpotReturn& row : report.returns) {
    returns.push_back({{"spots", row.spots}, {"per_unit", row.per_unit}});
  }
  json["returns"] = std::move(returns);
  nlohmann::ordered_json tickets = nlohmann::ordered_json::array();
  // The report's order is kept, since least_likely below is a zero-based index into this array.
  for (const TicketCheck& check : report.tickets) tickets.push_back(TicketJson(check));
  json["tickets"] = std::move(tickets);
  // For fewer than two tickets the key is missing altogether, unlike the money keys.
  if (report.across) {
    json["across_tickets"] = {{"least_likely", report.across->least},
                              {"chance", report.across->chance},
                              {"flagged", report.across->flagged},
                              {"verdict", AcrossSentence(report)}};
  }
  json["chosen_numbers"] = ChosenNumbersSentence();
  return json;
}

}  // namespace check
