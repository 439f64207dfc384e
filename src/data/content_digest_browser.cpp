#include "data/content_digest.h"

namespace data {

// The page keeps no change log, so it names no digest.
std::string Sha256Hex(std::string_view /*bytes*/) { return {}; }

}  // namespace data
