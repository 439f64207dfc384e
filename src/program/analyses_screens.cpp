#include "program/analyses_screens.h"

#include "analyses/frequency_analyzer_window.h"
#include "program/screen_factory.h"

namespace program {

void RegisterAnalysesScreens(app::ScreenRegistry& screens) {
  screens.Register(1, MakeScreen<analyses::FrequencyAnalyzerWindow>());
}

}  // namespace program
