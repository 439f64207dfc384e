#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exchange/draw_file_layout.h"

namespace exchange {

// The choices made in an import's preview are kept beside the store, one line for each line of
// column names, so that the next file with the same names is read the same way.
std::filesystem::path RememberedChoicesFileOf(const std::filesystem::path& store);

// The choices kept for files whose line of column names is `names`; nothing for none.
std::optional<LayoutChoices> RememberedChoices(const std::filesystem::path& store,
                                               const std::vector<std::string>& names);

// Keeps `choices` for `names` (the last kRememberedHeaders lines of names are kept). False, with
// `error`, when the file could not be written.
bool RememberChoices(const std::filesystem::path& store, const std::vector<std::string>& names,
                     const LayoutChoices& choices, std::string* error);

inline constexpr int kRememberedHeaders = 50;

}  // namespace exchange
