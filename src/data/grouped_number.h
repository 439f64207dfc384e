#pragma once

#include <string>
#include <string_view>

namespace data {

// The decimal number with commas between groups of three digits: "32,763", "-1,200".
std::string GroupedNumber(long long value);

// The digits of a whole number, without a sign, with commas between groups of three:
// "1234567" as "1,234,567".
std::string GroupedDigits(std::string_view digits);

}  // namespace data
