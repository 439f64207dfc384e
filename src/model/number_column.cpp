/*
 * Refuses points outside a fixed range of heights, then lets the pool's number axis decide by x.
 */
#include "model/number_column.h"

#include "model/number_axis.h"

namespace model {

std::optional<int> NumberColumnAt(platform::Point client, int built_in_first_bar_x, int pool) {
  if (client.y < 5 || client.y > 392) return std::nullopt;
  return NumberAxisOf(pool, built_in_first_bar_x).NumberAt(client.x);
}

}  // namespace model
