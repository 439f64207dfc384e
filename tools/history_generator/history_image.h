#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "history_facts.h"

namespace history_generator {

// The image of a full history: row 0 holds RingHead, RingWraps and 18 zero bytes, rows 1..182
// the ring slots (slot ((n - 1) mod 182) + 1 holds draw n of the last 182), and then the archive
// rows by day offset. 20 bytes a row.
std::vector<std::uint8_t> BuildHistoryImage(const std::vector<Draw>& rows);

// Writes the bytes to `path`; on failure says why in `error`.
bool WriteHistoryImage(const std::filesystem::path& path, const std::vector<std::uint8_t>& image,
                       std::string* error);

}  // namespace history_generator
