/*
 * Turns a number card into a JSON object whose keys keep the order written here. CardJson builds
 * the arrays first and then returns the whole object as one nested initializer list, with Day and
 * Companions supplying the dates and the companion lists.
 */
#include "card/card_json.h"

#include "card/card_words.h"
#include "data/iso_date.h"

namespace card {
namespace {

// A missing day becomes JSON null, so the key stays in place and readers can rely on finding it.
nlohmann::ordered_json Day(const std::optional<int>& day) {
  if (!day) return nullptr;
  return exchange::IsoDateOfOffset(*day);
}

nlohmann::ordered_json Companions(const std::vector<model::CardCompanion>& companions) {
  // Made an array explicitly, since a default-constructed value is null: with no companions the
  // result is [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const model::CardCompanion& companion : companions) {
    // A braced list becomes an object when each element is a pair that starts with a string; one
    // entry of another shape would turn the whole into an array.
    list.push_back({{"number", companion.number},
                    {"count", companion.count},
                    {"low", companion.band.low},
                    {"high", companion.band.high}});
  }
  return list;
}

}  // namespace

nlohmann::ordered_json CardJson(const model::NumberCard& card) {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (const model::CardPeriod& period : card.periods) {
    // The verdict is the same word the HTML page shows, so rewording VerdictWord changes this
    // output too.
    periods.push_back({{"draws", period.draws},
                       {"count", period.count},
                       {"low", period.band.low},
                       {"high", period.band.high},
                       {"verdict", VerdictWord(period.verdict)}});
  }
  nlohmann::ordered_json last_days = nlohmann::ordered_json::array();
  for (int day : card.last_days) last_days.push_back(exchange::IsoDateOfOffset(day));
  const model::LongestSkip& longest = card.longest_skip;
  // mean_skip is wrapped in a JSON value so that both arms of its conditional have a common type;
  // without a mean it is null. The low and high under companions are the card's general companion
  // band, besides the band that goes with each companion.
  return {{"number", card.number},
          {"draws", card.draws},
          {"first_day", Day(card.first_day)},
          {"last_day", Day(card.last_day)},
          {"last_drawn", Day(card.last_drawn)},
          {"current_skip", card.current_skip},
          {"longest_skip",
           {{"draws", longest.draws},
            {"from", Day(longest.from_day)},
            {"to", Day(longest.to_day)},
            {"chance", longest.chance}}},
          {"mean_skip", card.mean_skip ? nlohmann::ordered_json(*card.mean_skip) : nullptr},
          {"periods", periods},
          {"last_days", last_days},
          {"companions",
           {{"most", Companions(card.most)},
            {"least", Companions(card.least)},
            {"low", card.companion_band.low},
            {"high", card.companion_band.high}}},
          {"trend", {{"slope", card.slope}, {"p_value", card.p_value}}}};
}

}  // namespace card
