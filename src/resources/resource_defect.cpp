/*
 * Reports a broken built-in resource on stderr and ends the program.
 */
#include "resources/resource_defect.h"

#include <cstdio>
#include <cstdlib>

namespace resources {

void AbortOnResourceDefect(std::string_view kind, std::string_view name, std::string_view problem) {
  // A string_view need not end in a null character, so each length is passed as a precision.
  std::fprintf(stderr, "keldo-analyzer: built-in %.*s \"%.*s\" %.*s\n",
               static_cast<int>(kind.size()), kind.data(), static_cast<int>(name.size()),
               name.data(), static_cast<int>(problem.size()), problem.data());
  std::abort();
}

}  // namespace resources
