#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "data/game.h"

namespace program {

// The caption of the dialog and of its boxes, and the topic of its help.
inline constexpr char kGameCaption[] = "Game";
// The dialog's list and buttons, for its scripts and tests.
inline constexpr int kShowGameButton = 1;  // the default button
inline constexpr int kCancelGameButton = 2;
inline constexpr int kGameHelpButton = 3;
inline constexpr int kGameList = 100;

// What a second start that names a game asks of the running copy: "game NAME".
std::string SecondStartMessage(std::string_view game);
// The game a second start's message names; empty when it names none.
std::string GameOfSecondStart(std::string_view message);

// The games kept beside the built-in game's `builtin_store`, the built-in one first, each with
// its line for a list: "lotto: 6 of 49 and 1 bonus number, Wednesday and Saturday; 300 draws".
struct GameLine {
  std::string name;
  std::string text;
};
std::vector<GameLine> GameLines(const std::filesystem::path& builtin_store);

// What choosing the game `name` comes to, by the game action: the store to show and the line
// that says what it holds, or why it cannot be shown (no such game, a damaged store, a screen
// open).
struct ChosenGame {
  std::optional<std::filesystem::path> store;
  std::string summary;
  std::string problem;
};
ChosenGame ChooseGame(const app::Application& app, const std::filesystem::path& builtin_store,
                      const std::string& name);

// Shows the history of the game `name` in the window: the game action finds its store beside
// the built-in game's `builtin_store` and reads it, then every screen shows it and the caption
// names the game. Said in a box when it cannot (no such game, a damaged store, a screen open);
// whether the window shows the game now.
bool ShowGameInWindow(app::Application& app, const std::filesystem::path& builtin_store,
                      const std::string& name);

// "Game...": the games kept beside `builtin_store`, the built-in one first, each with its shape
// and draws, the one shown selected; Show (or Enter, or a double click) shows the chosen one.
void ShowGameDialog(app::Application& app, const std::filesystem::path& builtin_store);

}  // namespace program
