#pragma once

#include <string>
#include <string_view>

namespace data {

// The text between double quotes, as messages show what the user typed or a file held:
// "\"x\"".
std::string Quoted(std::string_view text);

}  // namespace data
