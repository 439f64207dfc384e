#include "program/all_screens.h"

#include "analyses/frequency_analyzer_window.h"

namespace program {
namespace {

template <typename ScreenWindow>
app::ScreenRegistry::Factory Make() {
  return [](app::Application& app, platform::Window& parent) {
    return std::make_unique<ScreenWindow>(app, parent);
  };
}

}  // namespace

app::ScreenRegistry AllScreens() {
  app::ScreenRegistry screens;
  screens.Register(1, Make<analyses::FrequencyAnalyzerWindow>());
  return screens;
}

}  // namespace program
