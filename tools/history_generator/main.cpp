// Searches for a shipped draw history that reproduces every figure known of it and writes it as
// a draw history image. The same seed always gives the same bytes; the default seed gives the
// committed src/data/draw_history.img:
//
//   cmake -S . -B build -DKELDO_BUILD_TOOLS=ON && cmake --build build --target history_generator
//   build/tools/history_generator/history_generator --out src/data/draw_history.img [--seed N]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "band_plan.h"
#include "fact_check.h"
#include "fairness_report.h"
#include "history_annealer.h"
#include "history_image.h"
#include "hit_pattern.h"
#include "random.h"

namespace history_generator {
namespace {

// Of the first dozen seeds, this one gives the plainest fairness statistics; every seed tried
// meets all the figures.
constexpr std::uint64_t kDefaultSeed = 3;

struct Options {
  std::uint64_t seed = kDefaultSeed;
  std::string out;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 < argc && arg == "--seed") {
      char* end = nullptr;
      options.seed = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0') return std::nullopt;
    } else if (i + 1 < argc && arg == "--out") {
      options.out = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  if (options.out.empty()) return std::nullopt;
  return options;
}

// The fewest and most draws of each band that can hold `number`, given the fixed rows.
BandLimits LimitsOf(int number) {
  BandLimits limits;
  for (int band = 1; band <= 5; ++band) {
    limits.most[static_cast<std::size_t>(band)] = PeriodStart(band + 1) - PeriodStart(band);
  }
  for (const FixedRow& row : kFixedRows) {
    if (row.day_offset < kFirstRecentRow) continue;
    const int band = BandOfRecord(RecordOfRow(row.day_offset));
    bool has = false;
    for (std::uint8_t n : row.numbers) has = has || n == number;
    if (has) {
      ++limits.least[static_cast<std::size_t>(band)];
    } else {
      --limits.most[static_cast<std::size_t>(band)];
    }
  }
  // Only 26 and 46 reach the window's extremes.
  limits.window_least = kRecentLeastCount + (number == kRecentLeastNumber ? 0 : 1);
  limits.window_most = kRecentMostCount - (number == kRecentMostNumber ? 0 : 1);
  if (number == kRecentMostNumber) limits.window_least = kRecentMostCount;
  if (number == kRecentLeastNumber) limits.window_most = kRecentLeastCount;
  limits.most[5] = std::min(limits.most[5], kLastWeekTopCount);
  SetOverdueRange(number, limits);
  return limits;
}

int Generate(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  Random random(options.seed);
  std::string problem;
  const std::optional<HitPattern> hits = FindHitPattern(random, &problem);
  if (!hits) {
    std::fprintf(stderr, "history_generator: %s\n", problem.c_str());
    return 1;
  }
  std::printf("seed %llu\n", static_cast<unsigned long long>(options.seed));
  std::vector<HistoryAnnealer::PlannedNumber> plans;
  for (const OverdueHeight& named : kOverdueHeights) {
    const auto plan = DrawBandPlan(LimitsOf(named.number), random);
    if (!plan) {
      std::fprintf(stderr, "history_generator: no band counts give %d its overdue height\n",
                   named.number);
      return 1;
    }
    std::printf("band counts of %2d:", named.number);
    for (int b = 1; b <= 5; ++b) std::printf(" %2d", plan->counts[static_cast<std::size_t>(b)]);
    std::printf("\n");
    plans.push_back({named.number, *plan});
  }

  HistoryAnnealer annealer(*hits, plans, random);
  const bool found = annealer.Run(HistoryAnnealer::Settings{});
  const auto rows = annealer.SortedRows();
  bool all_hold = found;
  for (const FactResult& fact : CheckFacts(rows)) {
    std::printf("%s  %s%s%s\n", fact.holds ? "ok  " : "MISS", fact.name.c_str(),
                fact.seen.empty() ? "" : ": ", fact.seen.c_str());
    all_hold = all_hold && fact.holds;
  }
  std::printf("%s", FormatFairness(MeasureFairness(rows)).c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("accepted moves %lld, penalty %lld, %.1f s\n",
              static_cast<long long>(annealer.moves_made()),
              static_cast<long long>(annealer.penalty()), seconds);
  if (!all_hold) {
    std::fprintf(stderr, "history_generator: no history found for seed %llu; try another seed\n",
                 static_cast<unsigned long long>(options.seed));
    return 1;
  }
  if (!WriteHistoryImage(options.out, BuildHistoryImage(rows), &problem)) {
    std::fprintf(stderr, "history_generator: %s\n", problem.c_str());
    return 1;
  }
  std::printf("wrote %s\n", options.out.c_str());
  return 0;
}

}  // namespace
}  // namespace history_generator

int main(int argc, char** argv) {
  const auto options = history_generator::ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: history_generator --out FILE [--seed N]\n");
    return 2;
  }
  return history_generator::Generate(*options);
}
