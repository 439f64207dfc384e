#include "check/catch_law.h"

#include <algorithm>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>

#include "pages/chance_model.h"
#include "pages/chance_words.h"

namespace check {
namespace {

boost::math::hypergeometric_distribution<double> LawOf(int spots) {
  return {static_cast<unsigned>(spots), static_cast<unsigned>(report::kDrawn),
          static_cast<unsigned>(report::kNumbers)};
}

}  // namespace

double CatchChance(int spots, int hits) {
  if (hits < 0 || hits > spots) return 0.0;
  return boost::math::pdf(LawOf(spots), static_cast<unsigned>(hits));
}

std::vector<double> CatchLaw(int spots) {
  std::vector<double> law;
  for (int hits = 0; hits <= spots; ++hits) law.push_back(CatchChance(spots, hits));
  return law;
}

double ChanceOfAtLeast(int spots, int hits) {
  if (hits <= 0) return 1.0;
  if (hits > spots) return 0.0;
  return boost::math::cdf(boost::math::complement(LawOf(spots), static_cast<unsigned>(hits - 1)));
}

double MeanCatch(int spots) { return spots * report::kShare; }

double CatchVariance(int spots) {
  return spots * report::kShare * (1.0 - report::kShare) * (report::kNumbers - spots) /
         (report::kNumbers - 1);
}

std::string ChanceDigits(double chance) {
  constexpr int kDecimals = 6;
  if (chance <= 0.0) return report::Fixed(0.0, kDecimals);
  const int leading_zeros = -static_cast<int>(std::floor(std::log10(chance))) - 1;
  return report::Fixed(chance, std::max(kDecimals, leading_zeros + 3));
}

std::string OneInText(double chance) {
  if (chance <= 0.0) return "never";
  const double draws = 1.0 / chance;
  if (draws < 100.0) return "1 in " + report::Fixed(draws, 2);
  return "1 in " + report::Grouped(std::llround(draws));
}

}  // namespace check
