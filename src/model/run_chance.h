#pragma once

namespace model {

// The chance that `trials` independent draws, each missing with chance `miss`, hold a run of at
// least `length` misses in a row; exact, by the recurrence on the first draw that completes one.
double ChanceOfRun(double miss, int trials, int length);

}  // namespace model
