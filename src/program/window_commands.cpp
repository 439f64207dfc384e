/*
 * Builds the main window's system menu from the action table and holds what runs when an item is
 * chosen. DesktopWindowCommands walks the table, asks WindowFlow for the function that starts each
 * window action, and pairs it with the check from WindowAvailability. Pages for the browser all
 * pass through ShowPage, which writes them to the cache folder before opening them, while Tell
 * shows messages and failures in a box. The import, update, export and undo items share one
 * WindowExchange, which the stored lambdas keep alive.
 */
#include "program/window_commands.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/message_box.h"
#include "data/calendar.h"
#include "data/store_log.h"
#include "data/user_file.h"
#include "exchange/import_undo.h"
#include "pages/chance_words.h"
#include "program/actions/action_table.h"
#include "program/browser_opener.h"
#include "program/check_numbers_dialog.h"
#include "program/game_choice.h"
#include "program/my_tickets_dialog.h"
#include "program/number_card_window.h"
#include "program/program_name.h"
#include "program/user_folders.h"
#include "program/window_exchange.h"
#include "program/window_update.h"
#include "resources/command_ids.h"

namespace program {
namespace {

namespace fs = std::filesystem;

// Each kind of page has one fixed name, so a new chance report goes to the same path as the last
// one, while a report and a card never share a path.
constexpr char kReportFileName[] = "chance-report.html";
constexpr char kCheckFileName[] = "check-numbers.html";
constexpr char kCardFileName[] = "number-card.html";
constexpr char kTicketsFileName[] = "my-tickets.html";

// Every box of a command has the command's help behind its Help button: the caption names both.
void Tell(app::Application& app, const std::string& caption, const std::string& text) {
  platform::Desktop& desktop = app.desktop();
  // With no main window there is nothing to own the box, and the text is dropped without a word.
  if (platform::Window* main = desktop.main_window()) {
    app::ShowMessageBox(desktop, *main, caption, text, caption);
  }
}

std::string DrawsAndDays(const data::DrawStore& store) {
  const int draws = store.total_draws();
  // Returns before the days are asked for, since a store without draws has no first or last day to
  // name.
  if (draws == 0) return "No draws are stored.";
  return report::DrawsText(draws) + ", " + data::PlainDateText(store.first_day()) + " to " +
         data::PlainDateText(store.last_day()) + ".";
}

// The last lines of the store's change log, newest last; nothing before the first change.
std::string LastChanges(const std::optional<fs::path>& store) {
  constexpr std::size_t kShown = 3;
  std::vector<std::string> lines;
  std::string error;
  // A run in memory, a log that can't be read and an empty log all give the empty string; the
  // reason in `error` is not shown, so the box simply ends after the draws.
  if (!store || !data::ReadStoreLog(*store, &lines, &error) || lines.empty()) return {};
  std::string text =
      std::string("\n\nLast changes (all of them: ") + kProgramName + " import --log):";
  // Starts at the third line from the end: of 5 lines it shows 2, 3 and 4, counted from 0. The
  // comparison comes first because the sizes are unsigned, and 2 - 3 would wrap to a huge index.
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
    // The overload with an error code doesn't throw; a path that can't be examined counts as
    // absent and gets the built-in history's wording.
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
  // Must come before the path is joined: an empty folder would leave a bare file name, and the
  // page would land in the working directory.
  if (folder.empty()) {
    Tell(app, caption, "The page has no cache folder to go to: set HOME or XDG_CACHE_HOME.");
    return;
  }
  std::error_code made;
  // The result in `made` is not looked at, because a folder that couldn't be made shows up as a
  // failed write just below, which tells the user why.
  fs::create_directories(folder, made);
  const fs::path file = folder / file_name;
  std::string error;
  if (!data::WriteUserFile(file, page, &error)) {
    Tell(app, caption, "The page could not be written: " + error);
    return;
  }
  // By now the page is on disk, so a failure here loses nothing and the box gives the path to open
  // by hand.
  if (!OpenInBrowser(file, &error)) {
    Tell(app, caption,
         "The page is in " + file.string() + ", but no browser could be opened on it (" + error +
             "). Open that file in a browser.");
  }
}

actions::StorePlace PlaceOf(const app::Application& app) {
  // `in_memory` points at the application's own store and is no copy, so a place must not outlive
  // `app`; here it lasts for one RunAction call.
  return actions::StorePlace{.file = app.store_path(), .named = false, .in_memory = &app.store()};
}

// Runs a request for a page and shows it, or says why there is none.
void ShowPageOf(app::Application& app, const actions::Request& request, const std::string& caption,
                const char* file_name) {
  const actions::Outcome outcome = actions::RunAction(request, PlaceOf(app));
  if (!outcome.done) {
    Tell(app, caption, outcome.problem);
    return;
  }
  ShowPage(app, caption, file_name, outcome.page);
}

void ShowChanceReport(app::Application& app, const WindowCommandOptions& options) {
  actions::ChanceReportRequest request;
  request.seed = options.seed;
  request.page.wanted = true;
  ShowPageOf(app, request, "Chance Report", kReportFileName);
}

void ShowCheckNumbers(app::Application& app) {
  // The callback holds `app` by reference, so the application has to outlive the dialog.
  ShowCheckNumbersDialog(app, [&app](const actions::TicketsToCheck& choices) {
    ShowPageOf(app, actions::TicketPageRequest(choices), "Check Numbers", kCheckFileName);
  });
}

void ShowMyTickets(app::Application& app) {
  // The dialog hands over a finished page, so unlike Check Numbers no request is run here.
  ShowMyTicketsDialog(app, [&app](const std::string& page) {
    ShowPage(app, "My Tickets", kTicketsFileName, page);
  });
}

void OpenCardPage(app::Application& app, const std::string& page) {
  ShowPage(app, "Number Card", kCardFileName, page);
}

// What choosing an action in the system menu starts: the dialogs that make its request.
std::function<void(app::Application&)> WindowFlow(std::string_view action,
                                                  const std::shared_ptr<WindowExchange>& exchange,
                                                  const WindowCommandOptions& options) {
  if (action == actions::ImportRequest::kAction) {
    return [exchange](app::Application& app) { exchange->ImportDraws(app); };
  }
  if (action == actions::UpdateRequest::kAction) {
    return [exchange](app::Application& app) { UpdateResults(app, *exchange); };
  }
  if (action == actions::ExportRequest::kAction) {
    return [exchange](app::Application& app) { exchange->ExportDraws(app); };
  }
  if (action == actions::ChanceReportRequest::kAction) {
    return [options](app::Application& app) { ShowChanceReport(app, options); };
  }
  if (action == actions::CheckNumbersRequest::kAction) return &ShowCheckNumbers;
  if (action == actions::TicketsRequest::kAction) return &ShowMyTickets;
  if (action == actions::NumberCardRequest::kAction) {
    return [](app::Application& app) { AskAndShowNumberCard(app, &OpenCardPage); };
  }
  if (action == actions::UndoImportRequest::kAction) {
    return [exchange](app::Application& app) { exchange->UndoLastImport(app); };
  }
  if (action == actions::GameRequest::kAction) {
    // Copies just the path, as the lambda outlives `options`.
    return [store = options.builtin_store](app::Application& app) { ShowGameDialog(app, store); };
  }
  // Becomes an empty std::function, which both callers test for.
  return nullptr;
}

// Whether an action has something to do now; its item is grayed while not.
std::function<bool(const app::Application&)> WindowAvailability(std::string_view action) {
  if (action == actions::UndoImportRequest::kAction) {
    return [](const app::Application& app) {
      // The path is tested before it is dereferenced, so a run that keeps its draws in memory has
      // nothing to undo.
      return app.store_path() && exchange::HasImportToUndo(*app.store_path());
    };
  }
  return {};
}

}  // namespace

bool HasWindowFlow(std::string_view action) {
  // The null exchange is harmless because the flow is only compared with nullptr, never called.
  // Asking WindowFlow itself keeps this answer in step with the menu.
  return WindowFlow(action, nullptr, WindowCommandOptions{}) != nullptr;
}

WindowCommands DesktopWindowCommands(const WindowCommandOptions& options) {
  // One for the run, shared by the rows, so that every chooser starts in the folder last used.
  auto exchange = std::make_shared<WindowExchange>();
  app::SystemCommands commands;
  for (const actions::Action& action : actions::AllActions()) {
    if (!action.StandsOn(actions::kWindow)) continue;
    // An action gets an item only if it stands in the window and has a flow; one without a flow is
    // passed over silently.
    if (auto flow = WindowFlow(action.name, exchange, options)) {
      commands.push_back({action.labels.menu_command, std::string(action.labels.menu_item),
                          std::move(flow), WindowAvailability(action.name)});
    }
  }
  commands.push_back(
      {resources::kVersionAndStoreCommand, "Version and Store...", &ShowVersionAndStore});
  // The dropped-file handler captures the same exchange as the menu rows, so both ways of
  // importing share its state.
  return WindowCommands{
      std::move(commands),
      [exchange](app::Application& app, const fs::path& file) { exchange->ImportFile(app, file); },
      [](app::Application& app, int number) { ShowNumberCard(app, number, &OpenCardPage); }};
}

}  // namespace program
