#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/ui/desktop.h"

namespace platform {

struct FileChooserOptions {
  enum class Mode { kOpen, kSave };
  Mode mode = Mode::kOpen;
  std::string caption;
  // The folder it starts in; the home folder when this one is empty or gone.
  std::filesystem::path folder;
  // The name the field starts with (a save's suggestion).
  std::string name;
  // The files the list shows at first: those ending in `extension` ("CSV files (*.csv)"), or
  // all of them.
  std::string extension = ".csv";
  std::string extension_label = "CSV files (*.csv)";
  // When set, the dialog has a Help button (F1 too) that runs this and stays open.
  std::function<void()> help = {};
};

// The Open and Save dialog, drawn like the desktop's other dialogs: a file-name field, the
// folder's subfolders and files, a choice of the files shown, OK and Cancel, all of it by
// keyboard too (Tab between the parts, a name or a path typed in the field, Enter, Escape).
// `chosen` runs with the file picked once the dialog has closed on OK; Cancel picks nothing.
// `folder_used` hears of every folder the dialog shows, so that the next one starts there.
void ShowFileChooser(Desktop& desktop, Window& owner, FileChooserOptions options,
                     std::function<void(const std::filesystem::path&)> chosen,
                     std::function<void(const std::filesystem::path&)> folder_used = {});

}  // namespace platform
