/*
 * Accepts a value equal to the limit, and quotes the caller's own `text` so the refusal shows the
 * number as written.
 */
#include "check/money_limit.h"

#include "pages/chance_words.h"

namespace check {

std::string MoneyLimitProblem(std::string_view what, std::string_view text, double value) {
  if (value <= kMoneyLimit) return {};
  return std::string(what) + " " + std::string(text) + " is more than " +
         report::MoneyText(kMoneyLimit) + ", the most a stake or a payout may be";
}

}  // namespace check
