/*
 * Works out how many pixels a count takes and how far apart labels stand.
 */
#include "model/chart_scale.h"

#include <algorithm>

namespace model {
namespace {

constexpr double kLabelHeight = 16.0;

}  // namespace

double CountScale(int min, int max, double height) { return height / std::max(1, max - min); }

// At 5 pixels per count, 16 / 5 is cut to 3 and the step is 4, which puts labels 20 pixels apart.
int LabelStep(double scale) { return static_cast<int>(kLabelHeight / scale) + 1; }

}  // namespace model
