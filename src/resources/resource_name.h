#pragma once

#include <string_view>

namespace resources {

// Resource names are matched the way the desktop matched them: ASCII letters without regard
// to case, everything else exactly.
bool SameResourceName(std::string_view a, std::string_view b);

}  // namespace resources
