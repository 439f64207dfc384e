#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "data/draw.h"

// Histories made in the tests, fair or biased in one known way. Every maker takes a seed and
// uses only the Mersenne twister's raw output, whose sequence the standard fixes, so a history is
// the same on every machine and no test depends on luck beyond its fixed seeds.
namespace report::stores {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // Uniform 0..n-1, by rejection so that no value is favoured.
  int Below(int n) {
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % static_cast<std::uint32_t>(n);
    std::uint32_t value = engine_();
    while (value >= limit) value = engine_();
    return static_cast<int>(value % static_cast<std::uint32_t>(n));
  }
  // True with chance `p`.
  bool Chance(double p) { return engine_() < p * 4294967296.0; }

 private:
  std::mt19937 engine_;
};

// The draw of `chosen` (20 distinct numbers), sorted.
inline data::Draw DrawOf(std::vector<int> chosen) {
  std::sort(chosen.begin(), chosen.end());
  data::Draw draw{};
  for (std::size_t i = 0; i < draw.size(); ++i) draw[i] = static_cast<std::uint8_t>(chosen[i]);
  return draw;
}

// The numbers first, first + 1, ..., `count` of them.
inline std::vector<int> Numbers(int first, int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(first + i);
  return numbers;
}

// Fills `chosen` up to 20 numbers, each new one drawn from the rest with chance proportional to
// weight(n).
inline void FillWeighted(std::vector<int>& chosen, Dice& dice,
                         const std::function<int(int)>& weight) {
  std::array<bool, 71> taken{};
  for (int n : chosen) taken[static_cast<std::size_t>(n)] = true;
  while (chosen.size() < data::kNumbersPerDraw) {
    int total = 0;
    for (int n = 1; n <= 70; ++n) total += taken[static_cast<std::size_t>(n)] ? 0 : weight(n);
    int roll = dice.Below(total);
    int n = 1;
    for (;; ++n) {
      if (taken[static_cast<std::size_t>(n)]) continue;
      roll -= weight(n);
      if (roll < 0) break;
    }
    taken[static_cast<std::size_t>(n)] = true;
    chosen.push_back(n);
  }
}

// Fair draws: every set of 20 equally likely.
inline std::vector<data::Draw> Fair(int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<data::Draw> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> chosen;
    FillWeighted(chosen, dice, [](int) { return 1; });
    draws.push_back(DrawOf(chosen));
  }
  return draws;
}

// `favoured` is drawn with chance 3/7, half as often again as its fair 2/7.
inline std::vector<data::Draw> Favouring(int favoured, int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<data::Draw> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> chosen;
    if (dice.Chance(3.0 / 7.0)) chosen.push_back(favoured);
    FillWeighted(chosen, dice, [favoured](int n) { return n == favoured ? 0 : 1; });
    draws.push_back(DrawOf(chosen));
  }
  return draws;
}

// `trending` is drawn with a chance that rises steadily from 0 in the first draw to 4/7 in the
// last, around its fair 2/7.
inline std::vector<data::Draw> Trending(int trending, int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<data::Draw> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> chosen;
    if (dice.Chance(4.0 / 7.0 * i / (count - 1))) chosen.push_back(trending);
    FillWeighted(chosen, dice, [trending](int n) { return n == trending ? 0 : 1; });
    draws.push_back(DrawOf(chosen));
  }
  return draws;
}

// Fair draws, except that a draw holding `a` always holds `b` too.
inline std::vector<data::Draw> Companions(int a, int b, int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<data::Draw> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> chosen;
    FillWeighted(chosen, dice, [](int) { return 1; });
    const bool has_a = std::find(chosen.begin(), chosen.end(), a) != chosen.end();
    const bool has_b = std::find(chosen.begin(), chosen.end(), b) != chosen.end();
    if (has_a && !has_b)
      *std::find_if(chosen.begin(), chosen.end(), [a](int n) { return n != a; }) = b;
    draws.push_back(DrawOf(chosen));
  }
  return draws;
}

// Numbers 1..`streaky` come in runs: one drawn in the last draw is drawn again with chance 0.8,
// one not drawn with chance 0.08, which keeps each at its fair share of 2/7 in the long run.
inline std::vector<data::Draw> Streaky(int streaky, int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<data::Draw> draws;
  std::array<bool, 71> last{};
  for (int i = 0; i < count; ++i) {
    std::vector<int> chosen;
    for (int n = 1; n <= streaky; ++n) {
      if (dice.Chance(last[static_cast<std::size_t>(n)] ? 0.8 : 0.08)) chosen.push_back(n);
    }
    FillWeighted(chosen, dice, [streaky](int n) { return n <= streaky ? 0 : 1; });
    last = {};
    for (int n : chosen) last[static_cast<std::size_t>(n)] = true;
    draws.push_back(DrawOf(chosen));
  }
  return draws;
}

// A number missing from the last 7 draws is three times as likely as the others to be drawn:
// a history in which overdue numbers really are due.
inline std::vector<data::Draw> DueAfterAbsence(int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<data::Draw> draws;
  std::array<int, 71> last_seen{};
  last_seen.fill(-100);
  for (int i = 0; i < count; ++i) {
    std::vector<int> chosen;
    FillWeighted(chosen, dice,
                 [&](int n) { return i - last_seen[static_cast<std::size_t>(n)] > 7 ? 3 : 1; });
    for (int n : chosen) last_seen[static_cast<std::size_t>(n)] = i;
    draws.push_back(DrawOf(chosen));
  }
  return draws;
}

}  // namespace report::stores
