#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/draw_store.h"

namespace exchange {

// The draws the desktop program would start with from `path`: the saved store, or the shipped
// history when no file is there. A damaged or unreadable file gives nothing and a message, since
// working on the shipped history then would hide the user's draws.
std::optional<data::DrawStore> ReadCurrentStore(const std::filesystem::path& path,
                                                std::string* error);

}  // namespace exchange
