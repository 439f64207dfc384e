#include "app/main_window.h"

#include "app/application.h"
#include "app/draw/draw_bitmap.h"
#include "app/shared_commands.h"
#include "resources/command_ids.h"
#include "resources/image_resources.h"
#include "resources/menu_resources.h"

namespace app {
namespace {

struct MainButton {
  int id;
  const char* caption;
  int x;
  int y;
  int width;
  int height;
};

constexpr MainButton kMainButtons[] = {
    {ScreenButton(kFrequencyAnalyzerScreen), "Frequency Analyses", 10, 260, 229, 35},
    {ScreenButton(kRegressionScreen), "Regression Analyses", 30, 295, 229, 35},
    {ScreenButton(kConjunctionScreen), "Conjunction Analyses", 50, 330, 229, 35},
    {ScreenButton(kOverdueScreen), "'OVERDUE' Chart", 70, 365, 229, 35},
    {ScreenButton(kChartDateScreen), "Frequency Chart", 90, 400, 229, 35},
    {ScreenButton(kPatternsScreen), "Patterns", 399, 260, 229, 35},
    {ScreenButton(kSkippingHabitScreen), "Skipping Habit Table", 379, 295, 229, 35},
    {ScreenButton(kGraphDateScreen), "Archives and Trend Analyses", 359, 330, 229, 35},
    {ScreenButton(kEntryDateScreen), "Enter New or Change Old Data", 339, 365, 229, 35},
    {ScreenButton(kRandomGeneratorScreen), "Random Generator", 319, 400, 229, 35},
    {resources::kExitProgramButton, "Exit Program", 259, 260, 120, 70},
};

constexpr platform::Point kTitlePosition{206, 55};

}  // namespace

MainWindow::MainWindow(Application& app) : ScreenWindow(app, nullptr, kMainCaption) {}

std::unique_ptr<MainWindow> MainWindow::Create(Application& app) {
  std::unique_ptr<MainWindow> main(new MainWindow(app));
  for (const MainButton& b : kMainButtons) {
    main->AddButton(b.id, b.caption, b.x, b.y, b.width, b.height);
  }
  main->SetStyle(platform::WindowStyle{.caption = true, .system_menu = true, .minimize_box = true});
  main->SetPosition(0, 0);
  main->SetSize(640, 480);
  main->AttachMenu(resources::LoadMenuResource("menum"));
  std::vector<platform::MenuTemplate> system_items;
  for (const SystemCommand& command : app.system_commands()) {
    system_items.push_back(platform::MenuTemplate{command.text, command.id, {}, false});
  }
  main->SetSystemMenuItems(std::move(system_items));
  main->title_bitmap_ = resources::LoadBitmapResource("BITMAP_1");

  AnalyzerState& state = app.state();
  state.screen_state = kMainScreen;
  app.store().BuildRecentWindow();
  GenerateRandomSet(state.random_set, 9, app.random());
  state.tested_number = 1;
  return main;
}

void MainWindow::Paint(platform::DeviceContext& dc) {
  if (title_bitmap_) DrawBitmap(dc, kTitlePosition.x, kTitlePosition.y, *title_bitmap_);
}

bool MainWindow::OnCommand(int id) {
  return app().RunSystemCommand(id) || ScreenWindow::OnCommand(id);
}

bool MainWindow::OnDropFile(const std::string& path) { return app().DropFile(path); }

void MainWindow::OnDestroy() { title_bitmap_.reset(); }

}  // namespace app
