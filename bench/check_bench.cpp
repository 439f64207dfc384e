// The check of 1,000 tickets over a full calendar of 32,763 seeded random draws, as
// `keldo-analyzer check --tickets FILE` does after reading the store: the catches alone, and
// with a pay table for every spot count (the exact bands of winnings included). The draws are
// made directly, in order, with no store to rotate them through.
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_html.h"
#include "check/check_json.h"
#include "check/check_report.h"
#include "check/check_text.h"
#include "check/winnings_band.h"
#include "data/draw_store.h"
#include "example_pay_table.h"
#include "random_store.h"

namespace {

constexpr int kTickets = 1000;

// Tickets of 1 to 10 numbers, each spot count as often, the numbers seeded random.
std::vector<check::Ticket> RandomTickets() {
  std::mt19937 generator(7);
  std::vector<check::Ticket> tickets;
  std::vector<int> all(70);
  std::iota(all.begin(), all.end(), 1);
  for (int i = 0; i < kTickets; ++i) {
    std::shuffle(all.begin(), all.end(), generator);
    check::Ticket ticket;
    ticket.numbers.assign(all.begin(), all.begin() + 1 + i % 10);
    std::sort(ticket.numbers.begin(), ticket.numbers.end());
    tickets.push_back(std::move(ticket));
  }
  return tickets;
}

check::CheckRequest Request(bool paid) {
  const bench::DrawHistory& history = bench::FullCalendar();
  check::CheckRequest request;
  request.draws = history.draws;
  request.days = history.days;
  request.tickets = RandomTickets();
  if (paid) request.pays = bench::ExampleTable();
  return request;
}

void BM_CheckThousandTicketsOfAFullCalendar(benchmark::State& state) {
  const check::CheckRequest request = Request(state.range(0) != 0);
  for (auto _ : state) {
    const check::CheckReport report = check::BuildCheckReport(request);
    std::ostringstream text;
    check::WriteCheckText(report, text);
    benchmark::DoNotOptimize(text.str().size());
  }
}
BENCHMARK(BM_CheckThousandTicketsOfAFullCalendar)
    ->ArgName("pays")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The JSON and the page (twenty tickets drawn with their bands over time, all in one table).
void BM_CheckOutputsOfAThousandTickets(benchmark::State& state) {
  const check::CheckReport report = check::BuildCheckReport(Request(true));
  for (auto _ : state) {
    std::ostringstream page;
    check::WriteCheckHtml(report, page);
    const std::string json = check::CheckJson(report).dump();
    benchmark::DoNotOptimize(page.str().size() + json.size());
  }
}
BENCHMARK(BM_CheckOutputsOfAThousandTickets)->Unit(benchmark::kMillisecond);

// One band of winnings of a 10-spot over 32,763 draws, by its exact law: payouts in cents beside a
// top prize of 100,000, and beside one of 10^8 (a lattice of cents would be 10^10 steps a draw).
void BM_BandOfWinningsOfAFullCalendar(benchmark::State& state) {
  const char* rows = state.range(0) == 0 ? "10,0,0.01\n10,5,2\n10,6,20\n10,7,80\n10,10,100000\n"
                                         : "10,10,100000000\n10,5,0.01\n10,0,2\n";
  std::string problem;
  const check::PayTable table = *check::PayTable::Read(rows, &problem);
  for (auto _ : state) {
    const check::WinningsBand band =
        check::BandOfWinnings(table, data::BuiltInGame(), 10, data::DrawStore::kMaxDraws);
    benchmark::DoNotOptimize(band.low + band.high);
  }
}
BENCHMARK(BM_BandOfWinningsOfAFullCalendar)
    ->ArgName("top_1e8")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
