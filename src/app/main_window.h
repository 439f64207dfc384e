#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/screen_window.h"
#include "data/game.h"
#include "platform/gfx/bitmap.h"

namespace app {

class Application;

inline constexpr char kMainCaption[] = "Tarvel 'Keldo' Lottery Analyzer";

// The main window's caption while it shows a history of `game`: kMainCaption for the built-in
// game, else kMainCaption followed by the game's name.
std::string MainCaptionOf(const data::Game& game);

// The main window, ScreenState 0: the screen buttons, the main menu and the title picture.
class MainWindow : public ScreenWindow {
 public:
  // The main window with its eleven buttons, its menu and the title picture. Runs the start-up
  // steps that belong to its construction: ScreenState 0, the recent window, the first random
  // set and TestedNumber 1.
  static std::unique_ptr<MainWindow> Create(Application& app);

  void Paint(platform::DeviceContext& dc) override;
  // The program's own commands of the system menu first, then the shared table.
  bool OnCommand(int id) override;
  bool OnDropFile(const std::string& path) override;
  void OnDestroy() override;

 private:
  explicit MainWindow(Application& app);

  std::optional<platform::Bitmap> title_bitmap_;
};

}  // namespace app
