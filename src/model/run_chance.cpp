#include "model/run_chance.h"

#include <cmath>
#include <vector>

namespace model {
namespace {

constexpr double kAllButCertain = 1.0 - 1e-15;

}  // namespace

double ChanceOfRun(double miss, int trials, int length) {
  if (length <= 0) return 1.0;
  if (length > trials) return 0.0;
  if (miss >= 1.0) return 1.0;
  // found[m]: the chance that the first m draws hold such a run. It grows by the chance that
  // draw m completes the first one: the last `length` draws missed, the one before them caught,
  // and no run came before that. Summing only these gains keeps tiny chances exact.
  if (length == trials) return std::pow(miss, trials);
  const double completes = std::pow(miss, length) * (1.0 - miss);
  // Only the last length + 1 values are looked back at: a ring of them.
  const auto ring = static_cast<std::size_t>(length) + 1;
  std::vector<double> found(ring, 0.0);
  double last = std::pow(miss, length);
  found[static_cast<std::size_t>(length) % ring] = last;
  std::size_t at = static_cast<std::size_t>(length) % ring;
  for (int m = length + 1; m <= trials; ++m) {
    at = at + 1 == ring ? 0 : at + 1;  // m modulo the ring
    // found[at] still holds the value of draw m − length − 1, the one the recurrence needs.
    last += completes * (1.0 - found[at]);
    found[at] = last;
    // Past this a run is all but certain, and the rest of the draws change nothing a reader sees.
    if (last >= kAllButCertain) return 1.0;
  }
  return last;
}

}  // namespace model
