#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace report {

// What a history could have found: the smallest bias of each kind that its test flags 80 % of the
// time at the level it is judged at, so that "nothing found" says how much could have been.
inline constexpr double kPower = 0.8;

// The smallest excess of one number's share, as a fraction of 2/7 (0.43 for 43 % more often),
// that `draws` draws show through the least likely of the 70 counts, each count judged at
// `number_level` (the section's level shared over every number and test), by the exact binomial.
double DetectableShareExcess(int draws, double share, double number_level);

// The same for a pair drawn together more often than 20·19/(70·69) a draw, each pair judged at
// `pair_level`.
double DetectablePairExcess(int draws, double pair_share, double pair_level);

// The smallest change of one number's chance per draw, rising or falling steadily over `draws`
// draws, that its least-squares slope shows at the two-sided `number_level`.
double DetectableSlope(int draws, double share, double number_level);

// The smallest excess of one cell of a chi-square test, as a fraction of what it expects, with
// the rest of the cells giving way in proportion: `share` is the cell's part of the `total`
// counted, `df` the test's degrees of freedom, judged at `level`. By the noncentral chi-square:
// the excess e moves the statistic's centre by e²·total·share/(1 - share).
double DetectableCellExcess(double total, double share, int df, double level);

// The smallest change of a mean that `error` (its standard error) shows two-sided at `level`.
double DetectableMeanChange(double error, double level);

// The JSON of a detectable bias: its value (null when none can be shown), what it measures and
// the sentence that says it.
nlohmann::ordered_json DetectableJson(double value, const char* measure, const std::string& text);

// "43 %": an excess as a percentage a reader weighs.
std::string ExcessText(double excess);

}  // namespace report
