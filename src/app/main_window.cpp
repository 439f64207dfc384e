/*
 * Builds the main window and answers its commands. Create assembles the buttons, menus and
 * picture, then sets the shared AnalyzerState to its starting values, so the Application's
 * screens, system commands, store and random source must be ready before it runs. Later commands
 * reach OnCommand, which tries two ids of its own before the Application's system commands and the
 * base class.
 */
#include "app/main_window.h"

#include "app/application.h"
#include "app/draw/draw_bitmap.h"
#include "app/message_box.h"
#include "app/screen_table.h"
#include "resources/command_ids.h"
#include "resources/image_resources.h"
#include "resources/menu_resources.h"

namespace app {
namespace {

// The one button of the main window that opens no screen.
constexpr MainButton kExitButton{resources::kExitProgramButton, "Exit Program",
                                 platform::Rect::FromSize(259, 260, 120, 70)};

constexpr platform::Point kTitlePosition{206, 55};

void AddMainButton(platform::Window& main, const MainButton& button) {
  const platform::Rect& place = button.place;
  main.AddButton(button.id, std::string(button.caption), place.left, place.top, place.Width(),
                 place.Height());
}

}  // namespace

std::string MainCaptionOf(const data::Game& game) {
  if (game.IsBuiltIn()) return kMainCaption;
  return std::string(kMainCaption) + " - " + game.name;
}

MainWindow::MainWindow(Application& app) : ScreenWindow(app, nullptr, kMainCaption) {}

std::unique_ptr<MainWindow> MainWindow::Create(Application& app) {
  // The constructor is private and out of std::make_unique's reach, hence the plain new.
  std::unique_ptr<MainWindow> main(new MainWindow(app));
  for (const ScreenRow& row : app.screens().rows()) {
    if (row.button) AddMainButton(*main, *row.button);
  }
  AddMainButton(*main, kExitButton);
  main->SetStyle(platform::WindowStyle{.caption = true, .system_menu = true, .minimize_box = true});
  main->SetPosition(0, 0);
  main->SetSize(640, 480);
  main->AttachMenu(resources::LoadMenuResource("menum"));
  std::vector<platform::MenuTemplate> system_items;
  for (const SystemCommand& command : app.system_commands()) {
    system_items.push_back(platform::MenuTemplate{command.text, command.id, {}, false});
  }
  // The help item appears only when there are commands to explain; the chance-bands item after it
  // is added in either case.
  if (!app.system_commands().empty()) {
    system_items.push_back(platform::MenuTemplate{
        "Help on These Commands...", resources::kHelpOnCommandsCommand, {}, false});
  }
  system_items.push_back(
      platform::MenuTemplate{"Show Chance Bands", resources::kChanceBandsCommand, {}, false});
  main->SetSystemMenuItems(std::move(system_items));
  // Checking and graying address items by id, so both come after SetSystemMenuItems. A command
  // without an `available` function stays enabled.
  main->system_menu()->CheckItem(resources::kChanceBandsCommand, app.state().chance_bands);
  for (const SystemCommand& command : app.system_commands()) {
    if (command.available && !command.available(app)) {
      main->system_menu()->EnableItem(command.id, false);
    }
  }
  main->title_bitmap_ = resources::LoadBitmapResource("BITMAP_1");

  AnalyzerState& state = app.state();
  state.screen_state = kMainScreen;
  app.store().BuildRecentWindow();
  // The pool is taken from the store's current game, so the set is drawn for that game's numbers
  // rather than a fixed range.
  model::GenerateRandomSet(state.random_set, 9, app.random(), app.store().game().pool);
  state.tested_number = 1;
  return main;
}

void MainWindow::Paint(platform::DeviceContext& dc) {
  if (title_bitmap_) DrawBitmap(dc, kTitlePosition.x, kTitlePosition.y, *title_bitmap_);
}

bool MainWindow::OnCommand(int id) {
  if (id == resources::kChanceBandsCommand) {
    app().ToggleChanceBands();
    return true;
  }
  if (id == resources::kHelpOnCommandsCommand) {
    ShowHelpOnCommands(app().desktop(), *this);
    return true;
  }
  // The base class gets the id only when RunSystemCommand returns false.
  return app().RunSystemCommand(id) || ScreenWindow::OnCommand(id);
}

bool MainWindow::OnDropFile(const std::string& path) { return app().DropFile(path); }

// Paint tests the optional first, so a paint after this point simply draws no picture.
void MainWindow::OnDestroy() { title_bitmap_.reset(); }

}  // namespace app
