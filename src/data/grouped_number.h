#pragma once

#include <string>

namespace data {

// The decimal number with commas between groups of three digits: "32,763", "-1,200".
std::string GroupedNumber(long long value);

}  // namespace data
