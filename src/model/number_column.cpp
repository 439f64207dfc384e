#include "model/number_column.h"

namespace model {

std::optional<int> NumberColumnAt(int x, int y, int first_x, int pool) {
  if (y < 5 || y > 392 || x < first_x) return std::nullopt;
  const int number = (x - first_x) / 8 + 1;
  if (number > pool) return std::nullopt;
  return number;
}

}  // namespace model
