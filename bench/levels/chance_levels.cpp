// Measures how often each verdict of the chance report and of the check flags on seeded fair
// histories (its level), and how often on histories with one number planted too frequent (its
// power). It runs outside the normal suite, taking minutes:
//   build/bench/keldo_chance_levels [HISTORIES] [LENGTHS...]
// e.g. `keldo_chance_levels 2000 7 14 21 42 420 8359`.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "check/check_report.h"
#include "report/backtest/backtest_section.h"
#include "report/chance_report.h"
#include "report/frequency/frequency_section.h"
#include "report/gaps/gap_section.h"
#include "report/generator/generator_section.h"
#include "report/overall_verdict.h"
#include "report/pairs/pair_section.h"
#include "report/trend/trend_section.h"

namespace {

constexpr int kTicketsPerFile = 20;

// The verdicts counted, in the order the table prints them.
enum Counted {
  kFrequency,
  kGaps,
  kPairs,
  kTrend,
  kBacktest,
  kHeadline,  // the headline's "This history shows something beyond chance"
  kJsonFlagged,
  kTicket,         // each fair ticket
  kFileOfTickets,  // any of a file's 20 fair tickets
  kAcrossTickets,  // the least likely of the 20, judged as the least likely of 20
  kHotTicket,      // the history's own 10 most frequent numbers as a ticket
  // Equals 11, the number of verdicts above it, and sizes the tallies and kNames. A new verdict
  // goes above this line with its name at the same position in kNames; a forgotten name would
  // leave a null pointer for Print.
  kCounted
};
constexpr std::array<const char*, kCounted> kNames = {"frequency",
                                                      "gaps",
                                                      "pairs",
                                                      "trend",
                                                      "backtest",
                                                      "headline",
                                                      "json flagged",
                                                      "one ticket",
                                                      "any of 20 tickets",
                                                      "across 20 tickets",
                                                      "hottest 10 as a ticket"};

// Judgements are counted beside flags because the verdicts have different denominators: one
// history adds 20 to kTicket, one to kHeadline, and nothing to kBacktest when the backtest had no
// draws to score.
struct Tally {
  std::array<long, kCounted> flagged{};
  std::array<long, kCounted> judged{};
  void Add(Counted what, bool flag) {
    ++judged[what];
    flagged[what] += flag ? 1 : 0;
  }
  void Merge(const Tally& other) {
    for (int i = 0; i < kCounted; ++i) {
      flagged[i] += other.flagged[i];
      judged[i] += other.judged[i];
    }
  }
};

// 20 distinct numbers of 70; with `planted` > 0, that number is drawn with chance `share`
// instead of 2/7, the other 69 sharing the rest of the draw alike.
data::Draw DrawOne(std::mt19937_64& random, int planted, double share) {
  std::array<std::uint8_t, 70> numbers{};
  std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
  data::Draw draw{};
  std::size_t taken = 0;
  std::size_t pool = 70;
  if (planted > 0) {
    // The planted number trades places with the last slot, and the pool shrinks to 69 so that the
    // picks below cannot reach it. It enters a draw by the toss alone: at a share of 0.314, each
    // other number is left a chance of (20 - 0.314) / 69, about 0.285.
    std::swap(numbers[static_cast<std::size_t>(planted - 1)], numbers[69]);
    pool = 69;
    if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < share) {
      draw[taken++] = static_cast<std::uint8_t>(planted);
    }
  }
  // A partial shuffle: step i picks from slots i to pool - 1 and swaps the pick to the front, so
  // no number comes twice. It runs apart from `taken`, which starts at 1 when the planted number
  // is in, leaving 19 picks.
  for (std::size_t i = 0; taken < draw.size(); ++i, ++taken) {
    const std::size_t j = i + std::uniform_int_distribution<std::size_t>(0, pool - 1 - i)(random);
    std::swap(numbers[i], numbers[j]);
    draw[taken] = numbers[i];
  }
  std::sort(draw.begin(), draw.end());
  return draw;
}

check::Ticket RandomTicket(std::mt19937_64& random) {
  const int spots = std::uniform_int_distribution<int>(1, 10)(random);
  std::array<int, 70> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), random);
  check::Ticket ticket;
  ticket.numbers.assign(numbers.begin(), numbers.begin() + spots);
  std::sort(ticket.numbers.begin(), ticket.numbers.end());
  return ticket;
}

// The ticket is chosen from the same draws it is then checked on, so its rate is not that of a
// fair ticket picked beforehand.
check::Ticket HottestTicket(const std::vector<data::Draw>& draws) {
  std::array<int, 71> counts{};
  for (const data::Draw& draw : draws) {
    for (std::uint8_t n : draw) ++counts[n];
  }
  std::vector<int> numbers(70);
  std::iota(numbers.begin(), numbers.end(), 1);
  // Equal counts are common in short histories, where 7 draws spread 140 numbers over 70. The
  // stable sort settles them for the lower number, so the same draws give the same ticket.
  std::stable_sort(numbers.begin(), numbers.end(),
                   [&](int a, int b) { return counts[a] > counts[b]; });
  check::Ticket ticket;
  ticket.numbers.assign(numbers.begin(), numbers.begin() + 10);
  std::sort(ticket.numbers.begin(), ticket.numbers.end());
  return ticket;
}

void JudgeOne(const std::vector<data::Draw>& draws, std::mt19937_64& random, Tally& tally) {
  report::ChanceReport built;
  built.draws = static_cast<int>(draws.size());
  // Days count from 0 with one draw a day, the same numbering the check's request gets below.
  built.last_day = built.draws - 1;
  built.frequency = report::TestFrequencies(draws, data::BuiltInGame());
  built.gaps = report::TestGaps(draws, data::BuiltInGame());
  built.pairs = report::TestPairs(draws, data::BuiltInGame());
  built.trend = report::TestTrends(draws, data::BuiltInGame());
  built.backtest = report::RunBacktest(draws, data::BuiltInGame(), 10);
  // The generator's test does not look at the history and takes a third of a second, so here a
  // fair generator's chance stands in for it: uniform on 0..1. Its own level is measured apart.
  built.generator.uniformity.p_value = std::uniform_real_distribution<double>(0.0, 1.0)(random);
  // Verdicts are matched by their section's key. If a key were renamed, its row would collect no
  // judgements and print as a dash.
  for (const auto& section : report::SectionsOf(built)) {
    const std::string key(section->key());
    const bool flag = section->verdict().flagged;
    if (key == "frequency") tally.Add(kFrequency, flag);
    if (key == "gaps") tally.Add(kGaps, flag);
    if (key == "pairs") tally.Add(kPairs, flag);
    if (key == "trend") tally.Add(kTrend, flag);
    // A history too short to backtest is left out of the count, since counting it as unflagged
    // would pull the rate down.
    if (key == "backtest" && built.backtest.front().draws > 0) tally.Add(kBacktest, flag);
  }
  const report::Verdict overall = report::OverallVerdict(built);
  // The headline is recognised by its opening words, so rewording that sentence elsewhere would
  // turn this row to 0 % without any error.
  tally.Add(kHeadline, overall.sentence.starts_with("This history shows"));
  tally.Add(kJsonFlagged, overall.flagged);

  std::vector<int> days(draws.size());
  std::iota(days.begin(), days.end(), 0);
  check::CheckRequest request;
  request.draws = draws;
  request.days = days;
  for (int t = 0; t < kTicketsPerFile; ++t) request.tickets.push_back(RandomTicket(random));
  const check::CheckReport checked = check::BuildCheckReport(request);
  // The hottest ticket is checked in a request of its own, so that it does not take part in the
  // judgement across the 20 fair tickets.
  request.tickets = {HottestTicket(draws)};
  const check::CheckReport hottest = check::BuildCheckReport(request);
  bool any = false;
  for (int t = 0; t < kTicketsPerFile; ++t) {
    const bool flag = checked.tickets[static_cast<std::size_t>(t)].flagged;
    tally.Add(kTicket, flag);
    any = any || flag;
  }
  // Shows what judging tickets singly adds up to: were the 20 independent, each flagged at 2.5 %,
  // some ticket would be flagged in 1 - 0.975^20, about 40 % of files.
  tally.Add(kFileOfTickets, any);
  tally.Add(kAcrossTickets, checked.across->flagged);
  tally.Add(kHotTicket, hottest.tickets.front().flagged);
}

// Workers take history numbers from a shared counter and keep a tally each, merged once at the
// end. As a history depends on its length and number alone, the totals are the same for any number
// of threads.
Tally Measure(int length, int histories, int planted, double share) {
  Tally total;
  std::mutex merging;
  std::atomic<int> next{0};
  // hardware_concurrency may return 0 when the count is unknown; the outer max then still gives
  // one worker.
  const unsigned threads = std::max(1U, std::min(4U, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < threads; ++w) {
    workers.emplace_back([&] {
      Tally tally;
      for (int h = next++; h < histories; h = next++) {
        // The seed joins length and history number: history 3 of length 7 gets 7,000,024. Seeds
        // within one length differ, and any single history can be made again from these two
        // values.
        std::mt19937_64 random(static_cast<std::uint64_t>(length) * 1'000'003ULL +
                               static_cast<std::uint64_t>(h));
        std::vector<data::Draw> draws;
        draws.reserve(static_cast<std::size_t>(length));
        for (int d = 0; d < length; ++d) draws.push_back(DrawOne(random, planted, share));
        JudgeOne(draws, random, tally);
      }
      const std::lock_guard<std::mutex> lock(merging);
      total.Merge(tally);
    });
  }
  // The workers hold references to this function's locals, so all must end before it returns; only
  // then is the total complete.
  for (std::thread& worker : workers) worker.join();
  return total;
}

// The generator's verdict on `seeds` seeds spread over a day's clock readings.
double GeneratorLevel(int seeds) {
  // Seeds are handed out as histories are in Measure, but a single count is shared, so an atomic
  // does in place of tallies and a lock.
  std::atomic<int> next{0};
  std::atomic<int> flagged{0};
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < 4; ++w) {
    workers.emplace_back([&] {
      for (int s = next++; s < seeds; s = next++) {
        const auto seed = static_cast<unsigned>(s) * 8'640'000U / static_cast<unsigned>(seeds);
        if (report::JudgeGenerator(report::TestGenerator(seed, data::BuiltInGame().pool)).flagged)
          ++flagged;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return 100.0 * flagged / seeds;
}

// The two vectors run in parallel: tallies[k] holds the figures for lengths[k]. Each cell is nine
// characters wide whether it holds a length, a rate or a dash, which keeps the columns aligned.
void Print(const char* title, const std::vector<int>& lengths, const std::vector<Tally>& tallies) {
  std::printf("\n%s\n%-24s", title, "verdict");
  for (int length : lengths) std::printf(" %8d", length);
  std::printf("\n");
  for (int i = 0; i < kCounted; ++i) {
    std::printf("%-24s", kNames[static_cast<std::size_t>(i)]);
    for (const Tally& tally : tallies) {
      // Nothing was judged, as when the backtest scored no draws at this length; the dash avoids
      // dividing by zero and is not mistaken for a rate of 0 %.
      if (tally.judged[i] == 0) {
        std::printf(" %8s", "-");
      } else {
        std::printf(" %7.1f%%", 100.0 * static_cast<double>(tally.flagged[i]) /
                                    static_cast<double>(tally.judged[i]));
      }
    }
    std::printf("\n");
  }
  // The next table may take minutes, and output sent to a file or pipe is usually buffered, so the
  // finished one is pushed out now.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int histories = argc > 1 ? std::atoi(argv[1]) : 2000;
  std::vector<int> lengths;
  // Lengths start at the second argument, so the number of histories must be given before any of
  // them.
  for (int i = 2; i < argc; ++i) lengths.push_back(std::atoi(argv[i]));
  if (lengths.empty()) lengths = {7, 14, 21, 42, 420, 8359};
  std::printf("%d seeded histories at each length; levels stated: 5 %% (a ticket 2.5 %%)\n",
              histories);
  std::vector<Tally> fair;
  std::vector<Tally> planted;
  for (int length : lengths) fair.push_back(Measure(length, histories, 0, 0.0));
  Print("Flagged on fair histories (the level)", lengths, fair);
  // Number 7 drawn 10 % more often than its share of 2/7.
  for (int length : lengths) planted.push_back(Measure(length, histories / 4, 7, 1.1 * 2.0 / 7.0));
  Print("Flagged with number 7 drawn 10 % too often (the power; a quarter as many histories)",
        lengths, planted);
  const int seeds = histories / 4;
  std::printf("\nThe random generator flagged on %.1f %% of %d seeds\n", GeneratorLevel(seeds),
              seeds);
  return 0;
}
