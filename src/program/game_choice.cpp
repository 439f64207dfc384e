/*
 * Lists the games kept beside the built-in store and switches the window to one of them. The
 * dialog builds its lines with GameLines and, on a choice, calls ShowGameInWindow, which asks
 * ChooseGame for a store and then has the application show it. ChooseGame runs the game action and
 * reports failure in its result, without a box; the boxes are shown by ShowGameInWindow. The
 * message between two starts is written and read here as well, so that both sides share one
 * prefix.
 */
#include "program/game_choice.h"

#include <optional>
#include <vector>

#include "app/message_box.h"
#include "app/screen_state.h"
#include "data/game_stores.h"
#include "data/grouped_number.h"
#include "data/store_file.h"
#include "exchange/current_store.h"
#include "platform/ui/dialog.h"
#include "program/actions/action_table.h"

namespace program {
namespace {

// The space belongs to the prefix: "game lotto" names lotto, while "game" alone or "gamelotto"
// names nothing.
constexpr std::string_view kGameWord = "game ";

void Tell(app::Application& app, const std::string& text) {
  platform::Desktop& desktop = app.desktop();
  // Without a main window there is nothing to own the box, and the text is dropped.
  if (platform::Window* main = desktop.main_window()) {
    app::ShowMessageBox(desktop, *main, kGameCaption, text, kGameCaption);
  }
}

std::string DrawsText(int draws) {
  if (draws == 0) return "no draws yet";
  return data::GroupedNumber(draws) + (draws == 1 ? " draw" : " draws");
}

platform::DialogTemplate GameTemplate() {
  platform::DialogTemplate box;
  box.name = "GAME";
  box.caption = kGameCaption;
  box.width = 300;
  box.height = 110;
  // Integer division: (319 - 300) / 2 puts the left edge at 9.
  box.x = (319 - box.width) / 2;
  box.y = 20;
  box.controls = {
      {platform::DialogControlKind::kText, -1, "The games whose history the program keeps:", 8, 6,
       284, 8},
      {platform::DialogControlKind::kList, kGameList, "", 8, 16, 284, 66},
      {platform::DialogControlKind::kButton, kShowGameButton, "Show", 67, 88, 50, 14},
      {platform::DialogControlKind::kButton, kCancelGameButton, "Cancel", 125, 88, 50, 14},
      {platform::DialogControlKind::kButton, kGameHelpButton,
       std::string(platform::kHelpButtonText), 183, 88, 50, 14},
  };
  return box;
}

}  // namespace

std::string SecondStartMessage(std::string_view game) {
  return std::string(kGameWord) + std::string(game);
}

std::string GameOfSecondStart(std::string_view message) {
  if (!message.starts_with(kGameWord)) return {};
  return std::string(message.substr(kGameWord.size()));
}

std::vector<GameLine> GameLines(const std::filesystem::path& builtin_store) {
  std::vector<GameLine> lines;
  const data::Game& built_in = data::BuiltInGame();
  std::string problem;
  // A built-in store that cannot be read still gets its line, marked unreadable, so the list
  // always has a first entry. The reason in `problem` is not shown.
  const std::optional<data::DrawStore> store = exchange::ReadCurrentStore(builtin_store, &problem);
  lines.push_back({built_in.name, built_in.name + ": " + data::GameShapeText(built_in) +
                                      ", built in; " +
                                      (store ? DrawsText(store->total_draws()) : "unreadable")});
  // A game with a damaged store is listed too and can be chosen; the choice then goes through the
  // action like any other.
  for (const data::GameEntry& entry : data::ListGames(builtin_store)) {
    lines.push_back({entry.game.name, entry.game.name + ": " +
                                          (entry.problem.empty() ? data::GameShapeText(entry.game) +
                                                                       "; " + DrawsText(entry.draws)
                                                                 : "its store cannot be read")});
  }
  return lines;
}

ChosenGame ChooseGame(const app::Application& app, const std::filesystem::path& builtin_store,
                      const std::string& name) {
  ChosenGame chosen;
  if (app.state().screen_state != app::kMainScreen) {
    // The draws would change under the open screen.
    chosen.problem = "Go back to the main window first, then choose the game " + name + " again.";
    return chosen;
  }
  // A named request: g++ 12 warns falsely (-Wmaybe-uninitialized) of the temporary's game.
  actions::GameRequest request;
  request.kind = actions::GameRequest::Kind::kChoose;
  request.name = name;
  const actions::Outcome outcome = actions::RunAction(
      request, actions::StorePlace{.file = builtin_store, .named = false, .in_memory = nullptr});
  // Being done without naming a store file also counts as a refusal. Callers can thus go by
  // `store` alone to tell success.
  if (!outcome.done || !outcome.store_file) {
    chosen.problem = outcome.problem;
    return chosen;
  }
  chosen.store = outcome.store_file;
  chosen.summary = outcome.summary.empty() ? std::string() : outcome.summary.front();
  return chosen;
}

bool ShowGameInWindow(app::Application& app, const std::filesystem::path& builtin_store,
                      const std::string& name) {
  const ChosenGame chosen = ChooseGame(app, builtin_store, name);
  if (!chosen.store) {
    Tell(app, chosen.problem);
    return false;
  }
  // The store already shown is not loaded again, yet this counts as success, so the dialog closes.
  // Paths are compared as written, not by the file they lead to.
  if (app.store_path() == *chosen.store) return true;
  std::string warning;
  app.ShowStore(*chosen.store, &warning);
  // A warning does not undo the switch: it is told after the store was shown, and the result is
  // still true.
  if (!warning.empty()) Tell(app, warning);
  return true;
}

void ShowGameDialog(app::Application& app, const std::filesystem::path& builtin_store) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  const std::vector<GameLine> lines = GameLines(builtin_store);
  std::vector<std::string> items;
  int shown = 0;
  for (const GameLine& line : lines) {
    // The size before the push is the index of this line: with two items already in, the third
    // line gives 2. If no name matches, the first line stays selected.
    if (line.name == app.store().game().name) shown = static_cast<int>(items.size());
    items.push_back(line.text);
  }
  platform::Dialog& dialog = app.desktop().ShowDialog(GameTemplate(), *main);
  dialog.SetListItems(kGameList, items, shown);
  dialog.SetFocusTo(kGameList);
  // The listener runs after this function has returned, so it holds its own copies of the path and
  // the lines. `app` is held by reference and must outlive the dialog. Returning true closes the
  // dialog; false keeps it open.
  dialog.SetListener(
      [&app, builtin_store, lines](platform::Dialog& open, const platform::DialogEvent& event) {
        using Kind = platform::DialogEvent::Kind;
        if (event.kind == Kind::kCancel ||
            (event.kind == Kind::kButton && event.id == kCancelGameButton)) {
          return true;
        }
        // Moving the selection is not a choice yet; without this return it would switch the game
        // at once.
        if (event.kind == Kind::kListSelect) return false;
        if (event.kind == Kind::kButton && event.id == kGameHelpButton) {
          if (platform::Window* main = app.desktop().main_window()) {
            app::ShowCommandHelp(app.desktop(), *main, kGameCaption);
          }
          return false;
        }
        // What remains is the Show button or a list line activated by Enter or a double click.
        // Items and `lines` have the same order, so the selection is an index into `lines`; the
        // check covers an empty selection.
        const int chosen = open.ListSelection(kGameList);
        if (chosen < 0 || chosen >= static_cast<int>(lines.size())) return false;
        const std::string name = lines[static_cast<std::size_t>(chosen)].name;
        // A game that cannot be shown is said over the dialog, which stays for another choice.
        return ShowGameInWindow(app, builtin_store, name);
      });
}

}  // namespace program
