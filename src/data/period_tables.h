#pragma once

#include <array>
#include <cstdint>

namespace data {

// Period 6 stands for every draw since the first, on the skipping table only.
inline constexpr int kAllDrawsPeriod = 6;

// The time periods of the recent draws, indexed by Period 1..6; entry 0 exists and is 0.
// Period 6 (all draws) starts one past the last record, so a recent-window scan over it is empty.
inline constexpr std::array<std::uint8_t, 7> kPeriodStart = {0, 1, 92, 141, 162, 176, 183};
inline constexpr std::array<std::uint8_t, 7> kPeriodLength = {0, 182, 91, 42, 21, 7, 0};
inline constexpr std::array<std::uint8_t, 7> kPeriodHalf = {0, 91, 45, 21, 10, 3, 0};

}  // namespace data
