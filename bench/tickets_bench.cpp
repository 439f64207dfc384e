// The list of a ledger of 1,000 tickets over a full calendar of 32,763 seeded random draws, as
// `keldo-analyzer tickets` does after reading the store and the ledger: each ticket's draws,
// staked, won and paying draws, and the band of all of them together. Two ledgers: tickets
// bought over the whole calendar, each for 1 to 60 draws (few share a draw, so the band is
// exact), and 1,000 tickets all playing the same last 100 draws (the band simulated).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "check/pay_table.h"
#include "example_pay_table.h"
#include "random_store.h"
#include "tickets/ledger_json.h"
#include "tickets/ledger_report.h"
#include "tickets/ledger_words.h"

namespace {

constexpr int kTickets = 1000;

// Tickets of 1 to 10 numbers, each spot count as often, at stakes of 0.5, 1 and 2; spread over
// the calendar, or all on the last 100 draws.
tickets::Ledger RandomLedger(bool crowded) {
  std::mt19937 generator(7);
  tickets::Ledger ledger;
  std::vector<int> all(70);
  std::iota(all.begin(), all.end(), 1);
  const int last = data::DrawStore::kMaxDraws;
  for (int i = 0; i < kTickets; ++i) {
    std::shuffle(all.begin(), all.end(), generator);
    tickets::LedgerTicket ticket;
    ticket.numbers.assign(all.begin(), all.begin() + 1 + i % 10);
    std::sort(ticket.numbers.begin(), ticket.numbers.end());
    ticket.stake = std::array<double, 3>{0.5, 1.0, 2.0}[static_cast<std::size_t>(i % 3)];
    if (crowded) {
      ticket.first_day = last - 100;
      ticket.bought = 100;
    } else {
      ticket.first_day = static_cast<int>(generator() % static_cast<unsigned>(last));
      ticket.bought = 1 + static_cast<int>(generator() % 60U);
    }
    ledger.Add(std::move(ticket));
  }
  return ledger;
}

void BM_TicketsListOfAThousandOverAFullCalendar(benchmark::State& state) {
  const bench::DrawHistory& history = bench::FullCalendar();
  const tickets::Ledger ledger = RandomLedger(state.range(0) != 0);
  const check::PayTable pays = bench::ExampleTable();
  const tickets::LedgerRequest request{.draws = history.draws,
                                       .days = history.days,
                                       .span = {0, history.days.size()},
                                       .ledger = &ledger,
                                       .pays = &pays};
  for (auto _ : state) {
    const tickets::LedgerReport report = tickets::BuildLedgerReport(request);
    std::ostringstream text;
    tickets::WriteLedgerText(report, text);
    benchmark::DoNotOptimize(text.str().size() + tickets::LedgerJson(report).dump().size());
  }
}
BENCHMARK(BM_TicketsListOfAThousandOverAFullCalendar)
    ->ArgName("crowded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
