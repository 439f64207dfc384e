#include "data/quoted_text.h"

namespace data {

std::string Quoted(std::string_view text) {
  // Appended part by part: "\"" + std::string(text) inserts at the front, which g++ 12 warns of
  // falsely (-Wrestrict) once it is inlined in a Release build.
  std::string quoted;
  quoted.reserve(text.size() + 2);
  return quoted.append(1, '"').append(text).append(1, '"');
}

}  // namespace data
