#pragma once

#include <cstddef>
#include <vector>

namespace check {

// The law of the sum of two independent whole-number amounts, given the chances of 0, 1, 2,
// ... of each: entry v of the result is the chance of a sum of v, for v below `size` only
// (amounts are never negative, so the chances of larger sums are one less the rest). Directly
// for sparse laws, by fast Fourier transform for dense ones.
std::vector<double> Convolve(const std::vector<double>& a, const std::vector<double>& b,
                             std::size_t size);

}  // namespace check
