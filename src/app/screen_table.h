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

// Everything the shell knows of one screen: its state, its window's caption and menu bar, the
// main window's button that opens it and the main menu's help item of it (first-level screens
// only), its own menu's help item, the selector it opens over (second-level screens only), what
// it charts, and how its window is made.
struct ScreenRow {
  ScreenState state = kMainScreen;
  std::string_view caption;
  std::string_view menu;  // the name of its menu bar's resource
  std::optional<MainButton> button;
  int help_command = 0;  // 0: none in the main menu
  int menu_help = 0;     // the Help item of its own menu bar, grayed while a screen is over it
  // The date selector it opens over, as a second-level screen; the main screen for the screens
  // the main window's buttons open.
  ScreenState opened_over = kMainScreen;
  bool charts_counts = false;  // it charts counts of draws, over which the chance band is drawn
  ScreenFactory factory;

  bool second_level() const { return opened_over != kMainScreen; }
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
  // The second-level screen that opens over `selector_state`; null when none does.
  const ScreenRow* OpenedOver(int selector_state) const;
  bool IsSecondLevel(int screen_state) const;
  bool ChartsCounts(int screen_state) const;
  // Null when no screen of that state is in the table.
  std::unique_ptr<ScreenWindow> Create(int screen_state, Application& app,
                                       platform::Window& parent) const;

 private:
  std::vector<ScreenRow> rows_;
};

}  // namespace app
