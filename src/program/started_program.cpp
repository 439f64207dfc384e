/*
 * Brings up the desktop, the icon and the application in the order they need each other, and hands
 * the application the screens and the callbacks it works with. The constructor does all of it, so
 * whoever holds a StartedProgram has one whose main window is already painted.
 */
#include "program/started_program.h"

#include "program/all_screens.h"
#include "resources/image_resources.h"
#include "tickets/store_ledger.h"

namespace program {
namespace {

// Registered before the application starts, so that its first message box can show it.
platform::Bitmap RegisteredIcon(platform::Desktop& desktop) {
  platform::Bitmap icon = resources::LoadIconResource("NV");
  desktop.RegisterIcon("NV", icon);
  return icon;
}

// What the player's tickets did in the draws just entered or deleted on the screens.
std::optional<std::string> TicketsNote(const app::Application& app, const data::DrawStore& before) {
  // Without a store file there is no path to find the tickets by, so the screens get no note.
  if (!app.store_path()) return std::nullopt;
  return tickets::NewDrawsLine(*app.store_path(), before, app.store());
}

}  // namespace

StartedProgram::StartedProgram(const StartOptions& options)
    : desktop_(options.desktop_width, options.desktop_height),
      icon_(RegisteredIcon(desktop_)),
      application_(desktop_, AllScreens(),
                   app::ApplicationOptions{.seed = options.seed,
                                           .store_path = options.store_path,
                                           .store_read_faults = options.store_read_faults,
                                           .system_commands = options.system_commands,
                                           .dropped_file = options.dropped_file,
                                           .number_card = options.number_card,
                                           .store_warning_words = options.store_warning_words,
                                           .draws_changed_note = &TicketsNote,
                                           .settings_path = options.settings_path}) {
  // Recording has to be switched before Start, or the drawing calls of the first paint would be
  // missing from a script's record.
  desktop_.RecordCalls(options.record_calls);
  application_.Start();
  desktop_.Update();
}

}  // namespace program
