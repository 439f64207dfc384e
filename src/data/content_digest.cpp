#include "data/content_digest.h"

#include <dlfcn.h>

#include <array>
#include <cstddef>

namespace data {
namespace {

// libcrypto is loaded only when an import names what it read, not at every start of the
// program; libcurl needs the same library, so it is on every system that fetches.
constexpr const char* kCryptoLibraryName = "libcrypto.so.3";
constexpr std::size_t kDigestBytes = 32;

using Sha256Function = unsigned char* (*)(const unsigned char*, std::size_t, unsigned char*);

Sha256Function LoadSha256() {
  void* library = dlopen(kCryptoLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  // A pointer to a function is read from dlsym's object pointer, as POSIX allows. The library
  // stays loaded for the rest of the run.
  return reinterpret_cast<Sha256Function>(dlsym(library, "SHA256"));
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  static const Sha256Function sha256 = LoadSha256();
  if (sha256 == nullptr) return {};
  std::array<unsigned char, kDigestBytes> digest{};
  sha256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * kDigestBytes);
  for (const unsigned char byte : digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

}  // namespace data
