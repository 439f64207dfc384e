#pragma once

#include <filesystem>
#include <string>

namespace program {

// Opens a file in the desktop's browser through xdg-open (found on PATH), with no shell in
// between. Returns false with the reason in `error` when xdg-open cannot be run or says it could
// not open the file. An xdg-open that is still busy after a moment is taken to have opened it,
// so that the window never waits on the browser.
bool OpenInBrowser(const std::filesystem::path& file, std::string* error);

}  // namespace program
