/*
 * A pair of integer coordinates, the origin by default, compared by value.
 */
#pragma once

namespace platform {

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace platform
