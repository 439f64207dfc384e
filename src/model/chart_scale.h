#pragma once

namespace model {

// The pixels per count that spread counts min..max over `height` pixels. Equal counts have no
// range to spread; they are charted as a range of one, instead of dividing by zero.
double CountScale(int min, int max, double height);

// Labels stand at the values that are multiples of this, so that two labels (16 pixels high)
// never overlap on a scale of `scale` pixels per count.
int LabelStep(double scale);

}  // namespace model
