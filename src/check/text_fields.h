#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace check {

// The small pieces of reading the ticket and pay table files by hand: both are a few fields a
// line, where a CSV reader would add nothing but quoting rules players never use.

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> Lines(std::string_view text);
std::string_view Trimmed(std::string_view text);
// The fields between `delimiter`s, each trimmed.
std::vector<std::string_view> SplitFields(std::string_view text, char delimiter);
// The words between blanks, commas and dashes: "3 17 22", "3, 17, 22", "3-17-22".
std::vector<std::string_view> Words(std::string_view text);
std::string JoinFields(const std::vector<std::string_view>& fields);

// A whole number written alone, such as "12".
bool ReadWhole(std::string_view text, int* value);
// A decimal number written alone, such as "2.5" or "-1".
bool ReadDecimal(std::string_view text, double* value);

}  // namespace check
