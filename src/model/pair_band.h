#pragma once

#include "data/game.h"
#include "model/binomial_band.h"

namespace model {

// The 95 % band of the draws holding two given numbers, of `draws` draws of `game` in which the
// first was drawn `count_a` times and the second `count_b` times: in a draw holding the first,
// the second is one of drawn - 1 of the other pool - 1, else one of drawn of them, so the draws
// holding both follow Fisher's noncentral hypergeometric law with the odds of those two chances.
// Its 2.5 % and 97.5 % quantiles, as the binomial band takes them.
CountBand PairBandGivenCounts(const data::Game& game, int draws, int count_a, int count_b);

}  // namespace model
