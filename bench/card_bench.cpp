// One number's card over a full calendar of 32,763 seeded random draws, as `keldo-analyzer card`
// and the window's card dialog make it once the store is read (target: 10 ms): its figures alone,
// and with the summary and the JSON written. The page, with its two charts, is measured apart.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <vector>

#include "card/card_html.h"
#include "card/card_json.h"
#include "card/card_text.h"
#include "data/draw_store.h"
#include "model/number_card.h"
#include "random_store.h"

namespace {

void BM_CardOfAFullCalendar(benchmark::State& state) {
  const bench::DrawHistory& history = bench::FullCalendar();
  const bool written = state.range(0) != 0;
  int number = 0;
  for (auto _ : state) {
    number = number % 70 + 1;
    const model::NumberCard card =
        model::BuildNumberCard(data::BuiltInGame(), history.draws, history.days, number);
    if (written) {
      std::ostringstream text;
      card::WriteCardText(card, text);
      benchmark::DoNotOptimize(text.str().size() + card::CardJson(card).dump().size());
    } else {
      benchmark::DoNotOptimize(card.longest_skip.chance);
    }
  }
}
BENCHMARK(BM_CardOfAFullCalendar)
    ->ArgName("written")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_CardPageOfAFullCalendar(benchmark::State& state) {
  const bench::DrawHistory& history = bench::FullCalendar();
  const model::NumberCard card =
      model::BuildNumberCard(data::BuiltInGame(), history.draws, history.days, 19);
  for (auto _ : state) {
    std::ostringstream page;
    card::WriteCardHtml(card, page);
    benchmark::DoNotOptimize(page.str().size());
  }
}
BENCHMARK(BM_CardPageOfAFullCalendar)->Unit(benchmark::kMillisecond);

}  // namespace
