#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/screen_state.h"
#include "platform/gfx/rect.h"
#include "platform/ui/window.h"

namespace app {

class Application;
class ScreenWindow;
struct ScreenRow;

// The main window's push button that opens a screen.
struct MainButton {
  int id = 0;
  std::string_view caption;
  platform::Rect place;  // in the main window's client area
};

// A screen's window, made for its row when the screen opens.
using ScreenFactory = std::function<std::unique_ptr<ScreenWindow>(
    Application&, platform::Window& parent, const ScreenRow& row)>;

// Everything the shell knows of one screen: its state, its window's caption, the main window's
// button that opens it and the main menu's help item of it (first-level screens only), and how
// its window is made.
struct ScreenRow {
  ScreenState state = kMainScreen;
  std::string_view caption;
  std::optional<MainButton> button;
  int help_command = 0;  // 0: none in the main menu
  ScreenFactory factory;
};

// The table of every screen, one row each, in the order of the main window's buttons, so that
// the shell opens and closes every screen the same way while each screen module only adds its
// window type.
class ScreenTable {
 public:
  ScreenTable() = default;
  explicit ScreenTable(std::vector<ScreenRow> rows) : rows_(std::move(rows)) {}

  const std::vector<ScreenRow>& rows() const { return rows_; }
  // Null when no row has that state, or that button.
  const ScreenRow* Find(int screen_state) const;
  const ScreenRow* FindByButton(int button_id) const;
  // Null when no screen of that state is in the table.
  std::unique_ptr<ScreenWindow> Create(int screen_state, Application& app,
                                       platform::Window& parent) const;

 private:
  std::vector<ScreenRow> rows_;
};

}  // namespace app
