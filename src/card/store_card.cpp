/*
 * Builds a number card from stored draws and checks the number asked for. ReadCardNumber only
 * parses the text, without knowing the game; CardOfStore tests the number against the pool before
 * it takes the span's draws and hands them to the model. Each failure returns nothing and leaves
 * its reason in problem.
 */
#include "card/store_card.h"

#include <charconv>
#include <vector>

namespace card {

std::optional<model::NumberCard> CardOfStore(const data::DrawStore& store, int number,
                                             const data::DrawSpan& span, std::string* problem) {
  *problem = CardNumberProblem(number, store.game().pool);
  if (!problem->empty()) return std::nullopt;
  const std::optional<report::SpanDraws> taken = report::DrawsInSpan(store, span, problem);
  if (!taken) return std::nullopt;
  std::vector<int> days(taken->draws.size());
  // days[k] must be the day of taken->draws[k]: with first_row 100, the third draw is row 102.
  for (std::size_t k = 0; k < days.size(); ++k) {
    days[k] = store.DayOfDraw(taken->first_row + static_cast<int>(k));
  }
  return model::BuildNumberCard(store.game(), taken->draws, days, number);
}

std::optional<int> ReadCardNumber(const std::string& text, std::string* problem) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, number);
  // from_chars skips no blanks and stops at the first character it can't use, so "19x" fails on
  // the end test and " 19" on the error. "-3" parses, and is left to CardNumberProblem.
  if (text.empty() || error != std::errc() || at != end) {
    *problem = "\"" + text + "\" is not a number; give one of the game's, such as 19";
    return std::nullopt;
  }
  return number;
}

std::string CardNumberProblem(int number, int pool) {
  if (number >= 1 && number <= pool) return {};
  return std::to_string(number) + " is not a number of the game: give one of 1.." +
         std::to_string(pool);
}

}  // namespace card
