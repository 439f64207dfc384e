#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace check {

// The law of the sum of two independent whole-number amounts, given the chances of 0, 1, 2,
// ... of each: entry v of the result is the chance of a sum of v, for v below `size` only
// (amounts are never negative, so the chances of larger sums are one less the rest). Directly
// for sparse laws, by fast Fourier transform for dense ones.
std::vector<double> Convolve(const std::vector<double>& a, const std::vector<double>& b,
                             std::size_t size);

// The law of the sum of `count` independent amounts of law `one`, by one transform of length
// `length` (a power of two), raising each of its values to the power `count`, and one transform
// back; entries up to `size` only. Sums of `length` or more wrap around onto small ones, so the
// caller picks a length that they all but never reach.
std::vector<double> PowerOfLaw(const std::vector<double>& one, int count, std::size_t length,
                               std::size_t size);

// A law given by its amounts of positive chance, (amount, chance), and how many independent
// amounts of it are summed.
struct SparseLaw {
  std::vector<std::pair<std::size_t, double>> entries;
  long long count = 1;
};

// The law of the sum of the amounts of every law of `laws`, entries below `size` only: each
// law's transform evaluated at `length` points (a power of two) from its few entries, raised to
// its count, the products multiplied, and one transform back. As for PowerOfLaw, sums of
// `length` or more wrap around, so the caller picks a length they all but never reach; amounts
// of `size` or more may be left out of the entries.
// Past this many entries SumOfLaws transforms a law whole rather than entry by entry.
std::size_t DenseEntries(std::size_t length);

std::vector<double> SumOfLaws(std::span<const SparseLaw> laws, std::size_t length,
                              std::size_t size);

}  // namespace check
