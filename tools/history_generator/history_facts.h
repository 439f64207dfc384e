#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What is known of the shipped history: the rows that are given and the figures that the
// screens show for it. The search must produce a history that reproduces every one of them.
namespace history_generator {

inline constexpr int kDraws = 420;
inline constexpr int kNumbers = 70;
inline constexpr int kPerDraw = 20;
inline constexpr int kRingSlots = 182;
// Archive row of recent-window record 1; record k is row kFirstRecentRow + k - 1.
inline constexpr int kFirstRecentRow = kDraws - kRingSlots;

using Draw = std::array<std::uint8_t, kPerDraw>;

struct FixedRow {
  int day_offset;
  Draw numbers;
};

// Offset 417 is not printed anywhere as a row, but it is the only draw of the last week with
// number 1, and its companions of 1 are listed, which fixes all twenty numbers.
inline constexpr std::array<FixedRow, 6> kFixedRows = {{
    {0, {3, 15, 16, 21, 24, 26, 29, 30, 35, 41, 43, 47, 49, 50, 55, 59, 64, 67, 69, 70}},
    {1, {3, 6, 7, 8, 16, 18, 24, 26, 32, 35, 38, 39, 44, 59, 60, 61, 62, 63, 67, 69}},
    {238, {1, 2, 5, 9, 11, 14, 18, 19, 25, 33, 35, 37, 39, 41, 43, 53, 55, 58, 62, 68}},
    {417, {1, 5, 8, 12, 14, 15, 16, 24, 31, 33, 37, 38, 41, 52, 59, 60, 65, 66, 69, 70}},
    {418, {5, 12, 17, 20, 23, 29, 30, 31, 39, 40, 41, 42, 50, 51, 53, 54, 62, 64, 65, 66}},
    {419, {3, 6, 9, 10, 11, 16, 20, 22, 24, 26, 27, 33, 39, 46, 49, 51, 55, 56, 58, 68}},
}};

// The recent periods: first record, length and the divisor of the overdue band that starts
// there. Band p runs from kPeriodStart[p] to kPeriodStart[p + 1] - 1.
inline constexpr std::array<int, 7> kPeriodStart = {0, 1, 92, 141, 162, 176, 183};
inline constexpr std::array<int, 7> kPeriodLength = {0, 182, 91, 42, 21, 7, 0};
inline constexpr std::array<int, 7> kPeriodHalf = {0, 91, 45, 21, 10, 3, 0};

constexpr int PeriodStart(int period) { return kPeriodStart[static_cast<std::size_t>(period)]; }
constexpr int RecordOfRow(int row) { return row - kFirstRecentRow + 1; }
// The overdue band (1..5) of recent record 1..182.
constexpr int BandOfRecord(int record) {
  int band = 1;
  while (record >= PeriodStart(band + 1)) ++band;
  return band;
}

// Whole archive.
inline constexpr int kHottestNumber = 41;
inline constexpr int kHottestCount = 146;
inline constexpr std::array<int, 2> kColdestNumbers = {15, 28};
inline constexpr int kColdestCount = 100;

// The first seven draws (offsets 0..6): 3 and 26 lead with 5, and some number is missing.
inline constexpr int kOpeningDraws = 7;
inline constexpr std::array<int, 2> kOpeningLeaders = {3, 26};
inline constexpr int kOpeningLeaderCount = 5;

// Recent window, records 1..182.
inline constexpr int kRecentLeastNumber = 26;
inline constexpr int kRecentLeastCount = 36;
inline constexpr int kRecentMostNumber = 46;
inline constexpr int kRecentMostCount = 73;
// The last week: counts run from 0 to 6.
inline constexpr int kLastWeekTopCount = 6;

// Number 1, the number every number-driven screen starts with.
inline constexpr int kTestedNumber = 1;
inline constexpr int kTestedRecentCount = 59;
inline constexpr int kCompanionLeast = 26;
inline constexpr int kCompanionLeastCount = 8;
inline constexpr int kCompanionMost = 31;
inline constexpr int kCompanionMostCount = 22;

// Number 1's regression rows, one per period 1..5, as the screen prints them, and the left end
// of each regression line (its right end is always the period's baseline at x 592).
struct RegressionFigures {
  std::string_view factor;
  std::string_view correlation;
  std::string_view determination;
  std::string_view frequency;
  int line_left_y;
};
inline constexpr std::array<RegressionFigures, 5> kTestedRegression = {{
    {"-0.42", "-0.0466", "0.217", "32.42", 277},
    {"0.97", "0.0572", "0.327", "27.47", 286},
    {"0.89", "0.0234", "0.055", "30.95", 239},
    {"-23.38", "-0.3003", "9.017", "33.33", 62},
    {"35.71", "0.2041", "4.167", "14.29", 228},
}};

// The overdue chart. Every score is 15 * 0.285714 - m / 4095 with the integer weighted count
// m = 45 c1 + 182 c2 + 585 c3 + 1638 c4 + 6825 c5 over the five bands, so the shifted score of n
// is (m[41] - m[n]) / 4095 and its height is 4 * trunc(8.25 * that) = 4 * floor(11 k / 5460).
inline constexpr std::array<int, 6> kBandWeight = {0, 45, 182, 585, 1638, 6825};
inline constexpr int kBandDenominator = 4095;
// lo = -8.9631 pins m[41]; hi = 9.7934 after the shift pins m[41] - m[19].
inline constexpr int kHottestWeighted = 54254;
inline constexpr int kColdestOverdueNumber = 19;
inline constexpr int kColdestOverdueWeighted = 14150;

// Heights (in units of 4 pixels) of the numbers the chart names; every other number stands
// above the named hot ones and below the named cold ones.
struct OverdueHeight {
  int number;
  int quarter_height;
};
inline constexpr std::array<OverdueHeight, 10> kOverdueHeights = {{
    {41, 0},
    {51, 2},
    {46, 8},
    {22, 21},
    {23, 24},
    {57, 75},
    {54, 76},
    {47, 76},
    {13, 78},
    {19, 80},
}};
inline constexpr int kOverdueOtherLowest = 25;
inline constexpr int kOverdueOtherHighest = 74;
// A height is an exact integer product, and so at the mercy of floating-point rounding, when
// the distance k is a multiple of this.
inline constexpr int kExactHeightStep = 5460;

}  // namespace history_generator
