#pragma once

#include <optional>

namespace model {

// The number whose column of a chart over 1..pool stands at x: columns 8 pixels wide from
// `first_x`, from the top of the chart down through the labels under it (y 5 to 392). Nothing
// beside or below them.
std::optional<int> NumberColumnAt(int x, int y, int first_x, int pool);

// The first columns of the recent-draw charts (bars at 8n + 40, labels at 8n + 36) and of the
// Frequency Chart (bars at 8n + 54, labels at 8n + 50).
inline constexpr int kRecentChartFirstColumn = 44;
inline constexpr int kFrequencyChartFirstColumn = 58;

}  // namespace model
