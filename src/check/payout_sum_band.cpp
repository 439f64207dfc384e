#include "check/payout_sum_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "check/convolution.h"

namespace check {
namespace {

using Atoms = std::vector<std::pair<std::int64_t, double>>;
// Sums of rare catches, (amount, chance).
using Shifts = std::vector<std::pair<std::int64_t, double>>;

constexpr double kLowPoint = 0.025;
constexpr double kHighPoint = 0.975;
// The chance that the sum of the common catches falls past either end of the window kept.
constexpr double kTailChance = 1e-15;
// Counts of rare catches, and their sums, less likely than this are left out.
constexpr double kLeastChance = 1e-18;
// A transform of 2^21 points of laws of few entries needs about 20 bytes a point (SumOfLaws
// keeps half the spectrum); a law of many entries takes a transform of its own, of 16 bytes a
// point, so it is kept to 2^20.
constexpr std::size_t kMaxLength = std::size_t{1} << 21;
constexpr std::size_t kMaxDenseLength = std::size_t{1} << 20;
// The law kept around the two points, in all.
constexpr std::size_t kMaxRegion = std::size_t{1} << 21;
constexpr std::size_t kMaxSegments = std::size_t{1} << 17;
constexpr std::size_t kMaxClusters = 256;
// Laws whose count of rare catches varies: each needs a copy of the common law.
constexpr std::size_t kMaxVaried = 2;
// About a second's products and sums.
constexpr double kMaxWork = 4e8;

// One law in whole units, its amounts split at a chance into common and rare ones, each set's
// chances given that a draw falls in it.
struct Part {
  Atoms common;
  Atoms rare;
  double rare_chance = 0.0;
  long long draws = 0;
  long long fewest = 0;  // the counts of rare catches kept
  long long most = 0;
};

struct Plan {
  std::vector<Part> parts;
  std::int64_t first = 0;  // the window of the sum of the common catches
  std::size_t width = 0;
  std::size_t length = 0;  // of the transform that starts it
  double work = 0.0;
};

double LogBinomial(long long n, long long k, double q) {
  return std::lgamma(static_cast<double>(n) + 1.0) - std::lgamma(static_cast<double>(k) + 1.0) -
         std::lgamma(static_cast<double>(n - k) + 1.0) + static_cast<double>(k) * std::log(q) +
         static_cast<double>(n - k) * std::log1p(-q);
}

double BinomialChance(long long n, long long k, double q) {
  if (q <= 0.0) return k == 0 ? 1.0 : 0.0;
  return std::exp(LogBinomial(n, k, q));
}

// The counts of rare catches in `n` draws worth keeping: from the likeliest out, while above
// kLeastChance (the chances fall away geometrically past them).
std::pair<long long, long long> CountRange(long long n, double q) {
  if (q <= 0.0) return {0, 0};
  const long long mode =
      std::min(n, static_cast<long long>(std::floor(static_cast<double>(n + 1) * q)));
  long long fewest = mode;
  long long most = mode;
  while (fewest > 0 && BinomialChance(n, fewest - 1, q) > kLeastChance) --fewest;
  while (most < n && BinomialChance(n, most + 1, q) > kLeastChance) ++most;
  return {fewest, most};
}

// log E[e^(t·X)] of a law, kept from overflowing by taking out the largest term.
double LogMoment(const Atoms& law, double t) {
  double top = -std::numeric_limits<double>::infinity();
  for (const auto& [amount, chance] : law) {
    top = std::max(top, std::log(chance) + t * static_cast<double>(amount));
  }
  double sum = 0.0;
  for (const auto& [amount, chance] : law) {
    sum += std::exp(std::log(chance) + t * static_cast<double>(amount) - top);
  }
  return top + std::log(sum);
}

struct Moments {
  double mean = 0.0;
  double variance = 0.0;
};

Moments MomentsOf(const Atoms& law) {
  Moments moments;
  double square = 0.0;
  for (const auto& [amount, chance] : law) {
    const auto a = static_cast<double>(amount);
    moments.mean += chance * a;
    square += chance * a * a;
  }
  moments.variance = std::max(0.0, square - moments.mean * moments.mean);
  return moments;
}

// The window of the sum of the common catches, by Chernoff's bounds: below its first amount
// with the fewest common draws, and above its last with the most, a chance of kTailChance.
void WindowOf(Plan& plan) {
  double least = 0.0;
  double largest = 0.0;
  double variance = 0.0;
  for (const Part& part : plan.parts) {
    const auto fewest_draws = static_cast<double>(part.draws - part.most);
    const auto most_draws = static_cast<double>(part.draws - part.fewest);
    least += fewest_draws * static_cast<double>(part.common.front().first);
    largest += most_draws * static_cast<double>(part.common.back().first);
    variance += most_draws * MomentsOf(part.common).variance;
  }
  double low = least;
  double high = largest;
  if (variance > 0.0) {
    const double deviation = std::sqrt(variance);
    const double log_tail = std::log(kTailChance);
    double best_high = largest;
    double best_low = least;
    for (double u = 1e-3; u < 1e3; u *= 1.15) {
      const double t = u / deviation;
      double up = -log_tail;
      double down = log_tail;
      for (const Part& part : plan.parts) {
        up += static_cast<double>(part.draws - part.fewest) * LogMoment(part.common, t);
        down -= static_cast<double>(part.draws - part.most) * LogMoment(part.common, -t);
      }
      best_high = std::min(best_high, up / t);
      best_low = std::max(best_low, down / t);
    }
    high = best_high;
    low = best_low;
  }
  plan.first = static_cast<std::int64_t>(std::floor(std::max(low, least)));
  const auto last = static_cast<std::int64_t>(std::ceil(std::min(high, largest)));
  plan.width = static_cast<std::size_t>(std::max<std::int64_t>(last - plan.first, 0)) + 1;
  plan.length = 1;
  while (plan.length < plan.width) plan.length <<= 1;
}

// How many ways `count` catches fall on `kinds` amounts: C(count + kinds - 1, kinds - 1).
double Ways(long long count, std::size_t kinds) {
  double ways = 1.0;
  for (std::size_t i = 1; i < kinds; ++i) {
    ways = ways * static_cast<double>(count + static_cast<long long>(i)) / static_cast<double>(i);
  }
  return ways;
}

// The products and sums a plan takes: the sums of rare catches, the transform, the steps from
// one count of rare catches to the next, and the mixture read off each law.
double WorkOf(const Plan& plan) {
  const auto length = static_cast<double>(plan.length);
  const double log_length = std::log2(std::max(length, 2.0));
  double work = 3.0 * length * log_length;
  double combinations = 1.0;
  for (const Part& part : plan.parts) {
    // Building the sums of rare catches: a map's step for each sum, rare amount and count.
    const auto kinds = static_cast<double>(part.rare.size());
    const double sums =
        std::min(Ways(part.most, part.rare.size()), static_cast<double>(kMaxSegments));
    work += 20.0 * static_cast<double>(part.most) * sums * kinds;
    const auto entries = static_cast<double>(part.common.size());
    work += length / 2.0 * (std::min(entries, 2.0 * log_length) + log_length);
    const auto counts = static_cast<double>(part.most - part.fewest + 1);
    work += combinations * (counts - 1.0) * static_cast<double>(plan.width) * entries;
    combinations *= counts;
  }
  return work + combinations * static_cast<double>(plan.width) * 3.0;
}

// The plan that splits off as rare every amount of chance `threshold` or less (none at 0).
std::optional<Plan> PlanOf(std::span<const Atoms> laws, std::span<const long long> draws,
                           double threshold) {
  Plan plan;
  std::size_t varied = 0;
  for (std::size_t g = 0; g < laws.size(); ++g) {
    Part part;
    part.draws = draws[g];
    for (const auto& atom : laws[g]) {
      const bool rare = atom.second <= threshold && atom.first > 0;
      (rare ? part.rare : part.common).push_back(atom);
      if (rare) part.rare_chance += atom.second;
    }
    if (part.common.empty()) return std::nullopt;
    const double common_chance = 1.0 - part.rare_chance;
    for (auto& atom : part.common) atom.second /= common_chance;
    for (auto& atom : part.rare) atom.second /= part.rare_chance;
    std::tie(part.fewest, part.most) = CountRange(part.draws, part.rare_chance);
    // A ledger's draws give thousands of laws, and a split that varies too many of them is
    // refused as soon as it is seen rather than after every law is split.
    if (part.most > part.fewest && ++varied > kMaxVaried) return std::nullopt;
    plan.parts.push_back(std::move(part));
  }
  WindowOf(plan);
  plan.work = WorkOf(plan);
  if (plan.length > kMaxLength) return std::nullopt;
  for (const Part& part : plan.parts) {
    if (plan.length > kMaxDenseLength && part.common.size() > DenseEntries(plan.length)) {
      return std::nullopt;
    }
  }
  if (plan.work > kMaxWork) return std::nullopt;
  return plan;
}

// For each count kept, the sums of that many rare catches with the chance of the count and of
// the sum: the law of one more rare catch added to the sums of one fewer, sums less likely than
// kLeastChance left out; nothing when there are too many.
std::optional<std::vector<Shifts>> RareSumsOf(const Part& part) {
  std::vector<Shifts> by_count;
  std::map<std::int64_t, double> sums = {{0, 1.0}};
  std::size_t total = 0;
  for (long long count = 0; count <= part.most; ++count) {
    if (count > 0) {
      std::map<std::int64_t, double> next;
      for (const auto& [sum, chance] : sums) {
        for (const auto& [amount, share] : part.rare) {
          if (chance * share > kLeastChance) next[sum + amount] += chance * share;
        }
      }
      sums = std::move(next);
      if (sums.size() > kMaxSegments) return std::nullopt;
    }
    if (count < part.fewest) continue;
    const double count_chance = BinomialChance(part.draws, count, part.rare_chance);
    Shifts shifts;
    for (const auto& [sum, chance] : sums) {
      if (chance * count_chance > kLeastChance) shifts.emplace_back(sum, chance * count_chance);
    }
    total += shifts.size();
    if (total > kMaxSegments) return std::nullopt;
    by_count.push_back(std::move(shifts));
  }
  return by_count;
}

// The mixture: for each combination of counts of rare catches (the first part's varying
// slowest), the sums of rare catches across the parts and their chances.
std::optional<std::vector<Shifts>> SegmentsOf(const Plan& plan) {
  std::vector<Shifts> segments = {{{0, 1.0}}};
  std::size_t total = 1;
  for (const Part& part : plan.parts) {
    std::optional<std::vector<Shifts>> sums = RareSumsOf(part);
    if (!sums) return std::nullopt;
    std::vector<Shifts> next;
    total = 0;
    for (const Shifts& before : segments) {
      for (std::size_t c = sums->size(); c-- > 0;) {  // most rare catches first
        std::map<std::int64_t, double> merged;
        for (const auto& [sum_a, chance_a] : before) {
          for (const auto& [sum_b, chance_b] : (*sums)[c]) {
            if (chance_a * chance_b > kLeastChance) merged[sum_a + sum_b] += chance_a * chance_b;
          }
        }
        total += merged.size();
        if (total > kMaxSegments) return std::nullopt;
        next.emplace_back(merged.begin(), merged.end());
      }
    }
    segments = std::move(next);
  }
  return segments;
}

// A stretch of amounts where a point may lie: the chance of the sum falling below it, and the
// chance of each of its amounts.
struct Cluster {
  std::int64_t first = 0;
  std::int64_t last = 0;
  double below = 0.0;
  std::vector<double> law;
};

// Where each point lies, by bounds that need only where each segment of the mixture starts and
// ends: the stretches of amounts that segments cover between the first amount where the point
// could be and the first where it must have been passed.
std::optional<std::vector<Cluster>> ClustersOf(const std::vector<Shifts>& segments,
                                               const Plan& plan) {
  struct Segment {
    std::int64_t first;
    std::int64_t last;
    double chance;
  };
  std::vector<Segment> all;
  double kept = 0.0;
  const auto width = static_cast<std::int64_t>(plan.width);
  for (const Shifts& shifts : segments) {
    for (const auto& [sum, chance] : shifts) {
      all.push_back({plan.first + sum, plan.first + sum + width - 1, chance});
      kept += chance;
    }
  }
  if (all.empty()) return std::nullopt;
  std::vector<std::pair<std::int64_t, std::int64_t>> stretches;
  for (double point : {kLowPoint, kHighPoint}) {
    std::sort(all.begin(), all.end(),
              [](const Segment& a, const Segment& b) { return a.first < b.first; });
    double could = 1.0 - kept;  // the chance left out could lie anywhere
    std::int64_t from = all.back().first;
    for (const Segment& segment : all) {
      could += segment.chance;
      if (could >= point) {
        from = segment.first;
        break;
      }
    }
    std::sort(all.begin(), all.end(),
              [](const Segment& a, const Segment& b) { return a.last < b.last; });
    double must = 0.0;
    std::int64_t to = all.back().last;
    for (const Segment& segment : all) {
      must += segment.chance * (1.0 - 2.0 * kTailChance);
      if (must >= point) {
        to = segment.last;
        break;
      }
    }
    for (const Segment& segment : all) {
      if (segment.first <= to && segment.last >= from) {
        stretches.emplace_back(std::max(segment.first, from), std::min(segment.last, to));
      }
    }
  }
  std::sort(stretches.begin(), stretches.end());
  std::vector<Cluster> clusters;
  std::size_t region = 0;
  for (const auto& [first, last] : stretches) {
    if (!clusters.empty() && first <= clusters.back().last + 1) {
      clusters.back().last = std::max(clusters.back().last, last);
    } else {
      clusters.push_back({.first = first, .last = last, .below = 0.0, .law = {}});
    }
  }
  for (Cluster& cluster : clusters) {
    region += static_cast<std::size_t>(cluster.last - cluster.first + 1);
  }
  if (clusters.size() > kMaxClusters || region > kMaxRegion) return std::nullopt;
  return clusters;
}

// The law of the common catches with the fewest common draws of every part, over the window:
// one transform of the laws' sum modulo its length, whose wrapping the window rules out.
std::vector<double> FirstCommonLaw(const Plan& plan) {
  std::vector<SparseLaw> laws;
  for (const Part& part : plan.parts) {
    SparseLaw law{.entries = {}, .count = part.draws - part.most};
    if (law.count == 0) continue;
    for (const auto& [amount, chance] : part.common) {
      law.entries.emplace_back(static_cast<std::size_t>(amount), chance);
    }
    laws.push_back(std::move(law));
  }
  std::vector<double> law = SumOfLaws(laws, plan.length, plan.length);
  const auto length = static_cast<std::int64_t>(plan.length);
  std::rotate(law.begin(), law.begin() + static_cast<std::ptrdiff_t>(plan.first % length),
              law.end());
  law.resize(plan.width);
  return law;
}

// The law after one more common draw of a part, within the window, in place: each amount takes
// from amounts below it only, so going down from the top reads none already changed.
void OneDrawMore(std::vector<double>& law, const Atoms& common) {
  for (std::size_t j = law.size(); j-- > 0;) {
    double chance = 0.0;
    for (const auto& [amount, share] : common) {
      const auto shift = static_cast<std::size_t>(amount);
      if (shift <= j) chance += share * law[j - shift];
    }
    law[j] = chance;
  }
}

// Adds one combination's share: each of its sums of rare catches moves the common law by that
// much, and each cluster takes what falls below it and on it.
class Mixture {
 public:
  Mixture(const Plan& plan, const std::vector<Shifts>& segments, std::vector<Cluster>& clusters)
      : plan_(plan), segments_(segments), clusters_(clusters) {}

  // The clusters' laws are made after the transform, so that the two never take memory at once.
  void Run() {
    std::vector<double> law = FirstCommonLaw(plan_);
    for (Cluster& cluster : clusters_) {
      cluster.law.assign(static_cast<std::size_t>(cluster.last - cluster.first + 1), 0.0);
    }
    Visit(0, law);
  }

 private:
  // The parts in order, each of its counts of rare catches from the most down, that is from the
  // fewest common draws up, one draw's step apart. `law` is this call's to change; a copy is
  // made only for a part whose count varies when another such part follows.
  void Visit(std::size_t part_index, std::vector<double>& law) {
    if (part_index == plan_.parts.size()) {
      Add(law, segments_[next_segment_++]);
      return;
    }
    const Part& part = plan_.parts[part_index];
    if (part.most == part.fewest) {
      Visit(part_index + 1, law);
      return;
    }
    bool varied_after = false;
    for (std::size_t p = part_index + 1; p < plan_.parts.size(); ++p) {
      varied_after = varied_after || plan_.parts[p].most > plan_.parts[p].fewest;
    }
    for (long long count = part.most;; --count) {
      if (varied_after) {
        std::vector<double> copy = law;
        Visit(part_index + 1, copy);
      } else {
        Visit(part_index + 1, law);
      }
      if (count == part.fewest) break;
      OneDrawMore(law, part.common);
    }
  }

  // The chance below each cluster from every sum of rare catches, read off the common law's
  // running sum in one pass; then what falls on each cluster.
  void Add(const std::vector<double>& law, const Shifts& shifts) {
    const auto width = static_cast<std::int64_t>(law.size());
    std::vector<std::tuple<std::int64_t, double, Cluster*>> below;
    for (const auto& [sum, chance] : shifts) {
      const std::int64_t start = plan_.first + sum;
      for (Cluster& cluster : clusters_) {
        const std::int64_t before = cluster.first - 1 - start;
        if (before >= 0) below.emplace_back(std::min(before, width - 1), chance, &cluster);
        const std::int64_t from = std::max(cluster.first, start);
        const std::int64_t to = std::min(cluster.last, start + width - 1);
        for (std::int64_t y = from; y <= to; ++y) {
          cluster.law[static_cast<std::size_t>(y - cluster.first)] +=
              chance * law[static_cast<std::size_t>(y - start)];
        }
      }
    }
    std::sort(below.begin(), below.end(),
              [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    double running = 0.0;
    std::int64_t summed = -1;
    for (const auto& [index, chance, cluster] : below) {
      while (summed < index) running += law[static_cast<std::size_t>(++summed)];
      cluster->below += chance * running;
    }
  }

  const Plan& plan_;
  const std::vector<Shifts>& segments_;
  std::vector<Cluster>& clusters_;
  std::size_t next_segment_ = 0;
};

// The least amount whose chance of being reached or undercut is at least `point`.
std::int64_t PointOf(const std::vector<Cluster>& clusters, double point) {
  for (const Cluster& cluster : clusters) {
    double chance = cluster.below;
    for (std::size_t j = 0; j < cluster.law.size(); ++j) {
      chance += cluster.law[j];
      if (chance >= point) return cluster.first + static_cast<std::int64_t>(j);
    }
  }
  return clusters.back().last;
}

// What adding the segments onto the clusters takes, in sums.
double OverlapWork(const std::vector<Shifts>& segments, const std::vector<Cluster>& clusters,
                   const Plan& plan) {
  double work = 0.0;
  const auto width = static_cast<std::int64_t>(plan.width);
  for (const Shifts& shifts : segments) {
    for (const auto& shift : shifts) {
      const std::int64_t start = plan.first + shift.first;
      for (const Cluster& cluster : clusters) {
        const std::int64_t overlap =
            std::min(cluster.last, start + width - 1) - std::max(cluster.first, start) + 1;
        work += static_cast<double>(std::max<std::int64_t>(overlap, 0)) + 1.0;
      }
    }
  }
  return work;
}

// The plans worth trying, cheapest first: none split, then each chance of an amount as the
// split.
std::vector<Plan> PlansOf(std::span<const Atoms> laws, std::span<const long long> draws) {
  std::vector<double> thresholds = {0.0};
  for (const Atoms& law : laws) {
    for (const auto& [amount, chance] : law) {
      if (amount > 0) thresholds.push_back(chance);
    }
  }
  std::sort(thresholds.begin(), thresholds.end());
  thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
  std::vector<Plan> plans;
  for (double threshold : thresholds) {
    if (std::optional<Plan> plan = PlanOf(laws, draws, threshold)) plans.push_back(*plan);
  }
  std::sort(plans.begin(), plans.end(),
            [](const Plan& a, const Plan& b) { return a.work < b.work; });
  return plans;
}

}  // namespace

std::optional<SumBand> ExactBandOfPayoutSum(std::span<const PayoutLaw> laws) {
  std::int64_t unit = 0;
  for (const PayoutLaw& law : laws) {
    for (const auto& [amount, chance] : law.atoms) {
      if (chance > 0.0 && law.draws > 0) unit = std::gcd(unit, amount);
    }
  }
  if (unit == 0) return SumBand{};  // nothing ever pays
  std::vector<Atoms> in_units;
  std::vector<long long> draws;
  for (const PayoutLaw& law : laws) {
    if (law.draws <= 0) continue;
    std::map<std::int64_t, double> merged;
    for (const auto& [amount, chance] : law.atoms) {
      if (chance > 0.0) merged[amount / unit] += chance;
    }
    in_units.emplace_back(merged.begin(), merged.end());
    draws.push_back(law.draws);
  }
  for (const Plan& plan : PlansOf(in_units, draws)) {
    std::optional<std::vector<Shifts>> segments = SegmentsOf(plan);
    if (!segments) continue;
    std::optional<std::vector<Cluster>> clusters = ClustersOf(*segments, plan);
    if (!clusters || plan.work + OverlapWork(*segments, *clusters, plan) > kMaxWork) continue;
    Mixture(plan, *segments, *clusters).Run();
    double kept = 0.0;
    for (const Shifts& shifts : *segments) {
      for (const auto& [sum, chance] : shifts) kept += chance;
    }
    return SumBand{.low = PointOf(*clusters, kLowPoint) * unit,
                   .high = PointOf(*clusters, kHighPoint) * unit,
                   .left_out = std::max(0.0, 1.0 - kept) + 2.0 * kTailChance};
  }
  return std::nullopt;
}

}  // namespace check
