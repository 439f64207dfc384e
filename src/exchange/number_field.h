#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace exchange {

// A whole number written with one or two digits ("7", "07", "70"), the way a draw's numbers
// are; nothing for anything else.
std::optional<int> ShortNumber(std::string_view text);

// The parts of a field that holds all numbers of a draw, split at runs of spaces, commas and
// dashes ("3 15 16", "3,15,16", "3-15-16").
std::vector<std::string_view> SplitNumberList(std::string_view field);

}  // namespace exchange
