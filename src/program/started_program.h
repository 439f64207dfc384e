#pragma once

#include <filesystem>
#include <optional>

#include "app/application.h"
#include "data/store_file.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/desktop.h"

namespace program {

struct StartOptions {
  int desktop_width = 640;
  int desktop_height = 480;
  std::optional<unsigned> seed;
  // The saved store; with none, the shipped history is used and nothing is written.
  std::optional<std::filesystem::path> store_path;
  // Makes reading the store file fail, for tests of passing system errors.
  data::ReadFaults store_read_faults = {};
  // Records every drawing call from the first paint on, for a script that writes them.
  bool record_calls = false;
  // The program's own commands in the main window's system menu.
  app::SystemCommands system_commands = {};
  app::DroppedFileHandler dropped_file = {};
  app::NumberCardHandler number_card = {};
  app::StoreWarningWords store_warning_words = {};
  // The user's settings kept between starts; with none, the defaults, not kept.
  std::optional<std::filesystem::path> settings_path = {};
};

// The program as every host starts it: the desktop, the program's icon registered on it, and
// the application with every screen, started (its main window made and painted once). The
// hosts differ only in how they feed input and show the picture afterwards.
class StartedProgram {
 public:
  explicit StartedProgram(const StartOptions& options);
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  platform::Desktop& desktop() { return desktop_; }
  const platform::Bitmap& icon() const { return icon_; }
  app::Application& application() { return application_; }

 private:
  // In this order: the application's windows live on the desktop and use the icon.
  platform::Desktop desktop_;
  platform::Bitmap icon_;
  app::Application application_;
};

}  // namespace program
