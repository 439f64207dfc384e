#pragma once

#include <string>
#include <string_view>

namespace data {

// The SHA-256 of `bytes` in small hexadecimal digits, as sha256sum prints it, so that a user can
// tell which file an import read; empty where no SHA-256 can be had (the browser's build, or a
// system without libcrypto).
std::string Sha256Hex(std::string_view bytes);

}  // namespace data
