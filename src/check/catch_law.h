#pragma once

#include <string>
#include <vector>

namespace check {

// A ticket holds 1 to 10 distinct numbers of the 70, its spots.
inline constexpr int kMinSpots = 1;
inline constexpr int kMaxSpots = 10;

// The chance that a fair draw of 20 of 70 catches `hits` of a ticket's `spots` numbers:
// C(spots, hits)·C(70 − spots, 20 − hits) / C(70, 20), the hypergeometric law.
double CatchChance(int spots, int hits);

// The chances of 0, 1, ..., `spots` catches.
std::vector<double> CatchLaw(int spots);

// The chance of at least `hits` catches.
double ChanceOfAtLeast(int spots, int hits);

// The mean catch of a ticket, spots·20/70.
double MeanCatch(int spots);
double CatchVariance(int spots);

// A chance with at least three significant digits and six decimals: "0.078675",
// "0.000000466".
std::string ChanceDigits(double chance);

// "1 in 2,147,181": the chance as the number of draws it takes on average.
std::string OneInText(double chance);

}  // namespace check
