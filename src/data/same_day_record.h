#pragma once

#include <optional>

#include "data/draw_store.h"

namespace data {

// An entry made on `shown` (record 1..182 corrects one of its last 182 draws, 183 adds the next
// one) about to be saved over `current`, the store the file holds now. Returns the record of
// `current` that means the same day: the new draw's day must still be the day after the last
// draw, and a corrected day must still be one of the last 182 and still hold the numbers
// `shown` has for it. Nothing when the entry no longer fits, so that no draw is ever moved to
// another day or written over numbers the user never saw.
std::optional<int> SameDayRecord(const DrawStore& shown, int record, const DrawStore& current);

}  // namespace data
