#include "check/run_chance.h"

#include <cmath>
#include <vector>

namespace check {

double ChanceOfRun(double miss, int trials, int length) {
  if (length <= 0) return 1.0;
  if (length > trials) return 0.0;
  if (miss >= 1.0) return 1.0;
  // found[m]: the chance that the first m draws hold such a run. It grows by the chance that
  // draw m completes the first one: the last `length` draws missed, the one before them caught,
  // and no run came before that. Summing only these gains keeps tiny chances exact.
  const double completes = std::pow(miss, length) * (1.0 - miss);
  std::vector<double> found(static_cast<std::size_t>(trials) + 1, 0.0);
  found[static_cast<std::size_t>(length)] = std::pow(miss, length);
  for (int m = length + 1; m <= trials; ++m) {
    const auto at = static_cast<std::size_t>(m);
    found[at] =
        found[at - 1] + completes * (1.0 - found[at - static_cast<std::size_t>(length) - 1]);
  }
  return found[static_cast<std::size_t>(trials)];
}

}  // namespace check
