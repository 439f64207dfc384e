#pragma once

#include <string>
#include <string_view>

namespace platform {

// Names are matched the way the desktop matched them: ASCII letters without regard to case,
// every other character exactly.
std::string AsciiLowered(std::string_view text);
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform
