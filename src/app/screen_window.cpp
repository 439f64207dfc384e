#include "app/screen_window.h"

#include "app/application.h"
#include "app/draw/colors.h"
#include "app/shared_commands.h"
#include "resources/menu_resources.h"

namespace app {

ScreenWindow::ScreenWindow(Application& app, platform::Window* parent, std::string caption)
    : platform::Window(parent, std::move(caption)), app_(app) {}

AnalyzerState& ScreenWindow::state() const { return app_.state(); }

bool ScreenWindow::OnCommand(int id) { return RunSharedCommand(*this, id); }

void ScreenWindow::SetUpScreenFrame(std::string_view menu_name) {
  SetStyle(platform::WindowStyle{.caption = true, .system_menu = false, .minimize_box = false});
  SetPosition(0, 0);
  SetSize(640, 480);
  AttachMenu(resources::LoadMenuResource(menu_name));
}

platform::DeviceContext ScreenWindow::RedrawContext() {
  platform::DeviceContext dc = GetDC();
  dc.SetBkColor(kLightGray);
  return dc;
}

}  // namespace app
