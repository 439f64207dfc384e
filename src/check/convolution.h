#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace check {

// A law given by its amounts of positive chance, (amount, chance), and how many independent
// amounts of it are summed.
struct SparseLaw {
  std::vector<std::pair<std::size_t, double>> entries;
  long long count = 1;
};

// The law of the sum of the amounts of every law of `laws`, entries below `size` only: each
// law's transform evaluated at `length` points (a power of two) from its few entries, raised to
// its count, the products multiplied, and one transform back. Sums of `length` or more
// wrap around onto small ones, so the caller picks a length they all but never reach; amounts
// of `size` or more may be left out of the entries. Memory: about 20 bytes a point, and 16 more
// for a law of many entries.
std::vector<double> SumOfLaws(std::span<const SparseLaw> laws, std::size_t length,
                              std::size_t size);

// Past this many entries SumOfLaws transforms a law whole rather than entry by entry.
std::size_t DenseEntries(std::size_t length);

}  // namespace check
