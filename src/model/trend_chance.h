#pragma once

#include <cstddef>

namespace model {

// The two-sided chance under fair draws of a least-squares slope at least this steep either way,
// for a line of correlation `correlation` through `draws` draws of 0 or 1. Given its count of
// ones, a fair history puts them in every order alike; over those orders the slope has mean 0
// and the variance that makes z = r·sqrt(n - 1) standard normal for long stretches.
double TrendChance(double correlation, std::size_t draws);

}  // namespace model
