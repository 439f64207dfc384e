/*
 * Builds a quoted JSON string byte by byte, escaping what JSON reserves and widening high bytes to
 * UTF-8.
 */
#include "app/json_text.h"

#include <cstdio>

namespace app {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // A plain char may be signed, and bytes from 0x80 up would then count as below 0x20.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else if (u >= 0x80) {
      // Texts are single-byte Latin-1; JSON wants UTF-8.
      out += static_cast<char>(0xC0 | (u >> 6));
      // For example, 0xE9 becomes 0xC3 0xA9.
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace app
