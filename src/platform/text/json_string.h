#pragma once

#include <string>
#include <string_view>

namespace platform {

// A JSON string literal, quotes included. Texts are single-byte Latin-1, so every byte outside
// printable ASCII is written as its code point.
std::string JsonString(std::string_view text);

}  // namespace platform
