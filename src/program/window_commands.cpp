#include "program/window_commands.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/message_box.h"
#include "check/ticket_page.h"
#include "data/calendar.h"
#include "data/store_log.h"
#include "data/user_file.h"
#include "model/random_set.h"
#include "program/browser_opener.h"
#include "program/check_numbers_dialog.h"
#include "program/program_name.h"
#include "program/user_folders.h"
#include "program/whole_history_report.h"
#include "program/window_exchange.h"
#include "report/html_report.h"
#include "resources/command_ids.h"

namespace program {
namespace {

namespace fs = std::filesystem;

constexpr char kReportFileName[] = "chance-report.html";
constexpr char kCheckFileName[] = "check-numbers.html";

void Tell(app::Application& app, const std::string& caption, const std::string& text) {
  platform::Desktop& desktop = app.desktop();
  if (platform::Window* main = desktop.main_window()) {
    app::ShowMessageBox(desktop, *main, caption, text);
  }
}

std::string DrawsAndDays(const data::DrawStore& store) {
  const int draws = store.total_draws();
  if (draws == 0) return "No draws are stored.";
  return std::to_string(draws) + (draws == 1 ? " draw, " : " draws, ") +
         data::PlainDateText(store.first_day()) + " to " + data::PlainDateText(store.last_day()) +
         ".";
}

// The last lines of the store's change log, newest last; nothing before the first change.
std::string LastChanges(const std::optional<fs::path>& store) {
  constexpr std::size_t kShown = 3;
  std::vector<std::string> lines;
  std::string error;
  if (!store || !data::ReadStoreLog(*store, &lines, &error) || lines.empty()) return {};
  std::string text =
      std::string("\n\nLast changes (all of them: ") + kProgramName + " import --log):";
  for (std::size_t i = lines.size() > kShown ? lines.size() - kShown : 0; i < lines.size(); ++i) {
    text += "\n\n" + data::StoreLogBrief(lines[i]);
  }
  return text;
}

void ShowVersionAndStore(app::Application& app) {
  const std::optional<fs::path>& path = app.store_path();
  std::error_code error;
  std::string store;
  if (!path) {
    store = "This run keeps its draws in memory only: nothing is saved.";
  } else if (fs::exists(*path, error)) {
    store = "The store file is " + path->string() + ".";
  } else {
    store = "The built-in history is in use; a saved draw or an import will be kept in " +
            path->string() + ".";
  }
  Tell(app, "Version and Store",
       std::string("Keldo Analyzer ") + KELDO_VERSION + "\n\n" + store + "\n\n" +
           DrawsAndDays(app.store()) + LastChanges(path));
}

// Writes a page to the cache folder and opens it in the user's browser, or says where it is.
void ShowPage(app::Application& app, const std::string& caption, const char* file_name,
              const std::string& page) {
  const fs::path folder = CacheFolder();
  if (folder.empty()) {
    Tell(app, caption, "The page has no cache folder to go to: set HOME or XDG_CACHE_HOME.");
    return;
  }
  std::error_code made;
  fs::create_directories(folder, made);
  const fs::path file = folder / file_name;
  std::string error;
  if (!data::WriteUserFile(file, page, &error)) {
    Tell(app, caption, "The page could not be written: " + error);
    return;
  }
  if (!OpenInBrowser(file, &error)) {
    Tell(app, caption,
         "The page is in " + file.string() + ", but no browser could be opened on it (" + error +
             "). Open that file in a browser.");
  }
}

void ShowChanceReport(app::Application& app, const WindowCommandOptions& options) {
  const report::ChanceReport chance =
      WholeHistoryReport(app.store(), options.seed.value_or(model::TimeOfDaySeed()));
  std::ostringstream page;
  report::WriteHtmlReport(chance, page);
  ShowPage(app, "Chance Report", kReportFileName, page.str());
}

void ShowCheckNumbers(app::Application& app) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  ShowCheckNumbersDialog(app.desktop(), *main, [&app](const std::vector<int>& numbers) {
    ShowPage(app, "Check Numbers", kCheckFileName, check::TicketPage(app.store(), numbers));
  });
}

}  // namespace

WindowCommands DesktopWindowCommands(const WindowCommandOptions& options) {
  // One for the run, shared by the rows, so that every chooser starts in the folder last used.
  auto exchange = std::make_shared<WindowExchange>();
  app::SystemCommands commands = {
      {resources::kImportDrawsCommand, "Import Draws...",
       [exchange](app::Application& app) { exchange->ImportDraws(app); }},
      {resources::kExportDrawsCommand, "Export Draws...",
       [exchange](app::Application& app) { exchange->ExportDraws(app); }},
      {resources::kChanceReportCommand, "Chance Report...",
       [options](app::Application& app) { ShowChanceReport(app, options); }},
      {resources::kCheckNumbersCommand, "Check Numbers...", &ShowCheckNumbers},
      {resources::kVersionAndStoreCommand, "Version and Store...", &ShowVersionAndStore},
  };
  return WindowCommands{
      std::move(commands),
      [exchange](app::Application& app, const fs::path& file) { exchange->ImportFile(app, file); }};
}

}  // namespace program
