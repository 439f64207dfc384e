#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/desktop.h"

namespace platform {

// The user's folder for pictures: XDG_PICTURES_DIR, from the environment or else from the
// desktop's user-dirs file, when that folder exists; else the home folder.
std::filesystem::path PicturesFolder();

// Writes the front window as it shows on the desktop, frame included, as a PNG file in `folder`
// under a name of the date and time that overwrites no other file. Returns the file's path, or
// nothing with the reason in `error`.
std::optional<std::filesystem::path> SaveFrontWindowPicture(Desktop& desktop,
                                                            const std::filesystem::path& folder,
                                                            std::string* error);

// What PrintScreen does: saves the front window's picture in PicturesFolder() and shows a
// message box that names the file, or says why it could not be written.
void PrintScreen(Desktop& desktop);

}  // namespace platform
