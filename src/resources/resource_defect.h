#pragma once

#include <string_view>

namespace resources {

// Every resource is built into the program, so one that is missing or does not decode is a
// defect of the build that no user can repair: this says which one and what is wrong, and stops
// at once rather than show a screen without it.
[[noreturn]] void AbortOnResourceDefect(std::string_view kind, std::string_view name,
                                        std::string_view problem);

}  // namespace resources
