#pragma once

#include <optional>

#include "platform/gfx/point.h"

namespace model {

// The number whose column of a bar chart over 1..pool stands at the client point: the columns of
// the chart's number axis (model::NumberAxisOf, 8 pixels wide centred on each bar for the
// built-in 70, whose bar of number 1 stands at `built_in_first_bar_x`), from the top of the chart
// down through the labels under it (y 5 to 392). Nothing beside or below them.
std::optional<int> NumberColumnAt(platform::Point client, int built_in_first_bar_x, int pool);

}  // namespace model
