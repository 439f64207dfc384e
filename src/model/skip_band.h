#pragma once

#include <cstdint>

#include "model/binomial_band.h"

namespace model {

// The 95 % band of the draws a number skips in all before it is drawn `hits` times, each draw
// holding it with chance `share`: the negative binomial law's 2.5 % and 97.5 % quantiles, as
// the binomial band takes them. Divided by `hits`, the band of its mean skip.
CountBand SkipSumBand(std::int64_t hits, double share);

}  // namespace model
