/*
 * Puts the figures of a check into the sentences that its outputs share. Each function reads a
 * finished TicketCheck or CheckReport and returns text, changing nothing and keeping no state.
 * Where a sentence does not apply, most return an empty text, which the caller can test before
 * writing. Numbers, money, chances and dates are formatted by helpers from the report and data
 * namespaces, so the choices made here are about wording: singular or plural, loss or gain,
 * flagged or not.
 */
#include "check/check_words.h"

#include <algorithm>
#include <cmath>

#include "data/calendar.h"
#include "pages/chance_model.h"
#include "pages/chance_words.h"

namespace check {
namespace {

std::string CountText(double count) {
  return std::abs(count - std::round(count)) < 0.05 ? report::Grouped(std::llround(count))
                                                    : report::FigureText(count, 1);
}

// The band of a net: "61 to 167" of loss when both ends lose, else each end in words.
std::string NetBandText(double low_net, double high_net) {
  // The high end is the better one, so if it loses, both do. Turning the signs also swaps the
  // ends: nets of -167 to -61 read as a loss of "61 to 167", the smaller first.
  if (high_net < 0.0) return report::MoneyText(-high_net) + " to " + report::MoneyText(-low_net);
  return "from " + report::NetText(low_net) + " to " + report::NetText(high_net);
}

}  // namespace

std::string NumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

std::string SpanText(int draws, int first_day, int last_day) {
  // Returns before the days are read, so they may be kNoDay when there are no draws.
  if (draws == 0) return "no draw";
  return report::DrawsText(draws) + ", " + data::PlainDateText(first_day) + " to " +
         data::PlainDateText(last_day);
}

std::string HeadlineSentence(const TicketCheck& check) {
  const auto spots = static_cast<int>(check.ticket.numbers.size());
  if (check.draws == 0) return "No draw of the history falls on this ticket's days.";
  const std::string numbers =
      spots == 1 ? "Your number" : "Your " + std::to_string(spots) + " numbers";
  // When at_least is the whole ticket, "or more" would make no sense. One number reads "Your
  // number was drawn", five read "Your 5 numbers all came up", and a lower mark reads "caught 3 or
  // more".
  const std::string reach = check.at_least == spots
                                ? (spots == 1 ? "was drawn" : "all came up")
                                : "caught " + std::to_string(check.at_least) + " or more";
  return numbers + " " + reach + " in " + report::Grouped(check.reached) + " of " +
         report::DrawsText(check.draws) + "; chance gives " + CountText(check.reached_expected) +
         " (band " + CountText(static_cast<double>(check.reached_band.low)) + " to " +
         CountText(static_cast<double>(check.reached_band.high)) + ").";
}

report::Verdict CatchVerdict(const TicketCheck& check) {
  // Holds both tests, the mean and the fit, and is shared by the flagged and the unflagged
  // verdict, so the reader sees the same figures whichever way it falls.
  const std::string mean = "a mean catch of " + report::Fixed(check.mean, 3) +
                           " a draw against the " + report::Fixed(check.expected_mean, 3) +
                           " of fair draws (" + report::PEqualsText(check.mean_p_value) +
                           "), and catches against their law at " +
                           report::PEqualsText(check.p_value);
  if (check.draws == 0) return {false, "Nothing to judge: no draw was checked."};
  if (check.flagged) {
    // The word "more" or "less" is taken from the mean alone. The closing figure is the level
    // turned round: a level of 0.01 would read "one ticket in 100".
    return {true, "These numbers caught " +
                      std::string(check.mean > check.expected_mean ? "more" : "less") +
                      " than fair draws make likely: " + mean + "; chance " +
                      report::ChanceText(check.chance) +
                      " counting both tests, beyond what chance gives one ticket in " +
                      report::Fixed(1.0 / kTicketLevel, 0) + "."};
  }
  return {false, "What these numbers caught is what chance gives: " + mean + "."};
}

std::string AcrossSentence(const CheckReport& report) {
  // Without this test a report of a single ticket would have no least likely ticket to read.
  if (!report.across) return {};
  const AcrossTickets& across = *report.across;
  const TicketCheck& least = report.tickets[across.least];
  const std::string count = std::to_string(report.tickets.size());
  // Left without its end, since the three endings below each continue it with their own
  // punctuation.
  const std::string head = "Across the " + count + " tickets: the least likely, " +
                           NumbersText(least.ticket.numbers) + ", comes out so by chance " +
                           report::ChanceText(least.chance) + " for one ticket, " +
                           report::ChanceText(across.chance) + " for the least likely of " + count;
  if (across.flagged) {
    return head + ", beyond what chance gives one file of tickets in " +
           report::Fixed(1.0 / kTicketLevel, 0) + ".";
  }
  // A ticket can be unlikely alone and still ordinary among several. With a level of 0.01, a
  // chance of 0.004 falls below it, but over five tickets it becomes 1 - 0.996^5, about 0.02,
  // which does not.
  return head + (least.flagged ? ": flagged alone, yet as chance gives one of " + count + "."
                               : ": as chance gives.");
}

std::string ChosenNumbersSentence() {
  return "Numbers chosen by looking at this same history (its hottest, say) test nothing here: "
         "they were picked for what it holds, and will look unusual in it. To test them fairly, "
         "give the ticket a first day after you chose them (NUMBERS; FIRST-DAY in a tickets file) "
         "and judge only the draws from then on.";
}

std::string BandMethodName(const WinningsBand& band) {
  return band.exact() ? "exact" : "simulated";
}

std::string BandMethodClause(const WinningsBand& band) {
  if (band.exact()) return ", by its exact law";
  // An error under 0.01 is stated as 0.01, so that a simulated band is not said to be good to
  // nothing.
  return ", from " + report::Grouped(band.simulated_totals) +
         " simulated histories, its ends good to about " +
         report::MoneyText(std::max(band.error, 0.01));
}

// All figures after the winnings are nets, less the same stake. With 420 staked, 301 won and a
// band of winnings from 253 to 359, the net is -119 and the band runs from -167 to -61, which
// NetBandText words as a loss.
std::string MoneySentence(const TicketCheck& check) {
  if (!check.money) return {};
  const TicketMoney& money = *check.money;
  const double net = money.won - money.staked;
  return "With this pay table you staked " + report::MoneyText(money.staked) + " and won " +
         report::MoneyText(money.won) + ", " + report::NetText(net) + ", where chance expects " +
         report::NetText(money.expected_won - money.staked) + " (band " +
         NetBandText(money.band.low - money.staked, money.band.high - money.staked) +
         BandMethodClause(money.band) + ").";
}

std::string RunChanceText(const CatchDrought& drought) {
  // "100 %" would read as a certainty where chance only all but always gives one.
  if (drought.chance >= 0.995) return "as chance gives almost always";
  return "one this long by chance " + report::ChanceText(drought.chance);
}

std::string TotalSentence(const CheckReport& report) {
  // The pay table is tested as well as the count of tickets, since without one the sums would be
  // zeros that look like results.
  if (report.tickets.size() < 2 || !report.pays) return {};
  double staked = 0.0;
  double won = 0.0;
  double expected = 0.0;
  for (const TicketCheck& check : report.tickets) {
    // A ticket without money adds nothing to the sums. The tickets' bands are left out, as their
    // ends cannot simply be added to give a band of the total.
    if (!check.money) continue;
    staked += check.money->staked;
    won += check.money->won;
    expected += check.money->expected_won;
  }
  return "All " + std::to_string(report.tickets.size()) + " tickets together: staked " +
         report::MoneyText(staked) + ", won " + report::MoneyText(won) + ", " +
         report::NetText(won - staked) + ", where chance expects " +
         report::NetText(expected - staked) + ".";
}

// Joins one clause for each number of catches that was ever missed, as in "1 or more: 4 draws to"
// a day and its chance, then "; of 2 or more:" and so on.
std::string DroughtSentence(const TicketCheck& check) {
  if (check.draws == 0) return {};
  std::string text = "Longest runs of draws without a catch of";
  bool first = true;
  for (const CatchDrought& drought : check.droughts) {
    // A longest run of 0 means that no draw fell short of this many catches, so there is no run to
    // tell of.
    if (drought.longest == 0) continue;
    // "or more" is dropped at the full size of the ticket, where nothing more can be caught.
    text += (first ? " " : "; of ") + std::to_string(drought.hits) +
            (drought.hits == static_cast<int>(check.ticket.numbers.size()) ? "" : " or more") +
            ": " + report::DrawsText(drought.longest);
    // A run that fills the whole span is given without a last day or a chance.
    if (drought.longest == check.draws) {
      text += " (all of them)";
    } else {
      text += " to " + data::PlainDateText(drought.last_day) + ", " + RunChanceText(drought);
    }
    first = false;
  }
  // Still true if every entry was skipped, which means that no draw missed any of the listed
  // numbers of catches.
  if (first) return "Every draw caught every number.";
  return text + ".";
}

std::string BestSentence(const TicketCheck& check) {
  if (check.best.empty()) return {};
  // The first entry's catches are quoted for all the days listed, so the list must hold only draws
  // that tie for the most.
  const int most = check.best.front().catches;
  if (most == 0) return "No draw caught any of these numbers.";
  std::string text = "Most catches in one draw: " + std::to_string(most) + ", last on ";
  for (std::size_t i = 0; i < check.best.size(); ++i) {
    // Days are joined as in speech: one stands alone, two give "A and B", three give "A, B and C".
    text += (i == 0 ? "" : (i + 1 == check.best.size() ? " and " : ", ")) +
            data::PlainDateText(check.best[i].day);
  }
  return text + ".";
}

}  // namespace check
